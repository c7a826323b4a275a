#include "SetupAnswerReader.h"

#include "WorkerThread.h"

#include <QThread>

#include <algorithm>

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
    if (m_thread || m_jobs.empty())
        return;
    Job* job = m_jobs.front().get();
    const unsigned long long serial = ++m_serial;
    m_thread = QThread::create([job, hold = g_readHold] {
        WorkerThread::yieldToWindow();
        if (hold)
            hold();
        job->read(job->copies);
        job->handOver.done();
    });
    // Delivered on the window's thread, in a turn of its event loop.
    connect(m_thread, &QThread::finished, this, [this, serial] { onFinished(serial); });
    m_thread->start();
}

void SetupAnswerReader::onFinished(unsigned long long serial)
{
    // A read finished by hand meanwhile has been swapped in already.
    if (serial != m_serial || !m_thread)
        return;
    finishFront();
    startNext();
}

void SetupAnswerReader::finishFront()
{
    Job& front = *m_jobs.front();
    if (m_thread)
        joinThread();
    else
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
    m_jobs.front()->handOver.take();
}

void SetupAnswerReader::finishAll()
{
    while (!m_jobs.empty())
        finishFront();
}
