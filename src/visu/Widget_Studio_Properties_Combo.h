#pragma once

// The editor of a choice or number format parameter row: a combo box that
// reports index and text changes with itself. Not editable and without items
// unless its user changes that.

#include "Widget_Dev_Properties_Widget.h"

#include <QComboBox>

class Widget_Studio_Properties_Combo : public QComboBox
{
    Q_OBJECT
public:
    Widget_Studio_Properties_Combo(QWidget* parent, Widget_Dev_Properties_Widget::ROW* row);

    Widget_Dev_Properties_Widget::ROW* row = nullptr; //!< the row it edits, owned by the panel

signals:
    void currentIndexChanged(Widget_Studio_Properties_Combo* editor);
    void editTextChanged(Widget_Studio_Properties_Combo* editor);

private slots:
    void onCurrentIndexChanged(int index);
    void onEditTextChanged(const QString& text);
};
