#pragma once

// The editor of a colour parameter row: a frame holding one push button whose
// background shows the colour; a click asks the panel for a new colour.

#include "Widget_Dev_Properties_Widget.h"

#include <QFrame>

class QPushButton;

class Widget_Studio_Properties_Color : public QFrame
{
    Q_OBJECT
public:
    Widget_Studio_Properties_Color(QWidget* parent, Widget_Dev_Properties_Widget::ROW* row);

    Widget_Dev_Properties_Widget::ROW* row = nullptr; //!< the row it edits, owned by the panel
    QPushButton* button = nullptr;                    //!< shows the colour through its style sheet

signals:
    void clicked(Widget_Studio_Properties_Color* editor);

private slots:
    void onClicked();
};
