/*
 * Relays the check box's click as a signal that carries the editor, so the receiver finds the
 * parameter through its row.
 */
#include "Widget_Studio_Properties_Checkmark.h"

Widget_Studio_Properties_Checkmark::Widget_Studio_Properties_Checkmark(const QString& text, QWidget* parent,
                                                                       Widget_Dev_Properties_Widget::ROW* row)
    : QCheckBox(text, parent)
    , row(row)
{
    connect(this, &QCheckBox::clicked, this, &Widget_Studio_Properties_Checkmark::onClicked);
}

void Widget_Studio_Properties_Checkmark::onClicked()
{
    emit clicked(this);
}
