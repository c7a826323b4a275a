#pragma once

// Takes the controller's large setup answers into the open project in
// slices: the Modbus master (170), the Modbus slave (172) and the module
// system (350). An answer of the largest size (255 devices of 512 registers,
// 47 MB) read at once would hold the window for most of a second; here its
// text is read a slice at a time, from the event loop, into a record of its
// own, which replaces the project's record only once it is read whole. The
// result is the record setText() gives.
//
// A new answer of a kind replaces one of the same kind still being read (the
// controller's latest answer wins, as it would had the earlier one been read
// at once); answers of other kinds go on beside it. An answer whose project
// was closed meanwhile is dropped. Small answers are read whole at once.
//
// Who shows a record hears of it through `reading` (an answer of that
// command is on its way: the record is about to be replaced) and `taken`
// (the answer is in the project; false: it was dropped).

#include <QObject>

#include <functional>
#include <memory>

class Network_Message;

class SetupAnswerIntake : public QObject
{
public:
    using Reading = std::function<void(int command)>;
    using Taken = std::function<void(int command, bool taken)>;

    // Entries (registers, modules) read in one slice.
    static constexpr int EntriesPerSlice = 4000;

    SetupAnswerIntake(QObject* parent, Reading reading, Taken taken);
    ~SetupAnswerIntake() override;

    // Whether the intake reads answers with this command.
    static bool readsCommand(int command);
    // Starts reading the message's answer (nothing without a payload, an
    // open project or for another command).
    void take(const Network_Message& header, const unsigned char* payload);
    // An answer with this command is being read.
    bool isReading(int command) const;

private:
    struct Answer;
    template <class Record>
    struct RecordAnswer;

    // One slice of the answer in `slot`; the next from the event loop.
    void readSlice(int slot, unsigned generation);
    void finish(int slot, bool taken);

    Reading m_reading;
    Taken m_taken;
    static constexpr int Slots = 3;
    std::unique_ptr<Answer> m_answers[Slots]; //!< by the slot of the command; null when none is read
    unsigned m_generations[Slots] = {};       //!< counts the answers per slot: a slice of an older one does nothing
};
