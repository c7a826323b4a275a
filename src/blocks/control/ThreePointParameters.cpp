/*
 * Gives a block the three parameters and the panel their three rows, both through the same enum,
 * so each row edits the parameter declared under its index.
 */
#include "ThreePointParameters.h"

#include "FB_Base.h"
#include "ParameterEditors.h"

#include <QString>

namespace ThreePointParameters {

void declare(FB_Base* block, const QString& period, const QString& watchMinimum, const QString& watchMaximum)
{
    // The indices start at 0, so further parameters of a calling block need 3 or higher.
    block->addParameter(Param_Period, period, QStringLiteral("0"));
    block->addParameter(Param_Watch_Minimum, watchMinimum, QStringLiteral("0"));
    block->addParameter(Param_Watch_Maximum, watchMaximum, QStringLiteral("0"));
}

void addEditors(FB_Studio_Properties* panel)
{
    ParameterEditors::spinBox(panel, Param_Period, 0, QStringLiteral(" s"));
    ParameterEditors::spinBox(panel, Param_Watch_Minimum, 1);
    ParameterEditors::spinBox(panel, Param_Watch_Maximum, 1);
}

} // namespace ThreePointParameters
