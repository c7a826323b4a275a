/*
 * Sets up a block with separate set and reset inputs, a combined one and one invertible output,
 * plus parameters for which side has priority and whether the state is kept.
 */
#include "FB_SetReset.h"

#include "FB_Studio_Properties.h"

FB_SetReset::FB_SetReset(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Set, QStringLiteral("SE"), tr("Setzen"));
    addInput(In_Reset, QStringLiteral("RS"), tr("Rücksetzten"));
    addInput(In_Set_Reset, QStringLiteral("SR"), tr("Setzen/Rücksetzten"));
    addOutput(Out_State, QStringLiteral("A1"), tr("Ausgang"));
    addParameter(Param_Priority, tr("Typ"), QStringLiteral("0"));
    addParameter(Param_Keep_State, tr("Zustand speichern"), QStringLiteral("0"));
    m_invertibleOutputs = 1;
    // The ports never change after construction, so this one layout, made once all are added,
    // covers them.
    updateBlockGeometry();
}

void FB_SetReset::setupParameterEditors(FB_Studio_Properties* panel)
{
    // Translated as one text, so a translation keeps the entries in their order.
    panel->addComboBoxEditorFromList(Param_Priority,
                                     tr("Letzte Änderung hat Vorrang;Setzen hat Vorrang;Rücksetzen hat Vorrang"));
    panel->addCheckBoxEditor(Param_Keep_State);
}
