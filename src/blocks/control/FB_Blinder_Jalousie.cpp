/*
 * Describes the blind with slats to the editor: ports, run-time parameters, their editors, a
 * variable table and the menu for linked elements. The constructor creates the ports, and
 * generateVariables later binds variables to them through the same enumerators. The movement
 * itself is not computed here.
 */
#include "FB_Blinder_Jalousie.h"

#include "BlockVariableGenerator.h"
#include "DB_Data_Type.h"
#include "LinkedElementsMenu.h"
#include "ParameterEditors.h"

FB_Blinder_Jalousie::FB_Blinder_Jalousie(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Long, QStringLiteral("LZ"), tr("Langzeit"));
    addInput(In_Short, QStringLiteral("KZ"), tr("Kurzzeit"));
    addInput(In_Height, QStringLiteral("SH"), tr("Sollwert Höhe"));
    addInput(In_Slats, QStringLiteral("SL"), tr("Sollwert Lamelle"));
    addInput(In_Lock, QStringLiteral("SP"), tr("Sperre"));
    addOutput(Out_Up, QStringLiteral("AU"), tr("Auf"));
    addOutput(Out_Down, QStringLiteral("AB"), tr("Ab"));
    addOutput(Out_Height_Actual, QStringLiteral("RH"), tr("RM Höhe Istwert"));
    addOutput(Out_Slats_Actual, QStringLiteral("RL"), tr("RM Lamelle Istwert"));
    addParameter(Param_Run_Time, tr("Fahrzeit Höhe"), QStringLiteral("120"));
    addParameter(Param_Slat_Time, tr("Fahrzeit Lamelle"), QStringLiteral("2"));
    addParameter(Param_Short_Time, tr("Fahrzeit Kurzzeit"), QStringLiteral("0.5"));
    addParameter(Param_Overrun, tr("Überfahren"), QStringLiteral("10"));
    updateBlockGeometry();
}

void FB_Blinder_Jalousie::setupParameterEditors(FB_Studio_Properties* panel)
{
    // The three times share one setup with one decimal place, which the default short time of 0.5
    // needs; with none it would be rounded to a whole number.
    for (int parameter : {Param_Run_Time, Param_Slat_Time, Param_Short_Time})
        ParameterEditors::spinBox(panel, parameter, 1);
    ParameterEditors::spinBox(panel, Param_Overrun, 0, QStringLiteral(" %"));
}

void FB_Blinder_Jalousie::generateVariables()
{
    using G = BlockVariableGenerator;
    // The leading number of an entry is separate from the port it binds: entry 6 belongs to
    // Out_Height_Actual, which is output 2. The numbers therefore may jump from 3 to 6. The lock
    // input and the two drive outputs, up and down, get no variable.
    static const BlockVariableTable table{
        4004, "Beschattung", BlockVariableTable::Editors::None,
        {G::input(0, QT_TRANSLATE_NOOP("FB_Blinder_Jalousie", "Langzeit"), DataType_Switch, In_Long),
         G::input(1, QT_TRANSLATE_NOOP("FB_Blinder_Jalousie", "Kurzzeit"), DataType_Switch, In_Short),
         G::input(2, QT_TRANSLATE_NOOP("FB_Blinder_Jalousie", "Höhe Sollwert"), DataType_Percent, In_Height),
         G::input(3, QT_TRANSLATE_NOOP("FB_Blinder_Jalousie", "Lamelle Sollwert"), DataType_Percent, In_Slats),
         G::output(6, QT_TRANSLATE_NOOP("FB_Blinder_Jalousie", "RM Höhe Istwert"), DataType_Percent, Out_Height_Actual),
         G::output(7, QT_TRANSLATE_NOOP("FB_Blinder_Jalousie", "RM Lamelle Istwert"),
                   DataType_Percent, Out_Slats_Actual)}};
    G::generate(this, table);
}

// The answer is constant because the table depends neither on parameters nor on wiring.
bool FB_Blinder_Jalousie::canGenerateVariables()
{
    return true;
}

void FB_Blinder_Jalousie::mousePressEvent(QMouseEvent* event)
{
    FB_Base::mousePressEvent(event);
    LinkedElementsMenu::offerOnRightPress(this, event);
}
