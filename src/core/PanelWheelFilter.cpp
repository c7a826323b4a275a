#include "PanelWheelFilter.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPointer>
#include <QWheelEvent>

namespace {

const char* const PanelProperty = "studioWheelScrollsPanel";

} // namespace

PanelWheelFilter::PanelWheelFilter(QObject* parent)
    : QObject(parent)
{
}

void PanelWheelFilter::watch(QAbstractScrollArea* panel)
{
    if (!panel || !qApp)
        return;
    static QPointer<PanelWheelFilter> filter;
    if (!filter) {
        filter = new PanelWheelFilter(qApp);
        qApp->installEventFilter(filter);
    }
    panel->setProperty(PanelProperty, true);
}

QWidget* PanelWheelFilter::editorOf(QWidget* widget)
{
    // A spin box's or an editable combo box's line edit sits right inside it.
    for (int depth = 0; widget && depth < 2; ++depth, widget = widget->parentWidget()) {
        if (qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractSpinBox*>(widget))
            return widget;
    }
    return nullptr;
}

QAbstractScrollArea* PanelWheelFilter::panelOf(QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (widget->property(PanelProperty).toBool())
            return qobject_cast<QAbstractScrollArea*>(widget);
        if (widget->isWindow())
            return nullptr;
    }
    return nullptr;
}

QAbstractScrollArea* PanelWheelFilter::scrolledBy(QWidget* editor, QAbstractScrollArea* panel)
{
    // A table or list inside the panel (the rows of a setup page) scrolls
    // before the panel around it does.
    for (QWidget* widget = editor->parentWidget(); widget && widget != panel; widget = widget->parentWidget()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
            return area;
    }
    return panel;
}

bool PanelWheelFilter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Wheel && type != QEvent::Show && type != QEvent::Polish)
        return false;
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    QWidget* editor = editorOf(widget);
    if (!editor || (editor != widget && type != QEvent::Wheel))
        return false;
    QAbstractScrollArea* panel = panelOf(editor);
    if (!panel)
        return false;

    if (type != QEvent::Wheel) {
        // Qt gives a box with wheel focus the focus before the box sees the
        // turn; without it the box stays unfocused and the turn comes here.
        if ((editor->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
            editor->setFocusPolicy(Qt::StrongFocus);
        return false;
    }
    if (editor->hasFocus())
        return false;
    QCoreApplication::sendEvent(scrolledBy(editor, panel)->viewport(), event);
    return true;
}
