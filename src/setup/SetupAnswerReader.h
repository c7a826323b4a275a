#pragma once

// Reads the controller's setup answers into the project's records. A large
// answer (the Modbus master's 255 devices of 512 registers are 47 MB) is
// read beside the window, on a thread of its own, into a record of its own,
// together with the copies the setup page keeps of it (its text and its
// fields); the window's thread then only swaps the record in and hands the
// copies over. A small answer is read at once, unless an earlier one for
// the same record is still being read: answers always reach a record in
// the order they came.
//
// Until an answer is swapped in, the record is what it was, as if the
// answer were still on its way. While the project file is written the
// reader is held (setHeld()): an answer read meanwhile waits and is swapped
// in after, into the project the window then shows. A close, "Speichern
// unter" or an open waits beside the window until every answer is read
// (readAllBeside()) and then swaps them in (finishAll()), so none is lost or
// lands in another project.
//
// One reader per studio window, the current one for as long as it lives;
// without one (a page on its own) the record takes an answer at once.

#include "DB_Data_Base.h"
#include "LargeText.h"
#include "StoredFields.h"
#include "ThreadHandOver.h"

#include <QObject>

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QThread;

class SetupAnswerReader : public QObject
{
    Q_OBJECT
public:
    // An answer of this size or more is read beside the window.
    static constexpr std::size_t BesideFrom = std::size_t(1) << 20;

    // What a setup page keeps of a record it loads as the controller sent
    // it, made beside the window: its text and a record of the same class
    // holding its stored fields (no text). A page takes them by swapping.
    struct Copies {
        std::string text;
        std::unique_ptr<DB_Data_Base> fields;
    };

    explicit SetupAnswerReader(QObject* parent = nullptr);
    ~SetupAnswerReader() override;
    SetupAnswerReader(const SetupAnswerReader&) = delete;
    SetupAnswerReader& operator=(const SetupAnswerReader&) = delete;

    // The reader of the window that made the last one still alive; null without.
    static SetupAnswerReader* current();

    // `record` takes `text`. True when it already has: a small answer with
    // nothing before it for the record, or one without `keeper` (after what
    // came before it). Otherwise it is read beside the window, `keeper`
    // holding the bytes of `text` until then, and recordRead() follows.
    template <class Record>
    bool read(Record& record, std::string_view text, std::shared_ptr<const void> keeper);

    // `kept` takes the fields of `fields` when it is a record of its class
    // (made as Copies::fields); false, and nothing taken, otherwise.
    template <class Record>
    static bool takeFields(Record& kept, DB_Data_Base& fields)
    {
        auto* read = dynamic_cast<Record*>(&fields);
        if (!read)
            return false;
        using std::swap;
        swap(kept, *read);
        return true;
    }

    // Runs on the reading thread right before each answer is read; empty:
    // nothing. Tests hold a read under way with it.
    using ReadHold = std::function<void()>;
    static void setReadHold(ReadHold hold);

    // An answer for `record` waits to be swapped in.
    bool reading(const DB_Data_Base& record) const;
    // Any answer waits to be swapped in.
    bool anyPending() const { return !m_jobs.empty(); }
    // Swaps in every answer still being read, in order, waiting for the one
    // under way on this thread (after readAllBeside(), nothing is left to wait for).
    void finishAll();
    // Reads every answer not read yet on a thread beside the window and
    // returns once all are read (BackgroundFileWork: the window's events
    // run meanwhile, keys typed are kept for after it); none is swapped in yet.
    void readAllBeside();
    // Held: an answer read from now on waits to be swapped in. Let go: what
    // was read meanwhile is swapped in, in order, in a turn of the event
    // loop after this call.
    void setHeld(bool held);

signals:
    // `record` holds an answer read beside the window; `copies` are for the
    // page that loads it, valid only during the call.
    void recordRead(DB_Data_Base* record, SetupAnswerReader::Copies* copies);

private:
    struct Job {
        DB_Data_Base* record = nullptr;
        std::function<void(Copies&)> read; //!< beside the window: the record of its own and the copies
        std::function<void()> swapIn;      //!< on the window's thread: into `record`
        Copies copies;
        ThreadHandOver handOver; //!< done once `read` has run beside the window
        bool isRead = false;     //!< `read` has run and what it made is taken
    };

    void enqueue(std::unique_ptr<Job> job);
    // Starts the thread for the first job not read yet.
    void startNext();
    void onFinished(unsigned long long serial);
    // Swaps the front job in: read beside the window, or here when no thread reads it.
    void finishFront();
    // Swaps in the read jobs at the front, unless held.
    void swapInRead();
    // Waits for the thread reading m_threadJob and takes what it read.
    void joinThread();

    std::deque<std::unique_ptr<Job>> m_jobs; //!< in the order the answers came, swapped in from the front
    QThread* m_thread = nullptr;             //!< reads m_threadJob, while it runs
    Job* m_threadJob = nullptr;              //!< the job m_thread reads
    unsigned long long m_serial = 0;         //!< counts started reads: a late finish of one finished by hand is ignored
    bool m_held = false;                     //!< read answers wait to be swapped in
    bool m_readingBeside = false;            //!< readAllBeside() runs: no thread of the reader's own starts
};

template <class Record>
bool SetupAnswerReader::read(Record& record, std::string_view text, std::shared_ptr<const void> keeper)
{
    // Bytes nobody keeps are read now, after what came before them.
    if (!keeper && reading(record))
        finishAll();
    if (!keeper || (text.size() < BesideFrom && !reading(record))) {
        record.setText(text);
        return true;
    }
    auto job = std::make_unique<Job>();
    job->record = &record;
    auto answer = std::make_shared<Record>();
    job->read = [answer, text, keeper](Copies& copies) {
        answer->setText(text);
        const std::string& read = answer->recordText();
        LargeText::assign(copies.text, read.data(), read.size());
        auto fields = std::make_unique<Record>();
        copyStoredFields(*fields, *answer);
        copies.fields = std::move(fields);
    };
    job->swapIn = [&record, answer] {
        using std::swap;
        swap(record, *answer);
    };
    enqueue(std::move(job));
    return false;
}
