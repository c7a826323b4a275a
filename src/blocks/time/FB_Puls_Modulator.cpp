/*
 * Declares the pulse-width modulator's ports and three parameters, and edits period and width
 * limits with the same number of decimals.
 */
#include "FB_Puls_Modulator.h"

#include "TimerPorts.h"

namespace {
// Periods and widths take thousandths.
constexpr int Decimals = 3;
} // namespace

FB_Puls_Modulator::FB_Puls_Modulator(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Enable, QStringLiteral("FG"), tr("Freigabe"));
    addInput(In_Width, QStringLiteral("PW"), tr("Pulsweite [%]"));
    addOutput(Out_Pulse, QStringLiteral("PI"), tr("PWM Impuls"));
    addOutput(Out_Pulse_Time, QStringLiteral("PZ"), tr("Impulszeit"));
    // With this period of 60 s, a width of 25 % means a pulse of 15 s. The default limits 0 and
    // 100 leave any percentage from 0 to 100 as it is.
    addParameter(Param_Period, tr("PWM Pulszeit"), QStringLiteral("60"));
    addParameter(Param_Width_Minimum, tr("Pulsweite Minimum [%]"), QStringLiteral("0"));
    addParameter(Param_Width_Maximum, tr("Pulsweite Maximum [%]"), QStringLiteral("100"));
    updateBlockGeometry();
}

void FB_Puls_Modulator::setupParameterEditors(FB_Studio_Properties* panel)
{
    // Three decimals allow a period such as 0.125 s.
    TimerPorts::addSecondsEditor(panel, Param_Period, Decimals);
    TimerPorts::addNumberEditor(panel, Param_Width_Minimum, Decimals);
    TimerPorts::addNumberEditor(panel, Param_Width_Maximum, Decimals);
}
