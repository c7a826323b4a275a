#pragma once

// A menu entry that holds a labelled spin box (1 to 999), such as the number
// of rows the Modbus slave page's add menu creates.

#include <QWidgetAction>

class QSpinBox;

class SpinBoxAction : public QWidgetAction
{
public:
    explicit SpinBoxAction(const QString& label);

    QSpinBox* spinBox() const { return m_spinBox; }

private:
    QSpinBox* m_spinBox = nullptr; //!< owned by the action's widget
};
