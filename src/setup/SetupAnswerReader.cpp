#include "SetupAnswerReader.h"

#include "BackgroundFileWork.h"
#include "EventLoopTurn.h"
#include "WorkerThread.h"

#include <QThread>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

SetupAnswerReader* g_current = nullptr;
SetupAnswerReader::ReadHold g_readHold;

} // namespace

SetupAnswerReader::SetupAnswerReader(QObject* parent)
    : QObject(parent)
{
    g_current = this;
}

SetupAnswerReader::~SetupAnswerReader()
{
    // The records may go with the window: what is still read is dropped.
    if (m_thread)
        joinThread();
    if (g_current == this)
        g_current = nullptr;
}

SetupAnswerReader* SetupAnswerReader::current()
{
    return g_current;
}

void SetupAnswerReader::setReadHold(ReadHold hold)
{
    g_readHold = std::move(hold);
}

bool SetupAnswerReader::reading(const DB_Data_Base& record) const
{
    return std::any_of(m_jobs.begin(), m_jobs.end(), [&record](const std::unique_ptr<Job>& job) {
        return job->record == &record;
    });
}

void SetupAnswerReader::enqueue(std::unique_ptr<Job> job)
{
    m_jobs.push_back(std::move(job));
    startNext();
}

void SetupAnswerReader::startNext()
{
    if (m_thread || m_readingBeside)
        return;
    const auto unread = std::find_if(m_jobs.begin(), m_jobs.end(), [](const std::unique_ptr<Job>& job) {
        return !job->isRead;
    });
    if (unread == m_jobs.end())
        return;
    Job* job = unread->get();
    const unsigned long long serial = ++m_serial;
    m_threadJob = job;
    m_thread = QThread::create([job, hold = g_readHold] {
        WorkerThread::yieldToWindow();
        if (hold)
            hold();
        job->read(job->copies);
        job->handOver.done();
    });
    // Delivered on the window's thread, in a turn of its event loop; the
    // swap-in then waits for a turn of its own, after the timers that came
    // due while the answer was read (the finish is a posted call, which can
    // run right after the step before it).
    connect(m_thread, &QThread::finished, this,
            [this, serial] { EventLoopTurn::next(this, [this, serial] { onFinished(serial); }); });
    m_thread->start();
}

void SetupAnswerReader::onFinished(unsigned long long serial)
{
    // A read finished by hand meanwhile has been taken already; while all
    // are read beside the window, that takes this one too.
    if (serial != m_serial || !m_thread || m_readingBeside)
        return;
    joinThread();
    swapInRead();
    startNext();
}

void SetupAnswerReader::swapInRead()
{
    while (!m_held && !m_jobs.empty() && m_jobs.front()->isRead)
        finishFront();
}

void SetupAnswerReader::setHeld(bool held)
{
    m_held = held;
    if (held)
        return;
    // Not inside the file action that let go: after it, in a turn of its own.
    QTimer::singleShot(0, this, [this] {
        swapInRead();
        startNext();
    });
}

void SetupAnswerReader::finishFront()
{
    Job& front = *m_jobs.front();
    if (m_thread && m_threadJob == &front)
        joinThread();
    else if (!front.isRead)
        front.read(front.copies);
    std::unique_ptr<Job> job = std::move(m_jobs.front());
    m_jobs.pop_front();
    job->swapIn();
    emit recordRead(job->record, &job->copies);
}

void SetupAnswerReader::joinThread()
{
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    m_threadJob->isRead = m_threadJob->handOver.take();
    m_threadJob = nullptr;
}

void SetupAnswerReader::readAllBeside()
{
    std::vector<Job*> unread;
    for (const std::unique_ptr<Job>& job : m_jobs) {
        if (!job->isRead && job.get() != m_threadJob)
            unread.push_back(job.get());
    }
    if (!m_thread && unread.empty())
        return;
    m_readingBeside = true;
    QThread* const running = m_thread;
    BackgroundFileWork::run([running, unread, hold = g_readHold] {
        // The one under way first: the answers are read in their order.
        if (running)
            running->wait();
        for (Job* job : unread) {
            if (hold)
                hold();
            job->read(job->copies);
            job->handOver.done();
        }
        return true;
    });
    m_readingBeside = false;
    if (m_thread)
        joinThread();
    for (Job* job : unread)
        job->isRead = job->handOver.take();
}

void SetupAnswerReader::finishAll()
{
    while (!m_jobs.empty())
        finishFront();
}
