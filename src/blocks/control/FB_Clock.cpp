/*
 * Describes the time switch, whose number of outputs follows a parameter. The constructor and
 * parametersChanged both go through updatePorts, so new and edited blocks get their outputs in the
 * same way.
 */
#include "FB_Clock.h"

#include "BlockVariableGenerator.h"
#include "DB_Data_Type.h"
#include "FB_Studio_Properties.h"
#include "LinkedElementsMenu.h"
#include "ParameterEditors.h"
#include "SwitchedOutputs.h"

FB_Clock::FB_Clock(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Enable, QStringLiteral("FG"), tr("Freigabe"));
    addParameter(Param_Count, tr("Anzahl Ausgänge"), QStringLiteral("1"));
    addParameter(Param_Set_At_Start, tr("Ausgänge bei Start setzen"), QStringLiteral("1"));
    addParameter(Param_Pulse_Time, tr("Pulszeit (0=aus)"), QStringLiteral("0"));
    // Must come after the parameters are added, since it reads Param_Count; it also lays the block
    // out.
    updatePorts();
}

void FB_Clock::setupParameterEditors(FB_Studio_Properties* panel)
{
    ParameterEditors::spinBox(panel, Param_Count, 0, 1, MostOutputsInEditor);
    panel->addCheckBoxEditor(Param_Set_At_Start);
    ParameterEditors::spinBox(panel, Param_Pulse_Time, 0, 0, 65535);
}

void FB_Clock::parametersChanged()
{
    // The base handles the change first; updatePorts then reads the count back through paramText.
    FB_Base::parametersChanged();
    updatePorts();
}

void FB_Clock::updatePorts()
{
    // The limit passed is 255, not the editor's 128, because a stored block may have more outputs
    // than the editor offers.
    const int count = SwitchedOutputs::readCount(paramText(Param_Count), MostOutputs);
    const QString label = tr("Wert %1");
    SwitchedOutputs::nameOutputs(this, count, [&](int k) { return label.arg(k); });
    updateBlockGeometry();
}

void FB_Clock::generateVariables()
{
    using G = BlockVariableGenerator;
    static const BlockVariableTable table{
        4038, "Schaltuhr", BlockVariableTable::Editors::None,
        {G::input(0, QT_TRANSLATE_NOOP("FB_Clock", "Freigabe"), DataType_Switch, In_Enable)}};
    G::generate(this, table);
}

bool FB_Clock::canGenerateVariables()
{
    return true;
}

void FB_Clock::mousePressEvent(QMouseEvent* event)
{
    FB_Base::mousePressEvent(event);
    LinkedElementsMenu::offerOnRightPress(this, event);
}
