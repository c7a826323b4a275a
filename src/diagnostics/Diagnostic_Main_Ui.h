#pragma once

// The diagnostics panel at the bottom of the studio window: seven views as
// the pages of a stack (0 errors, 1 messages, 2 group telegrams, 3 Modbus
// master frames, 4 Modbus slave frames, 5 search results, 6 module-bus
// frames). It passes every controller message, timer tick, edit action,
// online and operating-mode change on to the views, in page order, and
// switches pages for the studio's seven page buttons.
//
// The studio window puts the panel into a dock of its own and hands it that
// dock and the group of page buttons (ids = page numbers) with
// attachToStudio(); without them the panel shows and hides itself.

#include <QList>
#include <QPointer>
#include <QWidget>

class DB_Address_Network_Telegram;
class Diagnostic_Base;
class Diagnostic_Errors;
class Diagnostic_Events;
class Diagnostic_Korra;
class Diagnostic_MODBUS_Master;
class Diagnostic_MODBUS_Slave;
class Diagnostic_Messages;
class Diagnostic_Search;
class Network_Message;
class QAbstractButton;
class QButtonGroup;
class QStackedWidget;
class QTimer;

namespace Ui {
class Diagnostic_Main;
}

class Diagnostic_Main_Ui : public QWidget
{
    Q_OBJECT

public:
    enum Page {
        Errors_Page = 0,
        Messages_Page = 1,
        Events_Page = 2,
        Modbus_Master_Page = 3,
        Modbus_Slave_Page = 4,
        Search_Page = 5,
        Module_Bus_Page = 6,
        Page_Count = 7
    };

    explicit Diagnostic_Main_Ui(QWidget* parent = nullptr);
    ~Diagnostic_Main_Ui() override;

    // The dock the panel lies in and the page buttons; either may be null.
    void attachToStudio(QWidget* dock, QButtonGroup* pageButtons);
    // The studio's button of that page; null without one.
    QAbstractButton* pageButton(int page) const;

    // Empties every view but the search results (a connection came up).
    void clearAll();
    // A project was closed or opened: the search results of the one before go.
    void onProjectChanged();
    void setOnline(bool online);
    // Every message from the link (value telegrams excepted); the payload is
    // valid during the call only.
    void onNetworkMessage(Network_Message* message, unsigned char* payload);
    // true: that page on screen with only its button on; false: the panel
    // goes when no button is on any more, the page stays current.
    void showPage(int page, bool show);
    // Copy and Delete reach the views only while the panel is on screen.
    void onEdit_Delete();
    void onEdit_Copy();
    // Opens the panel's help page while the panel is on screen.
    bool showHelp();
    void setOperatingMode(bool on);
    // One tick of the once-a-second timer: every view, shown or not. The
    // timer runs while some view has work for it (Diagnostic_Base::wantsTick).
    void tickViews();
    // Whether the timer runs.
    bool ticking() const;

    int currentPage() const;
    QStackedWidget* stack() const;
    // The views in page order.
    const QList<Diagnostic_Base*>& views() const { return m_views; }
    // A further receiver of everything the views receive, after them; it is
    // no page and stays the caller's. removeView() before it goes.
    void addView(Diagnostic_Base* view) { m_views << view; }
    void removeView(Diagnostic_Base* view) { m_views.removeAll(view); }
    Diagnostic_Errors* errorsView() const { return m_errors; }
    Diagnostic_Messages* messagesView() const { return m_messages; }
    Diagnostic_Events* eventsView() const { return m_events; }
    Diagnostic_MODBUS_Master* modbusMasterView() const { return m_modbusMaster; }
    Diagnostic_MODBUS_Slave* modbusSlaveView() const { return m_modbusSlave; }
    // The search view (page 5), which also runs the program checks.
    Diagnostic_Search* searchView() const { return m_search; }
    Diagnostic_Korra* moduleBusView() const { return m_moduleBus; }

private:
    QWidget* panel() const;
    // A view has work for the next tick: the timer runs again.
    void wakeTicks();

    Ui::Diagnostic_Main* ui;                        //!< the form
    Diagnostic_Errors* m_errors = nullptr;          //!< page 0
    Diagnostic_Messages* m_messages = nullptr;      //!< page 1
    Diagnostic_Events* m_events = nullptr;          //!< page 2
    Diagnostic_MODBUS_Master* m_modbusMaster = nullptr; //!< page 3
    Diagnostic_MODBUS_Slave* m_modbusSlave = nullptr;   //!< page 4
    Diagnostic_Search* m_search = nullptr;          //!< page 5
    Diagnostic_Korra* m_moduleBus = nullptr;        //!< page 6
    QList<Diagnostic_Base*> m_views;                //!< the views in page order
    QTimer* m_timer = nullptr;                      //!< once a second (child)
    QPointer<QWidget> m_dock;                       //!< the studio's dock; null without
    QPointer<QButtonGroup> m_pageButtons;           //!< the studio's page buttons; null without
    bool m_switching = false;                       //!< showPage is setting the buttons
};
