#include "BackgroundFileWork.h"

#include "WorkerThread.h"

#include <QEventLoop>
#include <QObject>
#include <QThread>

#include <memory>

bool BackgroundFileWork::run(const std::function<bool()>& work)
{
    bool result = false;
    std::unique_ptr<QThread> thread(QThread::create([&result, &work] {
        WorkerThread::yieldToWindow();
        result = work();
    }));
    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    thread->start();
    if (!thread->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    thread->wait();
    return result;
}
