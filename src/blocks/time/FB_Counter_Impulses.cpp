/*
 * Declares the pulse counter's trigger and reset inputs, its count output and the parameter that
 * chooses what counts as a pulse.
 */
#include "FB_Counter_Impulses.h"

#include "FB_Studio_Properties.h"

#include <QComboBox>
#include <QStringList>

FB_Counter_Impulses::FB_Counter_Impulses(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Trigger, tr("TR"), tr("Trigger"));
    addInput(In_Reset, tr("RS"), tr("Zurücksetzen"));
    addOutput(Out_Count, tr("ZS"), tr("Zählerstand"));
    addParameter(Param_Trigger, tr("Trigger"), QStringLiteral("0"));
    updateBlockGeometry();
}

void FB_Counter_Impulses::setupParameterEditors(FB_Studio_Properties* panel)
{
    // The default is the number text "0", not one of these translated captions, so reordering them
    // may change what stored projects mean.
    panel->addComboBoxEditor(Param_Trigger)
        ->addItems({tr("Steigende Flanke"), tr("Fallende Flanke"), tr("Änderung"), tr("Telegramm")});
}
