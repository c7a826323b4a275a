/*
 * Describes the roller shutter to the editor, with a stop input and one height but no slats. Ports
 * and parameters are created in the constructor; the editors and the variable table then address
 * them by enumerator. Its table carries the same number and name, 4004 "Beschattung", as that of
 * FB_Blinder_Jalousie, but has its own entries.
 */
#include "FB_Blinder_Rollo.h"

#include "BlockVariableGenerator.h"
#include "DB_Data_Type.h"
#include "LinkedElementsMenu.h"
#include "ParameterEditors.h"

FB_Blinder_Rollo::FB_Blinder_Rollo(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Long, QStringLiteral("LZ"), tr("Langzeit"));
    addInput(In_Stop, QStringLiteral("ST"), tr("Stopp"));
    addInput(In_Height, QStringLiteral("HW"), tr("Höhe Wert"));
    addInput(In_Lock, QStringLiteral("SP"), tr("Sperre"));
    addOutput(Out_Up, QStringLiteral("AU"), tr("Auf"));
    addOutput(Out_Down, QStringLiteral("AB"), tr("Ab"));
    addOutput(Out_Height_Actual, QStringLiteral("RH"), tr("RM Höhe Istwert"));
    addParameter(Param_Run_Time, tr("Laufzeit Höhe"), QStringLiteral("120"));
    addParameter(Param_Short_Time, tr("Laufzeit Kurzzeit"), QStringLiteral("0.2"));
    addParameter(Param_Overrun, tr("Überfahren"), QStringLiteral("10"));
    updateBlockGeometry();
}

void FB_Blinder_Rollo::setupParameterEditors(FB_Studio_Properties* panel)
{
    ParameterEditors::spinBox(panel, Param_Run_Time, 1);
    // One decimal place is the least that can show the default of 0.2; with none it would be
    // rounded to 0.
    ParameterEditors::spinBox(panel, Param_Short_Time, 1);
    ParameterEditors::spinBox(panel, Param_Overrun, 0, QStringLiteral(" %"));
}

void FB_Blinder_Rollo::generateVariables()
{
    using G = BlockVariableGenerator;
    // The variable "Kurzzeit" drives In_Stop, the port labelled "Stopp". Entry 5 binds output 2,
    // so an entry's number must not be taken for a port id. In_Lock, Out_Up and Out_Down have no
    // entry.
    static const BlockVariableTable table{
        4004, "Beschattung", BlockVariableTable::Editors::None,
        {G::input(0, QT_TRANSLATE_NOOP("FB_Blinder_Rollo", "Langzeit"), DataType_Switch, In_Long),
         G::input(1, QT_TRANSLATE_NOOP("FB_Blinder_Rollo", "Kurzzeit"), DataType_Switch, In_Stop),
         G::input(2, QT_TRANSLATE_NOOP("FB_Blinder_Rollo", "Höhe Sollwert"), DataType_Percent, In_Height),
         G::output(5, QT_TRANSLATE_NOOP("FB_Blinder_Rollo", "RM Höhe Istwert"), DataType_Percent, Out_Height_Actual)}};
    G::generate(this, table);
}

bool FB_Blinder_Rollo::canGenerateVariables()
{
    return true;
}

void FB_Blinder_Rollo::mousePressEvent(QMouseEvent* event)
{
    FB_Base::mousePressEvent(event);
    LinkedElementsMenu::offerOnRightPress(this, event);
}
