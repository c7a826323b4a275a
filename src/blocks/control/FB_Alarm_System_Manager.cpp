/*
 * Describes the alarm block to the editor: its ports, its one parameter, the variables generated
 * for it and its mouse menu. The constructor fixes the ports, and the variable table refers to
 * them by the same enumerators, so the two must change together. Collecting and counting alarms
 * does not happen here.
 */
#include "FB_Alarm_System_Manager.h"

#include "BlockVariableGenerator.h"
#include "DB_Data_Type.h"
#include "FB_Studio_Properties.h"
#include "LinkedElementsMenu.h"

FB_Alarm_System_Manager::FB_Alarm_System_Manager(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Trigger, QStringLiteral("TR"), tr("Trigger"));
    addInput(In_Reset, QStringLiteral("AR"), tr("Alarm Reset"));
    addOutput(Out_Status, QStringLiteral("ST"), tr("Status"));
    addOutput(Out_Count, QStringLiteral("AZ"), tr("Anzahl"));
    addParameter(Param_Trigger, tr("Trigger Alarm"), QStringLiteral("0"));
    updateBlockGeometry();
}

// The whole list is one translatable string, so a translation must keep all six entries, their
// order and the five separators.
void FB_Alarm_System_Manager::setupParameterEditors(FB_Studio_Properties* panel)
{
    //: The entries of one list, separated by ";".
    panel->addComboBoxEditorFromList(Param_Trigger, tr("0->1 Steigende Flanke;1->0 Fallende Flanke;Änderung;"
                                                       "Telegramm Wert 1;Telegramm Wert 0;Telegramm"));
}

void FB_Alarm_System_Manager::generateVariables()
{
    using G = BlockVariableGenerator;
    // Built on the first call and shared by all blocks of this class. QT_TRANSLATE_NOOP only marks
    // the names for translation, so no language gets fixed in the table.
    static const BlockVariableTable table{
        4010, "Alarm Anzeige", BlockVariableTable::Editors::First,
        {G::input(0, QT_TRANSLATE_NOOP("FB_Alarm_System_Manager", "Trigger"), DataType_Switch, In_Trigger),
         G::input(1, QT_TRANSLATE_NOOP("FB_Alarm_System_Manager", "Reset Alarm"), DataType_Switch, In_Reset),
         G::output(2, QT_TRANSLATE_NOOP("FB_Alarm_System_Manager", "Alarm Status"), DataType_Counter8, Out_Status),
         G::output(3, QT_TRANSLATE_NOOP("FB_Alarm_System_Manager", "Alarm Anzahl"), DataType_Counter32, Out_Count)}};
    G::generate(this, table);
}

bool FB_Alarm_System_Manager::canGenerateVariables()
{
    return true;
}

void FB_Alarm_System_Manager::mousePressEvent(QMouseEvent* event)
{
    FB_Base::mousePressEvent(event);
    LinkedElementsMenu::offerOnRightPress(this, event);
}
