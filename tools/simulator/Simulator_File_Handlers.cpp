// Files the studio reads from the controller (the project file, the
// persistent values) and the persistent values it stores there.

#include "Controller_Simulator.h"
#include "LinkFixedTexts.h"
#include "Network_Message.h"
#include "Network_Command.h"
#include "Simulator_Handler_Table.h"
#include "Simulator_Request.h"
#include "Simulator_Runtime.h"
#include "Simulator_Session.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

using Command = Network_Command;
using Stage = Simulator_Handler_Table::Stage;

// Size of the pieces a file request reports progress for.
constexpr int FileProgressStep = 64 * 1024;

// The name field that comes before the file's bytes.
QByteArray nameField(const std::string& name)
{
    // The field starts as 255 zero bytes and at most 254 are copied, so a terminating zero always
    // remains: a name of 300 characters is cut to 254.
    QByteArray bytes(Simulator_Request::NameFieldSize, '\0');
    std::memcpy(bytes.data(), name.data(), std::min<std::size_t>(name.size(), Simulator_Request::NameFieldSize - 1));
    return bytes;
}

// Answers with progress reports followed by one data frame, or with a single File_Unavailable.
// Every refusal happens before the first progress report, so a peer never sees progress for a file
// refused here.
void fileRequest(Simulator_Request& request)
{
    Simulator_Runtime& runtime = request.runtime;
    Simulator_Session& session = request.session;
    const std::string name = request.text();
    QByteArray content;
    if (request.simulator.config().fileUnavailable) {
        session.sendCommand(Command::File_Unavailable);
        return;
    }
    if (name == controllerProjectFileName()) {
        QFile file(runtime.projectPath());
        // Saving comes first so that the file read below holds the runtime's current project; if
        // saving fails, the file is not opened at all.
        if (!runtime.saveProject() || !file.open(QIODevice::ReadOnly)) {
            session.sendCommand(Command::File_Unavailable);
            return;
        }
        content = file.readAll();
    } else if (name == controllerPersistentValuesFileName() && !runtime.persistentValues.isEmpty()) {
        // Served from memory, not from the file. Empty values do not reach this branch and are
        // refused like an unknown name.
        content = runtime.persistentValues;
    } else {
        session.sendCommand(Command::File_Unavailable);
        return;
    }

    // A file the link cannot carry in one frame is refused as any file the
    // controller cannot send, rather than left unanswered.
    const qint64 padded = (qint64(Simulator_Request::NameFieldSize) + content.size() + 15) / 16 * 16;
    // The length is name field plus content, rounded up to a multiple of 16: 1 content byte gives
    // 256, 2 give 272. Both limits are tested because frameLimit is configurable and may be set
    // above what a message can hold. A length equal to the limit still passes.
    if (padded > request.simulator.config().frameLimit || padded > Network_Message::MaxPaddedLength) {
        request.simulator.reportNotice(QStringLiteral("Datei von %1 MiB passt in keine Nachricht (Grenze %2 MiB): "
                                                      "Absage gesendet")
                                           .arg(content.size() / (1024 * 1024))
                                           .arg(request.simulator.config().frameLimit / (1024 * 1024)));
        session.sendCommand(Command::File_Unavailable);
        return;
    }
    const int total = content.size();
    // Reports the running total after each step and ends with the full size: 150000 bytes give
    // 65536, 131072 and 150000. The exit test sits after the send, so an empty file still gets its
    // one report, 0;0.
    for (int done = std::min(FileProgressStep, total);; done = std::min(done + FileProgressStep, total)) {
        session.sendText(Command::File_Progress, std::to_string(done) + ";" + std::to_string(total));
        if (done >= total)
            break;
    }
    // Written as the peer reads it, not queued whole.
    session.sendPacedFrame(Command::File_Data, nameField(name), content);
}

// Accepts only the persistent values file with at least one byte behind the name field.
void storePersistentValues(Simulator_Request& request)
{
    Simulator_Runtime& runtime = request.runtime;
    Simulator_Session& session = request.session;
    if (request.bytesAfterNameField() == 0 || request.nameField() != controllerPersistentValuesFileName()) {
        session.sendCommand(Command::Persistent_Not_Stored);
        return;
    }
    // The size comes from the header's data length, so padding is not stored. The bytes are
    // copied, which lets them outlive the request.
    const QByteArray content(reinterpret_cast<const char*>(request.payload) + Simulator_Request::NameFieldSize,
                             request.bytesAfterNameField());
    QFile file(runtime.persistentValuesPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size()) {
        session.sendCommand(Command::Persistent_Not_Stored);
        return;
    }
    // Replaced only after the file took every byte, so a refused store leaves the values that
    // fileRequest() serves as they were.
    runtime.persistentValues = content;
    session.sendCommand(Command::Persistent_Stored);
}

} // namespace

Simulator_Handler_Table::Rows simulatorFileHandlers()
{
    return {
        {Command::File_Request, Stage::Logged_In, fileRequest},
        {Command::Persistent_Store, Stage::Logged_In, storePersistentValues},
    };
}
