/*
 * Builds the two-limit switch and paints the chosen mode as its title. The mode parameter is an
 * index into modeTexts, which serves both the combo box and title(), so the two show the same
 * wording.
 */
#include "FB_Compare_Limit_Up_Down.h"

#include "FB_Studio_Properties.h"

#include <QComboBox>

#include <iterator>

namespace {

// The switching modes, by the short names of the inputs; never translated.
const char* const modeTexts[] = {
    "IW<G1=E / IW>G2=A", "IW<G1=A / IW>G2=E", "IW>G1=E / IW<G2=A",
    "IW>G1=A / IW<G2=E", "IW>=G1 UND IW<=G2", "IW<G1 ODER IW>G2",
};

} // namespace

FB_Compare_Limit_Up_Down::FB_Compare_Limit_Up_Down(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Enable, QStringLiteral("FG"), tr("Freigabe"));
    addInput(In_Actual, QStringLiteral("IW"), tr("Istwert*"));
    addInput(In_Limit1, QStringLiteral("G1"), tr("Grenzwert 1*"));
    addInput(In_Limit2, QStringLiteral("G2"), tr("Grenzwert 2*"));
    addOutput(Out_Result, QStringLiteral("A1"), tr("Ausgang"));
    m_invertibleOutputs = 1 << Out_Result;
    addParameter(Param_Mode, tr("Typ"), QStringLiteral("0"));
    addParameter(Param_Enable, tr("Freigabe"), QStringLiteral("0"));
    updateBlockGeometry();
}

void FB_Compare_Limit_Up_Down::setupParameterEditors(FB_Studio_Properties* panel)
{
    QComboBox* mode = panel->addComboBoxEditor(Param_Mode);
    // Added in array order, so that the entry's position equals the index title() uses.
    for (const char* text : modeTexts)
        mode->addItem(QString::fromLatin1(text));
}

QString FB_Compare_Limit_Up_Down::title() const
{
    bool number = false;
    // Reading as unsigned makes "-1" fail like an empty text, so both show mode 0 and no negative
    // index can arise.
    const uint mode = paramText(Param_Mode).toUInt(&number);
    if (!number)
        return QString::fromLatin1(modeTexts[0]);
    if (mode < std::size(modeTexts))
        return QString::fromLatin1(modeTexts[mode]);
    // Reached by a number past the table, such as "6".
    return blockCaption(m_control.typeId);
}

void FB_Compare_Limit_Up_Down::paintEvent(QPaintEvent*)
{
    paintBlock(title());
}
