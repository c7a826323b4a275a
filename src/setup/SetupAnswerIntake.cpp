#include "SetupAnswerIntake.h"

#include "DB_Korra.h"
#include "DB_Project_File.h"
#include "DB_Setup_Modbus_MA.h"
#include "DB_Setup_Modbus_SL.h"
#include "EventLoopTurn.h"
#include "KorraReader.h"
#include "LargeText.h"
#include "LinkPayload.h"
#include "Main_Window_Base.h"
#include "ModbusMasterReader.h"
#include "ModbusSlaveReader.h"
#include "Network_Command.h"
#include "Network_Message.h"

#include <string>
#include <utility>

namespace {

// The slot of a command read here; -1 for any other.
int slotOf(int command)
{
    switch (command) {
    case Network_Command::Setup_Modbus_Master:
        return 0;
    case Network_Command::Setup_Modbus_Slave:
        return 1;
    case Network_Command::Setup_Korra:
        return 2;
    default:
        return -1;
    }
}

int commandOf(int slot)
{
    static const int commands[] = {Network_Command::Setup_Modbus_Master, Network_Command::Setup_Modbus_Slave,
                                   Network_Command::Setup_Korra};
    return commands[slot];
}

// The reader of each record read here, and where the project holds it.
template <class Record>
struct RecordKind;

template <>
struct RecordKind<DB_Setup_Modbus_MA> {
    using Reader = ModbusMasterReader;
    static DB_Setup_Modbus_MA& of(DB_Project_File& project) { return project.modbusMaster(); }
};

template <>
struct RecordKind<DB_Setup_Modbus_SL> {
    using Reader = ModbusSlaveReader;
    static DB_Setup_Modbus_SL& of(DB_Project_File& project) { return project.modbusSlave(); }
};

template <>
struct RecordKind<DB_Korra> {
    using Reader = KorraReader;
    static DB_Korra& of(DB_Project_File& project) { return project.korra(); }
};

} // namespace

// One answer being read: its project, and the record it is read into.
struct SetupAnswerIntake::Answer {
    Answer(DB_Project_File* project) : project(project), projectPath(project->filePath()) {}
    virtual ~Answer() = default;
    // Reads one slice; true once the record is read whole.
    virtual bool readSlice() = 0;
    // The read record replaces the project's.
    virtual void moveInto(DB_Project_File& project) = 0;

    // The project the answer came for, still open.
    bool projectStillOpen() const
    {
        const DB_Project_File* open = currentProject();
        return open == project && open->isOpen() && projectPath == open->filePath();
    }

    DB_Project_File* project; //!< the open project when the answer came
    std::string projectPath;  //!< its file then
};

template <class Record>
struct SetupAnswerIntake::RecordAnswer : Answer {
    RecordAnswer(DB_Project_File* project, std::string_view text)
        : Answer(project)
    {
        // The text once, into the record's own buffer; the members are read
        // from there a slice at a time.
        LargeText::assign(record.recordText(), text.data(), text.size());
        reader = std::make_unique<typename RecordKind<Record>::Reader>(record);
    }
    bool readSlice() override { return reader->read(EntriesPerSlice); }
    void moveInto(DB_Project_File& into) override { reader->moveInto(RecordKind<Record>::of(into)); }

    Record record;
    std::unique_ptr<typename RecordKind<Record>::Reader> reader;
};

SetupAnswerIntake::SetupAnswerIntake(QObject* parent, Reading reading, Taken taken)
    : QObject(parent)
    , m_reading(std::move(reading))
    , m_taken(std::move(taken))
{
}

SetupAnswerIntake::~SetupAnswerIntake() = default;

bool SetupAnswerIntake::readsCommand(int command)
{
    return slotOf(command) >= 0;
}

bool SetupAnswerIntake::isReading(int command) const
{
    const int slot = slotOf(command);
    return slot >= 0 && m_answers[slot] != nullptr;
}

void SetupAnswerIntake::take(const Network_Message& header, const unsigned char* payload)
{
    const int slot = slotOf(header.command);
    DB_Project_File* project = currentProject();
    if (slot < 0 || !project || linkPayloadSize(header, payload) <= 0)
        return;
    const std::string_view text = linkPayloadTextView(header, payload);
    // An earlier answer of this kind still being read is replaced.
    ++m_generations[slot];
    switch (slot) {
    case 0:
        m_answers[slot] = std::make_unique<RecordAnswer<DB_Setup_Modbus_MA>>(project, text);
        break;
    case 1:
        m_answers[slot] = std::make_unique<RecordAnswer<DB_Setup_Modbus_SL>>(project, text);
        break;
    default:
        m_answers[slot] = std::make_unique<RecordAnswer<DB_Korra>>(project, text);
        break;
    }
    m_reading(header.command);
    readSlice(slot, m_generations[slot]);
}

void SetupAnswerIntake::readSlice(int slot, unsigned generation)
{
    Answer* answer = m_answers[slot].get();
    if (!answer || generation != m_generations[slot])
        return;
    if (!answer->projectStillOpen()) {
        finish(slot, false);
        return;
    }
    if (answer->readSlice()) {
        finish(slot, true);
        return;
    }
    // The ticks and input due meanwhile run before the next slice.
    EventLoopTurn::next(this, [this, slot, generation] { readSlice(slot, generation); });
}

void SetupAnswerIntake::finish(int slot, bool taken)
{
    std::unique_ptr<Answer> answer = std::move(m_answers[slot]);
    ++m_generations[slot];
    if (taken) {
        answer->moveInto(*answer->project);
        if (Main_Window_Base* window = currentMainWindow())
            window->setModified(true);
    }
    m_taken(commandOf(slot), taken);
}
