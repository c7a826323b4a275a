/*
 * Builds a block with one input and one output whose behaviour is chosen by a type parameter.
 */
#include "FB_Absolute_Value.h"

#include "FB_Studio_Properties.h"

#include <QComboBox>

FB_Absolute_Value::FB_Absolute_Value(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Value, QStringLiteral("E1"), tr("Eingang"));
    addOutput(Out_Result, QStringLiteral("A1"), tr("Ergebnis"));
    addParameter(Param_Type, tr("Typ"), QStringLiteral("0"));
    updateBlockGeometry();
}

void FB_Absolute_Value::setupParameterEditors(FB_Studio_Properties* panel)
{
    // The entries stand for the types 0 to 4 in this order, and the default "0" is the first;
    // moving one would change the meaning of stored projects.
    panel->addComboBoxEditor(Param_Type)->addItems({tr("Absolutwert"), tr("Konvertierung positiv"),
                                                    tr("Konvertierung negativ"), tr("Filter positiv"),
                                                    tr("Filter negativ")});
}
