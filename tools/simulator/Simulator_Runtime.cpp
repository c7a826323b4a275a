/*
 * Holds the state a simulated controller answers from: a project in a real file, a login kept as
 * user and digest, a clock stored as an offset to the system clock, and persistent values in a
 * second file beside the project. The constructor only stores the path and the login; open() has
 * to come next, because it settles the path that reload(), reset() and the values file build on.
 * Incoming project data gathers in a separate transfer object and reaches the project and its file
 * in commitTransfer(). demoStep() changes variables in the project and sends them out through the
 * owner.
 */
#include "Simulator_Runtime.h"

#include "Controller_Simulator.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Network_Telegram.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Control_Information.h"
#include "DB_Data_Type.h"
#include "PasswordDigest.h"
#include "Program_Version.h"
#include "Simulator_Transfer.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace {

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
        // Steps of 5 that wrap once 95 is reached: 90 gives 95, 95 gives 0. A start off the grid
        // such as 93 goes to 98 first, so the result stays below 100.
        value = now >= 95.0 ? 0.0 : now + 5.0;
        return true;
    case DataType_Float16:
    case DataType_Float32:
    case DataType_Float64:
        // Climbs by halves from 18.0 to 29.5 and starts over. A value below 15.0, such as a fresh
        // 0, jumps straight to 18.0.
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
    // Closes the project before the members are destroyed, so its file is no longer open when
    // m_temporaryFolder removes the folder around it.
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
    // A values file that cannot be opened is no error: a new project has none yet, and
    // persistentValues then stays as it was.
    QFile values(persistentValuesPath());
    if (values.open(QIODevice::ReadOnly))
        persistentValues = values.readAll();
    return true;
}

bool Simulator_Runtime::isTemporaryProject() const
{
    // Asks for the folder, not the path: open() fills in an empty path, so afterwards the path no
    // longer tells the two cases apart.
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

void Simulator_Runtime::setPasswordDigest(const std::string& digest)
{
    m_passwordDigest = digest;
}

int Simulator_Runtime::telegramLength(const DB_Address_Network_Telegram& telegram)
{
    return std::clamp(DB_Address_Network_Telegram::HeadSize + telegram.valueSize() + 1,
                      DB_Address_Network_Telegram::HeadSize + 1, DB_Address_Network_Telegram::Size);
}

std::string Simulator_Runtime::informationText(const QString& address)
{
    DB_Control_Information information;
    // A project without a name goes by its file name without the last suffix, so an unnamed
    // temporary project reports "simulator".
    information.projectName = m_project.project().projectName.empty()
        ? QFileInfo(m_projectPath).completeBaseName().toStdString()
        : m_project.project().projectName;
    information.runtimeVersion = programVersion;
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

void Simulator_Runtime::demoStep()
{
    weatherStep = (weatherStep + 1) % 10;
    // A few variables in turn, starting further on at every step.
    std::vector<DB_Address> candidates;
    for (const DB_Address_Main_Group& main : m_project.addressDatabase().mainGroups())
        for (const DB_Address_Middle_Group& middle : main.middleGroups())
            for (const DB_Address_Sub_Group& variable : middle.variables()) {
                double unused = 0.0;
                // Called only to test the type; the value is worked out again when the variable's
                // turn comes.
                if (variable.address().isSet() && nextDemoValue(variable, unused))
                    candidates.push_back(variable.address());
            }
    if (candidates.empty())
        return;

    const DB_Address sender = m_project.knx().physicalAddress;
    // At most as many changes as candidates, so the index never meets one twice in a step. With
    // six candidates the first step takes 0 to 3, the next 4, 5, 0 and 1, and the one after starts
    // at 2.
    const int changes = std::min<int>(4, static_cast<int>(candidates.size()));
    for (int i = 0; i < changes; ++i) {
        const DB_Address& address = candidates[static_cast<std::size_t>(m_demoStep + i) % candidates.size()];
        DB_Address_Sub_Group* variable = m_project.addressDatabase().getSubGroup(address.main, address.middle,
                                                                                  address.sub);
        double value = 0.0;
        if (!variable || !nextDemoValue(*variable, value))
            continue;
        // Set before the telegram is built from the variable, so that project and telegram agree
        // on the new value.
        variable->setValue(value);
        DB_Address_Network_Telegram telegram;
        telegram.fromVariable(*variable, DB_Address_Network_Telegram::Mode_Write, ControllerOrigin, sender.main,
                              sender.middle, sender.sub);
        m_owner.broadcastTelegram(telegram, telegramLength(telegram));
    }
    m_demoStep = (m_demoStep + changes) % static_cast<int>(candidates.size());
}

Simulator_Transfer& Simulator_Runtime::beginTransfer()
{
    // Replaces a transfer still under way, which ends any reference or pointer to the earlier one.
    m_transfer = std::make_unique<Simulator_Transfer>(m_project);
    return *m_transfer;
}

void Simulator_Runtime::commitTransfer()
{
    if (!m_transfer)
        return;
    m_transfer->commitTo(m_project);
    m_transfer.reset();
    saveProject();
}

void Simulator_Runtime::reload()
{
    m_project.open(QFile::encodeName(m_projectPath).constData());
}

void Simulator_Runtime::reset()
{
    // Dropped first, so that a later commitTransfer() finds nothing and cannot bring the old data
    // back into the emptied project. Login and clock offset are left as they are.
    m_transfer.reset();
    halted = false;
    m_project.clear();
    m_project.fbPages().clear();
    m_project.widgetPages().clear();
    m_project.removeAllFiles();
    saveProject();
    persistentValues.clear();
    // The file has to go along with the copy in memory, or the next open() would read the old
    // values again.
    QFile::remove(persistentValuesPath());
    blockData.clear();
}
