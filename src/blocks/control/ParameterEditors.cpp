/*
 * Asks the properties panel for the editor row of one parameter, applies the shared settings and
 * hands the editor back, so a caller can go on adjusting it.
 */
#include "ParameterEditors.h"

#include "FB_Studio_Properties.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QStringList>

namespace ParameterEditors {

QDoubleSpinBox* spinBox(FB_Studio_Properties* panel, int parameter, int decimals, const QString& suffix)
{
    QDoubleSpinBox* editor = panel->addSpinBoxEditor(parameter);
    editor->setDecimals(decimals);
    editor->setSuffix(suffix);
    return editor;
}

QDoubleSpinBox* spinBox(FB_Studio_Properties* panel, int parameter, int decimals, double minimum, double maximum,
                        const QString& suffix)
{
    QDoubleSpinBox* editor = spinBox(panel, parameter, decimals, suffix);
    // Qt rounds both limits to the decimals set just before: a minimum of 0.26 with one decimal
    // acts as 0.3. A maximum below the minimum is raised to it.
    editor->setRange(minimum, maximum);
    return editor;
}

QComboBox* comboBox(FB_Studio_Properties* panel, int parameter, const QStringList& entries)
{
    QComboBox* editor = panel->addComboBoxEditor(parameter);
    editor->addItems(entries);
    return editor;
}

QLineEdit* secretLineEdit(FB_Studio_Properties* panel, int parameter)
{
    QLineEdit* editor = panel->addLineEditEditor(parameter);
    editor->setEchoMode(QLineEdit::Password);
    return editor;
}

} // namespace ParameterEditors
