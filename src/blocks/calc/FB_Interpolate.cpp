/*
 * Builds the interpolation block, which has two fixed inputs followed by an X and a Y input for
 * each point. The constructor and parametersChanged both run applyPortRule, so the pairs follow
 * the point count.
 */
#include "FB_Interpolate.h"

#include "CountedPorts.h"
#include "FB_Studio_Properties.h"

#include <QDoubleSpinBox>

#include <algorithm>

FB_Interpolate::FB_Interpolate(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Enable, QStringLiteral("FG"), tr("Freigabe"));
    addInput(In_Actual, QStringLiteral("IW"), tr("Istwert*"));
    addOutput(Out_Setpoint, QStringLiteral("A1"), tr("Sollwert"));
    addOutput(Out_Stage, QStringLiteral("ST"), tr("Stufe"));
    addParameter(Param_Points, tr("Anzahl Eingänge"), QStringLiteral("1"));
    addParameter(Param_Limit, tr("Begrenzung"), QStringLiteral("0"));
    applyPortRule();
}

void FB_Interpolate::setupParameterEditors(FB_Studio_Properties* panel)
{
    QDoubleSpinBox* points = panel->addSpinBoxEditor(Param_Points);
    points->setDecimals(0);
    points->setRange(1, 128);
    panel->addCheckBoxEditor(Param_Limit);
}

void FB_Interpolate::parametersChanged()
{
    FB_Base::parametersChanged();
    applyPortRule();
}

void FB_Interpolate::applyPortRule()
{
    // No more points than the block base takes inputs.
    const int mostPoints = (static_cast<int>(MaxPortsPerSide) - In_First_Point) / 2;
    // The halving drops an odd port, so no X is left without its Y: room for 11 inputs would give
    // (11 - 2) / 2 = 4 points. This cap shortens only the ports; the stored count is not lowered
    // to it.
    const int points = std::min(CountedPorts::boundedCount(this, Param_Points, 1), mostPoints);
    // Three points keep inputs 0 to 7 and remove those from 8 on.
    removeInputsFrom(In_First_Point + 2 * points);
    for (int j = 1; j <= points; ++j) {
        // One digit in the short names: X1 to X9, X0, X1, ...; the labels count on.
        const unsigned x = static_cast<unsigned>(In_First_Point + 2 * (j - 1));
        // Point 2 takes inputs 4 and 5 as X2 and Y2; point 10 is named X0 and Y0 but labelled with
        // 10.
        addInput(x, QStringLiteral("X%1").arg(j % 10), tr("X-Achse %1").arg(j));
        addInput(x + 1, QStringLiteral("Y%1").arg(j % 10), tr("Y-Achse %1").arg(j));
    }
    updateBlockGeometry();
}
