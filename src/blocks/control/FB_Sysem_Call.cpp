/*
 * Declares a block with a trigger input, an output for the number of instances, and two
 * parameters, the trigger kind and the command text, with their editors and help page.
 */
#include "FB_Sysem_Call.h"

#include "FB_Studio_Properties.h"
#include "ParameterEditors.h"

#include <QStringList>

FB_Sysem_Call::FB_Sysem_Call(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Trigger, QStringLiteral("TR"), tr("Trigger"));
    addOutput(Out_Instances, QStringLiteral("TC"), tr("Instanzen Anzahl"));
    // The 0 is the first entry of the combo box below, the rising edge.
    addParameter(Param_Trigger_Type, tr("Typ Trigger"), QStringLiteral("0"));
    // Empty until the user types a command; there is no default.
    addParameter(Param_Command, tr("Befehl"), QString());
    updateBlockGeometry();
}

void FB_Sysem_Call::setupParameterEditors(FB_Studio_Properties* panel)
{
    // The trigger kinds read the same in every language.
    ParameterEditors::comboBox(panel, Param_Trigger_Type,
                               {QStringLiteral("Steigende Flanke"), QStringLiteral("Fallende Flanke"),
                                QStringLiteral("Änderung")});
    panel->addLineEditEditor(Param_Command);
}

// Names a help page of its own for this block in place of the base class's answer.
QString FB_Sysem_Call::helpFile()
{
    return QStringLiteral("mod-befehl-ausfuehren.html");
}
