#pragma once

// The editor rows the control, function and network blocks ask the block
// properties panel for, with the settings most of them share.

#include <QString>

class FB_Studio_Properties;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QStringList;

namespace ParameterEditors {

// A spin box with that many decimals and suffix; the panel's range stays.
QDoubleSpinBox* spinBox(FB_Studio_Properties* panel, int parameter, int decimals, const QString& suffix = QString());
// The same within minimum and maximum.
QDoubleSpinBox* spinBox(FB_Studio_Properties* panel, int parameter, int decimals, double minimum, double maximum,
                        const QString& suffix = QString());
// A combo box with the entries in order, plain items without icon or data.
QComboBox* comboBox(FB_Studio_Properties* panel, int parameter, const QStringList& entries);
// A line edit that shows what is typed as dots: the text is a password or
// key, which bystanders and screenshots must not show. Stored as typed.
QLineEdit* secretLineEdit(FB_Studio_Properties* panel, int parameter);

} // namespace ParameterEditors
