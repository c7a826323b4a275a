/*
 * Sets up the mail block: a trigger input, followed by as many value inputs as a parameter asks
 * for. valueInputCount turns the typed text into a usable number and may write it back to the
 * parameter; updatePorts makes the inputs match it. When parameters change, the count is bounded
 * first, then the base class runs, then the ports are rebuilt.
 */
#include "FB_Sendmail.h"

#include "CountedPorts.h"
#include "FB_Studio_Properties.h"
#include "ParameterEditors.h"

#include <QStringList>

#include <algorithm>
#include <climits>

FB_Sendmail::FB_Sendmail(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Trigger, QStringLiteral("TR"), tr("Trigger"));
    addOutput(Out_Count, QStringLiteral("AN"), tr("Anzahl"));
    addOutput(Out_Error, QStringLiteral("ER"), tr("Fehler"));
    addOutput(Out_Filter_Time, QStringLiteral("FZ"), tr("Filterzeit"));
    addParameter(Param_Trigger, tr("Trigger"), QStringLiteral("0"));
    addParameter(Param_Filter_Time, tr("Filterzeit"), QStringLiteral("500"));
    addParameter(Param_Recipient, tr("Empfänger"), QString());
    addParameter(Param_Subject, tr("Betreff"), QStringLiteral("Alarm"));
    addParameter(Param_Text, tr("Text"), QStringLiteral("Meldungstext"));
    addParameter(Param_Attachment, tr("Anhang"), QString());
    // Empty by default, which counts as 0, so a new block shows only its trigger.
    addParameter(Param_Value_Count, tr("Anzahl Eingänge"), QString());
    updatePorts();
}

void FB_Sendmail::setupParameterEditors(FB_Studio_Properties* panel)
{
    // The trigger kinds read the same in every language.
    ParameterEditors::comboBox(panel, Param_Trigger,
                               {QStringLiteral("Steigende Flanke"), QStringLiteral("Fallende Flanke"),
                                QStringLiteral("Bei Änderung"), QStringLiteral("Telegramm")});
    ParameterEditors::spinBox(panel, Param_Filter_Time, 0, QStringLiteral(" s"));
    for (int parameter : {Param_Recipient, Param_Subject, Param_Text, Param_Attachment})
        panel->addLineEditEditor(parameter);
    ParameterEditors::spinBox(panel, Param_Value_Count, 0);
}

void FB_Sendmail::parametersChanged()
{
    // Called for its side effect, so the result is dropped: a typed 200 is already stored as 128
    // when the base class handles the change. After the base call it would come too late.
    valueInputCount();
    FB_Base::parametersChanged();
    updatePorts();
}

// INT_MIN as the lower bound keeps boundedCount from raising a low number, and std::max then makes
// negatives count as none. A typed -3 stays -3 in the parameter but gives 0 inputs.
int FB_Sendmail::valueInputCount()
{
    // Only the upper limit is stored back; a text without a count stays as typed.
    return std::max(CountedPorts::boundedCount(this, Param_Value_Count, INT_MIN, MostValueInputs), 0);
}

void FB_Sendmail::updatePorts()
{
    const int count = valueInputCount();
    // Index 0 is the trigger, so the value inputs are 1 to count and the first surplus one is
    // count + 1. For a count of 2, inputs from 3 on go and W1 and W2 are set; for 0, all from 1 on
    // go and the trigger remains.
    removeInputsFrom(count + 1);
    for (int k = 1; k <= count; ++k)
        addInput(static_cast<unsigned>(k), QStringLiteral("W%1").arg(k), QStringLiteral("Wert Email %1").arg(k));
    updateBlockGeometry();
}
