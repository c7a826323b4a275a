/*
 * Builds the average block, whose inputs are renewed from the count parameter at construction and
 * after each parameter change.
 */
#include "FB_Average.h"

#include "CountedPorts.h"
#include "FB_Studio_Properties.h"

#include <QDoubleSpinBox>

FB_Average::FB_Average(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addOutput(Out_Result, QStringLiteral("A1"), tr("Ergebnis"));
    addParameter(Param_Count, tr("Anzahl Eingänge"), QStringLiteral("2"));
    applyPortRule();
}

void FB_Average::setupParameterEditors(FB_Studio_Properties* panel)
{
    panel->addSpinBoxEditor(Param_Count)->setDecimals(0);
}

void FB_Average::parametersChanged()
{
    FB_Base::parametersChanged();
    applyPortRule();
}

void FB_Average::applyPortRule()
{
    // A count outside 2 to 128 is also corrected in the parameter text: "200" becomes "128", and
    // the inputs follow that number.
    const int count = CountedPorts::boundedCount(this, Param_Count, CountedPorts::FewestInputs,
                                                 CountedPorts::MostAverageInputs);
    CountedPorts::numberInputs(this, count, tr("Eingang %1"), CountedPorts::NamedInputs);
    updateBlockGeometry();
}
