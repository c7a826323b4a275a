#pragma once

// The editor of a text parameter row: a line edit that reports text changes
// with itself. A widget class may give it a validator or a password echo; a
// PIN row (PinParamRow.h) holds four digits or nothing.

#include "Widget_Dev_Properties_Widget.h"

#include <QLineEdit>

class Widget_Studio_Properties_Text : public QLineEdit
{
    Q_OBJECT
public:
    Widget_Studio_Properties_Text(QWidget* parent, Widget_Dev_Properties_Widget::ROW* row);

    Widget_Dev_Properties_Widget::ROW* row = nullptr; //!< the row it edits, owned by the panel
    bool pin = false;                                 //!< a PIN row: stores four digits or nothing

signals:
    void textChanged(Widget_Studio_Properties_Text* editor);

private slots:
    void onTextChanged(const QString& text);
};
