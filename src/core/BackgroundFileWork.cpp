#include "BackgroundFileWork.h"

#include "Dialog_Seam.h"
#include "ThreadHandOver.h"
#include "WorkerThread.h"

#include <QEventLoop>
#include <QObject>
#include <QThread>

#include <memory>

bool BackgroundFileWork::run(const std::function<bool()>& work)
{
    bool result = false;
    ThreadHandOver handOver;
    std::unique_ptr<QThread> thread(QThread::create([&result, &work, &handOver] {
        WorkerThread::yieldToWindow();
        result = work();
        handOver.done();
    }));
    // A box asked for and a key typed meanwhile wait for the file action to end.
    const Dialog_Seam::FileWait boxesWait;
    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    thread->start();
    if (!thread->isFinished())
        loop.exec();
    thread->wait();
    handOver.take();
    return result;
}
