#include "PanelWheelFilter.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPointer>
#include <QWheelEvent>

PanelWheelFilter::PanelWheelFilter(QObject* parent)
    : QObject(parent)
{
}

void PanelWheelFilter::install()
{
    if (!qApp)
        return;
    static QPointer<PanelWheelFilter> filter;
    if (!filter) {
        filter = new PanelWheelFilter(qApp);
        qApp->installEventFilter(filter);
    }
}

QWidget* PanelWheelFilter::editorOf(QWidget* widget)
{
    // A spin box's or an editable combo box's line edit sits right inside it.
    for (int depth = 0; widget && depth < 2; ++depth, widget = widget->parentWidget()) {
        if (qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractSpinBox*>(widget))
            return widget;
        if (widget->isWindow())
            return nullptr;
    }
    return nullptr;
}

void PanelWheelFilter::passOn(QWidget* editor, const QWheelEvent& turn)
{
    QPointF position = turn.position();
    for (QWidget* inner = editor; !inner->isWindow() && !inner->testAttribute(Qt::WA_NoMousePropagation);) {
        position += inner->pos();
        QWidget* outer = inner->parentWidget();
        if (!outer)
            return;
        QWheelEvent handed(position, turn.globalPosition(), turn.pixelDelta(), turn.angleDelta(), turn.buttons(),
                           turn.modifiers(), turn.phase(), turn.inverted(), turn.source());
        handed.setTimestamp(turn.timestamp());
        handed.ignore();
        if (QCoreApplication::sendEvent(outer, &handed) && handed.isAccepted())
            return;
        inner = outer;
    }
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

    if (type != QEvent::Wheel) {
        // Qt gives a box with wheel focus the focus before the box sees the
        // turn; without it the box stays unfocused and the turn comes here.
        if ((editor->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
            editor->setFocusPolicy(Qt::StrongFocus);
        return false;
    }
    if (editor->hasFocus())
        return false;
    auto* turn = static_cast<QWheelEvent*>(event);
    // The line edit of a box is at the box's own place.
    QWheelEvent atEditor(widget == editor ? turn->position() : widget->mapTo(editor, turn->position().toPoint()),
                         turn->globalPosition(), turn->pixelDelta(), turn->angleDelta(), turn->buttons(),
                         turn->modifiers(), turn->phase(), turn->inverted(), turn->source());
    atEditor.setTimestamp(turn->timestamp());
    passOn(editor, atEditor);
    // Taken here, so Qt hands it on no further than passOn did.
    turn->accept();
    return true;
}
