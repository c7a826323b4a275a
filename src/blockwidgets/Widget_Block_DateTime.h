#pragma once

// The controller's date and time on a tile, and behind an optional PIN its
// dialog that sets the controller's clock. The widget asks the controller for
// its time (1320) whenever it is shown, once a minute and when the controller
// has finished synchronising, the last two only while it is on screen; between
// answers the face runs on by one second per 1000 ms tick. The dialog sends
// the new date and time (1322) and sets the face at once.

#include "Widget_Block_Base.h"

#include <QDateTime>
#include <QPointer>
#include <QRect>

#include <string>

class QPixmap;
class Widget_Block_DateTime_Dialog;

class Widget_Block_DateTime : public Widget_Block_Base
{
    Q_OBJECT
public:
    enum Param { Param_Pin = 3, Param_Seconds = 4 };
    static constexpr int RequestIntervalMs = 60000;

    Widget_Block_DateTime(Widget_Page* page, DB_Widget stored);

    void applyParams() override;
    // The 4 x 4 face grid: date and gear on the top row, the time over the
    // two middle rows, the caption at the bottom.
    void resized(int width, int height) override;
    // "Anzeige" with the caption and the seconds, "Sicherheit" with the PIN.
    void buildPropertyPanel(Widget_Dev_Properties_Widget* panel) override;
    // A valid 1320 answer sets the time; 35 asks again while on screen.
    void onNetworkMessage(Network_Message* header, unsigned char* payload) override;
    // The 1000 ms tick runs the face on by one second.
    void onTimerTick(int period) override;
    static constexpr TickPeriodsOf<Widget_Block_DateTime> tickPeriods{TimerTickPeriods::Bit_1000};
    Widget_Dialog_Base* createDialog() override;

    // Asks the controller for its date and time (only while connected).
    void requestDateTime();
    // Sends `dateTime` to the controller, seconds 0 (only while connected).
    void sendDateTime();
    // The dialog, made on first use, over the page.
    void openDialog();

    // What the face shows: "d.MM", and "h:mm" or, with seconds, "h:mm\nss".
    QString dateText() const;
    QString timeText() const;
    // The controller's answer "year#month#day#hour#minute#second#": true and
    // the date and time when its first six parts are whole numbers that form
    // a valid date (years 1 to 9999) and time; false, `result` untouched,
    // otherwise.
    static bool readDateTime(const std::string& answer, QDateTime& result);

    // The dialog; null until the first opening.
    Widget_Block_DateTime_Dialog* dialog() const;
    // The id of the widget's own one-minute timer.
    int requestTimerId() const { return m_requestTimer; }

    QDateTime dateTime;        //!< shown; local time of the computer until the controller answers
    bool showSeconds = false;  //!< parameter 4
    QPixmap* gear = nullptr;   //!< the main window's cached gear image; null without a main window
    QRect dateRect;            //!< widget pixels
    QRect gearRect;            //!< widget pixels
    QRect timeRect;            //!< widget pixels
    QRect textRect;            //!< widget pixels
    int upperSeparator = 0;    //!< y of the line under the top row
    int lowerSeparator = 0;    //!< y of the line over the caption row

protected:
    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<Widget_Block_DateTime_Dialog> m_dialog; //!< the one createDialog() made
    int m_requestTimer = 0;                          //!< startTimer()'s id; 0 when it could not start
};
