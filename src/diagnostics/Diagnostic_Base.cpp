/*
 * Carries the routines the diagnostics views share: asking the controller for a stream, stamping
 * rows with a time, trimming a table and copying it out. The methods are static, so what they work
 * on comes in as an argument, and a table or message passed in must not be null.
 */
#include "Diagnostic_Base.h"

#include "Main_Network_Client.h"
#include "Main_Window_Base.h"
#include "Network_Command.h"
#include "Network_Message.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>
#include <cstdint>
#include <ctime>

Diagnostic_Base::~Diagnostic_Base() = default;

bool Diagnostic_Base::setStreamEnabled(int id, bool on)
{
    Main_Network_Client* client = networkClient();
    if (!client)
        return false;
    // The id goes out lowest byte first, whatever the host's byte order: 258 becomes 2, 1, 0, 0.
    const auto bits = static_cast<std::uint32_t>(id);
    const unsigned char payload[4] = {static_cast<unsigned char>(bits & 0xFF),
                                      static_cast<unsigned char>((bits >> 8) & 0xFF),
                                      static_cast<unsigned char>((bits >> 16) & 0xFF),
                                      static_cast<unsigned char>((bits >> 24) & 0xFF)};
    return client->sendData(on ? Network_Command::Stream_Start : Network_Command::Stream_Stop, 4, payload);
}

void Diagnostic_Base::limitRows(QTableWidget* table)
{
    // The oldest rows are taken to be at the top: a table of 401 rows loses its first 81 and keeps
    // 320.
    const int surplus = table->rowCount() - KeptRows;
    if (surplus > 0)
        table->model()->removeRows(0, surplus);
}

QString Diagnostic_Base::timeStamp(const Network_Message* message)
{
    const std::int64_t seconds = message->seconds;
    std::tm local{};
    // Negative counts and counts beyond what the calendar holds have no local time.
    if (seconds < 0 || static_cast<std::int64_t>(static_cast<std::time_t>(seconds)) != seconds)
        return QStringLiteral("--:--:--.---");
    const auto time = static_cast<std::time_t>(seconds);
    if (!localtime_r(&time, &local))
        return QStringLiteral("--:--:--.---");
    // Cuts rather than rounds, and the clamp keeps it to three digits: 7999 microseconds give 007,
    // 2000000 give 999.
    const std::int64_t millis = std::clamp<std::int64_t>(message->microseconds / 1000, 0, 999);
    return QString::asprintf("%02d:%02d:%02d.%03lu", local.tm_hour, local.tm_min, local.tm_sec,
                             static_cast<unsigned long>(millis));
}

QString Diagnostic_Base::rowsText(const QTableWidget* table)
{
    QString text;
    const int rows = table->rowCount();
    const int columns = table->columnCount();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (table->isColumnHidden(column))
                continue;
            // A position without an item adds nothing, not even its tab.
            if (const QTableWidgetItem* cell = table->item(row, column)) {
                text += cell->text();
                text += QLatin1Char('\t');
            }
        }
        text += QLatin1Char('\n');
    }
    return text;
}

void Diagnostic_Base::copyRows(QTableWidget* table)
{
    const QString text = rowsText(table);
    // Each row adds at least its line feed, so the text is empty just when the table has no rows.
    if (text.isEmpty())
        return;
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}
