#include "DB_Project_File.h"

#include "DB_Address_Network_Telegram.h"
#include "DB_Data_Type.h"
#include "DenseRowids.h"
#include "LiteralCode.h"
#include "ProjectTables.h"
#include "TableRowWriter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const NullCell = "<NULL>";

std::string quoted(ProjectTable table)
{
    return quotedTableName(projectTableName(table));
}

// The file as SQLite itself sees it, through a connection of its own.
class RawFile
{
public:
    explicit RawFile(const std::string& path) { sqlite3_open(path.c_str(), &m_db); }
    ~RawFile() { sqlite3_close(m_db); }

    // Every cell as text; SQL NULL as NullCell. Parameters are bound as text.
    std::vector<std::vector<std::string>> query(const std::string& sql, const std::vector<std::string>& parameters = {})
    {
        std::vector<std::vector<std::string>> rows;
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK)
            << sql << ": " << sqlite3_errmsg(m_db);
        for (std::size_t i = 0; i < parameters.size(); ++i)
            sqlite3_bind_text(statement, static_cast<int>(i + 1), parameters[i].data(),
                              static_cast<int>(parameters[i].size()), SQLITE_TRANSIENT);
        while (statement && sqlite3_step(statement) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
                row.push_back(text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, c)))
                                   : NullCell);
            }
            rows.push_back(row);
        }
        sqlite3_finalize(statement);
        return rows;
    }

    bool exec(const std::string& sql)
    {
        char* message = nullptr;
        const int rc = sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &message);
        EXPECT_EQ(message, nullptr) << sql << ": " << message;
        sqlite3_free(message);
        return rc == SQLITE_OK;
    }

    // One row holding the record's text as the project file stores it.
    void insertRecord(ProjectTable table, DB_Data_Base& record)
    {
        insertData(table, scrambleText(record.serialize()));
    }

    void insertData(ProjectTable table, const std::string& data)
    {
        query("INSERT INTO " + quoted(table) + "(DATA) VALUES(?)", {data});
    }

    void insertNull(ProjectTable table) { exec("INSERT INTO " + quoted(table) + "(DATA) VALUES(NULL)"); }

    std::vector<std::string> dataCells(ProjectTable table)
    {
        std::vector<std::string> cells;
        for (const auto& row : query("SELECT DATA FROM " + quoted(table) + " ORDER BY rowid"))
            cells.push_back(row[0]);
        return cells;
    }

    std::size_t rowCount(ProjectTable table) { return dataCells(table).size(); }

private:
    sqlite3* m_db = nullptr;
};

std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeFileBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Every record text the project file would hold, table by table, in the order
// the rows are written (the fourteen record tables).
using TableTexts = std::vector<std::vector<std::string>>;

TableTexts recordTexts(DB_Project_File& project)
{
    TableTexts texts(ProjectTableCount - 1);
    const auto at = [&](ProjectTable table) -> std::vector<std::string>& {
        return texts[static_cast<std::size_t>(table)];
    };
    at(ProjectTable::Project).push_back(project.project().serialize());
    DB_Address_Database& tree = project.addressDatabase();
    for (int m = 0; m < tree.mainGroupCount(); ++m) {
        DB_Address_Main_Group& mainGroup = tree.mainGroupAt(m);
        at(ProjectTable::MainGroups).push_back(mainGroup.serialize());
        for (int d = 0; d < mainGroup.middleGroupCount(); ++d) {
            DB_Address_Middle_Group& middleGroup = mainGroup.middleGroupAt(d);
            at(ProjectTable::MiddleGroups).push_back(middleGroup.serialize());
            for (int s = 0; s < middleGroup.variableCount(); ++s)
                at(ProjectTable::Variables).push_back(middleGroup.variableAt(s).serialize());
        }
    }
    at(ProjectTable::Korra).push_back(project.korra().serialize());
    at(ProjectTable::Knx).push_back(project.knx().serialize());
    at(ProjectTable::SmtpMail).push_back(project.smtpMail().serialize());
    at(ProjectTable::ModbusMaster).push_back(project.modbusMaster().serialize());
    at(ProjectTable::ModbusSlave).push_back(project.modbusSlave().serialize());
    at(ProjectTable::Connections).push_back(project.connections().serialize());
    for (DB_Widget_Page& page : project.widgetPages().pages) {
        at(ProjectTable::WidgetPages).push_back(page.serialize());
        for (DB_Widget& widget : page.widgets)
            at(ProjectTable::Widgets).push_back(widget.serialize());
    }
    for (DB_FB_Page& page : project.fbPages().pages) {
        at(ProjectTable::FbPages).push_back(page.serialize());
        for (DB_FB_Control& control : page.controls)
            at(ProjectTable::FbControls).push_back(control.serialize());
    }
    return texts;
}

bool isEmptyModel(DB_Project_File& project)
{
    return project.addressDatabase().mainGroupCount() == 0 && project.fbPages().pages.empty()
        && project.widgetPages().pages.empty() && project.project().projectName.empty()
        && project.connections() == DB_Connections() && project.knx() == DB_Setup_KNX()
        && project.korra() == DB_Korra() && project.smtpMail() == DB_SMTP_Mail()
        && project.modbusMaster() == DB_Setup_Modbus_MA() && project.modbusSlave() == DB_Setup_Modbus_SL();
}

DB_FB_Control block(const std::string& id, const std::string& pageId, int typeId)
{
    DB_FB_Control control;
    control.id = id;
    control.pageId = pageId;
    control.typeId = typeId;
    control.x = 120;
    control.y = 40.5f;
    control.comment = "Kommentar " + id;
    for (int i = 0; i < 3; ++i) {
        DB_FB_Control::PORT port;
        port.variable.setAddress(DB_Address(1, 1, i + 1));
        port.variable.setComment("Eingang " + std::to_string(i));
        port.inverted = i == 1;
        (i < 2 ? control.inputs : control.outputs).push_back(port);
    }
    control.addParameter(DB_FB_Control::PARAMETER("Verzögerung", "2.5", ""));
    control.addParameter(DB_FB_Control::PARAMETER("Modus", "1", ""));
    return control;
}

DB_Widget widget(const std::string& id, const std::string& pageId, const std::string& containerId)
{
    DB_Widget w;
    w.id = id;
    w.pageId = pageId;
    w.containerId = containerId;
    w.typeId = containerId.empty() ? 3 : 7;
    w.x = 10;
    w.y = 20;
    DB_Widget::LINK link;
    link.address = DB_Address(1, 1, 1);
    w.addLink(link);
    DB_Widget::PARAMETER parameter;
    parameter.value = "Küche " + id;
    w.parameters.push_back(parameter);
    return w;
}

// A project with every record kind; lists deliberately out of number and id
// order, so a reader that sorts shows up.
void fillFixture(DB_Project_File& project)
{
    DB_Address_Database& tree = project.addressDatabase();
    tree.addMainGroup(DB_Address_Main_Group(5, "Obergeschoss"));
    tree.addMainGroup(DB_Address_Main_Group(1, "Erdgeschoss"));
    tree.addMiddleGroup(DB_Address_Middle_Group(5, 3, "Rollos"));
    tree.addMiddleGroup(DB_Address_Middle_Group(1, 2, "Heizung"));
    tree.addMiddleGroup(DB_Address_Middle_Group(1, 1, "Licht"));

    DB_Address_Sub_Group light(1, 1, 7, "Licht Küche", DataType_Switch, 0);
    light.setConnectedAddresses({DB_Address(1, 1, 9), DB_Address(5, 3, 1)});
    light.setValue(1);
    tree.addSubGroup(light);
    DB_Address_Sub_Group text(1, 1, 2, "Meldetext", DataType_Text, 0);
    text.setStringValue("Fenster offen");
    tree.addSubGroup(text);
    DB_Address_Sub_Group constant(1, 2, 1, "21.5", DataType_Constant, 1);
    tree.addSubGroup(constant);
    DB_Address_Sub_Group setpoint(5, 3, 4, "Sollwert", DataType_Float16, 2);
    setpoint.setInitialValueFlag(1);
    setpoint.setInitialValueText("21.5");
    setpoint.setValue(21.5);
    setpoint.setReadAtStartup(1);
    setpoint.setCyclicReadPeriod(60);
    tree.addSubGroup(setpoint);

    DB_FB_Page heating;
    heating.id = "fb-page-b";
    heating.caption = "Heizung";
    heating.startDelay = 5;
    heating.zoom = 1.5f;
    DB_FB_Page lights;
    lights.id = "fb-page-a";
    lights.caption = "Licht";
    project.fbPages().addPage(heating);
    project.fbPages().addPage(lights);
    project.fbPages().addControl(block("block-3", "fb-page-b", 10));
    project.fbPages().addControl(block("block-1", "fb-page-b", 1926));
    project.fbPages().addControl(block("block-2", "fb-page-a", 42));

    DB_Widget_Page start;
    start.id = "visu-page-b";
    start.caption = "Start";
    start.backgroundColor = "202020";
    DB_Widget_Page rooms;
    rooms.id = "visu-page-a";
    rooms.caption = "Räume";
    project.widgetPages().addPage(start);
    project.widgetPages().addPage(rooms);
    project.widgetPages().addWidget(widget("frame-1", "visu-page-b", ""));
    project.widgetPages().addWidget(widget("button-2", "visu-page-b", "frame-1"));
    project.widgetPages().addWidget(widget("button-1", "visu-page-b", "frame-1"));
    project.widgetPages().addWidget(widget("value-1", "visu-page-a", ""));

    DB_Connections::ITEM direct;
    direct.address = "192.168.1.20";
    direct.user = "root";
    direct.passwordDigest = "0123456789abcdef0123456789abcdef";
    DB_Connections::ITEM relay = direct;
    relay.type = 1;
    relay.relayAccount = "anlage@example.org";
    relay.relayPasswordDigest = "fedcba9876543210fedcba9876543210";
    project.connections().addItem(direct);
    project.connections().addItem(relay);
    project.connections().setCurrent(1);

    project.project().projectName = "Fixture";
    project.project().currentPage = "visu-page-a";
    project.project().pageOrder = {"fb-page-b", "fb-page-a", "visu-page-b", "visu-page-a"};

    project.knx().active = 1;
    project.knx().physicalAddress = DB_Address(1, 1, 250);
    project.knx().telegramPause = 25;

    project.smtpMail().serverType = 1;
    project.smtpMail().smtpServer = "mail.example.org";
    project.smtpMail().senderAddress = "anlage@example.org";
    project.smtpMail().userName = "anlage";
    project.smtpMail().password = "geheim'\"";
    project.smtpMail().port = 587;
    project.smtpMail().security = 2;

    DB_Setup_Modbus_MA::DEVICE device;
    device.modbusId = 3;
    device.protocol = 1;
    device.ipAddress = "192.168.1.30";
    device.name = "Zähler";
    DB_Setup_Modbus_MA::REGISTER reading;
    reading.functionCode = 3;
    reading.registerAddress = 100;
    reading.registersPerVariable = 2;
    reading.variablesPerRequest = 1;
    reading.factor = 0.5f;
    reading.comment = "Leistung";
    device.registers.add(reading);
    project.modbusMaster().active = 1;
    project.modbusMaster().devices.add(device);

    DB_Setup_Modbus_SL::REGISTER exported;
    exported.registerAddress = 40;
    exported.registerCount = 2;
    exported.functionCode = 16;
    exported.floatFlag = 1;
    exported.variable.setAddress(DB_Address(5, 3, 4));
    project.modbusSlave().active = 1;
    project.modbusSlave().slaveId = 7;
    project.modbusSlave().registers.add(exported);

    DB_Korra::INTERFACE bus;
    bus.active = 1;
    bus.type = korra_type::KMI52;
    bus.id = 1;
    bus.name = "Bus 1";
    DB_Korra::MODULE module;
    module.active = 1;
    module.type = korra_type::KMD51;
    module.id = 4;
    module.name = "Eingänge";
    bus.modules.add(module);
    module.type = korra_type::KMA51;
    module.id = 5;
    module.name = "Ausgänge";
    bus.modules.add(module);
    project.korra().active = 1;
    project.korra().interfaces.add(bus);

    project.controlInformation().serialNumber = "SN-NEVER-STORED";
    project.controlInformation().projectName = "controller project";
}

const std::vector<std::pair<std::string, std::string>>& fixtureFiles()
{
    static const std::vector<std::pair<std::string, std::string>> files = {
        {"logo.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        {"kid's room.png", std::string("\0\xff\x27\x00", 4)},
    };
    return files;
}

// The fixture's stored files, each byte for byte and no others.
void expectFixtureFiles(DB_Project_File& project)
{
    std::vector<std::string> names;
    for (const auto& [name, bytes] : fixtureFiles()) {
        names.push_back(name);
        unsigned char* data = nullptr;
        int size = 0;
        ASSERT_TRUE(project.getFile(name, data, size));
        std::unique_ptr<unsigned char[]> owned(data);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(data), static_cast<std::size_t>(size)), bytes);
    }
    EXPECT_EQ(project.listFiles(), names);
}

class ProjectFileTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    std::string path(const char* name) const { return m_dir.filePath(name).toStdString(); }

    // The fixture saved (with time stamp) and closed; returns the record texts.
    TableTexts saveFixture(const std::string& file)
    {
        DB_Project_File project;
        EXPECT_TRUE(project.open(file.c_str())) << project.lastError();
        fillFixture(project);
        EXPECT_TRUE(project.save(true)) << project.lastError();
        for (const auto& [name, bytes] : fixtureFiles()) {
            EXPECT_TRUE(project.putFile(name, reinterpret_cast<const unsigned char*>(bytes.data()),
                                        static_cast<int>(bytes.size())))
                << project.lastError();
        }
        TableTexts texts = recordTexts(project);
        EXPECT_TRUE(project.close());
        return texts;
    }

    QTemporaryDir m_dir;
};

TEST_F(ProjectFileTest, NewPathCreatesTheFifteenTablesAndAnEmptyModel)
{
    const std::string file = path("neu.zpro");
    DB_Project_File project;
    ASSERT_TRUE(project.open(file.c_str())) << project.lastError();
    EXPECT_EQ(project.filePath(), file);
    EXPECT_TRUE(isEmptyModel(project));

    RawFile raw(file);
    const auto tables = raw.query("SELECT name, sql FROM sqlite_master WHERE type='table' ORDER BY rowid");
    ASSERT_EQ(tables.size(), static_cast<std::size_t>(ProjectTableCount));
    for (int i = 0; i < ProjectTableCount; ++i) {
        const ProjectTable table = projectTableAt(i);
        const std::string name = projectTableName(table);
        SCOPED_TRACE(name);
        EXPECT_EQ(tables[static_cast<std::size_t>(i)][0], name);
        EXPECT_EQ(tables[static_cast<std::size_t>(i)][1],
                  "CREATE TABLE `" + name + "`(" + projectTableColumns(table) + ")");
        // name, declared type, primary key of every column, in order
        std::vector<std::vector<std::string>> expected = {{"DATA", "TEXT", "0"}};
        if (table == ProjectTable::Files)
            expected = {{"FILENAME", "TEXT", "1"}, {"DATA", "BLOB", "0"}};
        EXPECT_EQ(raw.query("SELECT name, type, pk FROM pragma_table_info(?)", {name}), expected);
        EXPECT_EQ(raw.query("SELECT count(*) FROM `" + name + "`"), (std::vector<std::vector<std::string>>{{"0"}}));
    }
}

TEST_F(ProjectFileTest, EveryRecordSurvivesSaveAndReopenByteForByteAndInOrder)
{
    const std::string file = path("fixture.zpro");
    const TableTexts saved = saveFixture(file);
    ASSERT_EQ(saved[static_cast<std::size_t>(ProjectTable::Variables)].size(), 4u);
    ASSERT_EQ(saved[static_cast<std::size_t>(ProjectTable::FbControls)].size(), 3u);
    ASSERT_EQ(saved[static_cast<std::size_t>(ProjectTable::Widgets)].size(), 4u);

    // What SQLite holds: scrambled texts only, unscrambling to the record texts.
    {
        RawFile raw(file);
        for (int i = 0; i + 1 < ProjectTableCount; ++i) {
            const ProjectTable table = projectTableAt(i);
            SCOPED_TRACE(projectTableName(table));
            const std::vector<std::string> cells = raw.dataCells(table);
            const std::vector<std::string>& texts = saved[static_cast<std::size_t>(i)];
            ASSERT_EQ(cells.size(), texts.size());
            for (std::size_t r = 0; r < cells.size(); ++r) {
                for (const char c : cells[r])
                    ASSERT_TRUE(c == '!' || std::string(codeAlphabet).find(c) != std::string::npos) << cells[r];
                EXPECT_EQ(unscrambleText(cells[r]), texts[r]) << "row " << r;
                EXPECT_EQ(unscrambleText(cells[r]).find("SN-NEVER-STORED"), std::string::npos)
                    << "the controller information is never stored";
            }
        }
    }

    DB_Project_File reopened;
    ASSERT_TRUE(reopened.open(file.c_str())) << reopened.lastError();
    EXPECT_EQ(recordTexts(reopened), saved);
    EXPECT_EQ(reopened.controlInformation(), DB_Control_Information());
    // Parents found again: blocks and widgets on their pages, in order.
    ASSERT_EQ(reopened.fbPages().pages.size(), 2u);
    EXPECT_EQ(reopened.fbPages().pages[0].id, "fb-page-b");
    ASSERT_EQ(reopened.fbPages().pages[0].controls.size(), 2u);
    EXPECT_EQ(reopened.fbPages().pages[0].controls[0].id, "block-3");
    ASSERT_EQ(reopened.widgetPages().pages.size(), 2u);
    ASSERT_EQ(reopened.widgetPages().pages[0].widgets.size(), 3u);
    EXPECT_EQ(reopened.widgetPages().pages[0].widgets[1].containerId, "frame-1");
    EXPECT_EQ(reopened.addressDatabase().mainGroupAt(0).main(), 5);

    expectFixtureFiles(reopened);

    // Saving what was read writes the same rows again.
    std::vector<std::vector<std::string>> cellsBefore;
    {
        RawFile raw(file);
        for (int i = 0; i + 1 < ProjectTableCount; ++i)
            cellsBefore.push_back(raw.dataCells(projectTableAt(i)));
    }
    ASSERT_TRUE(reopened.save(false)) << reopened.lastError();
    RawFile raw(file);
    for (int i = 0; i + 1 < ProjectTableCount; ++i)
        EXPECT_EQ(raw.dataCells(projectTableAt(i)), cellsBefore[static_cast<std::size_t>(i)]);
}

// Rows that a consistent save never writes, put into a fresh file by hand.
TEST_F(ProjectFileTest, LoadingTakesOddRowsAsDocumented)
{
    struct Row {
        const char* name;
        std::function<void(RawFile&)> write;
        std::function<void(DB_Project_File&)> afterOpen;
        std::function<void(RawFile&)> afterSave;
    };
    const auto variable = [](int main, int middle, int sub, const char* comment) {
        return DB_Address_Sub_Group(main, middle, sub, comment, DataType_Switch, 0);
    };
    const Row rows[] = {
        {"two_rows_in_a_single_record_table",
         [](RawFile& raw) {
             DB_Project first;
             first.projectName = "erste";
             DB_Project second;
             second.projectName = "zweite";
             raw.insertRecord(ProjectTable::Project, first);
             raw.insertRecord(ProjectTable::Project, second);
         },
         [](DB_Project_File& project) { EXPECT_EQ(project.project().projectName, "erste"); },
         [](RawFile& raw) {
             const auto cells = raw.dataCells(ProjectTable::Project);
             ASSERT_EQ(cells.size(), 1u);
             EXPECT_EQ(DB_Project(unscrambleText(cells[0])).projectName, "erste");
         }},
        {"orphan_block_is_dropped",
         [](RawFile& raw) {
             DB_FB_Page page;
             page.id = "page";
             raw.insertRecord(ProjectTable::FbPages, page);
             DB_FB_Control kept = block("kept", "page", 10);
             DB_FB_Control orphan = block("orphan", "no-such-page", 10);
             raw.insertRecord(ProjectTable::FbControls, orphan);
             raw.insertRecord(ProjectTable::FbControls, kept);
         },
         [](DB_Project_File& project) {
             ASSERT_EQ(project.fbPages().pages.size(), 1u);
             ASSERT_EQ(project.fbPages().pages[0].controls.size(), 1u);
             EXPECT_EQ(project.fbPages().pages[0].controls[0].id, "kept");
         },
         [](RawFile& raw) { EXPECT_EQ(raw.rowCount(ProjectTable::FbControls), 1u); }},
        {"variable_without_group_rows_gets_its_groups",
         [&](RawFile& raw) {
             DB_Address_Sub_Group blind = variable(5, 2, 7, "Rollo");
             raw.insertRecord(ProjectTable::Variables, blind);
         },
         [](DB_Project_File& project) {
             ASSERT_NE(project.addressDatabase().findSubGroup(5, 2, 7), nullptr);
             ASSERT_NE(project.addressDatabase().findMiddleGroup(5, 2), nullptr);
             EXPECT_EQ(project.addressDatabase().findMiddleGroup(5, 2)->name(), "Rollo");
             EXPECT_EQ(project.addressDatabase().findMainGroup(5)->name(), "");
         },
         [](RawFile& raw) {
             EXPECT_EQ(raw.rowCount(ProjectTable::MainGroups), 1u);
             EXPECT_EQ(raw.rowCount(ProjectTable::MiddleGroups), 1u);
             EXPECT_EQ(raw.rowCount(ProjectTable::Variables), 1u);
         }},
        {"later_duplicate_variable_wins_at_the_earlier_place",
         [&](RawFile& raw) {
             DB_Address_Sub_Group first = variable(1, 1, 1, "erste");
             DB_Address_Sub_Group other = variable(1, 1, 2, "andere");
             DB_Address_Sub_Group second = variable(1, 1, 1, "zweite");
             raw.insertRecord(ProjectTable::Variables, first);
             raw.insertRecord(ProjectTable::Variables, other);
             raw.insertRecord(ProjectTable::Variables, second);
         },
         [](DB_Project_File& project) {
             const DB_Address_Middle_Group* group = project.addressDatabase().findMiddleGroup(1, 1);
             ASSERT_NE(group, nullptr);
             ASSERT_EQ(group->variableCount(), 2);
             EXPECT_EQ(group->variableAt(0).comment(), "zweite");
             EXPECT_EQ(group->variableAt(1).comment(), "andere");
         },
         [](RawFile& raw) { EXPECT_EQ(raw.rowCount(ProjectTable::Variables), 2u); }},
        {"items_of_two_pages_in_any_order",
         [](RawFile& raw) {
             DB_Widget_Page first;
             first.id = "seite-a";
             DB_Widget_Page second;
             second.id = "seite-b";
             raw.insertRecord(ProjectTable::WidgetPages, first);
             raw.insertRecord(ProjectTable::WidgetPages, second);
             // The row number as type: the later "a1" must win at the earlier place.
             int rowNumber = 0;
             for (const auto& [id, pageId] : std::vector<std::pair<std::string, std::string>>{
                      {"a1", "seite-a"}, {"b1", "seite-b"}, {"a2", "seite-a"}, {"x", "keine"}, {"b2", "seite-b"},
                      {"a1", "seite-a"}}) {
                 DB_Widget item = widget(id, pageId, "");
                 item.typeId = ++rowNumber;
                 raw.insertRecord(ProjectTable::Widgets, item);
             }
         },
         [](DB_Project_File& project) {
             const auto& pages = project.widgetPages().pages;
             ASSERT_EQ(pages.size(), 2u);
             ASSERT_EQ(pages[0].widgets.size(), 2u);
             ASSERT_EQ(pages[1].widgets.size(), 2u);
             EXPECT_EQ(pages[0].widgets[0].id, "a1");
             EXPECT_EQ(pages[0].widgets[0].typeId, 6);
             EXPECT_EQ(pages[0].widgets[1].id, "a2");
             EXPECT_EQ(pages[1].widgets[0].id, "b1");
             EXPECT_EQ(pages[1].widgets[1].id, "b2");
         },
         [](RawFile& raw) { EXPECT_EQ(raw.rowCount(ProjectTable::Widgets), 4u); }},
        {"variables_of_groups_in_turn_and_a_long_run",
         [&](RawFile& raw) {
             raw.exec("BEGIN");
             const int order[][3] = {{1, 1, 1}, {1, 2, 1}, {1, 1, 2}, {1, 2, 2}, {1, 1, 1}};
             for (const auto& a : order) {
                 DB_Address_Sub_Group v = variable(a[0], a[1], a[2], a[1] == 1 ? "eins" : "zwei");
                 v.setInitialValueText(std::to_string(a[2]));
                 raw.insertRecord(ProjectTable::Variables, v);
             }
             // More variables of one group in a row than the loader takes at once.
             for (int sub = 0; sub < 2500; ++sub) {
                 DB_Address_Sub_Group v = variable(3, 0, sub, "lang");
                 raw.insertRecord(ProjectTable::Variables, v);
             }
             DB_Address_Sub_Group last = variable(3, 0, 7, "spaet");
             raw.insertRecord(ProjectTable::Variables, last);
             raw.exec("COMMIT");
         },
         [](DB_Project_File& project) {
             const DB_Address_Database& tree = project.addressDatabase();
             ASSERT_EQ(tree.mainGroupCount(), 2);
             ASSERT_EQ(tree.mainGroupAt(0).middleGroupCount(), 2);
             const DB_Address_Middle_Group& one = tree.mainGroupAt(0).middleGroupAt(0);
             ASSERT_EQ(one.variableCount(), 2);
             EXPECT_EQ(one.variableAt(0).address(), DB_Address(1, 1, 1));
             EXPECT_EQ(one.variableAt(1).address(), DB_Address(1, 1, 2));
             EXPECT_EQ(tree.mainGroupAt(0).middleGroupAt(1).name(), "zwei");
             EXPECT_EQ(tree.mainGroupAt(0).middleGroupAt(1).variableCount(), 2);
             const DB_Address_Middle_Group& run = tree.mainGroupAt(1).middleGroupAt(0);
             ASSERT_EQ(run.variableCount(), 2500);
             for (int sub = 0; sub < 2500; ++sub)
                 ASSERT_EQ(run.variableAt(sub).address(), DB_Address(3, 0, sub));
             EXPECT_EQ(run.variableAt(7).comment(), "spaet");
             EXPECT_EQ(tree.findSubGroup(3, 0, 2499), &run.variableAt(2499));
         },
         [](RawFile& raw) { EXPECT_EQ(raw.rowCount(ProjectTable::Variables), 2504u); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string file = path(row.name);
        {
            DB_Project_File creator;
            ASSERT_TRUE(creator.open(file.c_str()));
        }
        {
            RawFile raw(file);
            row.write(raw);
        }
        DB_Project_File project;
        ASSERT_TRUE(project.open(file.c_str())) << project.lastError();
        row.afterOpen(project);
        ASSERT_TRUE(project.save(false)) << project.lastError();
        RawFile raw(file);
        row.afterSave(raw);
    }
}

// A row without data (SQL NULL or an empty text) is no record: loading skips
// it and says so in the trace log, so it neither becomes a record of
// defaults that the next save writes as a real row, nor hides the real row
// of a one-row table behind it.
TEST_F(ProjectFileTest, RowsWithoutDataAreSkipped)
{
    const std::string file = path("leere_zeilen.zpro");
    const TableTexts saved = saveFixture(file);
    const ProjectTable damaged[] = {ProjectTable::Project,     ProjectTable::MainGroups, ProjectTable::Variables,
                                    ProjectTable::Connections, ProjectTable::WidgetPages, ProjectTable::Widgets,
                                    ProjectTable::FbPages,     ProjectTable::FbControls};
    std::vector<std::vector<std::string>> cellsBefore;
    {
        RawFile raw(file);
        for (int i = 0; i + 1 < ProjectTableCount; ++i)
            cellsBefore.push_back(raw.dataCells(projectTableAt(i)));
        ASSERT_FALSE(saved[static_cast<std::size_t>(ProjectTable::Connections)][0].empty());
        // Before every stored row, and after them.
        for (const ProjectTable table : damaged) {
            raw.exec("INSERT INTO " + quoted(table) + "(rowid, DATA) VALUES(-1, NULL)");
            raw.exec("INSERT INTO " + quoted(table) + "(rowid, DATA) VALUES(0, '')");
            raw.insertNull(table);
        }
    }

    DB_Project_File project;
    testing::internal::CaptureStdout();
    const bool opened = project.open(file.c_str());
    const std::string trace = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(opened) << project.lastError();
    EXPECT_EQ(recordTexts(project), saved);
    for (const ProjectTable table : damaged) {
        SCOPED_TRACE(projectTableRole(table));
        EXPECT_NE(trace.find(std::string("row -1 of the ") + projectTableRole(table) + " table has no data"),
                  std::string::npos)
            << trace;
    }

    ASSERT_TRUE(project.save(false)) << project.lastError();
    RawFile raw(file);
    for (int i = 0; i + 1 < ProjectTableCount; ++i) {
        SCOPED_TRACE(projectTableRole(projectTableAt(i)));
        EXPECT_EQ(raw.dataCells(projectTableAt(i)), cellsBefore[static_cast<std::size_t>(i)]);
    }
}

// A program that only operates the pages opens without the program pages;
// its save keeps their rows, and they can still be read when needed.
TEST_F(ProjectFileTest, AnOpenWithoutProgramPagesKeepsThemInTheFile)
{
    const std::string file = path("bedienung.zpro");
    const TableTexts saved = saveFixture(file);
    const auto fbRows = [&] {
        RawFile raw(file);
        return std::make_pair(raw.dataCells(ProjectTable::FbPages), raw.dataCells(ProjectTable::FbControls));
    };
    const auto before = fbRows();
    ASSERT_EQ(before.second.size(), 3u);

    DB_Project_File project;
    ASSERT_TRUE(project.open(file.c_str(), DB_Project_File::OpenParts::WithoutProgramPages)) << project.lastError();
    EXPECT_FALSE(project.programPagesRead());
    EXPECT_TRUE(project.fbPages().pages.empty());
    EXPECT_EQ(project.widgetPages().pages.size(), 2u);
    EXPECT_EQ(project.addressDatabase().mainGroupAt(0).main(), 5);
    project.project().projectName = "Bedienung";
    ASSERT_TRUE(project.save(false)) << project.lastError();
    EXPECT_EQ(fbRows(), before) << "the program pages' rows stay as they were";

    ASSERT_TRUE(project.readProgramPages()) << project.lastError();
    EXPECT_TRUE(project.programPagesRead());
    ASSERT_EQ(project.fbPages().pages.size(), 2u);
    EXPECT_EQ(project.fbPages().pages[0].controls.size(), 2u);
    EXPECT_TRUE(project.readProgramPages()) << "a second read changes nothing";
    EXPECT_EQ(project.fbPages().pages.size(), 2u);
    ASSERT_TRUE(project.close());

    // The next open of the same object reads everything again.
    ASSERT_TRUE(project.open(file.c_str())) << project.lastError();
    EXPECT_TRUE(project.programPagesRead());
    TableTexts reread = recordTexts(project);
    EXPECT_EQ(reread[static_cast<std::size_t>(ProjectTable::FbControls)],
              saved[static_cast<std::size_t>(ProjectTable::FbControls)]);
    EXPECT_EQ(project.project().projectName, "Bedienung");
}

// Without the program pages read, a block asked for by its id is read alone
// and is the block a whole read of the program pages gives first for it.
TEST_F(ProjectFileTest, ABlockAskedForWithoutTheProgramPagesIsTheOneTheirWholeReadGives)
{
    const std::string file = path("bloecke.zpro");
    {
        DB_Project_File made;
        ASSERT_TRUE(made.open(file.c_str())) << made.lastError();
        ASSERT_TRUE(made.save(false));
    }
    {
        RawFile raw(file);
        for (const char* id : {"{a}", "{b}"}) {
            DB_FB_Page page;
            page.id = id;
            raw.insertRecord(ProjectTable::FbPages, page);
        }
        // Stored out of page order, an id twice on a page and on two pages,
        // one block on a page the file does not hold.
        const struct {
            const char* id;
            const char* page;
            const char* comment;
        } blocks[] = {{"{x}", "{b}", "x auf b"}, {"{x}", "{a}", "x auf a"}, {"{y}", "{a}", "y"},
                      {"{x}", "{a}", "x auf a, später"}, {"{w}", "{weg}", "w"}, {"{z}", "{b}", "z"}};
        for (const auto& row : blocks) {
            DB_FB_Control block;
            block.id = row.id;
            block.pageId = row.page;
            block.comment = row.comment;
            raw.insertRecord(ProjectTable::FbControls, block);
        }
    }
    DB_Project_File whole;
    ASSERT_TRUE(whole.open(file.c_str())) << whole.lastError();
    const auto before = RawFile(file).dataCells(ProjectTable::FbControls);
    DB_Project_File operating;
    ASSERT_TRUE(operating.open(file.c_str(), DB_Project_File::OpenParts::ForOperation)) << operating.lastError();
    struct Row {
        const char* name;
        std::string id;
        const char* comment; // null: none found
    };
    const Row rows[] = {
        {"earlier_page_later_row_of_its_page", "{x}", "x auf a, später"},
        {"plain", "{y}", "y"},
        {"on_the_second_page", "{z}", "z"},
        {"page_not_in_the_file", "{w}", nullptr},
        {"unknown", "{nichts}", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const DB_FB_Control* read = operating.findBlock(row.id);
        const DB_FB_Control* expected = whole.findBlock(row.id);
        ASSERT_EQ(read != nullptr, row.comment != nullptr);
        ASSERT_EQ(expected != nullptr, row.comment != nullptr);
        if (!row.comment)
            continue;
        EXPECT_EQ(read->comment, row.comment);
        EXPECT_TRUE(*read == *expected);
        EXPECT_EQ(operating.findBlock(row.id), read) << "read once";
    }
    EXPECT_FALSE(operating.programPagesRead());
    EXPECT_TRUE(operating.fbPages().pages.empty());
    ASSERT_TRUE(operating.save(true)) << operating.lastError();
    EXPECT_EQ(RawFile(file).dataCells(ProjectTable::FbControls), before) << "a save writes no block it read alone";
    ASSERT_TRUE(operating.readProgramPages()) << operating.lastError();
    ASSERT_NE(operating.findBlock("{x}"), nullptr);
    EXPECT_EQ(operating.findBlock("{x}")->comment, "x auf a, später");
}

// The operating client's open: the groups at once, each variable when first
// looked up, with the value of the telegrams it missed meanwhile; it must
// then equal the variable of an open that read the whole tree and took every
// telegram.
TEST_F(ProjectFileTest, AnOpenForOperationReadsEachVariableWhenLookedUpAsTheWholeTreeWouldHoldIt)
{
    const std::string file = path("betrieb.zpro");
    {
        DB_Project_File project;
        ASSERT_TRUE(project.open(file.c_str())) << project.lastError();
        DB_Address_Database& tree = project.addressDatabase();
        tree.addMainGroup(DB_Address_Main_Group(1, "Licht"));
        tree.addMiddleGroup(DB_Address_Middle_Group(1, 2, "Erdgeschoss"));
        DB_Address_Sub_Group shown(1, 2, 3, "Temperatur", DataType_Float32, 2);
        shown.setConnectedAddresses({DB_Address(9, 0, 1)});
        shown.setValue(19.5);
        tree.addSubGroup(shown);
        DB_Address_Sub_Group other(1, 2, 4, "Sollwert", DataType_Float16, 3);
        other.setConnectedAddresses({DB_Address(9, 0, 2)});
        tree.addSubGroup(other);
        tree.addSubGroup(DB_Address_Sub_Group(1, 2, 5, "42", DataType_Constant, 0));
        tree.addSubGroup(DB_Address_Sub_Group(3, 1, 1, "Ohne Telegramm", DataType_Percent, 1));
        ASSERT_TRUE(project.save(false)) << project.lastError();
    }
    {
        // A later row of an address stands for it; groups of a variable
        // without group rows are made.
        RawFile raw(file);
        DB_Address_Sub_Group later(1, 2, 4, "Sollwert neu", DataType_Float16, 1);
        raw.insertRecord(ProjectTable::Variables, later);
        DB_Address_Sub_Group blind(6, 3, 9, "Rollo", DataType_Switch, 0);
        raw.insertRecord(ProjectTable::Variables, blind);
    }
    const auto telegram = [](int mode, DB_Address group, double value) {
        DB_Address_Sub_Group source(group.main, group.middle, group.sub, "", DataType_Float32, 1);
        source.setValue(value);
        DB_Address_Network_Telegram made;
        made.fromVariable(source, mode, 1, 1, 1, 1);
        return made;
    };
    using T = DB_Address_Network_Telegram;
    // Before anything is looked up; the newest of what concerns a variable wins.
    const T missed[] = {
        telegram(T::Mode_Write, DB_Address(1, 2, 3), 1.0),
        telegram(T::Mode_Write, DB_Address(9, 0, 1), 2.0),    // connected: 1/2/3 takes it
        telegram(T::Mode_Response, DB_Address(9, 0, 1), 3.0), // connected, no write: not taken
        telegram(T::Mode_Write, DB_Address(9, 0, 2), 4.0),
        telegram(T::Mode_Response, DB_Address(1, 2, 4), 5.0), // own, newer than the connected write
        telegram(T::Mode_Read, DB_Address(1, 2, 4), 6.0),     // a read request sets nothing
        telegram(T::Mode_Write, DB_Address(1, 2, 5), 7.0),    // a constant takes no value
    };
    const DB_Address addresses[] = {DB_Address(1, 2, 3), DB_Address(1, 2, 4), DB_Address(1, 2, 5),
                                    DB_Address(3, 1, 1), DB_Address(6, 3, 9)};

    DB_Project_File whole;
    ASSERT_TRUE(whole.open(file.c_str())) << whole.lastError();
    DB_Project_File operating;
    ASSERT_TRUE(operating.open(file.c_str(), DB_Project_File::OpenParts::ForOperation)) << operating.lastError();
    EXPECT_TRUE(whole.variablesRead());
    EXPECT_FALSE(operating.variablesRead());
    DB_Address_Database& tree = operating.addressDatabase();
    EXPECT_EQ(tree.countSubGroups(), 0) << "no variable is read at the open";
    ASSERT_EQ(tree.mainGroupCount(), 2) << "the stored groups are";
    EXPECT_EQ(tree.findMiddleGroup(1, 2)->name(), "Erdgeschoss");

    for (const T& each : missed) {
        whole.addressDatabase().applyTelegram(each);
        EXPECT_TRUE(tree.applyTelegram(each).empty()) << "no variable held yet";
    }
    for (const DB_Address& address : addresses) {
        SCOPED_TRACE(address.toString());
        const DB_Address_Sub_Group* expected = whole.addressDatabase().findSubGroup(address.main, address.middle, address.sub);
        const DB_Address_Sub_Group* found = tree.findSubGroup(address.main, address.middle, address.sub);
        ASSERT_NE(expected, nullptr);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(*found, *expected);
        EXPECT_EQ(found->value(), expected->value());
        EXPECT_EQ(tree.findSubGroup(address.main, address.middle, address.sub), found) << "read once";
    }
    EXPECT_EQ(tree.findSubGroup(1, 2, 4)->comment(), "Sollwert neu");
    EXPECT_EQ(tree.findSubGroup(1, 2, 3)->value(), 2.0);
    EXPECT_EQ(tree.findMiddleGroup(6, 3)->name(), "Rollo");
    EXPECT_EQ(tree.findSubGroup(7, 7, 7), nullptr) << "an address the file does not hold";
    EXPECT_EQ(tree.countSubGroups(), 5);

    // A variable held takes its telegrams at once, as before.
    const T later = telegram(T::Mode_Write, DB_Address(9, 0, 1), 8.0);
    whole.addressDatabase().applyTelegram(later);
    ASSERT_EQ(tree.applyTelegram(later).size(), 1u);
    EXPECT_EQ(*tree.findSubGroup(1, 2, 3), *whole.addressDatabase().findSubGroup(1, 2, 3));

    // The variable rows stay as they are when the operating project is saved.
    std::vector<std::string> variableRows = RawFile(file).dataCells(ProjectTable::Variables);
    operating.project().projectName = "Betrieb";
    ASSERT_TRUE(operating.save(false)) << operating.lastError();
    EXPECT_EQ(RawFile(file).dataCells(ProjectTable::Variables), variableRows);
    ASSERT_TRUE(operating.close());
    EXPECT_TRUE(operating.variablesRead()) << "a closed project holds every variable it has: none";
    EXPECT_EQ(operating.addressDatabase().findSubGroup(1, 2, 3), nullptr);
}

TEST_F(ProjectFileTest, SaveStampsTheTimeOnlyWhenAsked)
{
    const std::string file = path("zeit.zpro");
    const struct {
        const char* name;
        bool stamp;
    } rows[] = {{"save_false_keeps_the_time", false}, {"save_true_takes_the_current_time", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        DB_Project_File project;
        ASSERT_TRUE(project.open(file.c_str()));
        project.project().saveTime = 1000000;
        const int before = static_cast<int>(std::time(nullptr));
        ASSERT_TRUE(project.save(row.stamp));
        const int after = static_cast<int>(std::time(nullptr));
        DB_Project_File reopened;
        ASSERT_TRUE(reopened.open(file.c_str()));
        if (row.stamp) {
            EXPECT_GE(reopened.project().saveTime, before);
            EXPECT_LE(reopened.project().saveTime, after);
        } else {
            EXPECT_EQ(reopened.project().saveTime, 1000000);
        }
    }
}

TEST_F(ProjectFileTest, ClosedProjectWritesNothing)
{
    DB_Project_File project;
    fillFixture(project);
    EXPECT_FALSE(project.save(true));
    EXPECT_STRNE(project.lastError(), "");
    EXPECT_FALSE(project.writeRecord(projectTableName(ProjectTable::Project), project.project(), true, true));
    EXPECT_FALSE(project.execIfOpen("VACUUM"));
    const unsigned char byte = 1;
    EXPECT_FALSE(project.putFile("a.png", &byte, 1));
    EXPECT_TRUE(project.listFiles().empty());
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty()) << "no file appeared";

    ASSERT_TRUE(project.open(path("p.zpro").c_str()));
    EXPECT_TRUE(project.execIfOpen("VACUUM")) << project.lastError();
    EXPECT_TRUE(project.close());
    EXPECT_FALSE(project.save(false));
    EXPECT_FALSE(project.execIfOpen("VACUUM"));
}

TEST_F(ProjectFileTest, CloseEmptiesModelAndPageListsButClearKeepsThePages)
{
    const std::string file = path("fixture.zpro");
    saveFixture(file);
    DB_Project_File project;
    ASSERT_TRUE(project.open(file.c_str()));
    ASSERT_EQ(project.fbPages().pages.size(), 2u);
    project.controlInformation().serialNumber = "SN";

    project.clear();
    EXPECT_EQ(project.addressDatabase().mainGroupCount(), 0);
    EXPECT_EQ(project.connections(), DB_Connections());
    EXPECT_EQ(project.fbPages().pages.size(), 2u) << "clear leaves the pages to the page area";
    EXPECT_EQ(project.widgetPages().pages.size(), 2u);
    EXPECT_EQ(project.controlInformation().serialNumber, "SN");
    EXPECT_TRUE(project.isOpen());

    ASSERT_TRUE(project.open(file.c_str()));
    EXPECT_TRUE(project.close());
    EXPECT_FALSE(project.isOpen());
    EXPECT_STREQ(project.filePath(), "");
    EXPECT_TRUE(isEmptyModel(project)) << "no page of this project leaks into the next";
}

TEST_F(ProjectFileTest, StoredFilesAreFoundByAnyName)
{
    DB_Project_File project;
    ASSERT_TRUE(project.open(path("bilder.zpro").c_str()));
    // Names with quotes go to SQLite as parameters, never as SQL text.
    const std::vector<std::string> names = {"logo.png", "kid's room.png", "a'or'.png'='.png", "grüße.png", "x.png"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string bytes = "bytes of " + names[i];
        ASSERT_TRUE(project.putFile(names[i], reinterpret_cast<const unsigned char*>(bytes.data()),
                                    static_cast<int>(bytes.size())))
            << names[i] << ": " << project.lastError();
    }
    EXPECT_EQ(project.listFiles(), names);
    for (const std::string& name : names) {
        unsigned char* data = nullptr;
        int size = 0;
        ASSERT_TRUE(project.getFile(name, data, size)) << name;
        std::unique_ptr<unsigned char[]> owned(data);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(data), static_cast<std::size_t>(size)),
                  "bytes of " + name);
    }

    struct Row {
        const char* name;
        std::function<bool()> act;
        bool result;
        std::vector<std::string> listed;
    };
    const unsigned char replacement[] = {'n', 'e', 'u'};
    const Row rows[] = {
        {"crafted_name_deletes_exactly_itself", [&] { return project.removeFile("a'or'.png'='.png"); }, true,
         {"logo.png", "kid's room.png", "grüße.png", "x.png"}},
        {"name_with_apostrophe_is_removed", [&] { return project.removeFile("kid's room.png"); }, true,
         {"logo.png", "grüße.png", "x.png"}},
        {"unknown_name_removes_nothing", [&] { return project.removeFile("fehlt.png"); }, true,
         {"logo.png", "grüße.png", "x.png"}},
        {"empty_name_is_refused", [&] { return project.removeFile(""); }, false, {"logo.png", "grüße.png", "x.png"}},
        {"replaced_file_is_listed_last", [&] { return project.putFile("logo.png", replacement, 3); }, true,
         {"grüße.png", "x.png", "logo.png"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.act(), row.result) << project.lastError();
        EXPECT_EQ(project.listFiles(), row.listed);
    }

    unsigned char* data = nullptr;
    int size = 0;
    ASSERT_TRUE(project.getFile("logo.png", data, size));
    std::unique_ptr<unsigned char[]> owned(data);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(data), static_cast<std::size_t>(size)), "neu");

    unsigned char* missing = reinterpret_cast<unsigned char*>(1);
    int missingSize = -1;
    EXPECT_TRUE(project.getFile("fehlt.png", missing, missingSize)) << "an unknown name is no error";
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(missingSize, 0);
    EXPECT_FALSE(project.getFile("", missing, missingSize));

    EXPECT_TRUE(project.removeAllFiles());
    EXPECT_TRUE(project.listFiles().empty());
}

// Root ignores file permissions; an unprivileged effective user makes a
// read-only file read-only for the code under test as well.
class UnprivilegedScope
{
public:
    UnprivilegedScope()
    {
        if (geteuid() == 0)
            m_dropped = seteuid(65534) == 0;
    }
    ~UnprivilegedScope()
    {
        if (m_dropped) {
            EXPECT_EQ(seteuid(0), 0);
        }
    }
    bool effective() const { return geteuid() != 0; }

private:
    bool m_dropped = false;
};

TEST_F(ProjectFileTest, SaveIntoAReadOnlyFileFailsAndLeavesItUntouched)
{
    const std::string file = path("schreibgeschuetzt.zpro");
    saveFixture(file);
    ASSERT_EQ(chmod(file.c_str(), 0444), 0);
    ASSERT_EQ(chmod(m_dir.path().toUtf8().constData(), 0755), 0);
    const std::string before = fileBytes(file);
    {
        UnprivilegedScope unprivileged;
        if (!unprivileged.effective())
            GTEST_SKIP() << "cannot leave root here, and root writes read-only files";
        DB_Project_File project;
        ASSERT_TRUE(project.open(file.c_str())) << project.lastError();
        project.addressDatabase().findOrCreateSubGroup(9, 9, 9);
        EXPECT_FALSE(project.save(true));
        EXPECT_NE(std::string(project.lastError()).find("readonly"), std::string::npos) << project.lastError();
        EXPECT_EQ(project.lastErrorCode() & 0xff, SQLITE_READONLY) << "the cause, for the window to name";
        EXPECT_TRUE(project.close());
    }
    EXPECT_EQ(fileBytes(file), before);
}

TEST_F(ProjectFileTest, AFailingStatementRollsTheWholeSaveBack)
{
    const std::string file = path("fixture.zpro");
    saveFixture(file);
    {
        // The widgets are written after the variable tree: the tree's rows
        // are already written inside the transaction when this fires. A save
        // writes only the rows that changed: a widget changes, so its row is.
        RawFile raw(file);
        for (const char* change : {"INSERT", "UPDATE", "DELETE"})
            raw.exec(std::string("CREATE TRIGGER refuse_") + change + " BEFORE " + change + " ON "
                     + quoted(ProjectTable::Widgets) + " BEGIN SELECT RAISE(ABORT, 'Widget abgelehnt'); END");
    }
    const std::string before = fileBytes(file);
    DB_Project_File project;
    ASSERT_TRUE(project.open(file.c_str()));
    project.addressDatabase().findOrCreateSubGroup(9, 9, 9);
    project.project().projectName = "geändert";
    project.widgetPages().pages.at(0).widgets.at(0).x = 99;
    EXPECT_FALSE(project.save(true));
    EXPECT_NE(std::string(project.lastError()).find("Widget abgelehnt"), std::string::npos) << project.lastError();
    EXPECT_EQ(fileBytes(file), before);

    {
        RawFile raw(file);
        for (const char* change : {"INSERT", "UPDATE", "DELETE"})
            raw.exec(std::string("DROP TRIGGER refuse_") + change);
    }
    EXPECT_TRUE(project.save(true)) << "the project stays usable: " << project.lastError();
    DB_Project_File reopened;
    ASSERT_TRUE(reopened.open(file.c_str()));
    EXPECT_NE(reopened.addressDatabase().findSubGroup(9, 9, 9), nullptr);
    EXPECT_EQ(reopened.project().projectName, "geändert");
    EXPECT_EQ(reopened.widgetPages().pages.at(0).widgets.at(0).x, 99);
}

// A row a save replaces leaves its old bytes in the file's free pages unless
// SQLite overwrites them. Passwords must not stay there: the connection list
// and the mail server, each long enough for pages of its own, replaced by
// short ones, leave none of their bytes in the file.
TEST_F(ProjectFileTest, RowsWithPasswordsReplacedLeaveNoneOfTheirBytesInTheFile)
{
    const std::string file = path("zugaenge.zpro");
    DB_Project_File project;
    ASSERT_TRUE(project.open(file.c_str())) << project.lastError();
    for (int i = 0; i < DB_Connections::MaxItems; ++i) {
        DB_Connections::ITEM entry;
        entry.address = "10.0." + std::to_string(i) + ".1";
        entry.user = "root";
        entry.passwordDigest = std::to_string(1000000007LL * (i + 1)) + "deadbeefcafe";
        entry.relayAccount = "anlage-" + std::to_string(i) + std::string(300, 'x') + "@example.org";
        entry.relayPasswordDigest = std::to_string(998244353LL * (i + 1)) + "c0ffee";
        ASSERT_NE(project.connections().addItem(entry), nullptr);
    }
    DB_SMTP_Mail& mail = project.smtpMail();
    mail.serverType = 1;
    mail.smtpServer = "smtp." + std::string(6000, 'x') + ".example";
    mail.userName = "anlage";
    mail.password = "Kennwort-2026!";
    ASSERT_TRUE(project.save(true)) << project.lastError();
    std::vector<std::pair<ProjectTable, std::string>> oldRows;
    {
        RawFile raw(file);
        for (const ProjectTable table : {ProjectTable::Connections, ProjectTable::SmtpMail})
            oldRows.emplace_back(table, raw.dataCells(table).at(0));
    }
    project.connections().clearItems();
    project.smtpMail() = DB_SMTP_Mail();
    ASSERT_TRUE(project.save(true)) << project.lastError();
    const std::string bytes = fileBytes(file);
    RawFile raw(file);
    for (const auto& [table, row] : oldRows) {
        SCOPED_TRACE(projectTableRole(table));
        ASSERT_GT(row.size(), 5000u);
        // Every stretch of the old row, but those the new row holds too
        // (the head of keys both start with).
        const std::string now = raw.dataCells(table).at(0);
        int gone = 0;
        for (std::size_t at = 0; at + 32 <= row.size(); at += 32) {
            const std::string stretch = row.substr(at, 32);
            if (now.find(stretch) != std::string::npos)
                continue;
            EXPECT_EQ(bytes.find(stretch), std::string::npos) << "at " << at;
            ++gone;
        }
        EXPECT_GT(gone, 100);
    }
    EXPECT_TRUE(project.close());
}

namespace {

// A long variable table with groups in turn, runs of every length, later
// duplicates and gaps in the row numbers, written straight into a new
// project file; `expected` gets what adding its rows one after the other
// gives.
void writeLongVariableTable(const std::string& file, DB_Address_Database& expected)
{
    {
        DB_Project_File creator;
        ASSERT_TRUE(creator.open(file.c_str()));
    }
    RawFile raw(file);
    raw.exec("BEGIN");
    DB_Address_Main_Group named(2, "Keller");
    raw.insertRecord(ProjectTable::MainGroups, named);
    expected.addMainGroup(named);
    unsigned seed = 12345;
    const auto next = [&seed](unsigned range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % range;
    };
    long long rowid = 1;
    for (int run = 0; run < 120; ++run) {
        const int main = static_cast<int>(next(4));
        const int middle = static_cast<int>(next(3));
        const int length = 1 + static_cast<int>(next(run % 10 == 0 ? 1200 : 60));
        for (int i = 0; i < length; ++i) {
            // Subs repeat within a group, so later rows overwrite earlier ones.
            const int sub = static_cast<int>(next(300));
            DB_Address_Sub_Group variable(main, middle, sub, "V" + std::to_string(rowid), DataType_Switch, 0);
            if (next(7) == 0)
                variable.setConnectedAddresses({DB_Address(main, middle, (sub + 1) % 300)});
            const std::string text = variable.serialize();
            raw.query("INSERT INTO " + quoted(ProjectTable::Variables) + "(rowid, DATA) VALUES(" +
                          std::to_string(rowid) + ", ?)",
                      {scrambleText(text)});
            expected.addSubGroup(DB_Address_Sub_Group(text));
            rowid += 1 + static_cast<long long>(next(3)) * (rowid % 5 == 0 ? 1000 : 1);
        }
    }
    raw.exec("COMMIT");
    ASSERT_GT(raw.rowCount(ProjectTable::Variables), 5000u);
}

// The tree as read against the one built row by row: the same groups and
// variables in the same order, each indexed at its place.
void expectSameTree(DB_Address_Database& tree, DB_Address_Database& expected)
{
    ASSERT_EQ(tree.mainGroupCount(), expected.mainGroupCount());
    for (int m = 0; m < expected.mainGroupCount(); ++m) {
        const DB_Address_Main_Group& wantMain = expected.mainGroupAt(m);
        const DB_Address_Main_Group& gotMain = tree.mainGroupAt(m);
        ASSERT_EQ(gotMain.main(), wantMain.main());
        EXPECT_EQ(gotMain.name(), wantMain.name());
        ASSERT_EQ(gotMain.middleGroupCount(), wantMain.middleGroupCount());
        for (int d = 0; d < wantMain.middleGroupCount(); ++d) {
            const DB_Address_Middle_Group& want = wantMain.middleGroupAt(d);
            const DB_Address_Middle_Group& got = gotMain.middleGroupAt(d);
            ASSERT_EQ(got.middle(), want.middle());
            EXPECT_EQ(got.name(), want.name());
            ASSERT_EQ(got.variableCount(), want.variableCount());
            for (int v = 0; v < want.variableCount(); ++v) {
                ASSERT_EQ(got.variableAt(v), want.variableAt(v)) << m << "/" << d << "/" << v;
                // The index points at the loaded place.
                const DB_Address& address = got.variableAt(v).address();
                ASSERT_EQ(tree.findSubGroup(address.main, address.middle, address.sub), &got.variableAt(v));
            }
        }
    }
    // The addresses are indexed too: a telegram to a connected address
    // reaches the same variables as in the tree built row by row.
    for (const DB_Address address : {DB_Address(0, 0, 1), DB_Address(3, 2, 150), DB_Address(1, 1, 299)}) {
        DB_Address_Network_Telegram telegram;
        telegram.setGroupAddress(address.main, address.middle, address.sub);
        telegram.setMode(DB_Address_Network_Telegram::Mode_Write);
        std::vector<DB_Address> got;
        for (const DB_Address_Sub_Group* variable : tree.applyTelegram(telegram))
            got.push_back(variable->address());
        std::vector<DB_Address> want;
        for (const DB_Address_Sub_Group* variable : expected.applyTelegram(telegram))
            want.push_back(variable->address());
        EXPECT_EQ(got, want);
    }
}

} // namespace

// An open reads a long variable table in runs of one middle group, and must
// give exactly what adding the rows one after the other gives.
TEST_F(ProjectFileTest, ALongVariableTableLoadsAsRowAfterRow)
{
    const std::string file = path("teile.zpro");
    DB_Address_Database expected;
    ASSERT_NO_FATAL_FAILURE(writeLongVariableTable(file, expected));
    DB_Project_File project;
    ASSERT_TRUE(project.open(file.c_str())) << project.lastError();
    expectSameTree(project.addressDatabase(), expected);
}

namespace {

// Variables 1/1/1 to 1/1/5 at the rowids -2^63, -1, 0, 7 and 2^63 - 1.
void writeRowsAtTheEndsOfTheRange(const std::string& file)
{
    {
        DB_Project_File creator;
        ASSERT_TRUE(creator.open(file.c_str()));
    }
    RawFile raw(file);
    const char* const rowids[] = {"-9223372036854775808", "-1", "0", "7", "9223372036854775807"};
    int sub = 0;
    for (const char* rowid : rowids) {
        DB_Address_Sub_Group variable(1, 1, ++sub, std::string("Zeile ") + rowid, DataType_Switch, 0);
        raw.query("INSERT INTO " + quoted(ProjectTable::Variables) + "(rowid, DATA) VALUES(" + rowid + ", ?)",
                  {scrambleText(variable.serialize())});
    }
}

} // namespace

TEST_F(ProjectFileTest, RowNumbersAtTheEndsOfTheirRangeLoadInOrder)
{
    const std::string file = path("grenzen.zpro");
    writeRowsAtTheEndsOfTheRange(file);
    DB_Project_File project;
    ASSERT_TRUE(project.open(file.c_str())) << project.lastError();
    const DB_Address_Middle_Group* group = project.addressDatabase().findMiddleGroup(1, 1);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->variableCount(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(group->variableAt(i).address().sub, i + 1);
    EXPECT_EQ(group->name(), "Zeile -9223372036854775808");
}

// Loading inside a transaction that is still open sees what it wrote.
TEST_F(ProjectFileTest, LoadingInAnOpenTransactionSeesItsUncommittedRows)
{
    const std::string file = path("transaktion.zpro");
    DB_Project_File project;
    ASSERT_TRUE(project.open(file.c_str())) << project.lastError();
    ASSERT_TRUE(project.beginTransaction());
    const std::string table = projectTableName(ProjectTable::Variables);
    for (int sub = 0; sub < 40; ++sub) {
        DB_Address_Sub_Group variable(2, 1, sub, "offen", DataType_Switch, 0);
        ASSERT_TRUE(project.writeRecord(table, variable, false, true)) << project.lastError();
    }
    ASSERT_TRUE(project.loadAddressTree(true)) << project.lastError();
    const DB_Address_Middle_Group* group = project.addressDatabase().findMiddleGroup(2, 1);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->variableCount(), 40);
    project.rollbackTransaction();
}

TEST_F(ProjectFileTest, ADatabaseInMemoryLoadsItsLists)
{
    DB_Project_File project;
    ASSERT_TRUE(project.open(":memory:")) << project.lastError();
    fillFixture(project);
    ASSERT_TRUE(project.save(false)) << project.lastError();
    const TableTexts before = recordTexts(project);
    project.addressDatabase().clear();
    project.widgetPages().clear();
    project.fbPages().clear();
    ASSERT_TRUE(project.loadAddressTree(true)) << project.lastError();
    ASSERT_TRUE(project.loadWidgetPages(true)) << project.lastError();
    ASSERT_TRUE(project.loadFbPages(true)) << project.lastError();
    EXPECT_EQ(recordTexts(project), before);
}

TEST_F(ProjectFileTest, AFileThatIsNoReadableProjectDoesNotOpen)
{
    const std::string good = path("gut.zpro");
    saveFixture(good);
    // The good file with the first page of one table's rows made garbage.
    const auto damageOnly = [&good](ProjectTable table) {
        return [&good, table](const std::string& file) {
            std::size_t page = 0;
            std::size_t pageSize = 0;
            {
                RawFile raw(good);
                page = std::stoul(raw.query("SELECT rootpage FROM sqlite_master WHERE name=?",
                                            {projectTableName(table)})[0][0]);
                pageSize = std::stoul(raw.query("PRAGMA page_size")[0][0]);
            }
            std::string bytes = fileBytes(good);
            for (std::size_t i = (page - 1) * pageSize; i < page * pageSize; ++i)
                bytes[i] = static_cast<char>(0x5A ^ (i * 7));
            writeFileBytes(file, bytes);
        };
    };
    struct Row {
        const char* name;
        std::function<void(const std::string&)> make;
        bool readForOperation = true; //!< the operating client's open reads the damaged part
    };
    const Row rows[] = {
        {"text_file",
         [](const std::string& file) {
             std::string text;
             for (int i = 0; i < 200; ++i)
                 text += "Dies ist keine Projektdatei.\n";
             writeFileBytes(file, text);
         }},
        {"damaged_header",
         [&](const std::string& file) {
             std::string bytes = fileBytes(good);
             for (std::size_t i = 0; i < 100; ++i)
                 bytes[i] = static_cast<char>(0xA5);
             writeFileBytes(file, bytes);
         }},
        {"damaged_table_pages",
         [&](const std::string& file) {
             // The schema page stays intact, every table page is garbage:
             // the tables are found, their rows cannot be read.
             std::string bytes = fileBytes(good);
             for (std::size_t i = 4096; i < bytes.size(); ++i)
                 bytes[i] = static_cast<char>(0x5A ^ (i * 7));
             writeFileBytes(file, bytes);
         }},
        // Every other table reads fine: the loader of the damaged one alone
        // must make the open fail, or an empty list would be saved over it.
        {"damaged_variable_table_only", damageOnly(ProjectTable::Variables)},
        {"damaged_widget_table_only", damageOnly(ProjectTable::Widgets)},
        {"damaged_block_table_only", damageOnly(ProjectTable::FbControls), false},
        {"damaged_middle_page_of_a_long_variable_table",
         [&](const std::string& file) {
             // The rows before the damage were read already: the open
             // fails all the same.
             {
                 DB_Project_File project;
                 ASSERT_TRUE(project.open(file.c_str()));
                 for (int sub = 0; sub < 3000; ++sub)
                     project.addressDatabase().addSubGroup(
                         DB_Address_Sub_Group(1, sub % 8, sub, "Variable " + std::to_string(sub), DataType_Switch, 0));
                 ASSERT_TRUE(project.save(false)) << project.lastError();
             }
             std::size_t page = 0;
             std::size_t pageSize = 0;
             {
                 RawFile raw(file);
                 const std::string table = projectTableName(ProjectTable::Variables);
                 page = std::stoul(raw.query("SELECT pageno FROM dbstat WHERE name=?1 AND pagetype='leaf' "
                                             "ORDER BY path LIMIT 1 OFFSET (SELECT count(*) / 2 FROM dbstat "
                                             "WHERE name=?1 AND pagetype='leaf')",
                                             {table})[0][0]);
                 pageSize = std::stoul(raw.query("PRAGMA page_size")[0][0]);
             }
             std::string bytes = fileBytes(file);
             for (std::size_t i = (page - 1) * pageSize; i < page * pageSize; ++i)
                 bytes[i] = static_cast<char>(0x5A ^ (i * 7));
             writeFileBytes(file, bytes);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string file = path(row.name);
        row.make(file);
        const std::string before = fileBytes(file);

        // The operating client's open, which reads each variable only when
        // it is looked up, still reads every row once.
        for (const auto parts : {DB_Project_File::OpenParts::Everything, DB_Project_File::OpenParts::ForOperation}) {
            if (parts == DB_Project_File::OpenParts::ForOperation && !row.readForOperation)
                continue;
            SCOPED_TRACE(static_cast<int>(parts));
            DB_Project_File project;
            ASSERT_TRUE(project.open(good.c_str(), parts));
            EXPECT_FALSE(project.open(file.c_str(), parts));
            EXPECT_STRNE(project.lastError(), "");
            EXPECT_FALSE(project.isOpen());
            EXPECT_STREQ(project.filePath(), "");
            EXPECT_TRUE(isEmptyModel(project)) << "nothing of the project open before stays";

            EXPECT_FALSE(project.save(true));
            EXPECT_EQ(fileBytes(file), before);
        }
    }
}

} // namespace

// A damaged file: blocks and widgets on pages it does not hold, ids taken
// twice on a page and rows without data are not taken over, and the open
// says how many of each.
TEST_F(ProjectFileTest, OpenCountsWhatItCouldNotTakeOver)
{
    const std::string file = path("beschaedigt.zpro");
    {
        DB_Project_File project;
        ASSERT_TRUE(project.open(file.c_str())) << project.lastError();
        DB_FB_Page page;
        page.id = "{seite}";
        project.fbPages().addPage(page);
        DB_Widget_Page visu;
        visu.id = "{visu}";
        project.widgetPages().addPage(visu);
        ASSERT_TRUE(project.save(false)) << project.lastError();
        const std::string blocks = projectTableName(ProjectTable::FbControls);
        const std::string widgets = projectTableName(ProjectTable::Widgets);
        for (int i = 0; i < 3; ++i) {
            DB_FB_Control lost;
            lost.id = "{ohne" + std::to_string(i) + "}";
            lost.pageId = "{weg}";
            ASSERT_TRUE(project.writeRecord(blocks, lost, false, true)) << project.lastError();
        }
        for (int i = 0; i < 81; ++i) {
            DB_FB_Control twice;
            twice.id = "{doppelt}";
            twice.pageId = page.id;
            twice.comment = std::to_string(i);
            ASSERT_TRUE(project.writeRecord(blocks, twice, false, true)) << project.lastError();
        }
        DB_Widget widget;
        widget.id = "{w}";
        widget.pageId = "{weg}";
        ASSERT_TRUE(project.writeRecord(widgets, widget, false, true)) << project.lastError();
        ASSERT_TRUE(project.close());
        RawFile raw(file);
        raw.query("INSERT INTO " + quoted(ProjectTable::Widgets) + "(DATA) VALUES(NULL)");
        raw.query("INSERT INTO " + quoted(ProjectTable::FbControls) + "(DATA) VALUES('')");
    }
    DB_Project_File project;
    ASSERT_TRUE(project.open(file.c_str())) << project.lastError();
    const DB_Project_File::OpenLosses& losses = project.openLosses();
    EXPECT_TRUE(losses.any());
    EXPECT_EQ(losses.blocksWithoutPage, 3);
    EXPECT_EQ(losses.blocksWithTakenId, 80);
    EXPECT_EQ(losses.widgetsWithoutPage, 1);
    EXPECT_EQ(losses.widgetsWithTakenId, 0);
    EXPECT_EQ(losses.rowsWithoutData, 2);
    ASSERT_EQ(project.fbPages().pages.size(), 1u);
    ASSERT_EQ(project.fbPages().pages[0].controls.size(), 1u);
    EXPECT_EQ(project.fbPages().pages[0].controls[0].comment, "80") << "the last one read stays";

    // A whole file loses nothing; a close forgets the counts.
    ASSERT_TRUE(project.close());
    EXPECT_FALSE(project.openLosses().any());
    ASSERT_TRUE(project.open(path("ganz.zpro").c_str())) << project.lastError();
    EXPECT_FALSE(project.openLosses().any());
}

// ---- A save writes only what changed ----

namespace {

using TableCells = std::vector<std::vector<std::string>>;

// What a save that rewrote every record table would leave there: each
// record's stored text, in the model's order.
TableCells rewrittenTables(DB_Project_File& project)
{
    TableCells cells = recordTexts(project);
    for (std::vector<std::string>& table : cells) {
        for (std::string& text : table)
            text = scrambleText(text);
    }
    return cells;
}

// The fourteen record tables as SQLite reads them, in rowid order.
TableCells storedTables(const std::string& file)
{
    RawFile raw(file);
    TableCells cells;
    for (int i = 0; i + 1 < ProjectTableCount; ++i)
        cells.push_back(raw.dataCells(projectTableAt(i)));
    return cells;
}

void expectTablesOf(DB_Project_File& project, const std::string& file)
{
    const TableCells wanted = rewrittenTables(project);
    const TableCells stored = storedTables(file);
    for (int i = 0; i + 1 < ProjectTableCount; ++i) {
        SCOPED_TRACE(projectTableRole(projectTableAt(i)));
        EXPECT_EQ(stored[static_cast<std::size_t>(i)], wanted[static_cast<std::size_t>(i)]);
    }
}

// The fixture with long tables: 40 middle groups of 25 variables and 20
// blocks on each of its program pages, so edits land between many rows.
void fillLongFixture(DB_Project_File& project)
{
    fillFixture(project);
    DB_Address_Database& tree = project.addressDatabase();
    for (int g = 0; g < 40; ++g) {
        for (int s = 0; s < 25; ++s)
            tree.addSubGroup(DB_Address_Sub_Group(10 + g / 8, g % 8, s, "V" + std::to_string(g * 25 + s),
                                                  DataType_Switch, 0));
    }
    for (DB_FB_Page& page : project.fbPages().pages) {
        for (int b = 0; b < 20; ++b)
            page.addControl(block(page.id + "-block-" + std::to_string(b), page.id, 10 + b));
    }
}

DB_Address_Middle_Group& middleGroupAt(DB_Project_File& project, int index)
{
    DB_Address_Database& tree = project.addressDatabase();
    for (int m = 0; m < tree.mainGroupCount(); ++m) {
        DB_Address_Main_Group& mainGroup = tree.mainGroupAt(m);
        if (index < mainGroup.middleGroupCount())
            return mainGroup.middleGroupAt(index);
        index -= mainGroup.middleGroupCount();
    }
    return tree.mainGroupAt(tree.mainGroupCount() - 1).middleGroupAt(0);
}

struct SaveEdit {
    const char* name;
    std::function<void(DB_Project_File&)> edit;
};

const SaveEdit SaveEdits[] = {
    {"nothing", [](DB_Project_File&) {}},
    {"one variable changed in the middle",
     [](DB_Project_File& p) { middleGroupAt(p, 20).variableAt(10).setComment("geändert"); }},
    {"a variable added in the middle",
     [](DB_Project_File& p) {
         DB_Address_Middle_Group& group = middleGroupAt(p, 20);
         p.addressDatabase().addSubGroup(
             DB_Address_Sub_Group(group.main(), group.middle(), 100 + group.variableCount(), "neu", DataType_Switch, 0));
     }},
    {"variables added to the first and the last group",
     [](DB_Project_File& p) {
         DB_Address_Database& tree = p.addressDatabase();
         for (int g : {0, 42}) {
             DB_Address_Middle_Group& group = middleGroupAt(p, g);
             tree.addSubGroup(DB_Address_Sub_Group(group.main(), group.middle(), 200 + group.variableCount(), "x",
                                                   DataType_Switch, 0));
         }
     }},
    {"a middle group removed", [](DB_Project_File& p) {
         DB_Address_Middle_Group& group = middleGroupAt(p, 12);
         p.addressDatabase().removeMiddleGroup(group.main(), group.middle());
     }},
    {"variables removed here and there",
     [](DB_Project_File& p) {
         for (int g : {3, 17, 30}) {
             DB_Address_Middle_Group& group = middleGroupAt(p, g);
             if (group.variableCount() > 0)
                 p.addressDatabase().removeSubGroup(group.variableAt(group.variableCount() / 2).address());
         }
     }},
    {"a program page put in front, with blocks",
     [](DB_Project_File& p) {
         DB_FB_Page page;
         page.id = "front-" + std::to_string(p.fbPages().pages.size());
         page.caption = "Vorne";
         for (int b = 0; b < 3; ++b)
             page.controls.push_back(block(page.id + "-" + std::to_string(b), page.id, 1));
         p.fbPages().pages.insert(p.fbPages().pages.begin(), page);
     }},
    {"visualization pages swapped",
     [](DB_Project_File& p) { std::swap(p.widgetPages().pages.front(), p.widgetPages().pages.back()); }},
    {"blocks reversed on a page",
     [](DB_Project_File& p) {
         RecordList<DB_FB_Control>& controls = p.fbPages().pages.back().controls;
         std::reverse(controls.begin(), controls.end());
     }},
    {"a block twice, with the same id, next to itself",
     [](DB_Project_File& p) {
         RecordList<DB_FB_Control>& controls = p.fbPages().pages.back().controls;
         controls.insert(controls.begin() + 1, controls.front());
     }},
    {"a program page twice, with the same id",
     [](DB_Project_File& p) { p.fbPages().pages.push_back(p.fbPages().pages.front()); }},
    {"the header, the connections and a widget changed",
     [](DB_Project_File& p) {
         p.project().projectName += "+";
         p.connections().setCurrent(0);
         p.widgetPages().pages.front().widgets.front().x += 1;
     }},
    {"every block of a page removed", [](DB_Project_File& p) { p.fbPages().pages.front().controls.clear(); }},
    {"every variable removed", [](DB_Project_File& p) { p.addressDatabase().clear(); }},
};

void PrintTo(const SaveEdit& edit, std::ostream* out)
{
    *out << edit.name;
}

class ProjectSaveEditTest : public ProjectFileTest, public ::testing::WithParamInterface<SaveEdit>
{
};

} // namespace

// Each edit twice on an open project (the second save starts from what the
// first one wrote), then once after a reopen (from what the open read):
// every table holds what rewriting it whole would, and a save without a
// change after that writes nothing at all.
TEST_P(ProjectSaveEditTest, TablesEqualAWholeRewrite)
{
    const std::string file = path("lang.zpro");
    {
        DB_Project_File project;
        ASSERT_TRUE(project.open(file.c_str()));
        fillLongFixture(project);
        ASSERT_TRUE(project.save(false)) << project.lastError();
        expectTablesOf(project, file);
    }
    DB_Project_File project;
    ASSERT_TRUE(project.open(file.c_str())) << project.lastError();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        GetParam().edit(project);
        ASSERT_TRUE(project.save(false)) << project.lastError();
        expectTablesOf(project, file);
    }
    ASSERT_TRUE(project.close());
    ASSERT_TRUE(project.open(file.c_str())) << project.lastError();
    GetParam().edit(project);
    ASSERT_TRUE(project.save(false)) << project.lastError();
    expectTablesOf(project, file);

    const std::string before = fileBytes(file);
    ASSERT_TRUE(project.save(false)) << project.lastError();
    EXPECT_EQ(fileBytes(file), before) << "an unchanged project rewrites no row";
}

INSTANTIATE_TEST_SUITE_P(Edits, ProjectSaveEditTest, ::testing::ValuesIn(SaveEdits),
                         [](const ::testing::TestParamInfo<SaveEdit>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// Many random edits of every kind in a row, each saved and compared.
TEST_F(ProjectFileTest, RandomEditsSaveAsAWholeRewriteWould)
{
    const std::string file = path("zufall.zpro");
    DB_Project_File project;
    ASSERT_TRUE(project.open(file.c_str()));
    fillLongFixture(project);
    unsigned seed = 4711;
    const auto next = [&seed](unsigned range) {
        seed = seed * 1103515245u + 12345u;
        return range == 0 ? 0u : (seed >> 16) % range;
    };
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        for (int edits = 1 + static_cast<int>(next(4)); edits > 0; --edits) {
            RecordList<DB_FB_Page>& pages = project.fbPages().pages;
            DB_FB_Page& page = pages[next(static_cast<unsigned>(pages.size()))];
            RecordList<DB_FB_Control>& controls = page.controls;
            const auto at = [&](unsigned extra) { return controls.begin() + next(static_cast<unsigned>(controls.size()) + extra); };
            switch (next(7)) {
            case 0:
                controls.insert(at(1), block(page.id + "-r" + std::to_string(round), page.id, 3));
                break;
            case 1:
                if (!controls.empty())
                    controls.erase(at(0));
                break;
            case 2:
                if (!controls.empty())
                    at(0)->x += 7;
                break;
            case 3:
                if (controls.size() > 1)
                    std::iter_swap(at(0), at(0));
                break;
            case 4:
                if (!controls.empty())
                    controls.insert(at(1), controls[next(static_cast<unsigned>(controls.size()))]);
                break;
            case 5: {
                DB_Address_Middle_Group& group = middleGroupAt(project, static_cast<int>(next(40)));
                if (group.variableCount() > 0 && next(2) == 0)
                    project.addressDatabase().removeSubGroup(group.variableAt(0).address());
                else
                    project.addressDatabase().addSubGroup(DB_Address_Sub_Group(
                        group.main(), group.middle(), 300 + round, "r" + std::to_string(round), DataType_Switch, 0));
                break;
            }
            default:
                std::rotate(pages.begin(), pages.begin() + 1, pages.end());
                break;
            }
        }
        ASSERT_TRUE(project.save(false)) << project.lastError();
        expectTablesOf(project, file);
        if (round % 10 == 9) {
            ASSERT_TRUE(project.close());
            ASSERT_TRUE(project.open(file.c_str())) << project.lastError();
        }
    }
}

namespace {

// A generated project: `scale` times 24 middle groups of 40 variables,
// 6 program pages of 30 blocks and 4 visualization pages of 30 widgets.
void fillGenerated(DB_Project_File& project, int scale)
{
    DB_Address_Database& tree = project.addressDatabase();
    for (int g = 0; g < 24 * scale; ++g) {
        const int main = g / 8;
        const int middle = g % 8;
        if (middle == 0)
            tree.addMainGroup(DB_Address_Main_Group(main, "Geschoss " + std::to_string(main)));
        tree.addMiddleGroup(DB_Address_Middle_Group(main, middle, "Raum " + std::to_string(g)));
        for (int s = 0; s < 40; ++s)
            tree.addSubGroup(DB_Address_Sub_Group(main, middle, s + 1, "Licht " + std::to_string(g * 40 + s),
                                                  DataType_Switch, 0));
    }
    for (int p = 0; p < 6 * scale; ++p) {
        DB_FB_Page page;
        page.id = "fb-" + std::to_string(p);
        page.caption = "Programm " + std::to_string(p);
        project.fbPages().addPage(page);
        for (int b = 0; b < 30; ++b)
            project.fbPages().addControl(block(page.id + "-" + std::to_string(b), page.id, 10 + b % 7));
    }
    for (int p = 0; p < 4 * scale; ++p) {
        DB_Widget_Page page;
        page.id = "visu-" + std::to_string(p);
        project.widgetPages().addPage(page);
        for (int w = 0; w < 30; ++w)
            project.widgetPages().addWidget(widget(page.id + "-" + std::to_string(w), page.id, ""));
    }
}

// The generated project written into the new file `file` and saved once.
void openGeneratedSaved(DB_Project_File& project, const std::string& file)
{
    ASSERT_TRUE(project.open(file.c_str()));
    fillGenerated(project, 1);
    ASSERT_TRUE(project.save(false)) << project.lastError();
}

// The middle one of a list of `count`.
template <typename List>
auto& middleOf(List& list)
{
    return list[list.size() / 2];
}

struct OneEdit {
    const char* name;
    long long rows; //!< rows the save writes, at every size of the project
    std::function<void(DB_Project_File&)> edit;
};

const OneEdit OneEdits[] = {
    {"variable_added_in_a_middle_group", 1,
     [](DB_Project_File& p) {
         DB_Address_Middle_Group& group = middleGroupAt(p, 13);
         p.addressDatabase().addSubGroup(
             DB_Address_Sub_Group(group.main(), group.middle(), 101, "neu", DataType_Switch, 0));
     }},
    {"variable_added_to_the_first_group", 1,
     [](DB_Project_File& p) {
         p.addressDatabase().addSubGroup(DB_Address_Sub_Group(0, 0, 101, "vorne", DataType_Switch, 0));
     }},
    {"variable_removed_from_a_middle_group", 1,
     [](DB_Project_File& p) { p.addressDatabase().removeSubGroup(middleGroupAt(p, 13).variableAt(20).address()); }},
    {"variable_renamed", 1, [](DB_Project_File& p) { middleGroupAt(p, 13).variableAt(20).setComment("anders"); }},
    {"variable_moved_to_another_group", 2,
     [](DB_Project_File& p) {
         DB_Address_Sub_Group moved = middleGroupAt(p, 3).variableAt(5);
         p.addressDatabase().removeSubGroup(moved.address());
         const DB_Address_Middle_Group& target = middleGroupAt(p, 17);
         moved.setAddress(DB_Address(target.main(), target.middle(), 120));
         p.addressDatabase().addSubGroup(moved);
     }},
    {"block_added_inside_a_page", 1,
     [](DB_Project_File& p) {
         DB_FB_Page& page = middleOf(p.fbPages().pages);
         page.controls.insert(page.controls.begin() + 12, block(page.id + "-neu", page.id, 3));
     }},
    {"block_removed", 1,
     [](DB_Project_File& p) {
         DB_FB_Page& page = middleOf(p.fbPages().pages);
         page.controls.erase(page.controls.begin() + 12);
     }},
    {"block_moved_within_its_page", 2,
     [](DB_Project_File& p) {
         RecordList<DB_FB_Control>& controls = middleOf(p.fbPages().pages).controls;
         std::rotate(controls.begin() + 3, controls.begin() + 4, controls.begin() + 26);
     }},
    {"widget_added_inside_a_page", 1,
     [](DB_Project_File& p) {
         DB_Widget_Page& page = middleOf(p.widgetPages().pages);
         page.widgets.insert(page.widgets.begin() + 7, widget(page.id + "-neu", page.id, ""));
     }},
    {"widget_removed", 1,
     [](DB_Project_File& p) {
         DB_Widget_Page& page = middleOf(p.widgetPages().pages);
         page.widgets.erase(page.widgets.begin() + 7);
     }},
};

void PrintTo(const OneEdit& edit, std::ostream* out)
{
    *out << edit.name;
}

// Rows the save wrote (inserted, changed or deleted); a renumbered row counts twice.
long long rowsWrittenBySave(DB_Project_File& project)
{
    const long long before = project.rowsChangedSinceOpen();
    EXPECT_TRUE(project.save(false)) << project.lastError();
    return project.rowsChangedSinceOpen() - before;
}

// The file and a whole write of the model into a new file, row for row in
// table order, and the model read back from the file.
void expectSameAsAWholeWrite(DB_Project_File& project, const std::string& file, const std::string& copy)
{
    ASSERT_TRUE(project.saveCopyTo(copy.c_str(), false)) << project.lastError();
    const TableCells stored = storedTables(file);
    const TableCells whole = storedTables(copy);
    for (int i = 0; i + 1 < ProjectTableCount; ++i) {
        SCOPED_TRACE(projectTableRole(projectTableAt(i)));
        EXPECT_EQ(stored[static_cast<std::size_t>(i)], whole[static_cast<std::size_t>(i)]);
    }
    DB_Project_File reread;
    ASSERT_TRUE(reread.open(file.c_str())) << reread.lastError();
    EXPECT_EQ(recordTexts(reread), recordTexts(project));
}

class ProjectSaveOneEditTest : public ProjectFileTest, public ::testing::WithParamInterface<OneEdit>
{
};

} // namespace

// One edit in a project saved before writes the rows the edit changed: the
// same number in a project four times as large, wherever the item is.
TEST_P(ProjectSaveOneEditTest, WritesTheRowsItChangedOnly)
{
    for (const int scale : {1, 4}) {
        SCOPED_TRACE(scale);
        const std::string file = path(("erzeugt-" + std::to_string(scale) + ".zpro").c_str());
        {
            DB_Project_File project;
            ASSERT_TRUE(project.open(file.c_str()));
            fillGenerated(project, scale);
            ASSERT_TRUE(project.save(false)) << project.lastError();
        }
        DB_Project_File project;
        ASSERT_TRUE(project.open(file.c_str())) << project.lastError();
        GetParam().edit(project);
        EXPECT_EQ(rowsWrittenBySave(project), GetParam().rows);
        expectSameAsAWholeWrite(project, file, path(("ganz-" + std::to_string(scale) + ".zpro").c_str()));
        EXPECT_EQ(rowsWrittenBySave(project), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Edits, ProjectSaveOneEditTest, ::testing::ValuesIn(OneEdits),
                         [](const ::testing::TestParamInfo<OneEdit>& info) { return std::string(info.param.name); });

// Items added again and again at one place use up the free rowids there:
// the rows around are given new ones, and the tables stay in the model's
// order. The rows written stay a handful per edit on average.
TEST_F(ProjectFileTest, ManyItemsAddedAtOnePlaceStayInOrder)
{
    const std::string file = path("dicht.zpro");
    DB_Project_File project;
    ASSERT_TRUE(project.open(file.c_str()));
    fillGenerated(project, 1);
    ASSERT_TRUE(project.save(false)) << project.lastError();
    constexpr int Rounds = 80;
    long long written = 0;
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE(round);
        // Each variable after the last of its group, each block in front of
        // the one added before: both always between the same two rows.
        const DB_Address_Middle_Group& group = middleGroupAt(project, 9);
        project.addressDatabase().addSubGroup(DB_Address_Sub_Group(group.main(), group.middle(), 100 + round,
                                                                   "dicht " + std::to_string(round), DataType_Switch, 0));
        DB_FB_Page& page = project.fbPages().pages[2];
        page.controls.insert(page.controls.begin() + 5, block(page.id + "-dicht-" + std::to_string(round), page.id, 4));
        written += rowsWrittenBySave(project);
        expectTablesOf(project, file);
        if (round % 40 == 39) {
            ASSERT_TRUE(project.close());
            ASSERT_TRUE(project.open(file.c_str())) << project.lastError();
        }
    }
    EXPECT_LE(written, Rounds * 2 * 2) << "rows written for " << Rounds << " times two items";
    expectSameAsAWholeWrite(project, file, path("dicht-ganz.zpro"));
}

// The generated project of `scale` as another program writes it: every
// row at rowid 1, 2, 3, ... of its table.
void writeWithoutGaps(const std::string& file, int scale = 1)
{
    DB_Project_File model;
    fillGenerated(model, scale);
    {
        DB_Project_File creator;
        ASSERT_TRUE(creator.open(file.c_str()));
    }
    RawFile raw(file);
    raw.exec("BEGIN");
    const TableTexts texts = recordTexts(model);
    for (std::size_t t = 0; t < texts.size(); ++t) {
        for (const std::string& text : texts[t])
            raw.insertData(projectTableAt(static_cast<int>(t)), scrambleText(text));
    }
    raw.exec("COMMIT");
    ASSERT_EQ(raw.query("SELECT max(rowid) FROM " + quoted(ProjectTable::Variables))[0][0],
              std::to_string(raw.rowCount(ProjectTable::Variables)));
}

// A file whose rows were written without gaps (rowid 1, 2, 3, ...): the
// first insertion gives the rows around it gaps, the next one there finds one.
TEST_F(ProjectFileTest, AFileWithoutGapsTakesInsertions)
{
    const std::string file = path("lueckenlos.zpro");
    ASSERT_NO_FATAL_FAILURE(writeWithoutGaps(file));
    DB_Project_File project;
    ASSERT_TRUE(project.open(file.c_str())) << project.lastError();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        project.addressDatabase().addSubGroup(DB_Address_Sub_Group(1, 3, 60 + round, "neu", DataType_Switch, 0));
        DB_FB_Page& page = project.fbPages().pages[3];
        page.controls.insert(page.controls.begin() + 10, block(page.id + "-neu-" + std::to_string(round), page.id, 4));
        const long long written = rowsWrittenBySave(project);
        expectTablesOf(project, file);
        if (round > 0) {
            EXPECT_EQ(written, 2) << "the gaps are there now";
        }
    }
    expectSameAsAWholeWrite(project, file, path("lueckenlos-ganz.zpro"));
}

TEST(DenseRowidsTest, TablesWithHardlyAnyRoomBetweenTheirRowsAreDense)
{
    const long long Stride = DenseRowids::factor();
    const struct {
        const char* name;
        long long count, lowest, highest;
        bool dense;
    } cases[] = {
        {"another program's rows", 960, 1, 960, true},
        {"a few rows deleted", 900, 1, 960, true},
        {"around zero", 5, -2, 2, true},
        {"one row", 1, 1, 1, false},
        {"empty", 0, 0, 0, false},
        {"two apart on average", 3, 1, 5, false},
        {"as the studio writes them", 960, Stride, 960 * Stride, false},
        {"just low enough to multiply", 3, Stride - 3, Stride - 1, true},
        {"too high to multiply", 3, Stride - 2, Stride, false},
        {"too low to multiply", 3, -Stride, -Stride + 2, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DenseRowids::dense(c.count, c.lowest, c.highest), c.dense) << c.name;
}

// Spread before the open (as the window's open does on its working copy),
// such a file holds the same texts in the same order, and the first save
// after one added row in its middle writes that row and no other.
TEST_F(ProjectFileTest, AFileWithoutGapsSpreadBeforeTheOpenWritesOnlyWhatChanged)
{
    const std::string file = path("lueckenlos.zpro");
    ASSERT_NO_FATAL_FAILURE(writeWithoutGaps(file));
    std::vector<std::vector<std::string>> before;
    {
        RawFile raw(file);
        for (int t = 0; t < ProjectTableCount; ++t)
            before.push_back(raw.dataCells(projectTableAt(t)));
    }
    ASSERT_TRUE(DenseRowids::spreadFile(file.c_str()));
    {
        RawFile raw(file);
        for (int t = 0; t < ProjectTableCount; ++t)
            EXPECT_EQ(raw.dataCells(projectTableAt(t)), before[static_cast<std::size_t>(t)]) << t;
        const auto rowids = raw.query("SELECT rowid FROM " + quoted(ProjectTable::Variables) + " ORDER BY rowid");
        ASSERT_EQ(rowids.size(), 960u);
        EXPECT_EQ(rowids.front()[0], std::to_string(DenseRowids::factor()));
        EXPECT_EQ(rowids.back()[0], std::to_string(960 * DenseRowids::factor()));
    }
    DB_Project_File project;
    ASSERT_TRUE(project.open(file.c_str())) << project.lastError();
    project.addressDatabase().addSubGroup(DB_Address_Sub_Group(1, 3, 60, "neu", DataType_Switch, 0));
    EXPECT_EQ(rowsWrittenBySave(project), 1);
    expectTablesOf(project, file);
    expectSameAsAWholeWrite(project, file, path("lueckenlos-ganz.zpro"));
}

// What is no project file without gaps is left as it is, byte for byte.
TEST_F(ProjectFileTest, SpreadingLeavesFilesWithoutDenseTablesAsTheyAre)
{
    const std::string saved = path("gespeichert.zpro");
    {
        DB_Project_File project;
        ASSERT_NO_FATAL_FAILURE(openGeneratedSaved(project, saved));
    }
    const std::string text = path("text.zpro");
    writeFileBytes(text, "kein Projekt\n");
    const std::string empty = path("leer.zpro");
    writeFileBytes(empty, "");
    for (const std::string& file : {saved, text, empty}) {
        SCOPED_TRACE(file);
        const std::string bytes = fileBytes(file);
        EXPECT_TRUE(DenseRowids::spreadFile(file.c_str()));
        EXPECT_EQ(fileBytes(file), bytes);
    }
}

// Past the last rowid there is none left: rows added after it give the
// rows before them new rowids, in order.
TEST_F(ProjectFileTest, RowsAddedPastTheLastRowidStayInOrder)
{
    const std::string file = path("grenzen.zpro");
    writeRowsAtTheEndsOfTheRange(file);
    DB_Project_File project;
    ASSERT_TRUE(project.open(file.c_str())) << project.lastError();
    // The groups' rows and the one-row records the file lacks.
    ASSERT_TRUE(project.save(false)) << project.lastError();
    for (int sub = 6; sub < 9; ++sub) {
        SCOPED_TRACE(sub);
        project.addressDatabase().addSubGroup(DB_Address_Sub_Group(1, 1, sub, "danach", DataType_Switch, 0));
        EXPECT_LE(rowsWrittenBySave(project), 2 * 4);
        expectTablesOf(project, file);
    }
    expectSameAsAWholeWrite(project, file, path("grenzen-ganz.zpro"));
}

// Rows written past this object (another connection, a statement of its
// own, a compaction) are read again before a save decides what to write.
TEST_F(ProjectFileTest, ASaveSeesRowsWrittenPastIt)
{
    const std::string file = path("fremd.zpro");
    saveFixture(file);
    struct Case {
        const char* name;
        std::function<void(DB_Project_File&)> write;
    };
    const Case cases[] = {
        {"another connection adds and changes rows",
         [&](DB_Project_File&) {
             RawFile raw(file);
             DB_Address_Sub_Group stray(7, 7, 7, "fremd", DataType_Switch, 0);
             raw.insertRecord(ProjectTable::Variables, stray);
             raw.exec("UPDATE " + quoted(ProjectTable::Widgets) + " SET DATA = 'x' WHERE rowid = (SELECT min(rowid) FROM "
                      + quoted(ProjectTable::Widgets) + ")");
             raw.exec("DELETE FROM " + quoted(ProjectTable::FbPages));
         }},
        {"a row written by the project's own statement",
         [](DB_Project_File& p) {
             DB_Address_Sub_Group stray(7, 7, 8, "eigen", DataType_Switch, 0);
             ASSERT_TRUE(p.writeRecord(projectTableName(ProjectTable::Variables), stray, false, true));
             ASSERT_TRUE(p.writeRecord(projectTableName(ProjectTable::Project), p.project(), true, true));
         }},
        {"the file compacted", [](DB_Project_File& p) { ASSERT_TRUE(p.execIfOpen("VACUUM")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DB_Project_File project;
        ASSERT_TRUE(project.open(file.c_str())) << project.lastError();
        c.write(project);
        project.addressDatabase().findOrCreateSubGroup(9, 9, 9);
        ASSERT_TRUE(project.save(false)) << project.lastError();
        expectTablesOf(project, file);
        // Stored files go into their own table: what the model knows stays true.
        const unsigned char bytes[] = {1, 2, 3};
        ASSERT_TRUE(project.putFile("neu.png", bytes, 3));
        const std::string before = fileBytes(file);
        ASSERT_TRUE(project.save(false)) << project.lastError();
        EXPECT_EQ(fileBytes(file), before);
    }
}

// A file removed or replaced underneath the open connection takes no more
// writes; the model (and the stored files, which only the file holds) still
// reach a new file whole.
// A file another program switched to a write-ahead log: what a save wrote is
// in the file itself once the save returns, as the studio copies the file
// alone back over the project file, never a log beside it.
TEST_F(ProjectFileTest, ASaveIsInTheFileItselfAlsoWhenAnotherProgramSwitchedItToALog)
{
    const std::string file = path("protokoll.zpro");
    saveFixture(file);
    {
        RawFile raw(file);
        ASSERT_EQ(raw.query("PRAGMA journal_mode=WAL"), (std::vector<std::vector<std::string>>{{"wal"}}));
    }
    DB_Project_File project;
    ASSERT_TRUE(project.open(file.c_str(), DB_Project_File::OpenParts::Everything, DB_SQLite::Opening::ExistingDatabase))
        << project.lastError();
    project.addressDatabase().findOrCreateSubGroup(9, 9, 9);
    ASSERT_TRUE(project.save(false)) << project.lastError();
    const std::string copy = path("kopie.zpro");
    ASSERT_TRUE(QFile::copy(QString::fromStdString(file), QString::fromStdString(copy)));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(file + "-wal")));
    DB_Project_File read;
    ASSERT_TRUE(read.open(copy.c_str())) << read.lastError();
    EXPECT_NE(read.addressDatabase().findSubGroup(9, 9, 9), nullptr) << "the save is in the file";
}

TEST_F(ProjectFileTest, ACopyOfTheWholeProjectReachesANewFileWhenTheOpenOneIsGone)
{
    struct Case {
        const char* name;
        bool replaced; // else removed
    };
    const Case cases[] = {{"removed", false}, {"replaced", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = path("offen.zpro");
        const std::string other = path("anderes.zpro");
        const std::string copy = path((std::string("kopie-") + c.name + ".zpro").c_str());
        saveFixture(file);
        DB_Project_File project;
        ASSERT_TRUE(project.open(file.c_str())) << project.lastError();
        project.addressDatabase().findOrCreateSubGroup(9, 9, 9);
        project.project().projectName = "ungespeichert";
        if (c.replaced) {
            {
                DB_Project_File stranger;
                ASSERT_TRUE(stranger.open(other.c_str())) << stranger.lastError();
                ASSERT_TRUE(stranger.save(false));
                ASSERT_TRUE(stranger.close());
            }
            ASSERT_EQ(std::rename(other.c_str(), file.c_str()), 0);
        } else {
            ASSERT_EQ(std::remove(file.c_str()), 0);
        }
        const std::string outside = c.replaced ? fileBytes(file) : std::string();

        EXPECT_FALSE(project.save(true)) << "the file in its place is not this connection's";
        EXPECT_EQ(project.lastErrorCode(), SQLITE_READONLY_DBMOVED) << project.lastError();
        bool filesCarried = false;
        ASSERT_TRUE(project.saveCopyTo(copy.c_str(), true, &filesCarried)) << project.lastError();
        EXPECT_TRUE(filesCarried);
        EXPECT_EQ(project.filePath(), file) << "the object stays on its file";
        const TableTexts model = recordTexts(project);

        DB_Project_File reopened;
        ASSERT_TRUE(reopened.open(copy.c_str())) << reopened.lastError();
        EXPECT_EQ(recordTexts(reopened), model);
        EXPECT_NE(reopened.addressDatabase().findSubGroup(9, 9, 9), nullptr);
        EXPECT_EQ(reopened.project().projectName, "ungespeichert");
        expectFixtureFiles(reopened);
        if (c.replaced)
            EXPECT_EQ(fileBytes(file), outside) << "the file put in its place is left alone";
        else
            EXPECT_FALSE(QFile::exists(QString::fromStdString(file))) << "nothing comes back in its place";
        EXPECT_TRUE(project.close());
        EXPECT_TRUE(reopened.close());
        std::remove(file.c_str());
    }
}

TEST_F(ProjectFileTest, ACopyIntoAFileThatCannotBeMadeFailsWithTheCause)
{
    const std::string file = path("offen.zpro");
    saveFixture(file);
    DB_Project_File project;
    ASSERT_TRUE(project.open(file.c_str())) << project.lastError();
    EXPECT_FALSE(project.saveCopyTo(path("fehlt/kopie.zpro").c_str(), true));
    EXPECT_EQ(project.lastErrorCode() & 0xff, SQLITE_CANTOPEN) << project.lastError();
    EXPECT_EQ(project.lastSystemError(), ENOENT);
    // The open file works on as before.
    project.addressDatabase().findOrCreateSubGroup(9, 9, 9);
    EXPECT_TRUE(project.save(false)) << project.lastError();
    EXPECT_EQ(project.lastErrorCode(), 0);
}

// ---- A save serializes only what changed ----

namespace {

// What a whole write of the model gives, table by table in order, found
// without handing any record out for writing (which would mark it): each
// record's copy is serialized.
template <typename Record>
std::string storedFormOf(const Record& record)
{
    Record copy = record;
    return scrambleText(copy.serialize());
}

TableCells wholeWriteOf(const DB_Project_File& project)
{
    TableCells cells(ProjectTableCount - 1);
    const auto at = [&](ProjectTable table) -> std::vector<std::string>& {
        return cells[static_cast<std::size_t>(table)];
    };
    at(ProjectTable::Project).push_back(storedFormOf(project.project()));
    const DB_Address_Database& tree = project.addressDatabase();
    for (const DB_Address_Main_Group& mainGroup : tree.mainGroups()) {
        at(ProjectTable::MainGroups).push_back(storedFormOf(mainGroup));
        for (const DB_Address_Middle_Group& middleGroup : mainGroup.middleGroups()) {
            at(ProjectTable::MiddleGroups).push_back(storedFormOf(middleGroup));
            for (const DB_Address_Sub_Group& variable : middleGroup.variables())
                at(ProjectTable::Variables).push_back(storedFormOf(variable));
        }
    }
    at(ProjectTable::Korra).push_back(storedFormOf(project.korra()));
    at(ProjectTable::Knx).push_back(storedFormOf(project.knx()));
    at(ProjectTable::SmtpMail).push_back(storedFormOf(project.smtpMail()));
    at(ProjectTable::ModbusMaster).push_back(storedFormOf(project.modbusMaster()));
    at(ProjectTable::ModbusSlave).push_back(storedFormOf(project.modbusSlave()));
    at(ProjectTable::Connections).push_back(storedFormOf(project.connections()));
    for (const DB_Widget_Page& page : project.widgetPages().pages) {
        at(ProjectTable::WidgetPages).push_back(storedFormOf(page));
        for (const DB_Widget& widget : page.widgets)
            at(ProjectTable::Widgets).push_back(storedFormOf(widget));
    }
    for (const DB_FB_Page& page : project.fbPages().pages) {
        at(ProjectTable::FbPages).push_back(storedFormOf(page.withoutControls()));
        for (const DB_FB_Control& control : page.controls)
            at(ProjectTable::FbControls).push_back(storedFormOf(control));
    }
    return cells;
}

void expectWholeWrite(const DB_Project_File& project, const std::string& file)
{
    const TableCells wanted = wholeWriteOf(project);
    const TableCells stored = storedTables(file);
    for (int i = 0; i + 1 < ProjectTableCount; ++i) {
        SCOPED_TRACE(projectTableRole(projectTableAt(i)));
        EXPECT_EQ(stored[static_cast<std::size_t>(i)], wanted[static_cast<std::size_t>(i)]);
    }
}

struct MarkedEdit {
    const char* name;
    long long serialized; //!< records the save after it serializes
    std::function<void(DB_Project_File&)> edit;
};

// One edit of each kind, as an editor makes it through the model: a
// variable, a group, a block, a widget, a page, a setup and the header.
const MarkedEdit MarkedEdits[] = {
    {"variable_renamed", 1, [](DB_Project_File& p) { middleGroupAt(p, 13).variableAt(20).setComment("anders"); }},
    {"variable_value_from_a_telegram", 1,
     [](DB_Project_File& p) {
         DB_Address_Sub_Group& variable = middleGroupAt(p, 13).variableAt(21);
         const unsigned char bytes[DB_Address_Sub_Group::ValueCapacity] = {1};
         p.addressDatabase().setValueBytes(variable.address().main, variable.address().middle,
                                           variable.address().sub, bytes);
     }},
    {"variable_added", 1,
     [](DB_Project_File& p) {
         const DB_Address_Middle_Group& group = middleGroupAt(p, 13);
         p.addressDatabase().addSubGroup(
             DB_Address_Sub_Group(group.main(), group.middle(), 101, "neu", DataType_Switch, 0));
     }},
    {"variable_removed", 0,
     [](DB_Project_File& p) { p.addressDatabase().removeSubGroup(middleGroupAt(p, 13).variableAt(20).address()); }},
    {"middle_group_renamed", 1, [](DB_Project_File& p) { middleGroupAt(p, 7).setName("Flur"); }},
    {"main_group_renamed", 1, [](DB_Project_File& p) { p.addressDatabase().mainGroupAt(1).setName("Keller"); }},
    // The page is handed out for writing too: it is serialized, and found unchanged.
    {"block_moved_on_its_page", 2, [](DB_Project_File& p) { p.fbPages().pages[3].controls[7].x += 16; }},
    {"block_found_by_id_and_changed", 2,
     [](DB_Project_File& p) { p.fbPages().findPage("fb-2")->findControl("fb-2-4")->comment = "geändert"; }},
    {"block_added", 2,
     [](DB_Project_File& p) {
         DB_FB_Page& page = *p.fbPages().findPage("fb-5");
         page.controls.insert(page.controls.cbegin() + 3, block("fb-5-neu", page.id, 4));
     }},
    {"blocks_reversed_on_a_page", 1,
     [](DB_Project_File& p) {
         // Moved, not changed: only the page handed out is serialized.
         std::vector<DB_FB_Control>& controls = p.fbPages().findPage("fb-1")->controls.unmarked();
         std::reverse(controls.begin(), controls.end());
     }},
    {"widget_changed", 2, [](DB_Project_File& p) { p.widgetPages().pages.back().widgets.front().y = 99; }},
    {"widget_found_by_id_and_changed", 2,
     [](DB_Project_File& p) { p.widgetPages().findPage("visu-1")->findWidget("visu-1-2")->x = 5; }},
    {"program_page_renamed", 1, [](DB_Project_File& p) { p.fbPages().pages[4].caption = "Heizung"; }},
    {"visualization_page_resized", 1, [](DB_Project_File& p) { p.widgetPages().pages[2].width = 1280; }},
    {"widgets_of_a_page_rewritten_in_a_loop", 31,
     [](DB_Project_File& p) {
         DB_Widget_Page& page = p.widgetPages().pages[0];
         for (DB_Widget& widget : page.widgets)
             widget.pageId = page.id;
     }},
    {"modbus_slave_setup_switched_on", 1, [](DB_Project_File& p) { p.modbusSlave().active = 1; }},
    {"mail_setup_changed", 1, [](DB_Project_File& p) { p.smtpMail().smtpServer = "mail.example.org"; }},
    {"connection_added", 1,
     [](DB_Project_File& p) {
         DB_Connections::ITEM item;
         item.address = "192.168.1.9";
         p.connections().addItem(item);
     }},
    {"save_time_stamped", 1, [](DB_Project_File& p) { p.project().saveTime += 1; }},
    {"nothing", 0, [](DB_Project_File&) {}},
};

void PrintTo(const MarkedEdit& edit, std::ostream* out)
{
    *out << edit.name;
}

class ProjectSaveMarkedEditTest : public ProjectFileTest, public ::testing::WithParamInterface<MarkedEdit>
{
};

} // namespace

// In a project of thousands of records that this version saved, the first
// save after the open serializes nothing (every record keeps the print of
// its row from the open), a save after one edit serializes the records the
// edit reached and nothing else, and the file is what a whole write gives.
TEST_P(ProjectSaveMarkedEditTest, SerializesWhatTheEditReachedOnly)
{
    const std::string file = path("markiert.zpro");
    {
        DB_Project_File project;
        ASSERT_TRUE(project.open(file.c_str()));
        fillGenerated(project, 4);
        ASSERT_TRUE(project.save(false)) << project.lastError();
    }
    DB_Project_File project;
    ASSERT_TRUE(project.open(file.c_str())) << project.lastError();
    ASSERT_TRUE(project.save(false)) << project.lastError();
    EXPECT_EQ(project.recordsSerializedByLastSave(), 0);

    GetParam().edit(project);
    ASSERT_TRUE(project.save(false)) << project.lastError();
    EXPECT_EQ(project.recordsSerializedByLastSave(), GetParam().serialized);
    expectWholeWrite(project, file);

    // The save after it serializes what the edit reached once more (a
    // writer may have kept a handle) and writes nothing; the next one
    // serializes nothing either.
    const std::string before = fileBytes(file);
    EXPECT_EQ(rowsWrittenBySave(project), 0);
    EXPECT_EQ(project.recordsSerializedByLastSave(), GetParam().serialized);
    EXPECT_EQ(rowsWrittenBySave(project), 0);
    EXPECT_EQ(project.recordsSerializedByLastSave(), 0);
    EXPECT_EQ(fileBytes(file), before);
    ASSERT_TRUE(project.close());
    DB_Project_File reread;
    ASSERT_TRUE(reread.open(file.c_str())) << reread.lastError();
    expectWholeWrite(reread, file);
}

INSTANTIATE_TEST_SUITE_P(Edits, ProjectSaveMarkedEditTest, ::testing::ValuesIn(MarkedEdits),
                         [](const ::testing::TestParamInfo<MarkedEdit>& info) { return std::string(info.param.name); });

// A change that reaches a record past every mark (here through the plain
// vector of a page's blocks) would be lost by a save that trusts what it
// worked out before: where asserts are fatal, as in every test, the save
// checks each record it does not serialize and stops the program.
TEST_F(ProjectFileTest, AChangePastTheMarksStopsTheTests)
{
    const std::string file = path("ungesehen.zpro");
    DB_Project_File project;
    ASSERT_TRUE(project.open(file.c_str()));
    fillGenerated(project, 1);
    ASSERT_TRUE(project.save(false)) << project.lastError();
    std::vector<DB_FB_Control>& controls = project.fbPages().pages[1].controls.unmarked();
    const std::string pageId = controls.front().pageId;
    // A copy moved back: a move takes what the save worked out along, a copy does not.
    DB_FB_Control moved = std::move(controls[2]);
    moved.comment = "anders";
    controls[2] = moved;
    ASSERT_TRUE(project.save(false)) << project.lastError();
    expectWholeWrite(project, file);

    EXPECT_DEATH(
        {
            setenv("STUDIO_FATAL_ASSERTS", "1", 1);
            controls[5].comment = "ungesehen";
            project.save(false);
        },
        "SOFT ASSERT");
}

namespace {

// Where asserts are fatal, every save checks every print a record trusts
// and stops the program at a lost mark. The tests below must see a lost
// mark by themselves, as the installed program's saves would lose it: they
// run with the check off.
class InstalledSaves
{
public:
    InstalledSaves()
    {
        if (const char* fatal = std::getenv("STUDIO_FATAL_ASSERTS")) {
            m_had = true;
            m_value = fatal;
        }
        unsetenv("STUDIO_FATAL_ASSERTS");
    }
    ~InstalledSaves()
    {
        if (m_had)
            setenv("STUDIO_FATAL_ASSERTS", m_value.c_str(), 1);
    }
    InstalledSaves(const InstalledSaves&) = delete;
    InstalledSaves& operator=(const InstalledSaves&) = delete;

private:
    bool m_had = false;
    std::string m_value;
};

DB_Address_Network_Telegram writeTelegram(const DB_Address& address, unsigned char firstByte)
{
    DB_Address_Network_Telegram telegram;
    telegram.setGroupAddress(address.main, address.middle, address.sub);
    telegram.setMode(DB_Address_Network_Telegram::Mode_Write);
    telegram.valueData()[0] = firstByte;
    return telegram;
}

// An edit made through what an editor, a panel or a message handler holds.
// The handle is taken first, the project saved twice (so nothing is left
// that the save re-checks), then the edit is made: only the mark of the
// member that edits tells the save.
struct KeptHandleEdit {
    const char* name;
    std::function<std::function<void()>(DB_Project_File&)> take; //!< takes the handle, returns the edit
};

DB_Address_Sub_Group& keptVariable(DB_Project_File& p)
{
    return middleGroupAt(p, 13).variableAt(21);
}

const KeptHandleEdit KeptHandleEdits[] = {
    {"telegram_value",
     [](DB_Project_File& p) -> std::function<void()> {
         DB_Address_Database* tree = &p.addressDatabase();
         const DB_Address address = keptVariable(p).address();
         return [tree, address] { tree->applyTelegram(writeTelegram(address, 0x01)); };
     }},
    {"telegram_value_cleared",
     [](DB_Project_File& p) -> std::function<void()> {
         DB_Address_Database* tree = &p.addressDatabase();
         const DB_Address address = keptVariable(p).address();
         tree->applyTelegram(writeTelegram(address, 0x01));
         return [tree, address] { tree->applyTelegram(writeTelegram(address, 0x00)); };
     }},
    {"value_from_a_number",
     [](DB_Project_File& p) -> std::function<void()> {
         DB_Address_Sub_Group* variable = &keptVariable(p);
         return [variable] { variable->setValue(1.0); };
     }},
    {"value_from_a_text",
     [](DB_Project_File& p) -> std::function<void()> {
         DB_Address_Sub_Group* variable = &keptVariable(p);
         variable->setDataType(DataType_Text);
         return [variable] { variable->setStringValue("Hallo"); };
     }},
    {"value_from_the_initial_text",
     [](DB_Project_File& p) -> std::function<void()> {
         DB_Address_Sub_Group* variable = &keptVariable(p);
         variable->setDataType(DataType_Counter16);
         variable->setInitialValueText("517");
         return [variable] { variable->setValueFromInitialText(); };
     }},
    {"data_type_reset",
     [](DB_Project_File& p) -> std::function<void()> {
         DB_Address_Sub_Group* variable = &keptVariable(p);
         variable->setDataType(DataType_Float32);
         variable->setDisplayFormat(3);
         return [variable] { variable->resetValues(); };
     }},
    {"variable_renumbered",
     [](DB_Project_File& p) -> std::function<void()> {
         DB_Address_Sub_Group* variable = &keptVariable(p);
         return [variable] {
             const DB_Address old = variable->address();
             variable->setAddress(DB_Address(old.main, old.middle, 250));
         };
     }},
    {"connected_address_added",
     [](DB_Project_File& p) -> std::function<void()> {
         DB_Address_Sub_Group* variable = &keptVariable(p);
         return [variable] { variable->addConnectedAddress(DB_Address(9, 1, 17)); };
     }},
    {"connected_addresses_set",
     [](DB_Project_File& p) -> std::function<void()> {
         DB_Address_Sub_Group* variable = &keptVariable(p);
         return [variable] { variable->setConnectedAddresses({DB_Address(9, 2, 1), DB_Address(9, 2, 2)}); };
     }},
    {"middle_group_renumbered",
     [](DB_Project_File& p) -> std::function<void()> {
         DB_Address_Middle_Group* group = &middleGroupAt(p, 13);
         return [group] { group->setMiddle(12); };
     }},
    {"middle_group_given_another_main_group",
     [](DB_Project_File& p) -> std::function<void()> {
         DB_Address_Middle_Group* group = &middleGroupAt(p, 13);
         return [group] { group->setMain(20); };
     }},
    {"main_group_renumbered",
     [](DB_Project_File& p) -> std::function<void()> {
         DB_Address_Main_Group* group = &p.addressDatabase().mainGroupAt(2);
         return [group] { group->setMain(21); };
     }},
    {"controller_answer_over_a_variable",
     [](DB_Project_File& p) -> std::function<void()> {
         DB_Address_Database* tree = &p.addressDatabase();
         DB_Address_Sub_Group answer = keptVariable(p);
         answer.setComment("vom Controller");
         answer.setDataType(DataType_Percent);
         return [tree, answer] { tree->addSubGroup(answer); };
     }},
    {"controller_answer_over_the_modbus_slave_setup",
     [](DB_Project_File& p) -> std::function<void()> {
         DB_Setup_Modbus_SL* slave = &p.modbusSlave();
         DB_Setup_Modbus_SL answer;
         answer.active = 1;
         const std::string text = answer.serialize();
         return [slave, text] { slave->setText(text); };
     }},
    {"text_set_on_a_kept_header",
     [](DB_Project_File& p) -> std::function<void()> {
         DB_Project* header = &p.project();
         DB_Project other = p.project();
         other.projectName = "Anders";
         const std::string text = other.serialize();
         return [header, text] { header->setText(text); };
     }},
};

void PrintTo(const KeptHandleEdit& edit, std::ostream* out)
{
    *out << edit.name;
}

class ProjectSaveKeptHandleTest : public ProjectFileTest, public ::testing::WithParamInterface<KeptHandleEdit>
{
};

} // namespace

// Each edit reaches the file at the next save, as a whole write of the model
// gives it, with the check of the trusted prints off: the record's own mark
// is what tells the save.
TEST_P(ProjectSaveKeptHandleTest, TheNextSaveWritesWhatTheEditChanged)
{
    const InstalledSaves installed;
    const std::string file = path("gehalten.zpro");
    DB_Project_File project;
    ASSERT_NO_FATAL_FAILURE(openGeneratedSaved(project, file));
    const std::function<void()> edit = GetParam().take(project);
    ASSERT_TRUE(project.save(false)) << project.lastError();
    ASSERT_TRUE(project.save(false)) << project.lastError();
    // Read through const references, which mark nothing.
    const TableCells before = wholeWriteOf(project);

    edit();
    ASSERT_NE(wholeWriteOf(project), before) << "the edit changes nothing";
    ASSERT_TRUE(project.save(false)) << project.lastError();
    expectWholeWrite(project, file);
}

INSTANTIATE_TEST_SUITE_P(Edits, ProjectSaveKeptHandleTest, ::testing::ValuesIn(KeptHandleEdits),
                         [](const ::testing::TestParamInfo<KeptHandleEdit>& info) {
                             return std::string(info.param.name);
                         });

// A record handed out for writing may be written after the save that follows,
// through what its writer kept: the save after that one serializes it again
// and writes the change, with the check of the trusted prints off.
TEST_F(ProjectFileTest, AWriteThroughAHandleKeptAcrossOneSaveReachesTheNext)
{
    const InstalledSaves installed;
    const std::string file = path("einmal.zpro");
    DB_Project_File project;
    ASSERT_TRUE(project.open(file.c_str()));
    fillGenerated(project, 1);
    ASSERT_TRUE(project.save(false)) << project.lastError();
    ASSERT_TRUE(project.save(false)) << project.lastError();

    DB_FB_Control* block = project.fbPages().findPage("fb-2")->findControl("fb-2-4");
    DB_Setup_Modbus_SL& slave = project.modbusSlave();
    DB_Connections::ITEM* connection = project.connections().addItem(DB_Connections::ITEM());
    DB_Widget& widget = project.widgetPages().pages.back().widgets.emplace_back();
    widget.id = "neu";
    widget.pageId = project.widgetPages().pages.back().id;
    ASSERT_TRUE(project.save(false)) << project.lastError();

    block->comment = "später";
    slave.active = 1;
    connection->address = "10.0.0.7";
    widget.x = 77;
    ASSERT_TRUE(project.save(false)) << project.lastError();
    expectWholeWrite(project, file);
}

namespace {

// Walks the net to its end, a record per slice; the slices it took.
int checkAllPrints(DB_Project_File& project)
{
    int slices = 1;
    while (!project.checkPrints(std::chrono::milliseconds(0)))
        ++slices;
    return slices;
}

} // namespace

// A handle kept across two saves escapes every mark: the saves after trust
// the record's print, and none would write it. The net finds each such
// record, a slice at a time, marks it and names its table in the trace
// log; the next save writes it, and the walk after that finds nothing.
TEST_F(ProjectFileTest, TheNetMarksAChangePastTheMarksForTheNextSave)
{
    const InstalledSaves installed;
    const std::string file = path("geprueft.zpro");
    DB_Project_File project;
    ASSERT_TRUE(project.open(file.c_str()));
    fillGenerated(project, 1);
    DB_Project* header = &project.project();
    DB_Setup_Modbus_SL* slave = &project.modbusSlave();
    DB_Connections::ITEM* connection = project.connections().addItem(DB_Connections::ITEM());
    DB_FB_Control* byId = project.fbPages().findPage("fb-3")->findControl("fb-3-9");
    DB_FB_Control* byIndex = &project.fbPages().pages[5].controls[4];
    DB_Widget* widget = &project.widgetPages().pages[2].widgets[3];
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(project.save(false)) << project.lastError();
    const TableCells before = wholeWriteOf(project);

    header->currentPage = "ungesehen";
    slave->active = 1;
    connection->address = "10.0.0.8";
    byId->comment = "ungesehen";
    byIndex->x = 5;
    widget->x = 77;
    ASSERT_TRUE(project.save(false)) << project.lastError();
    ASSERT_EQ(storedTables(file), before) << "a save alone writes what escaped its marks";

    testing::internal::CaptureStdout();
    EXPECT_GT(checkAllPrints(project), 100) << "a slice of no time checks one record";
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_EQ(project.untruePrintsFoundByCheck(), 6);
    for (const ProjectTable table : {ProjectTable::Project, ProjectTable::ModbusSlave, ProjectTable::Connections,
                                     ProjectTable::FbControls, ProjectTable::Widgets}) {
        SCOPED_TRACE(projectTableRole(table));
        EXPECT_NE(trace.find(std::string("a record of the ") + projectTableRole(table)
                             + " table changed past its mark"),
                  std::string::npos)
            << trace;
    }
    ASSERT_TRUE(project.save(false)) << project.lastError();
    expectWholeWrite(project, file);
    EXPECT_FALSE(project.printsChecked()) << "a save starts the walk over";
    checkAllPrints(project);
    EXPECT_EQ(project.untruePrintsFoundByCheck(), 0);
}

namespace {

// A Modbus master record of more than a megabyte (1,000 registers with
// long comments), as a setup page leaves it after its comparison: the text
// serialized and noted current.
DB_Setup_Modbus_MA& noteLargeMaster(DB_Project_File& project, const std::string& comment)
{
    DB_Setup_Modbus_MA& master = project.modbusMaster();
    master.devices.clear();
    for (int d = 0; d < 10; ++d) {
        DB_Setup_Modbus_MA::DEVICE device;
        device.modbusId = d + 1;
        device.deviceNumber = d + 1;
        device.name = "Zähler " + std::to_string(d);
        for (int r = 0; r < 100; ++r) {
            DB_Setup_Modbus_MA::REGISTER entry;
            entry.functionCode = 3;
            entry.registerAddress = r;
            entry.registersPerVariable = 1;
            entry.variablesPerRequest = 1;
            entry.comment = comment + std::to_string(r) + std::string(1000, 'x');
            device.registers.add(entry);
        }
        master.devices.add(device);
    }
    master.serialize();
    master.noteTextCurrent();
    return master;
}

} // namespace

// A setup page compares its record's serialized text right before the
// window saves: the save takes that text as it stands rather than writing
// a record of megabytes again, and writes it once for its print and row.
// Handed out for writing after that, the record is serialized anew; a write
// past every mark is found by the net after the save.
TEST_F(ProjectFileTest, ATextNotedCurrentIsStoredAsItStandsUntilTheRecordIsMarked)
{
    const InstalledSaves installed;
    const std::string file = path("notiert.zpro");
    DB_Project_File project;
    ASSERT_NO_FATAL_FAILURE(openGeneratedSaved(project, file));

    DB_Setup_Modbus_MA& master = noteLargeMaster(project, "Erster ");
    ASSERT_GT(master.recordText().size(), std::size_t(1) << 20);
    ASSERT_TRUE(project.save(false)) << project.lastError();
    expectWholeWrite(project, file);

    // Marked by its hand-out, the noted text no longer counts.
    noteLargeMaster(project, "Zweiter ");
    project.modbusMaster().devices.at(3)->registers.at(7)->comment = "von Hand";
    ASSERT_TRUE(project.save(false)) << project.lastError();
    expectWholeWrite(project, file);

    // Written through a reference kept past the noting: the save takes the
    // noted text, and the net after it finds the change and marks it for
    // the next save.
    DB_Setup_Modbus_MA& kept = noteLargeMaster(project, "Dritter ");
    kept.devices.at(5)->name = "ungesehen";
    ASSERT_TRUE(project.save(false)) << project.lastError();
    testing::internal::CaptureStdout();
    checkAllPrints(project);
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_EQ(project.untruePrintsFoundByCheck(), 1);
    EXPECT_NE(trace.find(std::string("a record of the ") + projectTableRole(ProjectTable::ModbusMaster)
                         + " table changed past its mark"),
              std::string::npos)
        << trace;
    ASSERT_TRUE(project.save(false)) << project.lastError();
    expectWholeWrite(project, file);
}

namespace {

// What a WorkBeside does: `work` on a thread of its own, `meanwhile` (if
// any) on the caller's, then the work's result once it is done.
bool runOnThread(const std::function<bool()>& work, const std::function<void()>& meanwhile = nullptr)
{
    bool done = false;
    std::thread worker([&] { done = work(); });
    if (meanwhile)
        meanwhile();
    worker.join();
    return done;
}

} // namespace

// A save that may work beside its caller leaves the rows of megabytes and
// the commit to that work: every record is serialized before, on the
// calling thread, which meanwhile goes on with its own work (as the window
// with its timers). A change made then is not in this save's file
// and stays marked, so the next save writes it. A save without such a row
// writes everything at once, as before.
TEST_F(ProjectFileTest, RowsOfMegabytesAreWrittenBesideTheCallerAfterTheOthers)
{
    const std::string file = path("daneben.zpro");
    DB_Project_File project;
    ASSERT_NO_FATAL_FAILURE(openGeneratedSaved(project, file));

    int besideRuns = 0;
    std::function<void()> meanwhile;
    const DB_Project_File::WorkBeside beside = [&](const std::function<bool()>& work) {
        ++besideRuns;
        return runOnThread(work, meanwhile);
    };
    const auto storedMaster = [&] {
        DB_Project_File reread;
        EXPECT_TRUE(reread.open(file.c_str())) << reread.lastError();
        return reread.modbusMaster().serialize();
    };

    // A large record and a small one changed: the large row goes beside,
    // the variable is written before it, and both are in after the commit.
    noteLargeMaster(project, "Erster ");
    const DB_Address_Middle_Group& group = middleGroupAt(project, 3);
    project.addressDatabase().addSubGroup(
        DB_Address_Sub_Group(group.main(), group.middle(), 200, "daneben", DataType_Switch, 0));
    std::string written;
    meanwhile = [&] {
        written = project.modbusMaster().serialize();
        project.modbusMaster().devices.at(2)->name = "währenddessen";
    };
    ASSERT_TRUE(project.save(false, beside)) << project.lastError();
    EXPECT_EQ(besideRuns, 1);
    EXPECT_EQ(storedMaster(), written);

    // The change made meanwhile is written by the next save.
    meanwhile = nullptr;
    ASSERT_TRUE(project.save(false, beside)) << project.lastError();
    EXPECT_EQ(besideRuns, 2);
    expectWholeWrite(project, file);
    EXPECT_NE(storedMaster(), written);

    // Handed out before the save that wrote it, the record is compared once
    // more by the next save, beside the caller too, and its row stays.
    const long long rowsBefore = project.rowsChangedSinceOpen();
    ASSERT_TRUE(project.save(false, beside)) << project.lastError();
    EXPECT_EQ(besideRuns, 3);
    EXPECT_EQ(project.rowsChangedSinceOpen(), rowsBefore);

    // Nothing of megabytes to write or compare: nothing goes beside.
    project.addressDatabase().addSubGroup(
        DB_Address_Sub_Group(group.main(), group.middle(), 201, "klein", DataType_Switch, 0));
    ASSERT_TRUE(project.save(false, beside)) << project.lastError();
    EXPECT_EQ(besideRuns, 3);
    EXPECT_EQ(project.recordsSerializedByLastSave(), 1);
    expectWholeWrite(project, file);

    // A new file takes its large row by an insert, beside the caller too.
    const std::string fresh = path("daneben-neu.zpro");
    DB_Project_File other;
    ASSERT_TRUE(other.open(fresh.c_str())) << other.lastError();
    noteLargeMaster(other, "Neu ");
    ASSERT_TRUE(other.save(false, beside)) << other.lastError();
    EXPECT_EQ(besideRuns, 4);
    expectWholeWrite(other, fresh);
}

// A record of megabytes, the only one of its table, that a save serializes
// lends its text to the work beside the caller, which scrambles it,
// compares it with the row and writes the row only when it differs: the
// caller's thread never holds the record's text and its scrambled form at
// once. After the save the record holds its text again and trusts the
// print worked out beside, so the next save serializes nothing. A failed
// save gives the text back too.
TEST_F(ProjectFileTest, ARecordOfMegabytesLendsItsTextToTheWorkBesideAndTakesItBack)
{
    const std::string file = path("geliehen.zpro");
    DB_Project_File project;
    ASSERT_NO_FATAL_FAILURE(openGeneratedSaved(project, file));
    const DB_Setup_Modbus_MA& master = std::as_const(project).modbusMaster();
    std::string heldMeanwhile = "-";
    bool failBeside = false;
    const DB_Project_File::WorkBeside beside = [&](const std::function<bool()>& work) {
        heldMeanwhile = master.recordText();
        return failBeside ? false : runOnThread(work);
    };
    const auto storedMaster = [&] {
        DB_Project_File reread;
        EXPECT_TRUE(reread.open(file.c_str())) << reread.lastError();
        return reread.modbusMaster().serialize();
    };

    const std::string text = noteLargeMaster(project, "Geliehen ").recordText();
    ASSERT_TRUE(project.save(false, beside)) << project.lastError();
    EXPECT_EQ(heldMeanwhile, "");
    EXPECT_EQ(master.recordText(), text);
    EXPECT_EQ(storedMaster(), text);
    expectWholeWrite(project, file);

    // Serialized once more (it was handed out before that save), it is
    // compared beside, and as it is what the row holds, no row is written.
    const long long rowsBefore = project.rowsChangedSinceOpen();
    ASSERT_TRUE(project.save(false, beside)) << project.lastError();
    EXPECT_EQ(project.rowsChangedSinceOpen(), rowsBefore);
    EXPECT_EQ(master.recordText(), text);
    heldMeanwhile = "-";
    ASSERT_TRUE(project.save(false, beside)) << project.lastError();
    EXPECT_EQ(project.recordsSerializedByLastSave(), 0);
    EXPECT_EQ(heldMeanwhile, "-");

    // The work beside fails: nothing is stored, the text is back, and the
    // next save writes the change.
    const std::string changed = noteLargeMaster(project, "Gescheitert ").recordText();
    failBeside = true;
    EXPECT_FALSE(project.save(false, beside));
    EXPECT_EQ(master.recordText(), changed);
    EXPECT_EQ(storedMaster(), text);
    failBeside = false;
    ASSERT_TRUE(project.save(false, beside)) << project.lastError();
    EXPECT_EQ(storedMaster(), changed);
    expectWholeWrite(project, file);
}

// The first save of a file another program wrote rewrites its rows by the
// thousand. A table whose save writes hundreds of rows or more leaves them
// to the work beside the caller, with the commit; fewer are written at once.
TEST_F(ProjectFileTest, ATableRewrittenByTheHundredsIsWrittenBesideTheCaller)
{
    const std::string file = path("viele.zpro");
    DB_Project_File project;
    ASSERT_NO_FATAL_FAILURE(openGeneratedSaved(project, file));
    int besideRuns = 0;
    const DB_Project_File::WorkBeside beside = [&](const std::function<bool()>& work) {
        ++besideRuns;
        return runOnThread(work);
    };
    const auto renameVariables = [&](std::size_t count, const std::string& prefix) {
        std::size_t renamed = 0;
        for (int g = 0; renamed < count; ++g) {
            DB_Address_Middle_Group& group = middleGroupAt(project, g);
            for (int v = 0; v < group.variableCount() && renamed < count; ++v, ++renamed)
                group.variableAt(v).setComment(prefix + std::to_string(renamed));
        }
    };

    renameVariables(TableRowWriter::ManyRows - 1, "einzeln ");
    ASSERT_TRUE(project.save(false, beside)) << project.lastError();
    EXPECT_EQ(besideRuns, 0);
    expectWholeWrite(project, file);

    renameVariables(TableRowWriter::ManyRows, "daneben ");
    ASSERT_TRUE(project.save(false, beside)) << project.lastError();
    EXPECT_EQ(besideRuns, 1);
    expectWholeWrite(project, file);
    DB_Project_File reread;
    ASSERT_TRUE(reread.open(file.c_str())) << reread.lastError();
    EXPECT_EQ(middleGroupAt(reread, 0).variableAt(0).comment(), "daneben 0");
}

// An open beside the caller reads the whole file into a project object of
// its own on the other thread and hands the object it was called on
// everything the file gave only once the read is done: until then that
// object is closed and empty. What it takes over is what an open in place
// gives, down to the prints of the stored rows (the first save writes and
// serializes nothing); the controller's information stays, as at any open.
// A file that is no project fails with the object closed and the reason kept.
TEST_F(ProjectFileTest, AnOpenBesideTheCallerHandsOverTheFileOnlyWhenItIsReadWhole)
{
    const std::string file = path("nebenher.zpro");
    {
        DB_Project_File written;
        ASSERT_NO_FATAL_FAILURE(openGeneratedSaved(written, file));
    }
    const std::string before = path("vorher.zpro");
    DB_Project_File project;
    ASSERT_NO_FATAL_FAILURE(openGeneratedSaved(project, before));
    project.controlInformation().projectName = "Steuerung";

    int besideRuns = 0;
    const DB_Project_File::WorkBeside beside = [&](const std::function<bool()>& work) {
        ++besideRuns;
        const bool done = runOnThread(work);
        // Read whole, not yet handed over.
        EXPECT_FALSE(project.isOpen());
        EXPECT_STREQ(project.filePath(), "");
        EXPECT_TRUE(project.widgetPages().pages.empty());
        EXPECT_TRUE(project.fbPages().pages.empty());
        EXPECT_EQ(project.addressDatabase().mainGroups().size(), 0u);
        return done;
    };
    ASSERT_TRUE(project.openBeside(file.c_str(), beside)) << project.lastError();
    EXPECT_EQ(besideRuns, 1);
    EXPECT_STREQ(project.filePath(), file.c_str());
    EXPECT_EQ(project.controlInformation().projectName, "Steuerung");

    DB_Project_File inPlace;
    ASSERT_TRUE(inPlace.open(file.c_str())) << inPlace.lastError();
    EXPECT_EQ(wholeWriteOf(project), wholeWriteOf(inPlace));
    EXPECT_EQ(rowsWrittenBySave(project), 0);
    EXPECT_EQ(project.recordsSerializedByLastSave(), 0);
    middleGroupAt(project, 2).variableAt(1).setComment("danach");
    EXPECT_EQ(rowsWrittenBySave(project), 1);
    EXPECT_EQ(project.recordsSerializedByLastSave(), 1);
    expectWholeWrite(project, file);

    const std::string text = path("text.zpro");
    writeFileBytes(text, std::string(4096, 'x'));
    EXPECT_FALSE(project.openBeside(text.c_str(), beside));
    EXPECT_EQ(besideRuns, 2);
    EXPECT_FALSE(project.isOpen());
    EXPECT_STRNE(project.lastError(), "");
    EXPECT_TRUE(project.widgetPages().pages.empty());
    EXPECT_EQ(project.controlInformation().projectName, "Steuerung");
}

namespace {

// The project of fillGenerated saved by this version, its header then
// claiming another version wrote it.
void writeFileOfAnotherVersion(const std::string& file)
{
    {
        DB_Project_File project;
        ASSERT_TRUE(project.open(file.c_str()));
        fillGenerated(project, 1);
        ASSERT_TRUE(project.save(false)) << project.lastError();
    }
    RawFile raw(file);
    std::string header = unscrambleText(raw.dataCells(ProjectTable::Project).at(0));
    const std::string version = std::string("@Version\x02") + DB_Project::currentProgramVersion();
    const std::size_t at = header.find(version);
    ASSERT_NE(at, std::string::npos);
    header.replace(at, version.size(), "@Version\x02" "0.9");
    raw.query("UPDATE " + quoted(ProjectTable::Project) + " SET DATA=?", {scrambleText(header)});
}

} // namespace

// A record read from a file this version saved keeps the print of its row:
// the first save after the open serializes nothing, writes a record that
// changed (and only that), and the file is what a whole write gives. A file
// of another version has every record serialized by its first save.
TEST_F(ProjectFileTest, PrintsOfTheOpenAreTrustedOnlyInAFileOfThisVersion)
{
    const std::string file = path("diese.zpro");
    {
        DB_Project_File project;
        ASSERT_TRUE(project.open(file.c_str()));
        fillGenerated(project, 1);
        ASSERT_TRUE(project.save(false)) << project.lastError();
    }
    {
        DB_Project_File project;
        ASSERT_TRUE(project.open(file.c_str())) << project.lastError();
        EXPECT_EQ(rowsWrittenBySave(project), 0);
        EXPECT_EQ(project.recordsSerializedByLastSave(), 0);
        middleGroupAt(project, 9).variableAt(3).setComment("geändert");
        project.fbPages().findPage("fb-4")->findControl("fb-4-7")->x = 3;
        EXPECT_EQ(rowsWrittenBySave(project), 2);
        expectWholeWrite(project, file);
    }

    const std::string other = path("andere.zpro");
    writeFileOfAnotherVersion(other);
    DB_Project_File project;
    ASSERT_TRUE(project.open(other.c_str())) << project.lastError();
    ASSERT_TRUE(project.save(false)) << project.lastError();
    EXPECT_GT(project.recordsSerializedByLastSave(), 1000);
    expectWholeWrite(project, other);
    ASSERT_TRUE(project.save(false)) << project.lastError();
    EXPECT_EQ(project.recordsSerializedByLastSave(), 0);
}

// The net over a file of another version finds nothing to mark: its
// records have no prints yet, which the first save works out; a record
// edited meanwhile is the save's as any other. Through it, the net starts
// over, and every print the save worked out holds.
TEST_F(ProjectFileTest, TheNetLeavesTheRecordsOfAFileOfAnotherVersionToItsFirstSave)
{
    const std::string file = path("slices.zpro");
    writeFileOfAnotherVersion(file);
    DB_Project_File project;
    ASSERT_TRUE(project.open(file.c_str())) << project.lastError();
    ASSERT_FALSE(project.checkPrints(std::chrono::milliseconds(0)));
    middleGroupAt(project, 2).variableAt(1).setComment("dazwischen");
    EXPECT_GT(checkAllPrints(project), 100) << "a slice of no time goes over one record";
    EXPECT_EQ(project.untruePrintsFoundByCheck(), 0);
    ASSERT_TRUE(project.save(false)) << project.lastError();
    EXPECT_GT(project.recordsSerializedByLastSave(), 1000);
    expectWholeWrite(project, file);
    EXPECT_FALSE(project.printsChecked());
    checkAllPrints(project);
    EXPECT_EQ(project.untruePrintsFoundByCheck(), 0);
    ASSERT_TRUE(project.save(false)) << project.lastError();
    EXPECT_EQ(project.recordsSerializedByLastSave(), 1) << "the variable edited before the first save, once more";
}

// A file whose rows have no gaps (rowid 1, 2, 3, ...) gets them at its
// first save after an insertion with one statement that moves every row of
// the table once, not a deletion and an insertion of each: the rows changed
// are about the table's size, and the next insertion finds a gap.
TEST_F(ProjectFileTest, AFileWithoutGapsGetsThemInOneWrite)
{
    const std::string file = path("ohne-luecken.zpro");
    ASSERT_NO_FATAL_FAILURE(writeWithoutGaps(file, 2));
    const std::size_t variables = RawFile(file).rowCount(ProjectTable::Variables);
    DB_Project_File project;
    ASSERT_TRUE(project.open(file.c_str())) << project.lastError();
    project.addressDatabase().addSubGroup(DB_Address_Sub_Group(1, 3, 60, "neu", DataType_Switch, 0));
    const long long written = rowsWrittenBySave(project);
    EXPECT_GE(written, static_cast<long long>(variables));
    EXPECT_LE(written, static_cast<long long>(variables) + 8) << "every row moved once, not deleted and inserted";
    expectWholeWrite(project, file);
    project.addressDatabase().addSubGroup(DB_Address_Sub_Group(1, 3, 61, "neu", DataType_Switch, 0));
    EXPECT_EQ(rowsWrittenBySave(project), 1);
    expectWholeWrite(project, file);
}
