/*
 * Declares the ports and the unit parameter of timer blocks and builds the matching editors in the
 * properties panel. A unit is kept as the text of an index into its list, which ties
 * declareUnit(), addUnitEditor() and selectEntry() together. No state is held here.
 */
#include "TimerPorts.h"

#include "FB_Base.h"
#include "FB_Studio_Properties.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QString>
#include <QStringList>

namespace TimerPorts {

void declareTimer(FB_Base* block, const QString& trigger, const QString& time, const QString& output,
                  const QString& remaining)
{
    // Inputs and outputs are numbered separately, both from 0: In_Trigger and Out_Output share the
    // number 0.
    block->addInput(In_Trigger, QStringLiteral("TR"), trigger);
    block->addInput(In_Time, QStringLiteral("ZT"), time);
    block->addOutput(Out_Output, QStringLiteral("A1"), output);
    block->addOutput(Out_Remaining, QStringLiteral("RZ"), remaining);
}

void declareUnit(FB_Base* block, int parameter, const QString& label)
{
    // The default is an index as text: "1" is the second entry, seconds, after "0.1 Sekunden" at
    // 0.
    block->addParameter(static_cast<unsigned>(parameter), label, QStringLiteral("1"));
}

QComboBox* addUnitEditor(FB_Studio_Properties* panel, int parameter, const QStringList& entries)
{
    QComboBox* unit = panel->addComboBoxEditor(parameter);
    unit->addItems(entries);
    return unit;
}

QDoubleSpinBox* addSecondsEditor(FB_Studio_Properties* panel, int parameter, int decimals)
{
    QDoubleSpinBox* seconds = addNumberEditor(panel, parameter, decimals);
    seconds->setSuffix(QStringLiteral(" s"));
    return seconds;
}

QDoubleSpinBox* addNumberEditor(FB_Studio_Properties* panel, int parameter, int decimals)
{
    QDoubleSpinBox* number = panel->addSpinBoxEditor(parameter);
    number->setDecimals(decimals);
    return number;
}

void selectEntry(QComboBox* combo, const QString& text)
{
    // " 2 " selects entry 2; "-1", "abc" and, with four entries, "4" fall back to 0.
    bool ok = false;
    const uint index = text.trimmed().toUInt(&ok);
    combo->setCurrentIndex(ok && index < static_cast<uint>(combo->count()) ? static_cast<int>(index) : 0);
}

} // namespace TimerPorts
