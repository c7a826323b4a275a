/*
 * Describes the dew point block to the editor: two measured inputs, two outputs and a hysteresis;
 * no dew point is computed here.
 */
#include "FB_Dew_Point.h"

#include "ParameterEditors.h"

FB_Dew_Point::FB_Dew_Point(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    // Input and output share the short name "TP" by design.
    addInput(In_Temperature, QStringLiteral("TP"), tr("Temperatur"));
    addInput(In_Humidity, QStringLiteral("FP"), tr("Feuchte [%]"));
    addOutput(Out_Dew_Point, QStringLiteral("TP"), tr("Taupunkt [°]"));
    addOutput(Out_Reached, QStringLiteral("TE"), tr("Taupunkt erreicht"));
    addParameter(Param_Hysteresis, tr("Hysterese"), QStringLiteral("0.5"));
    updateBlockGeometry();
}

void FB_Dew_Point::setupParameterEditors(FB_Studio_Properties* panel)
{
    // Two decimals allow steps finer than the default 0.5, for example 0.25.
    ParameterEditors::spinBox(panel, Param_Hysteresis, 2);
}
