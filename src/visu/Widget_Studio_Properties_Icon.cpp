/*
 * Puts two icon buttons side by side and relays each click as its own signal with the editor as
 * argument. It keeps no image state; what a click does is up to the receiver.
 */
#include "Widget_Studio_Properties_Icon.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>

Widget_Studio_Properties_Icon::Widget_Studio_Properties_Icon(QWidget* parent, Widget_Dev_Properties_Widget::ROW* row)
    : QFrame(parent)
    , row(row)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_add = new QPushButton(this);
    // The object names let a style sheet or findChild() tell the two otherwise equal buttons
    // apart.
    m_add->setObjectName(QStringLiteral("add"));
    m_add->setIcon(QIcon(QStringLiteral(":/icons/plus_white.png")));
    m_remove = new QPushButton(this);
    m_remove->setObjectName(QStringLiteral("remove"));
    m_remove->setIcon(QIcon(QStringLiteral(":/icons/minus_white.png")));
    layout->addWidget(m_add);
    layout->addWidget(m_remove);
    connect(m_add, &QPushButton::clicked, this, &Widget_Studio_Properties_Icon::onAddclicked);
    connect(m_remove, &QPushButton::clicked, this, &Widget_Studio_Properties_Icon::onRemoveClicked);
}

void Widget_Studio_Properties_Icon::onAddclicked()
{
    emit add_clicked(this);
}

void Widget_Studio_Properties_Icon::onRemoveClicked()
{
    emit del_clicked(this);
}
