/*
 * Sets up the scene block, whose number of outputs follows a parameter. The constructor and
 * parametersChanged both end in updatePorts, which reads the count, names that many outputs and
 * lays the block out again. The inputs are fixed, and only they appear in the table for generated
 * variables. Right presses lead to the menu of linked elements.
 */
#include "FB_Scene_Basic.h"

#include "BlockVariableGenerator.h"
#include "DB_Data_Type.h"
#include "FB_Studio_Properties.h"
#include "LinkedElementsMenu.h"
#include "ParameterEditors.h"
#include "SwitchedOutputs.h"

FB_Scene_Basic::FB_Scene_Basic(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Enable, QStringLiteral("FG"), tr("Freigabe"));
    addInput(In_Start, QStringLiteral("SA"), tr("Start"));
    addInput(In_Stop, QStringLiteral("SO"), tr("Stopp"));
    addInput(In_Store, QStringLiteral("SP"), tr("Speichern"));
    addParameter(Param_Count, tr("Anzahl Ausgänge"), QStringLiteral("1"));
    addParameter(Param_Trigger, tr("Trigger"), QStringLiteral("0"));
    addParameter(Param_Delay, tr("Verzögerung"), QStringLiteral("1"));
    // Must follow the parameters, because it reads the output count from Param_Count. With the
    // default of 1 a new scene has one output.
    updatePorts();
}

void FB_Scene_Basic::setupParameterEditors(FB_Studio_Properties* panel)
{
    // Allows 1 to 64. updatePorts bounds the count by the same MostOutputs, so the editor and the
    // block agree on the limit.
    ParameterEditors::spinBox(panel, Param_Count, 0, 1, MostOutputs);
    // The two literals join into one list, so the ";" that ends the first is needed to keep
    // "Flankenwechsel" and "Alle Telegramm" apart. The default 0 is the first entry, the rising
    // edge.
    panel->addComboBoxEditorFromList(Param_Trigger, QStringLiteral("Steigende Flanke;Fallende Flanke;Flankenwechsel;"
                                                                   "Alle Telegramm;Telegramm Wert 1;Telegramm Wert 0"));
    ParameterEditors::spinBox(panel, Param_Delay, 1, QStringLiteral(" s"));
}

void FB_Scene_Basic::parametersChanged()
{
    FB_Base::parametersChanged();
    updatePorts();
}

void FB_Scene_Basic::updatePorts()
{
    const int count = SwitchedOutputs::readCount(paramText(Param_Count), MostOutputs);
    const QString output = tr("Ausgang");
    // The function is given the output's number from 0 and returns its label: 8 gives "Ausgang 8",
    // 9 gives "Wert 9". It refers to the local text above, so it may only be used during this
    // call.
    SwitchedOutputs::nameOutputs(this, count, [&](int k) {
        return k < SwitchedOutputs::NamedOutputs ? output + QStringLiteral(" %1").arg(k)
                                                 : QStringLiteral("Wert %1").arg(k);
    });
    updateBlockGeometry();
}

void FB_Scene_Basic::generateVariables()
{
    using G = BlockVariableGenerator;
    // The enable input is listed without a port, the other three are tied to theirs. The outputs
    // are left out: their number varies from scene to scene, while this table is the same for all.
    static const BlockVariableTable table{
        4039, "Szene", BlockVariableTable::Editors::None,
        {G::unbound(0, QT_TRANSLATE_NOOP("FB_Scene_Basic", "Freigabe"), DataType_Switch),
         G::input(1, QT_TRANSLATE_NOOP("FB_Scene_Basic", "Start"), DataType_Switch, In_Start),
         G::input(2, QT_TRANSLATE_NOOP("FB_Scene_Basic", "Stopp"), DataType_Switch, In_Stop),
         G::input(3, QT_TRANSLATE_NOOP("FB_Scene_Basic", "Speichern"), DataType_Switch, In_Store)}};
    G::generate(this, table);
}

bool FB_Scene_Basic::canGenerateVariables()
{
    return true;
}

void FB_Scene_Basic::mousePressEvent(QMouseEvent* event)
{
    FB_Base::mousePressEvent(event);
    LinkedElementsMenu::offerOnRightPress(this, event);
}
