/*
 * Builds a widget with a label and a spin box side by side and hands it to the action, which then
 * owns both through the widget.
 */
#include "SpinBoxAction.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QWidget>

SpinBoxAction::SpinBoxAction(const QString& label)
    : QWidgetAction(nullptr)
{
    auto* widget = new QWidget;
    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(18, 3, 0, 0);
    layout->addWidget(new QLabel(label, widget));
    m_spinBox = new QSpinBox(widget);
    m_spinBox->setRange(1, 999);
    m_spinBox->setValue(1);
    layout->addWidget(m_spinBox);
    setDefaultWidget(widget);
}
