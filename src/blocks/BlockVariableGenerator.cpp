#include "BlockVariableGenerator.h"

#include "DB_Address_Database.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Project_File.h"
#include "FB_Base.h"
#include "FB_Page_Undo.h"
#include "FB_Studio_Properties.h"
#include "LinkEdit.h"
#include "Main_Window_Base.h"
#include "Studio_Main_Pages_Ui.h"
#include "Studio_Services.h"

#include <QCoreApplication>

#include <algorithm>
#include <string>

namespace {

constexpr int GeneratedDecimals = 1;

// Line feeds typed into the comment become blanks; the stored two-character
// line break marker is no line feed and stays.
std::string middleGroupName(std::string comment)
{
    std::replace(comment.begin(), comment.end(), '\n', ' ');
    return comment;
}

void applyEditors(FB_Base* block)
{
    Studio_Main_Pages_Ui* area = block->pageArea();
    if (FB_Studio_Properties* panel = area ? area->programProperties() : nullptr)
        panel->applyEditors(block);
}

std::string variableName(const FB_Base* block, const GeneratedVariable& row)
{
    if (!row.translated)
        return row.name;
    return QCoreApplication::translate(block->metaObject()->className(), row.name).toStdString();
}

// Writes the variable; an existing one takes every field but its value.
const DB_Address_Sub_Group* store(DB_Address_Database& tree, DB_Address_Sub_Group variable)
{
    const DB_Address address = variable.address();
    if (const DB_Address_Sub_Group* existing = tree.findSubGroup(address.main, address.middle, address.sub))
        variable.setValueBytes(existing->valueData());
    return tree.addSubGroup(std::move(variable));
}

DB_Address addressOf(const BlockVariableTable& table, const GeneratedVariable& row, int middle)
{
    return row.fixedMain != 0 ? DB_Address(row.fixedMain, row.fixedMiddle, row.sub)
                              : DB_Address(table.mainGroup, middle, row.sub);
}

// The port the row binds; false for a row without one (or a port the block lacks).
bool boundPort(const FB_Base* block, const GeneratedVariable& row, bool* output)
{
    if (row.side == GeneratedVariable::Side::None || row.port < 0)
        return false;
    *output = row.side == GeneratedVariable::Side::Output;
    const auto& ports = *output ? block->control().outputs : block->control().inputs;
    return static_cast<std::size_t>(row.port) < ports.size();
}

// The bindings the table makes, each to the variable as it will be stored.
void planBindings(LinkEdit& edit, FB_Base* block, const BlockVariableTable& table, int middle)
{
    for (const GeneratedVariable& row : table.variables) {
        bool output = false;
        if (!boundPort(block, row, &output))
            continue;
        const DB_Address address = addressOf(table, row, middle);
        edit.bind(block, output, row.port,
                  DB_Address_Sub_Group(address.main, address.middle, address.sub, variableName(block, row),
                                       row.dataType, GeneratedDecimals));
    }
}

// The groups and the variable at the address that do not exist yet are
// noted for the undo of the generation, which removes them again when
// nothing uses them by then.
void noteNew(const DB_Address_Database& tree, const DB_Address& address, bool variable)
{
    if (!tree.findMainGroup(address.main))
        FB_Page_Undo::noteCreatedMainGroup(address.main);
    if (!tree.findMiddleGroup(address.main, address.middle))
        FB_Page_Undo::noteCreatedMiddleGroup(address.main, address.middle);
    if (variable && !tree.findSubGroup(address.main, address.middle, address.sub))
        FB_Page_Undo::noteCreatedVariable(address);
}

GeneratedVariable row(int sub, const char* name, int dataType, GeneratedVariable::Side side, int port,
                      bool translated)
{
    GeneratedVariable variable;
    variable.sub = sub;
    variable.name = name;
    variable.translated = translated;
    variable.dataType = dataType;
    variable.side = side;
    variable.port = port;
    return variable;
}

GeneratedVariable fixed(int main, int middle, GeneratedVariable variable)
{
    variable.fixedMain = main;
    variable.fixedMiddle = middle;
    return variable;
}

} // namespace

void BlockVariableGenerator::generate(FB_Base* block, const BlockVariableTable& table)
{
    if (!block)
        return;
    // A wire or a variable of another port must not go unnoticed: a declined
    // question leaves everything as it is.
    const int middle = block->blockNumberOfType(block->control());
    {
        LinkEdit planned(block->page());
        planBindings(planned, block, table, middle);
        if (!planned.confirm(block, QCoreApplication::translate("BlockVariableGenerator",
                                                                "Variablen trotzdem erzeugen?")))
            return;
    }
    if (Studio_Services* studio = studioServices())
        studio->onControlPlayTriggered(false);
    // Editors, bindings and the partners of replaced wires are one step for
    // undo: what the block and its partners were before the generation.
    FB_Page_Undo::Step step(block->page());
    block->recordUndoState();
    if (table.editors == BlockVariableTable::Editors::First)
        applyEditors(block);

    DB_Project_File* project = currentProject();
    if (project) {
        DB_Address_Database& tree = project->addressDatabase();
        noteNew(tree, DB_Address(table.mainGroup, middle, 0), false);
        tree.addMainGroup(DB_Address_Main_Group(table.mainGroup, table.mainGroupName));
        tree.addMiddleGroup(
            DB_Address_Middle_Group(table.mainGroup, middle, middleGroupName(block->control().comment)));
        if (table.editors == BlockVariableTable::Editors::AfterGroups)
            applyEditors(block);
        if (table.extraMain != 0) {
            noteNew(tree, DB_Address(table.extraMain, table.extraMiddle, 0), false);
            tree.addMiddleGroup(DB_Address_Middle_Group(table.extraMain, table.extraMiddle, table.extraName));
        }

        LinkEdit edit(block->page());
        for (const GeneratedVariable& row : table.variables) {
            const DB_Address address = addressOf(table, row, middle);
            noteNew(tree, address, true);
            const DB_Address_Sub_Group* stored =
                store(tree, DB_Address_Sub_Group(address.main, address.middle, address.sub,
                                                 variableName(block, row), row.dataType, GeneratedDecimals));
            bool output = false;
            if (stored && boundPort(block, row, &output))
                edit.bind(block, output, row.port, *stored);
        }
        // The bindings are an edit of the page: a save passes a page by
        // that was not marked since the last one.
        edit.apply();
    } else if (table.editors == BlockVariableTable::Editors::AfterGroups) {
        applyEditors(block);
    }

    block->FB_Base::generateVariables();
}

GeneratedVariable BlockVariableGenerator::input(int sub, const char* name, int dataType, int port, bool translated)
{
    return row(sub, name, dataType, GeneratedVariable::Side::Input, port, translated);
}

GeneratedVariable BlockVariableGenerator::output(int sub, const char* name, int dataType, int port, bool translated)
{
    return row(sub, name, dataType, GeneratedVariable::Side::Output, port, translated);
}

GeneratedVariable BlockVariableGenerator::unbound(int sub, const char* name, int dataType, bool translated)
{
    return row(sub, name, dataType, GeneratedVariable::Side::None, -1, translated);
}

GeneratedVariable BlockVariableGenerator::inputAt(int main, int middle, int sub, const char* name, int dataType,
                                                  int port)
{
    return fixed(main, middle, input(sub, name, dataType, port));
}

GeneratedVariable BlockVariableGenerator::outputAt(int main, int middle, int sub, const char* name, int dataType,
                                                   int port)
{
    return fixed(main, middle, output(sub, name, dataType, port));
}
