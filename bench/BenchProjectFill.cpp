/*
 * Builds a project in memory from the counts in a Shape, saves it to a file, and can renumber the
 * rows of such a file. Rooms, blocks and widgets are counted through the whole project, and ids
 * and bindings are computed from those counts alone, so equal shapes give equal ids and bindings.
 * Program pages take the first bindings and widget links continue after them. boundAddress works
 * out an address without looking at the tree, so it must follow the numbering that fillVariables
 * uses.
 */
#include "BenchProjectFill.h"

#include "DB_Address.h"
#include "DB_Project_File.h"
#include "DB_SQLite.h"
#include "ProjectTables.h"
#include "FB_Type_Id.h"
#include "Widget_Type_Id.h"

#include <cstdio>

namespace BenchProjectFill {

namespace {

// Splits the running room number into main and middle group, both where variables are made and
// where they are bound: room 20 is main group 2, middle group 4.
constexpr int MiddleGroupsPerMainGroup = 8;

std::string pageId(const char* kind, int n)
{
    // The text after the kind takes 37 characters, so a kind of up to 26 fits with the closing
    // zero; snprintf would cut the end off a longer one.
    char text[64];
    std::snprintf(text, sizeof text, "%s-%08d-0000-4000-8000-000000000000", kind, n);
    return text;
}

// The address of the project's variable number `n` (counted in tree order,
// taken modulo the variables there are), except every hundredth binding,
// which names a variable its room lacks: the bound addresses reach across
// the project in the same way at every size, and the address check lists
// one binding in a hundred at every size.
DB_Address boundAddress(const Shape& shape, long long binding)
{
    const long long variables = static_cast<long long>(shape.middleGroups) * shape.variablesPerMiddleGroup;
    const long long n = variables > 0 ? binding % variables : 0;
    const int room = static_cast<int>(n / shape.variablesPerMiddleGroup);
    // Subs count from 1, as in fillVariables. With 100 variables per room, binding 250 is room 2,
    // sub 51: address 0/2/51.
    int sub = static_cast<int>(n % shape.variablesPerMiddleGroup) + 1;
    // Binding 199 would be 0/1/100 and becomes 0/1/101, one past the last variable of its room.
    // With 255 or more variables per room it takes sub 0 instead, which fillVariables does not
    // assign.
    if (binding % 100 == 99)
        sub = shape.variablesPerMiddleGroup < 255 ? shape.variablesPerMiddleGroup + 1 : 0;
    return DB_Address(room / MiddleGroupsPerMainGroup, room % MiddleGroupsPerMainGroup, sub);
}

void fillVariables(DB_Address_Database& tree, const Shape& shape)
{
    for (int m = 0; m < shape.middleGroups; ++m) {
        const int main = m / MiddleGroupsPerMainGroup;
        const int middle = m % MiddleGroupsPerMainGroup;
        // The main group is added once, ahead of the first of its middle groups. The default 500
        // rooms give main groups 0 to 62, the last with only four rooms.
        if (middle == 0) {
            DB_Address_Main_Group mainGroup;
            mainGroup.setMain(main);
            mainGroup.setName("Geschoss " + std::to_string(main));
            tree.addMainGroup(mainGroup);
        }
        DB_Address_Middle_Group middleGroup;
        middleGroup.setMain(main);
        middleGroup.setMiddle(middle);
        middleGroup.setName("Raum " + std::to_string(m));
        tree.addMiddleGroup(middleGroup);
        for (int s = 0; s < shape.variablesPerMiddleGroup; ++s) {
            DB_Address_Sub_Group variable;
            variable.setAddress(DB_Address(main, middle, s + 1));
            variable.setComment("Licht Raum " + std::to_string(m) + " Kanal " + std::to_string(s));
            // Mostly switches and scaled values, every tenth a text.
            variable.setDataType(s % 10 == 9 ? 15 : (s % 2 == 0 ? 1 : 9));
            tree.addSubGroup(variable);
        }
    }
}

void fillFbPages(DB_FB_Page_List& list, const Shape& shape)
{
    // Blocks of kinds a program is made of, so a page that builds them
    // builds real blocks.
    static const int types[] = {FB_Type_Id::AND,         FB_Type_Id::OR,        FB_Type_Id::Timer_TON,
                                FB_Type_Id::Compare_GT,  FB_Type_Id::Addition,  FB_Type_Id::SetReset,
                                FB_Type_Id::Multiplex,   FB_Type_Id::Average,   FB_Type_Id::Staircase_Timer,
                                FB_Type_Id::Input_Switch};
    constexpr int typeCount = static_cast<int>(sizeof types / sizeof types[0]);
    for (int p = 0; p < shape.fbPages; ++p) {
        DB_FB_Page page;
        page.id = pageId("fb", p);
        page.caption = "Programm " + std::to_string(p);
        list.addPage(page);
        for (int b = 0; b < shape.blocksPerPage; ++b) {
            DB_FB_Control control;
            // Counting on across the pages keeps block ids distinct in the whole project: with 25
            // blocks per page, block 3 of page 2 is number 53.
            control.id = pageId("block", p * shape.blocksPerPage + b);
            control.pageId = page.id;
            control.typeId = types[b % typeCount];
            // Rows of ten: block 12 sits at x 360, y 160.
            control.x = static_cast<float>(40 + 160 * (b % 10));
            control.y = static_cast<float>(40 + 120 * (b / 10));
            for (int i = 0; i < 6; ++i) {
                DB_FB_Control::PORT port;
                // Each block uses six bindings in a row, four inputs and then two outputs. The
                // cast comes before the multiplication so that large shapes are computed in 64
                // bits. The 6 must agree with the loop above and with the offset in
                // fillWidgetPages.
                const long long binding = (static_cast<long long>(p) * shape.blocksPerPage + b) * 6 + i;
                port.variable.setAddress(boundAddress(shape, binding));
                port.variable.setComment("Eingang " + std::to_string(i));
                (i < 4 ? control.inputs : control.outputs).push_back(port);
            }
            for (int i = 0; i < 3; ++i)
                control.addParameter(DB_FB_Control::PARAMETER("Parameter " + std::to_string(i), std::to_string(i * 100), ""));
            list.addControl(control);
        }
    }
}

// Twelve kinds of plain widgets that the visualization knows, each showing
// what its links hold, so every generated widget is built and ticks as on a
// real page (a type the program has no row for is left off the page).
constexpr int WidgetKinds[] = {
    Widget_Type_Id::Text_Static,       Widget_Type_Id::Text_Value,          Widget_Type_Id::Image_Static,
    Widget_Type_Id::Image_On_Off,      Widget_Type_Id::Text_Variable,       Widget_Type_Id::Slider_Horizontal,
    Widget_Type_Id::Slider_Vertical,   Widget_Type_Id::Input_Value,         Widget_Type_Id::Progress_Hor,
    Widget_Type_Id::Progress_Ver,      Widget_Type_Id::Common_Button_Universal,
    Widget_Type_Id::Common_Button_Fix_Values,
};

void fillWidgetPages(DB_Widget_Page_List& list, const Shape& shape)
{
    for (int p = 0; p < shape.widgetPages; ++p) {
        DB_Widget_Page page;
        page.id = pageId("visu", p);
        page.caption = "Bedienseite " + std::to_string(p);
        list.addPage(page);
        for (int w = 0; w < shape.widgetsPerPage; ++w) {
            DB_Widget widget;
            widget.id = pageId("widget", p * shape.widgetsPerPage + w);
            widget.pageId = page.id;
            widget.typeId = WidgetKinds[w % (sizeof WidgetKinds / sizeof WidgetKinds[0])];
            widget.x = static_cast<float>(10 + 90 * (w % 10));
            widget.y = static_cast<float>(10 + 60 * (w / 10));
            widget.width = 80;
            widget.height = 50;
            for (int i = 0; i < 2; ++i) {
                DB_Widget::LINK link;
                // Past the program pages' bindings, as far as the variables go.
                const long long binding =
                    static_cast<long long>(shape.fbPages) * shape.blocksPerPage * 6
                    + (static_cast<long long>(p) * shape.widgetsPerPage + w) * 2 + i;
                // With the default shape the program pages use bindings 0 to 29999, so the first
                // link gets 30000: room 300, address 37/4/1.
                link.address = boundAddress(shape, binding);
                widget.addLink(link);
            }
            for (int i = 0; i < 4; ++i) {
                DB_Widget::PARAMETER parameter;
                parameter.value = "Wert " + std::to_string(i);
                widget.parameters.push_back(parameter);
            }
            list.addWidget(widget);
        }
    }
}

} // namespace

void fill(DB_Project_File& project, const Shape& shape)
{
    fillVariables(project.addressDatabase(), shape);
    fillFbPages(project.fbPages(), shape);
    fillWidgetPages(project.widgetPages(), shape);
}

bool write(const std::string& path, const Shape& shape, std::string* error)
{
    DB_Project_File project;
    bool ok = project.open(path.c_str());
    if (ok) {
        fill(project, shape);
        project.project().projectName = "bench";
        ok = project.save(true);
    }
    // The error text is fetched while the project object still exists; a caller may pass null to
    // go without it.
    if (!ok && error)
        *error = project.lastError();
    return ok;
}

bool removeGaps(const std::string& path, std::string* error)
{
    DB_SQLite file;
    // One transaction spans the tables, so a failure part way leaves none of them rewritten for
    // good.
    bool ok = file.open(path.c_str()) && file.exec("BEGIN");
    // Stops at the first failed step, and one short of ProjectTableCount, so the last table in the
    // list keeps its rows as they are.
    for (int i = 0; ok && i + 1 < ProjectTableCount; ++i) {
        const std::string table = quotedTableName(projectTableName(projectTableAt(i)));
        // The copy holds the rows in their old order while the table is emptied and filled again;
        // rows at 1000, 2000 and 3000 come back as 1, 2 and 3. It is dropped each round because
        // the next table uses the same name.
        ok = file.exec("CREATE TEMP TABLE rows_in_order AS SELECT DATA FROM " + table + " ORDER BY rowid")
            && file.exec("DELETE FROM " + table)
            && file.exec("INSERT INTO " + table + "(DATA) SELECT DATA FROM rows_in_order ORDER BY rowid")
            && file.exec("DROP TABLE rows_in_order");
    }
    // SQLite refuses VACUUM inside a transaction, so it has to follow COMMIT. After a failed step
    // neither is run.
    ok = ok && file.exec("COMMIT") && file.exec("VACUUM");
    if (!ok && error)
        *error = file.lastError();
    // close() stands first so that it runs even when an earlier step failed.
    return file.close() && ok;
}

} // namespace BenchProjectFill
