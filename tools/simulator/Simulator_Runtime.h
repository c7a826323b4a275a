#pragma once

// The controller runtime of the simulator: its project (a real project file),
// the project data a transfer is sending, the persistent-values file, its
// clock and its password. The conversations that read and change it are the
// handlers of Simulator_Handler_Table.

#include "DB_Project_File.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class Controller_Simulator;
class DB_Address_Network_Telegram;
class Simulator_Transfer;
class QTemporaryDir;

class Simulator_Runtime
{
public:
    // Origin of the telegrams the controller itself produces.
    static constexpr int ControllerOrigin = 0;

    Simulator_Runtime(Controller_Simulator& owner, const QString& projectPath, const std::string& user,
                      const std::string& password);
    ~Simulator_Runtime();

    // Opens (or creates) the project file; without a path the project lives
    // in a temporary file for the run. False with `error` when the file
    // cannot be used.
    bool open(QString& error);
    bool isTemporaryProject() const;

    // True when the login text's user and password digest fit.
    bool acceptsLogin(const std::string& user, const std::string& passwordDigest) const;
    // The login the controller accepts; the password as typed (compared
    // lower-cased, like the studio hashes it).
    void setLogin(const std::string& user, const std::string& password);
    void setPassword(const std::string& password);
    // The digest of a password the studio changed (324).
    void setPasswordDigest(const std::string& digest);

    // Changes a few variables and spreads them (demo).
    void demoStep();

    DB_Project_File& project() { return m_project; }
    const QString& projectPath() const { return m_projectPath; }
    // Project name, versions and the address the controller reports (29 and
    // the search answer).
    std::string informationText(const QString& address);

    // The project data of a transfer; null outside one.
    Simulator_Transfer* transfer() { return m_transfer.get(); }
    // A new transfer, starting from the project as it is.
    Simulator_Transfer& beginTransfer();
    // The transfer's data into the project and its file; ends the transfer.
    void commitTransfer();
    // The project as its file holds it.
    void reload();
    // An empty project, no images, no persistent values, no block data.
    void reset();
    bool saveProject();
    QString persistentValuesPath() const;
    // Seconds since 1970 on the controller's clock.
    std::int64_t controllerTime() const;

    // Bytes a value telegram takes on the link: its head, its value and one
    // byte more, never beyond the record.
    static int telegramLength(const DB_Address_Network_Telegram& telegram);

    // What the simulator has been asked to do, for tests and the demo log.
    int heartbeats = 0;          //!< 2000 received
    int updateRequests = 0;      //!< 3 received
    int restarts = 0;            //!< 8 received
    int resets = 0;              //!< 7 received
    int moduleSetupsApplied = 0; //!< 351 received: the module system restarted on its stored setup
    std::map<int, std::string> busScanReplies; //!< bus scan answer (354) by interface index; others get the configured one
    int blockCount = -1;         //!< the number 67 announced
    int widgetCount = -1;        //!< the number 68 announced
    bool halted = false;         //!< 14 received, not yet processed (15)
    std::int64_t clockOffset = 0; //!< seconds the controller clock runs ahead of the system clock
    QByteArray persistentValues; //!< the stored persistent-values file
    std::map<std::string, std::string> blockData; //!< block data texts (602) by key, answered to 600
    int weatherStep = 0;         //!< moves the weather blocks' values (demo), 0..9; 0: the fixed ones

private:
    Controller_Simulator& m_owner;           //!< sessions and broadcasts
    QString m_projectPath;                   //!< the project file served and stored
    std::unique_ptr<QTemporaryDir> m_temporaryFolder; //!< holds the project when no path was given
    std::string m_user;                      //!< user the login must carry
    std::string m_passwordDigest;            //!< digest the login must carry
    DB_Project_File m_project;               //!< the controller's project
    std::unique_ptr<Simulator_Transfer> m_transfer; //!< project data on its way in; null outside a transfer
    int m_demoStep = 0;                      //!< counts demo changes
};
