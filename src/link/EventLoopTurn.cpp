#include "EventLoopTurn.h"

#include <QTimer>

#include <utility>

void EventLoopTurn::next(QObject* context, std::function<void()> step)
{
    // A timer of the context's own: it dies with the context, and with it a
    // step that may no longer run.
    auto* timer = new QTimer(context);
    timer->setSingleShot(true);
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, step = std::move(step)] {
        timer->deleteLater();
        step();
    });
    timer->start();
}
