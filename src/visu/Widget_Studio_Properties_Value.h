#pragma once

// The editor of a number parameter row: a spin box that reports every value
// change with itself. The panel sets its range and decimals; the widget class
// may narrow them.

#include "Widget_Dev_Properties_Widget.h"

#include <QDoubleSpinBox>

class Widget_Studio_Properties_Value : public QDoubleSpinBox
{
    Q_OBJECT
public:
    Widget_Studio_Properties_Value(QWidget* parent, Widget_Dev_Properties_Widget::ROW* row);

    Widget_Dev_Properties_Widget::ROW* row = nullptr; //!< the row it edits, owned by the panel

signals:
    void valueChanged(Widget_Studio_Properties_Value* editor);

private slots:
    void onValueChanged(double value);
};
