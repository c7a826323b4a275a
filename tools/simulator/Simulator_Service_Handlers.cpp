// The controller's service commands: information, update, reset, restart,
// its clock and its password.

#include "Controller_Simulator.h"
#include "LinkCrypto.h"
#include "Network_Command.h"
#include "Simulator_Handler_Table.h"
#include "Simulator_Request.h"
#include "Simulator_Runtime.h"
#include "Simulator_Session.h"
#include "StringUtils.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <string>
#include <vector>

namespace {

using Command = Network_Command;
using Stage = Simulator_Handler_Table::Stage;

void information(Simulator_Request& request)
{
    request.session.sendText(Command::Control_Information,
                             request.runtime.informationText(request.simulator.config().listenAddress));
}

void update(Simulator_Request& request)
{
    // Only counted and acknowledged; nothing in the runtime is replaced.
    ++request.runtime.updateRequests;
    request.session.sendCommand(Command::Update_Started);
}

void reset(Simulator_Request& request)
{
    ++request.runtime.resets;
    request.runtime.reset();
    // Comes last because it also closes the connection the request came on. No answer is sent; the
    // peer just sees the connection end.
    request.simulator.closeAllSessions();
}

void restart(Simulator_Request& request)
{
    ++request.runtime.restarts;
    // Only the connections go; the project, the persistent values and the clock offset stay as
    // they were.
    request.simulator.closeAllSessions();
}

QDateTime controllerNow(const Simulator_Runtime& runtime)
{
    return QDateTime::fromSecsSinceEpoch(runtime.controllerTime());
}

void clockRead(Simulator_Request& request)
{
    request.session.sendText(
        Command::Clock_Read,
        controllerNow(request.runtime).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString());
}

void setClock(Simulator_Runtime& runtime, const QDateTime& wanted)
{
    // Stores the distance, not the time, so the clock runs on by itself. Setting 12:00:00 while
    // the system shows 11:58:30 gives 90; a time in the past gives a negative offset.
    runtime.clockOffset = wanted.toSecsSinceEpoch() - QDateTime::currentSecsSinceEpoch();
}

void clockSet(Simulator_Request& request)
{
    const QString text = QString::fromUtf8(request.text().c_str());
    // The format has no seconds, so "10:30" sets the clock to 10:30:00, although clockRead()
    // reports seconds. A text that does not fit leaves the clock alone and is answered as failed.
    const QDateTime wanted = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd hh:mm"));
    if (!wanted.isValid()) {
        request.session.sendText(Command::Command_Failed, "Ungültige Uhrzeit");
        return;
    }
    setClock(request.runtime, wanted);
    request.session.sendCommand(Command::Clock_Set_Done);
}

void dateTimeRead(Simulator_Request& request)
{
    // Read once for all six fields, so date and time belong together even around midnight. The
    // numbers are not padded: five past seven and nine seconds ends in 7#5#9#.
    const QDateTime now = controllerNow(request.runtime);
    const QDate date = now.date();
    const QTime time = now.time();
    const QString text = QStringLiteral("%1#%2#%3#%4#%5#%6#")
                             .arg(date.year())
                             .arg(date.month())
                             .arg(date.day())
                             .arg(time.hour())
                             .arg(time.minute())
                             .arg(time.second());
    request.session.sendText(Command::Date_Time_Read, text.toStdString());
}

void dateTimeSet(Simulator_Request& request)
{
    const std::vector<std::string> parts = splitString(request.text().c_str(), '#');
    // The same field order as in dateTimeRead(). Fields after the sixth are ignored; fewer than
    // six leave the clock alone.
    if (parts.size() < 6)
        return;
    const QDateTime wanted(QDate(textToInt(parts[0]), textToInt(parts[1]), textToInt(parts[2])),
                           QTime(textToInt(parts[3]), textToInt(parts[4]), textToInt(parts[5])));
    // A month of 13 or an hour of 25 ends here without a change. Unlike clockSet(), this command
    // sends no answer in either case.
    if (wanted.isValid())
        setClock(request.runtime, wanted);
}

// Hashes the bytes as they arrive instead of using setPassword(), which would read them as UTF-8
// and spoil a Latin-1 "ü". The user name stays, and the new digest counts from the next login
// check.
void passwordChange(Simulator_Request& request)
{
    // The text is the new password, already lower-cased, in Latin-1.
    request.runtime.setPasswordDigest(Crypto_Md5_Hex(request.text().c_str()));
    request.session.sendCommand(Command::Password_Changed);
}

// The energy meter's counters; the text names the bus and the meter, which
// the simulator does not check.
void counterClear(Simulator_Request& request)
{
    request.session.sendCommand(request.simulator.config().counterClearFails ? Command::Counter_Clear_Failed
                                                                              : Command::Counter_Cleared);
}

} // namespace

Simulator_Handler_Table::Rows simulatorServiceHandlers()
{
    // The handlers do not check the login themselves; the stage in each row is what states that
    // they need one. A new handler needs its row here.
    return {
        {Command::Control_Information, Stage::Logged_In, information},
        {Command::Update_Start, Stage::Logged_In, update},
        {Command::Project_Reset, Stage::Logged_In, reset},
        {Command::Restart, Stage::Logged_In, restart},
        {Command::Clock_Read, Stage::Logged_In, clockRead},
        {Command::Clock_Set, Stage::Logged_In, clockSet},
        {Command::Date_Time_Read, Stage::Logged_In, dateTimeRead},
        {Command::Date_Time_Set, Stage::Logged_In, dateTimeSet},
        {Command::Password_Change, Stage::Logged_In, passwordChange},
        {Command::Counter_Clear, Stage::Logged_In, counterClear},
    };
}
