#pragma once

// The editor of a bool parameter row: a check box that reports its clicks
// with itself, so one slot of the properties panel serves every such row.

#include "Widget_Dev_Properties_Widget.h"

#include <QCheckBox>

class Widget_Studio_Properties_Checkmark : public QCheckBox
{
    Q_OBJECT
public:
    Widget_Studio_Properties_Checkmark(const QString& text, QWidget* parent, Widget_Dev_Properties_Widget::ROW* row);

    Widget_Dev_Properties_Widget::ROW* row = nullptr; //!< the row it edits, owned by the panel

signals:
    void clicked(Widget_Studio_Properties_Checkmark* editor);

private slots:
    void onClicked();
};
