// Blocks that create and bind their own variables, in the studio window with
// a project file in a temporary folder: what each class generates, how the
// blocks are numbered, what generating again keeps, and the operating mode
// and controller traffic around it.

#include "StudioWindowHarness.h"

#include "DialogScript.h"

#include "Address_Main_Window.h"
#include "CalculationBlockClasses.h"
#include "ControlBlockClasses.h"
#include "DB_Address_Database.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Sub_Group.h"
#include "DB_FB_Control.h"
#include "DB_FB_Page.h"
#include "DB_FB_Page_List.h"
#include "DB_Project_File.h"
#include "FB_Assign_To_1_N_KNX_Value.h"
#include "FB_Base.h"
#include "FB_Heat_Cruve.h"
#include "FB_PID_Regulator.h"
#include "FB_Page.h"
#include "FB_Page_Undo.h"
#include "FB_Studio_Properties.h"
#include "FB_Type_Id.h"
#include "GeneralBlockClasses.h"
#include "LoneConnections.h"
#include "LogicBlockClasses.h"
#include "Studio_Main_Pages_Ui.h"
#include "TimeBlockClasses.h"
#include "ValueEncoding.h"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QTranslator>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

namespace Id = FB_Type_Id;

// ---- What each class generates, as the installer's documentation lists it ----

struct ExpectedVariable {
    const char* address; //!< "n": sub n of the block's own middle group; else a fixed "m/d/s"
    const char* name;    //!< German
    int dataType;
    const char* port; //!< "E<n>" input, "A<n>" output, "" none
    bool translated;
};

struct ExpectedClass {
    const char* className;
    int typeId; //!< -1: no type id, the block is built directly
    int mainGroup;
    const char* mainGroupName;
    bool appliesEditors;
    std::vector<ExpectedVariable> variables;
};

const std::vector<ExpectedClass>& generationTable()
{
    static const std::vector<ExpectedClass> table = {
        {"FB_Mathematics_Sun_Position", Id::Mathematics_Sun_Position, 4003, "Sonnenstand", true,
         {{"0", "Korrektur Tag [min]", 17, "E0", true},
          {"1", "Korrektur nacht [min]", 17, "E1", true},
          {"2", "Tag/Nacht (1=Tag)", 1, "A0", true},
          {"1400/0/19", "Azimut", 17, "A1", true},
          {"1400/0/20", "Elevation", 17, "A2", true}}},
        {"FB_Manual_Automatic", Id::Manual_Automatic, 4045, "Hand/Automatik", true,
         {{"0", "Betriebsart*", 14, "E0", true}}},
        {"FB_Assign_To_1_N_KNX_Value", -1, 4046, "Zuweisung Wert", true,
         {{"0", "Freigabe*", 1, "E0", true}, {"1", "Wert*", 17, "E1", true}}},
        {"FB_Alarm_System_Manager", Id::Alarm_System_Manager, 4010, "Alarm Anzeige", true,
         {{"0", "Trigger", 1, "E0", true},
          {"1", "Reset Alarm", 1, "E1", true},
          {"2", "Alarm Status", 14, "A0", true},
          {"3", "Alarm Anzahl", 11, "A1", true}}},
        {"FB_OpenWeatherMap", Id::OpenWeatherMap, 4043, "Wetter (Openweathermap)", true,
         {{"0", "Fehler Abfrage", 1, "A0", true},
          {"1", "Temperatur °C", 17, "A1", true},
          {"2", "Luftfeuchtigkeit %", 17, "A2", true},
          {"3", "Luftdruck hPa", 17, "A3", true},
          {"4", "Wind km/h", 17, "A4", true},
          {"5", "Bewölkung %", 17, "A5", true},
          {"6", "Regen", 1, "A6", true},
          {"7", "Schnee", 1, "A7", true}}},
        {"FB_Blinder_Rollo", Id::Blinder_Rollo, 4004, "Beschattung", false,
         {{"0", "Langzeit", 1, "E0", true},
          {"1", "Kurzzeit", 1, "E1", true},
          {"2", "Höhe Sollwert", 6, "E2", true},
          {"5", "RM Höhe Istwert", 6, "A2", true}}},
        {"FB_Blinder_Jalousie", Id::Blinder_Jalousie, 4004, "Beschattung", false,
         {{"0", "Langzeit", 1, "E0", true},
          {"1", "Kurzzeit", 1, "E1", true},
          {"2", "Höhe Sollwert", 6, "E2", true},
          {"3", "Lamelle Sollwert", 6, "E3", true},
          {"6", "RM Höhe Istwert", 6, "A2", true},
          {"7", "RM Lamelle Istwert", 6, "A3", true}}},
        {"FB_Clock", Id::Clock, 4038, "Schaltuhr", false, {{"0", "Freigabe", 1, "E0", true}}},
        {"FB_Scene_Basic", Id::Scene_Basic, 4039, "Szene", false,
         {{"0", "Freigabe", 1, "", true},
          {"1", "Start", 1, "E1", true},
          {"2", "Stopp", 1, "E2", true},
          {"3", "Speichern", 1, "E3", true}}},
        {"FB_Heat_Cruve", Id::Heat_Cruve, 4018, "Heiz+Kühlkurve", true,
         {{"0", "Freigabe", 1, "", true},
          {"1", "Sollwert*", 17, "E1", true},
          {"2", "Heizkurve*", 17, "E4", true},
          {"3", "Parallelverschiebung", 17, "E5", true},
          {"4", "Sollwert Vorlauf", 17, "A0", true}}},
        {"FB_Room_Controller", Id::Room_Controller, 4000, "Einzelraumregler", true,
         {{"0", "Betriebsart", 14, "E0", true},
          {"1", "Sollwert Komfort*", 9, "E1", true},
          {"2", "Sollwert Standby", 9, "E2", true},
          {"3", "Sollwert Nacht", 9, "E3", true},
          {"4", "Sollwert Frost", 9, "E4", true},
          {"5", "Basissollwert heizen", 9, "E5", true},
          {"6", "Basissollwert kühlen", 9, "E6", true},
          {"4017/10/0", "Freigabe heizen", 1, "E7", true},
          {"4017/10/1", "Freigabe kühlen", 1, "E8", true},
          {"10", "SollwertRM", 9, "A3", true},
          {"11", "Stellgröße", 9, "", true},
          {"12", "Umschaltung Heizen", 9, "", true},
          {"13", "Umschaltung Kühlen", 9, "", true},
          {"14", "Status", 11, "", true}}},
        {"FB_Mixer_Basic", Id::Mixer_Basic, 4006, "Mischer", false,
         {{"0", "Freigabe", 1, "E0", true},
          {"1", "Sollwert*", 17, "E1", true},
          {"2", "Istwert*", 17, "E2", true},
          {"3", "Kühlen", 1, "E3", true},
          {"4", "Info Status", 11, "A4", true}}},
        {"FB_KNX_Time_Server", Id::KNX_Time_Server, 4041, "Zeitserver", false,
         {{"0", "Zeit", 3, "A0", false},
          {"1", "Datum", 4, "A1", false},
          {"2", "Stunde", 14, "A2", false},
          {"3", "Minute", 14, "A3", false},
          {"4", "Sekunde", 14, "", false},
          {"5", "Tag", 14, "A5", false},
          {"6", "Monat", 14, "A6", false},
          {"7", "Jahr", 11, "A7", false}}},
        {"FB_Telegram_Watch", Id::Telegram_Watch, 4042, "Überwachung", false,
         {{"1", "Reset", 1, "E1", true}, {"2", "Fehler", 11, "A0", false}}},
    };
    return table;
}

// The row's address for the block numbered `middle` of its class.
DB_Address addressOf(const ExpectedClass& cls, const ExpectedVariable& row, int middle)
{
    const std::string text = row.address;
    if (text.find('/') != std::string::npos)
        return parseGroupAddress(text);
    return DB_Address(cls.mainGroup, middle, std::stoi(text));
}

// The port a row names; null for none.
DB_FB_Control::PORT* portOf(FB_Base* block, const char* port)
{
    if (!port || !*port)
        return nullptr;
    auto& ports = port[0] == 'E' ? block->control().inputs : block->control().outputs;
    const auto index = static_cast<std::size_t>(std::stoi(port + 1));
    return index < ports.size() ? &ports[index] : nullptr;
}

// Every variable of the tree by address.
std::map<std::string, const DB_Address_Sub_Group*> variablesOf(const DB_Address_Database& tree)
{
    std::map<std::string, const DB_Address_Sub_Group*> all;
    for (int m = 0; m < tree.mainGroupCount(); ++m) {
        const DB_Address_Main_Group& main = tree.mainGroupAt(m);
        for (int d = 0; d < main.middleGroupCount(); ++d) {
            const DB_Address_Middle_Group& middle = main.middleGroupAt(d);
            for (int s = 0; s < middle.variableCount(); ++s)
                all[middle.variableAt(s).address().toString()] = &middle.variableAt(s);
        }
    }
    return all;
}

} // namespace

class BlockVariableGenerationTest : public StudioWindowHarness
{
protected:
    void SetUp() override
    {
        StudioWindowHarness::SetUp();
        registerGeneralBlockClasses();
        registerCalculationBlockClasses();
        registerControlBlockClasses();
        registerTimeBlockClasses();
        registerLogicBlockClasses();
        createStudio(Ticks::ByTest);
        projectPath = openProject();
        area()->addProgramPage(QStringLiteral("Seite 1"));
        page = area()->programPages().value(0);
        ASSERT_TRUE(page);
    }

    void TearDown() override
    {
        built.clear();
        StudioWindowHarness::TearDown();
    }

    Studio_Main_Pages_Ui* area() const { return studio->pageArea(); }
    FB_Studio_Properties* panel() const { return area()->programProperties(); }
    static DB_Address_Database& tree() { return currentProject()->addressDatabase(); }

    // A block of the class on the page; one without a type id is built
    // directly and belongs to no page's list.
    FB_Base* add(const ExpectedClass& cls, FB_Page* on = nullptr)
    {
        if (cls.typeId >= 0)
            return (on ? on : page)->createNewBlock(cls.typeId, 0, 0);
        DB_FB_Control record;
        record.id = "{direkt}";
        built.push_back(std::make_unique<FB_Assign_To_1_N_KNX_Value>(on ? on : page, &record));
        return built.back().get();
    }

    // As the installer does it: the block shown in the properties panel,
    // then its button "Variablen erzeugen ...".
    void generate(FB_Base* block)
    {
        panel()->rebuildParameters(block, true);
        auto* button = panel()->findChild<QPushButton*>(QStringLiteral("GenerateVarable"));
        ASSERT_TRUE(button);
        ASSERT_FALSE(button->isHidden());
        button->click();
    }

    static const ExpectedClass& expected(const char* className)
    {
        for (const ExpectedClass& cls : generationTable()) {
            if (std::string(cls.className) == className)
                return cls;
        }
        ADD_FAILURE() << className;
        return generationTable().front();
    }

    // Every row of the class: the stored variable with the generated fields
    // and the named port bound to it; `names` gives the expected name of a row.
    void expectGenerated(FB_Base* block, const ExpectedClass& cls, int middle,
                         const std::function<std::string(const ExpectedVariable&)>& names)
    {
        for (const ExpectedVariable& row : cls.variables) {
            const DB_Address address = addressOf(cls, row, middle);
            SCOPED_TRACE(address.toString());
            const DB_Address_Sub_Group* stored = tree().findSubGroup(address.main, address.middle, address.sub);
            ASSERT_TRUE(stored);
            EXPECT_EQ(stored->comment(), names(row));
            EXPECT_EQ(stored->dataType(), row.dataType);
            EXPECT_EQ(stored->displayFormat(), 1);
            EXPECT_EQ(stored->signedFlag(), 0);
            EXPECT_EQ(stored->initialValueFlag(), 0);
            EXPECT_EQ(stored->readAtStartup(), 0);
            EXPECT_EQ(stored->cyclicReadPeriod(), 0.0f);
            EXPECT_TRUE(stored->connectedAddresses().empty());
            if (DB_FB_Control::PORT* port = portOf(block, row.port))
                EXPECT_EQ(port->variable.address(), address) << row.port;
            else
                EXPECT_STREQ(row.port, "");
        }
    }

    static std::string german(const ExpectedVariable& row) { return row.name; }

    // The block records of the program pages as a save writes them into
    // the file and an open reads them back, page by page.
    std::vector<std::string> savedBlocks()
    {
        area()->syncProgramPages(true);
        EXPECT_TRUE(project().save(false)) << project().lastError();
        DB_Project_File reopened;
        EXPECT_TRUE(reopened.open(projectPath.toUtf8().constData())) << reopened.lastError();
        std::vector<std::string> records;
        for (DB_FB_Page& stored : reopened.fbPages().pages)
            for (DB_FB_Control& control : stored.controls)
                records.push_back(control.serialize());
        return records;
    }

    QString projectPath;
    FB_Page* page = nullptr;
    std::vector<std::unique_ptr<FB_Base>> built; //!< blocks of no page's list
};

// ---- What each class generates ----

TEST_F(BlockVariableGenerationTest, EveryClassGeneratesItsTableIntoAnEmptyProject)
{
    // Every port starts bound to a variable of its own, so a port the table
    // does not name shows that it kept its binding.
    int marker = 0;
    std::vector<std::pair<const ExpectedClass*, FB_Base*>> blocks;
    std::map<int, std::string> lastComment; //!< main group -> comment of the block generated last into middle 0
    for (const ExpectedClass& cls : generationTable()) {
        FB_Base* block = add(cls);
        ASSERT_TRUE(block) << cls.className;
        ASSERT_STREQ(block->metaObject()->className(), cls.className);
        block->control().comment = std::string("Kommentar ") + cls.className;
        for (auto* ports : {&block->control().inputs, &block->control().outputs})
            for (DB_FB_Control::PORT& port : *ports)
                port.variable.setAddress(DB_Address(1, 1, ++marker));
        blocks.emplace_back(&cls, block);
    }
    ASSERT_EQ(variablesOf(tree()).size(), 0u);
    for (auto& [cls, block] : blocks) {
        // Its ports are bound to other variables: asked, and answered Yes.
        DialogScript script;
        script.button(QMessageBox::Yes);
        generate(block);
        lastComment[cls->mainGroup] = block->control().comment;
    }

    std::set<std::string> tableAddresses;
    for (auto& [cls, block] : blocks) {
        SCOPED_TRACE(cls->className);
        expectGenerated(block, *cls, 0, german);
        ASSERT_TRUE(tree().findMainGroup(cls->mainGroup));
        EXPECT_EQ(tree().findMainGroup(cls->mainGroup)->name(), cls->mainGroupName);
        ASSERT_TRUE(tree().findMiddleGroup(cls->mainGroup, 0));
        EXPECT_EQ(tree().findMiddleGroup(cls->mainGroup, 0)->name(), lastComment[cls->mainGroup]);
        std::set<const DB_FB_Control::PORT*> named;
        for (const ExpectedVariable& row : cls->variables) {
            tableAddresses.insert(addressOf(*cls, row, 0).toString());
            named.insert(portOf(block, row.port));
        }
        for (auto* ports : {&block->control().inputs, &block->control().outputs})
            for (const DB_FB_Control::PORT& port : *ports)
                if (!named.count(&port)) {
                    EXPECT_EQ(port.variable.address().main, 1) << port.label;
                }
    }

    // Nothing but the table's variables; the fixed addresses outside the
    // classes' own groups.
    const auto all = variablesOf(tree());
    std::set<std::string> generated;
    for (const auto& entry : all)
        generated.insert(entry.first);
    EXPECT_EQ(generated, tableAddresses);
    ASSERT_TRUE(tree().findMainGroup(1400));
    EXPECT_EQ(tree().findMainGroup(1400)->name(), "");
    EXPECT_EQ(tree().findMiddleGroup(1400, 0)->name(), "Azimut");
    EXPECT_EQ(tree().findMainGroup(4017)->name(), "heizen+kühlen");
    EXPECT_EQ(tree().findMiddleGroup(4017, 10)->name(), "heizen+kühlen");

    // Saved and opened again: every generated variable, and the bindings of
    // the blocks the pages hold.
    area()->syncProgramPages(true);
    ASSERT_TRUE(project().save(false)) << project().lastError();
    DB_Project_File reopened;
    ASSERT_TRUE(reopened.open(projectPath.toUtf8().constData())) << reopened.lastError();
    const auto stored = variablesOf(reopened.addressDatabase());
    ASSERT_EQ(stored.size(), all.size());
    for (const auto& [address, variable] : all) {
        SCOPED_TRACE(address);
        ASSERT_TRUE(stored.count(address));
        EXPECT_EQ(stored.at(address)->comment(), variable->comment());
        EXPECT_EQ(stored.at(address)->dataType(), variable->dataType());
    }
    ASSERT_EQ(reopened.fbPages().pages.size(), 1u);
    const std::vector<DB_FB_Control>& controls = reopened.fbPages().pages[0].controls;
    const DB_FB_Control* room = nullptr;
    for (const DB_FB_Control& control : controls)
        room = control.typeId == Id::Room_Controller ? &control : room;
    ASSERT_TRUE(room);
    EXPECT_EQ(room->inputs[7].variable.address(), DB_Address(4017, 10, 0));
    EXPECT_EQ(room->outputs[3].variable.address(), DB_Address(4000, 0, 10));
}

// ---- Numbers and names of the middle groups ----

TEST_F(BlockVariableGenerationTest, MiddleGroupFollowsTabOrderAndTheBlocksOfTheSameType)
{
    const ExpectedClass& roomClass = expected("FB_Room_Controller");
    FB_Base* first = add(roomClass);
    area()->addProgramPage(QStringLiteral("Seite 2"));
    FB_Page* second = area()->programPages().value(1);
    ASSERT_TRUE(second);
    FB_Base* other = add(roomClass, second);
    // Blocks of other types do not count, even the other blind class.
    add(expected("FB_Blinder_Rollo"), second);

    generate(first);
    generate(other);
    expectGenerated(first, roomClass, 0, german);
    expectGenerated(other, roomClass, 1, german);

    area()->movePage(second->pageId(), 0);
    {
        // Each block's ports move to the other middle group: asked first.
        DialogScript script;
        script.button(QMessageBox::Yes).button(QMessageBox::Yes);
        generate(first);
        generate(other);
    }
    EXPECT_EQ(first->control().inputs[0].variable.address(), DB_Address(4000, 1, 0));
    EXPECT_EQ(other->control().inputs[0].variable.address(), DB_Address(4000, 0, 0));
    // The shared enables stay where they are.
    EXPECT_EQ(first->control().inputs[7].variable.address(), DB_Address(4017, 10, 0));
    EXPECT_EQ(other->control().inputs[8].variable.address(), DB_Address(4017, 10, 1));

    // The first blind shares 4004/0 with the first roller shutter.
    FB_Base* blind = add(expected("FB_Blinder_Jalousie"));
    generate(blind);
    expectGenerated(blind, expected("FB_Blinder_Jalousie"), 0, german);
}

TEST_F(BlockVariableGenerationTest, RemainingClockTakesOverTheGroupOfTheDeletedOne)
{
    const ExpectedClass& clockClass = expected("FB_Clock");
    FB_Base* hall = add(clockClass);
    FB_Base* bath = add(clockClass);
    hall->control().comment = "Flur";
    bath->control().comment = "Bad";
    generate(hall);
    generate(bath);
    EXPECT_EQ(tree().findMiddleGroup(4038, 0)->name(), "Flur");
    EXPECT_EQ(tree().findMiddleGroup(4038, 1)->name(), "Bad");

    delete hall;
    {
        DialogScript script;
        script.button(QMessageBox::Yes);
        generate(bath);
    }
    EXPECT_EQ(bath->control().inputs[0].variable.address(), DB_Address(4038, 0, 0));
    EXPECT_EQ(tree().findMiddleGroup(4038, 0)->name(), "Bad");
    ASSERT_TRUE(tree().findMiddleGroup(4038, 1));
    EXPECT_EQ(tree().findMiddleGroup(4038, 1)->name(), "Bad");
    EXPECT_TRUE(tree().findSubGroup(4038, 1, 0));
}

TEST_F(BlockVariableGenerationTest, MiddleGroupIsNamedAfterTheComment)
{
    const struct {
        const char* comment;
        const char* name;
    } rows[] = {
        {"a\nb", "a b"},
        {"a\\nb", "a\\nb"}, // the stored line break marker stays
        {"", ""},
        {"Wohnen\n\nEssen", "Wohnen  Essen"},
    };
    FB_Base* clock = add(expected("FB_Clock"));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.comment);
        clock->control().comment = row.comment;
        generate(clock);
        ASSERT_TRUE(tree().findMiddleGroup(4038, 0));
        EXPECT_EQ(tree().findMiddleGroup(4038, 0)->name(), row.name);
    }
}

// ---- Generating again ----

TEST_F(BlockVariableGenerationTest, GeneratingAgainResetsTheSettingsAndKeepsValueAndOtherVariables)
{
    const ExpectedClass& clockClass = expected("FB_Clock");
    FB_Base* clock = add(clockClass);
    generate(clock);
    DB_Address_Sub_Group* enable = tree().findSubGroup(4038, 0, 0);
    ASSERT_TRUE(enable);
    enable->setComment("Umbenannt");
    enable->setInitialValueFlag(1);
    enable->setInitialValueText("1");
    enable->setCyclicReadPeriod(30.0f);
    enable->setReadAtStartup(1);
    enable->setConnectedAddresses({DB_Address(1, 1, 1), DB_Address(2, 2, 2)});
    enable->setDisplayFormat(3);
    enable->setValue(1);
    tree().addSubGroup(DB_Address_Sub_Group(4038, 0, 9, "Von Hand", 9, 2));
    clock->control().inputs[0].variable.setAddress(DB_Address(5, 5, 5));

    {
        // The input bound to another variable is named before it is replaced.
        DialogScript script;
        script.button(QMessageBox::Yes);
        generate(clock);
        ASSERT_EQ(script.requests().size(), 1u);
        EXPECT_EQ(script.requests()[0].text, "0 Verbindung(en) und 1 Variablenzuordnung(en) werden ersetzt.\n\n"
                                              "Variablen trotzdem erzeugen?");
    }
    expectGenerated(clock, clockClass, 0, german);
    enable = tree().findSubGroup(4038, 0, 0);
    EXPECT_EQ(enable->value(), 1.0);
    const DB_Address_Sub_Group* byHand = tree().findSubGroup(4038, 0, 9);
    ASSERT_TRUE(byHand);
    EXPECT_EQ(byHand->comment(), "Von Hand");
    EXPECT_EQ(byHand->dataType(), 9);
}

// ---- Links that the generation would replace ----

TEST_F(BlockVariableGenerationTest, ReplacingWiresAndBindingsAsksFirstAndNoKeepsEverything)
{
    const ExpectedClass& sunClass = expected("FB_Mathematics_Sun_Position");
    FB_Base* sun = add(sunClass);
    FB_Base* lamp = page->createNewBlock(Id::AND, 300, 0);
    // Output "Tag/Nacht" wired to the lamp block, input 0 bound to another variable.
    DB_Address_Sub_Group joint;
    joint.setComment(internalConnectionMarker() + "{draht}");
    sun->control().outputs[0].variable = joint;
    lamp->control().inputs[0].variable = joint;
    tree().addSubGroup(DB_Address_Sub_Group(7, 7, 7, "Korrektur", 17, 1));
    sun->control().inputs[0].variable = *tree().findSubGroup(7, 7, 7);
    page->setModified(false);
    const auto variablesBefore = variablesOf(tree()).size();
    const std::size_t undoBefore = page->undo->entries().size();
    const std::string sunBefore = sun->control().serialize();
    const std::string lampBefore = lamp->control().serialize();

    {
        DialogScript script;
        script.button(QMessageBox::No);
        generate(sun);
        ASSERT_EQ(script.requests().size(), 1u);
        EXPECT_EQ(script.requests()[0].kind, Dialog_Seam::Kind::Question);
        EXPECT_EQ(script.requests()[0].text, "1 Verbindung(en) und 1 Variablenzuordnung(en) werden ersetzt.\n\n"
                                              "Variablen trotzdem erzeugen?");
        EXPECT_EQ(script.requests()[0].defaultButton, QMessageBox::No);
    }
    EXPECT_EQ(sun->control().serialize(), sunBefore) << "wire and binding stay";
    EXPECT_EQ(lamp->control().serialize(), lampBefore);
    EXPECT_EQ(variablesOf(tree()).size(), variablesBefore) << "no variable made";
    EXPECT_FALSE(tree().findSubGroup(4003, 0, 2));
    EXPECT_FALSE(page->isModified());
    EXPECT_EQ(page->undo->entries().size(), undoBefore);

    // Yes replaces them, and one undo brings the wire and the binding back.
    {
        DialogScript script;
        script.button(QMessageBox::Yes);
        generate(sun);
    }
    EXPECT_EQ(sun->control().outputs[0].variable.address(), DB_Address(4003, 0, 2));
    EXPECT_EQ(sun->control().inputs[0].variable.address(), DB_Address(4003, 0, 0));
    EXPECT_EQ(lamp->control().inputs[0].variable, DB_Address_Sub_Group()) << "no wire to nothing is left";
    page->undo->undo();
    EXPECT_EQ(sun->control().serialize(), sunBefore);
    EXPECT_EQ(lamp->control().serialize(), lampBefore) << "the wire is back at both ends";

    // Ports already bound to the generated variables are not asked about again.
    {
        DialogScript script;
        script.button(QMessageBox::Yes);
        generate(sun);
    }
    DialogScript none;
    generate(sun);
}

// The installer's case: a heat curve wired to a controller, its variables
// generated. The question names the wire, the controller's input is not left
// linked to nothing, and one undo brings the wire back whole, so the saved
// blocks are those before the generation.
TEST_F(BlockVariableGenerationTest, GenerationOverAWireCountsItAndOneUndoBringsItBack)
{
    FB_Base* curve = page->createNewBlock(Id::Heat_Cruve, 0, 0);
    FB_Base* pid = page->createNewBlock(Id::PID_Regulator, 400, 0);
    ASSERT_TRUE(curve && pid);
    page->beginConnection(curve, 1, FB_Heat_Cruve::Out_Flow_Setpoint);
    page->connectPorts(pid, 0, FB_PID_Regulator::In_Setpoint);
    const std::string wire = curve->control().outputs[FB_Heat_Cruve::Out_Flow_Setpoint].variable.comment();
    ASSERT_TRUE(isInternalConnection(wire));
    const DB_FB_Control::PORT& setpoint = pid->control().inputs[FB_PID_Regulator::In_Setpoint];
    ASSERT_EQ(setpoint.variable.comment(), wire);
    const std::vector<std::string> before = savedBlocks();

    {
        DialogScript script;
        script.button(QMessageBox::Yes);
        generate(curve);
        ASSERT_EQ(script.requests().size(), 1u);
        EXPECT_EQ(script.requests()[0].text, "1 Verbindung(en) und 0 Variablenzuordnung(en) werden ersetzt.\n\n"
                                              "Variablen trotzdem erzeugen?");
        EXPECT_EQ(script.requests()[0].defaultButton, QMessageBox::No);
    }
    EXPECT_EQ(curve->control().outputs[FB_Heat_Cruve::Out_Flow_Setpoint].variable.address(), DB_Address(4018, 0, 4));
    EXPECT_EQ(setpoint.variable, DB_Address_Sub_Group()) << "the input holds no link to nothing";
    // The saved file holds no lone wire either: it opens without repairs.
    savedBlocks();
    DB_Project_File reopened;
    ASSERT_TRUE(reopened.open(projectPath.toUtf8().constData()));
    EXPECT_EQ(LoneConnections::repair(reopened.fbPages()), 0);

    page->undo->undo();
    EXPECT_EQ(curve->control().outputs[FB_Heat_Cruve::Out_Flow_Setpoint].variable.comment(), wire);
    EXPECT_EQ(setpoint.variable.comment(), wire);
    EXPECT_EQ(curve->control().inputs[FB_Heat_Cruve::In_Setpoint].variable, DB_Address_Sub_Group());
    EXPECT_EQ(savedBlocks(), before) << "saved after the undo: the blocks as before the generation";

    // A later generation over the restored wire asks again.
    DialogScript script;
    script.button(QMessageBox::No);
    generate(curve);
    EXPECT_EQ(script.requests().size(), 1u);
    EXPECT_EQ(setpoint.variable.comment(), wire);
}

// ---- The operating mode, the controller and the variable window ----

class BlockVariableGenerationLinkTest : public BlockVariableGenerationTest
{
protected:
    void SetUp() override
    {
        BlockVariableGenerationTest::SetUp();
        startSimulator();
        matchControllerProject();
        ASSERT_TRUE(project().save(false));
        useConnection(directEntry());
        logInAndSynchronise();
        linktest::spin(100);
    }

    // What reaches the controller while `run` runs; a heartbeat sent
    // afterwards marks the end of its traffic and is left out.
    std::vector<int> commandsSentBy(const std::function<void()>& run)
    {
        simulator->clearReceived();
        run();
        EXPECT_TRUE(client().sendString(Network_Command::Heartbeat, ""));
        EXPECT_TRUE(linktest::waitFor([this] { return simulator->countReceived(Network_Command::Heartbeat) >= 1; }));
        std::vector<int> commands;
        for (int command : receivedCommands())
            if (command != Network_Command::Heartbeat)
                commands.push_back(command);
        return commands;
    }
};

TEST_F(BlockVariableGenerationLinkTest, GenerationLeavesTheOperatingModeAndSendsOnlyWhatTheEditorsSend)
{
    const struct {
        const char* className;
        int definitions; //!< 523 sent by a generation: one from applying the editors
    } rows[] = {
        {"FB_Alarm_System_Manager", 1},
        {"FB_Room_Controller", 1},
        {"FB_Clock", 0},
        {"FB_Telegram_Watch", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.className);
        FB_Base* block = add(expected(row.className));
        panel()->rebuildParameters(block, true);
        page->setModified(false);
        studio->variableWindow()->setModified(false);
        studio->setModified(false);
        studio->onControlPlayTriggered(true);
        ASSERT_TRUE(studio->operatingMode);

        // The installer reaches the button as the panel offers it.
        EXPECT_EQ(commandsSentBy([&] { panel()->on_GenerateVarable_clicked(); }),
                  std::vector<int>(static_cast<std::size_t>(row.definitions), Network_Command::Block_Changed));
        EXPECT_FALSE(studio->operatingMode);
        EXPECT_FALSE(ui().actionControlPlay->isChecked());
        const DB_Address first = addressOf(expected(row.className), expected(row.className).variables[0], 0);
        EXPECT_TRUE(studio->variableWindow()->findItem(first.main, first.middle, first.sub));
        EXPECT_TRUE(studio->variableWindow()->isModified());
        EXPECT_TRUE(studio->isModified());
        // The bindings are an edit of the page, with or without editors
        // applied: the next save stores it.
        EXPECT_TRUE(page->isModified());
        EXPECT_TRUE(block->isSelected());
    }
}

// ---- English user interface ----

TEST_F(BlockVariableGenerationTest, EnglishInterfaceTranslatesTheMarkedNamesOnly)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("en.qm"), QStringLiteral(":/translations/")));
    QCoreApplication::installTranslator(&english);
    std::vector<std::pair<const ExpectedClass*, FB_Base*>> blocks;
    for (const ExpectedClass& cls : generationTable()) {
        // The roller shutter and the blind share their first variables; the
        // blind's names are checked.
        if (std::string(cls.className) == "FB_Blinder_Rollo")
            continue;
        blocks.emplace_back(&cls, add(cls));
        generate(blocks.back().second);
    }
    QCoreApplication::removeTranslator(&english);

    for (auto& [cls, block] : blocks) {
        SCOPED_TRACE(cls->className);
        const char* context = cls->className;
        expectGenerated(block, *cls, 0, [&](const ExpectedVariable& row) {
            if (!row.translated)
                return std::string(row.name);
            const QString translated = english.translate(context, row.name);
            EXPECT_FALSE(translated.isEmpty()) << row.name << " has no English text";
            return translated.toStdString();
        });
        EXPECT_EQ(tree().findMainGroup(cls->mainGroup)->name(), cls->mainGroupName);
    }
    EXPECT_EQ(tree().findSubGroup(4000, 0, 10)->comment(), "Setpoint feedback");
    EXPECT_EQ(tree().findSubGroup(4041, 0, 0)->comment(), "Zeit");
    // The watch's port reads "Error" in English; its variable stays "Fehler".
    EXPECT_EQ(tree().findSubGroup(4042, 0, 2)->comment(), "Fehler");
    EXPECT_EQ(tree().findMiddleGroup(1400, 0)->name(), "Azimuth");
    EXPECT_EQ(tree().findMiddleGroup(4017, 10)->name(), "heizen+kühlen");
}
