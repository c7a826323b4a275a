#include "Simulator_Runtime.h"

#include "Controller_Simulator.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Network_Telegram.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Control_Information.h"
#include "DB_Data_Type.h"
#include "LinkCrypto.h"
#include "LinkFixedTexts.h"
#include "LinkPayload.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "PasswordDigest.h"
#include "Simulator_Session.h"
#include "Simulator_Transfer.h"
#include "StringUtils.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using Command = Network_Command;

constexpr int NameFieldSize = 255;
// Origin of the telegrams the controller itself produces.
constexpr int ControllerOrigin = 0;
// Size of the pieces a file request reports progress for.
constexpr int FileProgressStep = 64 * 1024;

// A name field of 255 bytes (the name and its zero byte) followed by data.
QByteArray nameAndFile(const std::string& name, const QByteArray& data)
{
    QByteArray bytes(NameFieldSize, '\0');
    std::memcpy(bytes.data(), name.data(), std::min<std::size_t>(name.size(), NameFieldSize - 1));
    bytes.append(data);
    return bytes;
}

// The name of a name field: its bytes up to the first zero, at most 255.
std::string fieldName(const Network_Message& header, const unsigned char* payload)
{
    const int length = std::min(header.dataLength(), NameFieldSize);
    std::string name(reinterpret_cast<const char*>(payload), static_cast<std::size_t>(length));
    const std::size_t end = name.find('\0');
    if (end != std::string::npos)
        name.resize(end);
    return name;
}

int telegramLength(const DB_Address_Network_Telegram& telegram)
{
    return std::clamp(DB_Address_Network_Telegram::HeadSize + telegram.valueSize() + 1,
                      DB_Address_Network_Telegram::HeadSize + 1, DB_Address_Network_Telegram::Size);
}

// The next demo value of a variable, or false for a type the demo leaves alone.
bool nextDemoValue(const DB_Address_Sub_Group& variable, double& value)
{
    const double now = variable.value();
    switch (variable.dataType()) {
    case DataType_Switch:
    case DataType_Drive:
        value = now != 0.0 ? 0.0 : 1.0;
        return true;
    case DataType_Percent:
    case DataType_Counter8:
    case DataType_Counter16:
    case DataType_Counter32:
    case DataType_Char:
    case DataType_Int64:
        value = now >= 95.0 ? 0.0 : now + 5.0;
        return true;
    case DataType_Float16:
    case DataType_Float32:
    case DataType_Float64:
        value = now >= 29.5 || now < 15.0 ? 18.0 : now + 0.5;
        return true;
    default:
        return false;
    }
}

} // namespace

Simulator_Runtime::Simulator_Runtime(Controller_Simulator& owner, const QString& projectPath,
                                     const std::string& user, const std::string& password)
    : m_owner(owner)
    , m_projectPath(projectPath)
{
    setLogin(user, password);
}

Simulator_Runtime::~Simulator_Runtime()
{
    m_project.close();
}

bool Simulator_Runtime::open(QString& error)
{
    if (m_projectPath.isEmpty()) {
        // Without a file of its own the project still lives in a real file,
        // so file requests and images work the same; it goes with the run.
        m_temporaryFolder = std::make_unique<QTemporaryDir>();
        if (!m_temporaryFolder->isValid()) {
            error = QStringLiteral("Kein temporärer Ordner für das Projekt.");
            return false;
        }
        m_projectPath = m_temporaryFolder->filePath(QStringLiteral("simulator.zpro"));
    }
    if (!m_project.open(QFile::encodeName(m_projectPath).constData())) {
        error = QStringLiteral("Projektdatei kann nicht geöffnet werden: %1 (%2)")
                    .arg(m_projectPath, QString::fromUtf8(m_project.lastError()));
        return false;
    }
    QFile values(persistentValuesPath());
    if (values.open(QIODevice::ReadOnly))
        persistentValues = values.readAll();
    return true;
}

bool Simulator_Runtime::isTemporaryProject() const
{
    return m_temporaryFolder != nullptr;
}

bool Simulator_Runtime::acceptsLogin(const std::string& user, const std::string& passwordDigest) const
{
    return user == m_user && passwordDigest == m_passwordDigest;
}

void Simulator_Runtime::setLogin(const std::string& user, const std::string& password)
{
    m_user = user;
    setPassword(password);
}

void Simulator_Runtime::setPassword(const std::string& password)
{
    m_passwordDigest = passwordDigest(QString::fromUtf8(password.c_str()));
}

std::string Simulator_Runtime::informationText(const QString& address)
{
    DB_Control_Information information;
    information.projectName = m_project.project().projectName.empty()
        ? QFileInfo(m_projectPath).completeBaseName().toStdString()
        : m_project.project().projectName;
    information.runtimeVersion = "1.278";
    information.imageVersion = "Simulator 1";
    information.serialNumber = "SIM-0001";
    information.operatingSystem = "Simulator";
    information.address = address.toStdString();
    information.runtimeKind = m_owner.config().runtimeKind;
    return information.serialize();
}

std::int64_t Simulator_Runtime::controllerTime() const
{
    return QDateTime::currentSecsSinceEpoch() + clockOffset;
}

QString Simulator_Runtime::persistentValuesPath() const
{
    return m_projectPath + QStringLiteral(".values");
}

bool Simulator_Runtime::saveProject()
{
    return m_project.save(false);
}

// ---------------------------------------------------------------------------

void Simulator_Runtime::handle(Simulator_Session& session, const Network_Message& header,
                               const unsigned char* payload)
{
    const int command = header.command;
    switch (command) {
    case Command::Telegram:
        handleTelegram(header, payload);
        return;
    case Command::Heartbeat:
        ++heartbeats;
        return;
    case Command::Sync_Request:
        synchronise(session);
        return;
    case Command::Control_Information:
        session.sendText(Command::Control_Information, informationText(m_owner.config().listenAddress));
        return;

    // The transfer of the project.
    case Command::Runtime_Halt:
        halted = true;
        m_transfer = std::make_unique<Simulator_Transfer>(m_project);
        return;
    case Command::Resend_Begin:
        m_transfer = std::make_unique<Simulator_Transfer>(m_project);
        m_transfer->resend = true;
        return;
    case Command::Resend_End:
        if (m_transfer && m_transfer->resend)
            commitTransfer();
        return;
    case Command::Block_Count:
        blockCount = textToInt(linkPayloadText(header, payload));
        return;
    case Command::Widget_Count:
        widgetCount = textToInt(linkPayloadText(header, payload));
        return;
    case Command::Runtime_Process:
        processTransfer(session);
        return;
    case Command::Images_Follow:
        // The whole set of images follows; none of the old ones stays.
        m_project.removeAllFiles();
        return;
    case Command::Image_File:
        handleImage(session, header, payload);
        return;
    case Command::Database_Compact:
        if (linkPayloadText(header, payload) == "VACUUM")
            m_project.execIfOpen("VACUUM");
        session.sendCommand(Command::Project_Processed);
        return;
    case Command::Project_Complete:
        reload();
        return;

    // Files.
    case Command::File_Request:
        handleFileRequest(session, linkPayloadText(header, payload));
        return;
    case Command::Persistent_Store:
        handleStoreFile(session, header, payload);
        return;

    // Service commands.
    case Command::Update_Start:
        ++updateRequests;
        session.sendCommand(Command::Update_Started);
        return;
    case Command::Project_Reset:
        ++resets;
        reset();
        m_owner.closeAllSessions();
        return;
    case Command::Restart:
        ++restarts;
        m_owner.closeAllSessions();
        return;
    case Command::Clock_Read: {
        const QDateTime now = QDateTime::fromSecsSinceEpoch(controllerTime());
        session.sendText(Command::Clock_Read, now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString());
        return;
    }
    case Command::Clock_Set: {
        const QString text = QString::fromUtf8(linkPayloadText(header, payload).c_str());
        const QDateTime wanted = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd hh:mm"));
        if (!wanted.isValid()) {
            session.sendText(Command::Command_Failed, "Ungültige Uhrzeit");
            return;
        }
        clockOffset = wanted.toSecsSinceEpoch() - QDateTime::currentSecsSinceEpoch();
        session.sendCommand(Command::Clock_Set_Done);
        return;
    }
    case Command::Date_Time_Read: {
        const QDateTime now = QDateTime::fromSecsSinceEpoch(controllerTime());
        const QDate date = now.date();
        const QTime time = now.time();
        const QString text = QStringLiteral("%1#%2#%3#%4#%5#%6#")
                                 .arg(date.year())
                                 .arg(date.month())
                                 .arg(date.day())
                                 .arg(time.hour())
                                 .arg(time.minute())
                                 .arg(time.second());
        session.sendText(Command::Date_Time_Read, text.toStdString());
        return;
    }
    case Command::Date_Time_Set: {
        const std::vector<std::string> parts = splitString(linkPayloadText(header, payload).c_str(), '#');
        if (parts.size() < 6)
            return;
        const QDateTime wanted(QDate(textToInt(parts[0]), textToInt(parts[1]), textToInt(parts[2])),
                               QTime(textToInt(parts[3]), textToInt(parts[4]), textToInt(parts[5])));
        if (wanted.isValid())
            clockOffset = wanted.toSecsSinceEpoch() - QDateTime::currentSecsSinceEpoch();
        return;
    }
    case Command::Password_Change: {
        // The text is the new password, already lower-cased, in Latin-1.
        const std::string password = linkPayloadText(header, payload);
        m_passwordDigest = Crypto_Md5_Hex(password.c_str());
        session.sendCommand(Command::Password_Changed);
        return;
    }
    default:
        break;
    }

    const std::string text = linkPayloadText(header, payload);
    if (m_transfer) {
        m_transfer->take(command, text);
        return;
    }
    // A setup page or a changed block sent by itself: stored at once.
    switch (command) {
    case Command::Setup_Knx:
    case Command::Setup_Modbus_Master:
    case Command::Setup_Modbus_Slave:
    case Command::Setup_Mail:
    case Command::Setup_Korra:
    case Command::Block_Changed: {
        Simulator_Transfer single(m_project);
        single.take(command == Command::Block_Changed ? static_cast<int>(Command::Block) : command, text);
        single.commitTo(m_project);
        saveProject();
        return;
    }
    default:
        return;
    }
}

void Simulator_Runtime::synchronise(Simulator_Session& session)
{
    DB_Address_Database& variables = m_project.addressDatabase();
    const DB_Address sender = m_project.knx().physicalAddress;
    std::vector<DB_Address_Network_Telegram> telegrams;
    telegrams.reserve(static_cast<std::size_t>(variables.countSubGroups()));
    for (const DB_Address_Main_Group& main : variables.mainGroups()) {
        for (const DB_Address_Middle_Group& middle : main.middleGroups()) {
            for (const DB_Address_Sub_Group& variable : middle.variables()) {
                if (!variable.address().isSet())
                    continue;
                DB_Address_Network_Telegram telegram;
                telegram.fromVariable(variable, DB_Address_Network_Telegram::Mode_Response, ControllerOrigin,
                                      sender.main, sender.middle, sender.sub);
                telegrams.push_back(telegram);
            }
        }
    }

    const std::int32_t count = static_cast<std::int32_t>(telegrams.size());
    const unsigned char countBytes[4] = {
        static_cast<unsigned char>(count & 0xFF), static_cast<unsigned char>((count >> 8) & 0xFF),
        static_cast<unsigned char>((count >> 16) & 0xFF), static_cast<unsigned char>((count >> 24) & 0xFF)};
    session.sendFrame(Command::Sync_Count, countBytes, 4);
    for (const DB_Address_Network_Telegram& telegram : telegrams)
        session.sendFrame(Command::Telegram, telegram.data(), telegramLength(telegram));
    session.sendCommand(Command::Sync_Done);
}

void Simulator_Runtime::handleTelegram(const Network_Message& header, const unsigned char* payload)
{
    if (!payload || header.dataLength() <= DB_Address_Network_Telegram::HeadSize)
        return;
    DB_Address_Network_Telegram telegram;
    const int length = std::min(header.dataLength(), DB_Address_Network_Telegram::Size);
    std::memcpy(telegram.data(), payload, static_cast<std::size_t>(length));
    const DB_Address group = telegram.groupAddress();
    if (!group.isSet())
        return;

    DB_Address_Database& variables = m_project.addressDatabase();
    if (telegram.mode() == DB_Address_Network_Telegram::Mode_Read) {
        // The owner of the value answers a read request on the bus.
        const DB_Address_Sub_Group* variable = variables.getSubGroup(group.main, group.middle, group.sub);
        if (!variable)
            return;
        const DB_Address sender = m_project.knx().physicalAddress;
        DB_Address_Network_Telegram response;
        response.fromVariable(*variable, DB_Address_Network_Telegram::Mode_Response, ControllerOrigin, sender.main,
                              sender.middle, sender.sub);
        m_owner.broadcastTelegram(response, telegramLength(response));
        return;
    }
    variables.applyTelegram(telegram);
    // Every participant of the bus sees the telegram, the sender too.
    m_owner.broadcastTelegram(telegram, length);
}

void Simulator_Runtime::demoStep()
{
    // A few variables in turn, starting further on at every step.
    std::vector<DB_Address> candidates;
    for (const DB_Address_Main_Group& main : m_project.addressDatabase().mainGroups())
        for (const DB_Address_Middle_Group& middle : main.middleGroups())
            for (const DB_Address_Sub_Group& variable : middle.variables()) {
                double unused = 0.0;
                if (variable.address().isSet() && nextDemoValue(variable, unused))
                    candidates.push_back(variable.address());
            }
    if (candidates.empty())
        return;

    const DB_Address sender = m_project.knx().physicalAddress;
    const int changes = std::min<int>(4, static_cast<int>(candidates.size()));
    for (int i = 0; i < changes; ++i) {
        const DB_Address& address = candidates[static_cast<std::size_t>(m_demoStep + i) % candidates.size()];
        DB_Address_Sub_Group* variable = m_project.addressDatabase().getSubGroup(address.main, address.middle,
                                                                                  address.sub);
        double value = 0.0;
        if (!variable || !nextDemoValue(*variable, value))
            continue;
        variable->setValue(value);
        DB_Address_Network_Telegram telegram;
        telegram.fromVariable(*variable, DB_Address_Network_Telegram::Mode_Write, ControllerOrigin, sender.main,
                              sender.middle, sender.sub);
        m_owner.broadcastTelegram(telegram, telegramLength(telegram));
    }
    m_demoStep = (m_demoStep + changes) % static_cast<int>(candidates.size());
}

// ---------------------------------------------------------------------------
// Transfer

void Simulator_Runtime::processTransfer(Simulator_Session& session)
{
    if (!m_transfer)
        m_transfer = std::make_unique<Simulator_Transfer>(m_project);
    // The controller stores the project under its own time, which the
    // studio adopts from 16.
    m_transfer->header.saveTime = static_cast<int>(controllerTime());

    const unsigned char steps[] = {0, 50, 100};
    for (const unsigned char percent : steps)
        session.sendFrame(Command::Progress_Variables, &percent, 1);
    commitTransfer();
    for (const unsigned char percent : steps)
        session.sendFrame(Command::Progress_Database, &percent, 1);
    for (const unsigned char percent : steps)
        session.sendFrame(Command::Progress_Program, &percent, 1);
    for (const unsigned char percent : steps)
        session.sendFrame(Command::Progress_Widgets, &percent, 1);
    halted = false;
    session.sendText(Command::Project_Stored, m_project.project().serialize());
}

void Simulator_Runtime::commitTransfer()
{
    if (!m_transfer)
        return;
    m_transfer->commitTo(m_project);
    m_transfer.reset();
    saveProject();
}

void Simulator_Runtime::handleImage(Simulator_Session& session, const Network_Message& header,
                                    const unsigned char* payload)
{
    if (!payload || header.dataLength() <= NameFieldSize) {
        session.sendText(Command::Command_Failed, "Bild ohne Daten");
        return;
    }
    const std::string name = fieldName(header, payload);
    if (name.empty() || !m_project.putFile(name, payload + NameFieldSize, header.dataLength() - NameFieldSize)) {
        session.sendText(Command::Command_Failed, "Bild nicht gespeichert");
        return;
    }
    session.sendText(Command::Image_Done, name);
}

void Simulator_Runtime::reload()
{
    m_project.open(QFile::encodeName(m_projectPath).constData());
}

void Simulator_Runtime::reset()
{
    m_transfer.reset();
    halted = false;
    m_project.clear();
    m_project.fbPages().clear();
    m_project.widgetPages().clear();
    m_project.removeAllFiles();
    saveProject();
    persistentValues.clear();
    QFile::remove(persistentValuesPath());
}

// ---------------------------------------------------------------------------
// Files

void Simulator_Runtime::handleFileRequest(Simulator_Session& session, const std::string& name)
{
    QByteArray content;
    if (name == controllerProjectFileName()) {
        QFile file(m_projectPath);
        if (!saveProject() || !file.open(QIODevice::ReadOnly)) {
            session.sendCommand(Command::File_Unavailable);
            return;
        }
        content = file.readAll();
    } else if (name == controllerPersistentValuesFileName() && !persistentValues.isEmpty()) {
        content = persistentValues;
    } else {
        session.sendCommand(Command::File_Unavailable);
        return;
    }

    const int total = content.size();
    for (int done = std::min(FileProgressStep, total);; done = std::min(done + FileProgressStep, total)) {
        session.sendText(Command::File_Progress, std::to_string(done) + ";" + std::to_string(total));
        if (done >= total)
            break;
    }
    const QByteArray message = nameAndFile(name, content);
    session.sendFrame(Command::File_Data, message.constData(), message.size());
}

void Simulator_Runtime::handleStoreFile(Simulator_Session& session, const Network_Message& header,
                                        const unsigned char* payload)
{
    if (!payload || header.dataLength() <= NameFieldSize
        || fieldName(header, payload) != controllerPersistentValuesFileName()) {
        session.sendCommand(Command::Persistent_Not_Stored);
        return;
    }
    const QByteArray content(reinterpret_cast<const char*>(payload) + NameFieldSize,
                             header.dataLength() - NameFieldSize);
    QFile file(persistentValuesPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size()) {
        session.sendCommand(Command::Persistent_Not_Stored);
        return;
    }
    persistentValues = content;
    session.sendCommand(Command::Persistent_Stored);
}
