/*
 * Fills a frame with one push button and relays its click with the editor itself, whose row tells
 * the receiver which parameter is meant.
 */
#include "Widget_Studio_Properties_Color.h"

#include <QHBoxLayout>
#include <QPushButton>

Widget_Studio_Properties_Color::Widget_Studio_Properties_Color(QWidget* parent, Widget_Dev_Properties_Widget::ROW* row)
    : QFrame(parent)
    , row(row)
{
    auto* layout = new QHBoxLayout(this);
    // Without margins the button fills the whole frame.
    layout->setContentsMargins(0, 0, 0, 0);
    button = new QPushButton(this);
    button->setAutoFillBackground(true);
    layout->addWidget(button);
    connect(button, &QPushButton::clicked, this, &Widget_Studio_Properties_Color::onClicked);
}

void Widget_Studio_Properties_Color::onClicked()
{
    emit clicked(this);
}
