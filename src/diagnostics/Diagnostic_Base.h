#pragma once

// What every diagnostics view offers the panel, and the routines the views
// share. A view is a QWidget first and a Diagnostic_Base second; it overrides
// only the operations it needs, every other one does nothing.

#include <QString>

class DB_Address_Network_Telegram;
class Network_Message;
class QTableWidget;

class Diagnostic_Base
{
public:
    // A table keeps at most MaxRows rows past a timer tick; beyond that its
    // oldest rows go down to KeptRows, so trimming runs once a second, not
    // per row.
    static constexpr int MaxRows = 400;
    static constexpr int KeptRows = 320;

    Diagnostic_Base() = default;
    virtual ~Diagnostic_Base();
    Diagnostic_Base(const Diagnostic_Base&) = delete;
    Diagnostic_Base& operator=(const Diagnostic_Base&) = delete;

    // The studio's Copy and Delete actions; a view acts only when its own
    // table (or tree) has its focus.
    virtual void onEdit_Copy() {}
    virtual void onEdit_Delete() {}
    // The view's clear button, or the panel clearing every view.
    virtual void on_clearTab_clicked() {}
    // Once a second, shown or not, while any view wants it.
    virtual void onTimerTick() {}
    // Whether the next tick has work for this view. The panel's timer runs
    // only while some view has, so an idle panel never wakes the program.
    virtual bool wantsTick() const { return false; }
    virtual void setOperatingMode(bool on) { (void)on; }
    // Every controller message; the payload is valid during the call only.
    virtual void onNetworkRead(Network_Message* message, unsigned char* payload)
    {
        (void)message;
        (void)payload;
    }
    // false: the link is lost; true: the data synchronisation after a login ended.
    virtual void setOnline(bool online) { (void)online; }
    // A text record (40); `text` ends at its zero byte or at the data length.
    virtual void onTextRecord(Network_Message* message, unsigned char* text)
    {
        (void)message;
        (void)text;
    }
    // A group telegram (41), always a whole zero-filled record.
    virtual void onTelegram(Network_Message* message, DB_Address_Network_Telegram* telegram)
    {
        (void)message;
        (void)telegram;
    }

    // Asks the controller to start (42) or stop (43) sending one diagnostic
    // stream. Not queued: while the link is down the request is lost and
    // false is returned.
    static bool setStreamEnabled(int id, bool on);
    // Removes the oldest rows, in one go, down to KeptRows.
    static void limitRows(QTableWidget* table);
    // The sender's time of the message in local time, "hh:mm:ss.mmm" (a dot before the
    // milliseconds, as clocks write them); a time that has no local time gives
    // "--:--:--.---".
    static QString timeStamp(const Network_Message* message);
    // Every row's visible cells, each followed by a TAB, a line feed per row,
    // onto the clipboard; an empty text leaves the clipboard as it was.
    static void copyRows(QTableWidget* table);
    // The text copyRows puts on the clipboard.
    static QString rowsText(const QTableWidget* table);

    int pendingRow = 0; //!< row to bring into view at the next tick; 0 none
};
