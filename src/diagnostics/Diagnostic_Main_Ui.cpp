/*
 * Creates the diagnostics pages and passes controller messages, link changes and studio actions on
 * to them through Diagnostic_Base. A text record or telegram goes to its own handler first and
 * then, like other messages, to onNetworkRead. One timer drives the views: wakeTicks starts it,
 * and tickViews stops it when no view wants more. m_switching keeps showPage from answering the
 * button toggles it causes itself.
 */
#include "Diagnostic_Main_Ui.h"

#include "DB_Address_Network_Telegram.h"
#include "Diagnostic_Errors.h"
#include "Diagnostic_Events.h"
#include "Diagnostic_Korra.h"
#include "Diagnostic_MODBUS_Master.h"
#include "Diagnostic_MODBUS_Slave.h"
#include "Diagnostic_Messages.h"
#include "Diagnostic_Search.h"
#include "LinkPayload.h"
#include "Main_Window_Base.h"
#include "Network_Command.h"
#include "Network_Message.h"

#include "ui_Diagnostic_Main.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QTimer>

#include <algorithm>
#include <cstring>

Diagnostic_Main_Ui::Diagnostic_Main_Ui(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::Diagnostic_Main)
{
    ui->setupUi(this);
    m_errors = new Diagnostic_Errors(this);
    m_views << m_errors;
    m_messages = new Diagnostic_Messages(this);
    m_views << m_messages;
    m_events = new Diagnostic_Events(this);
    m_views << m_events;
    m_modbusMaster = new Diagnostic_MODBUS_Master(this);
    m_views << m_modbusMaster;
    m_modbusSlave = new Diagnostic_MODBUS_Slave(this);
    m_views << m_modbusSlave;
    m_search = new Diagnostic_Search(this);
    m_views << m_search;
    m_moduleBus = new Diagnostic_Korra(this);
    m_views << m_moduleBus;
    // The order matters: showPage uses one page number both as index in this stack and as id in
    // the button group.
    for (QWidget* page : std::initializer_list<QWidget*>{m_errors, m_messages, m_events, m_modbusMaster,
                                                          m_modbusSlave, m_search, m_moduleBus})
        ui->stackedWidget->addWidget(page);
    ui->stackedWidget->setCurrentIndex(Errors_Page);

    m_timer = new QTimer(this);
    m_timer->setTimerType(Qt::CoarseTimer);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &Diagnostic_Main_Ui::tickViews);
    // Diagnostic_Base has no signals, so each view is tested for the table class, which declares
    // tickWanted.
    for (Diagnostic_Base* view : qAsConst(m_views)) {
        if (auto* table = dynamic_cast<DiagnosticTableView*>(view))
            connect(table, &DiagnosticTableView::tickWanted, this, &Diagnostic_Main_Ui::wakeTicks);
    }
    // The first tick writes the counts into the page buttons.
    m_timer->start();
}

Diagnostic_Main_Ui::~Diagnostic_Main_Ui()
{
    delete ui;
}

void Diagnostic_Main_Ui::attachToStudio(QWidget* dock, QButtonGroup* pageButtons)
{
    m_dock = dock;
    m_pageButtons = pageButtons;
    // The buttons take their counts at the next tick.
    wakeTicks();
}

QAbstractButton* Diagnostic_Main_Ui::pageButton(int page) const
{
    return m_pageButtons ? m_pageButtons->button(page) : nullptr;
}

QWidget* Diagnostic_Main_Ui::panel() const
{
    // Showing and hiding act on the dock; without one the widget itself stands in.
    return m_dock ? m_dock.data() : const_cast<Diagnostic_Main_Ui*>(this);
}

int Diagnostic_Main_Ui::currentPage() const
{
    return ui->stackedWidget->currentIndex();
}

QStackedWidget* Diagnostic_Main_Ui::stack() const
{
    return ui->stackedWidget;
}

// The search page is left out; onProjectChanged clears its results.
void Diagnostic_Main_Ui::clearAll()
{
    for (Diagnostic_Base* view : std::initializer_list<Diagnostic_Base*>{m_events, m_moduleBus, m_modbusMaster,
                                                                          m_errors, m_messages, m_modbusSlave})
        view->on_clearTab_clicked();
}

void Diagnostic_Main_Ui::onProjectChanged()
{
    if (m_search)
        m_search->clearResults();
}

void Diagnostic_Main_Ui::setOnline(bool online)
{
    for (Diagnostic_Base* view : m_views)
        view->setOnline(online);
}

void Diagnostic_Main_Ui::onNetworkMessage(Network_Message* message, unsigned char* payload)
{
    if (!message)
        return;
    if (message->command == Network_Command::Text_Record) {
        for (Diagnostic_Base* view : m_views)
            view->onTextRecord(message, payload);
    } else if (message->command == Network_Command::Bus_Telegram) {
        // Always a whole record: what the frame brought, never more than
        // the record holds, the rest zero.
        DB_Address_Network_Telegram telegram;
        // A message that ends with the head or before it copies nothing, and the views get the
        // telegram as constructed.
        if (message->dataLength() > DB_Address_Network_Telegram::HeadSize) {
            const int length = std::min(linkPayloadSize(*message, payload), DB_Address_Network_Telegram::Size);
            // As a size_t a negative length would become a huge one in the copy.
            if (length > 0)
                std::memcpy(telegram.data(), payload, static_cast<std::size_t>(length));
        }
        // All views share this one local telegram, which is gone after the block, so a view must
        // copy what it wants to keep.
        for (Diagnostic_Base* view : m_views)
            view->onTelegram(message, &telegram);
    }
    for (Diagnostic_Base* view : m_views)
        view->onNetworkRead(message, payload);
}

// Turning page 2 on while page 0 shows switches button 0 off; the toggle that follows asks for
// page 0 to go and returns at once. Turning a page off hides the panel when no button is left on,
// which is also the case without a button group.
void Diagnostic_Main_Ui::showPage(int page, bool show)
{
    // The buttons set here come back as toggles; they change nothing.
    if (m_switching || page < 0 || page >= Page_Count)
        return;
    m_switching = true;
    if (show) {
        ui->stackedWidget->setCurrentIndex(page);
        panel()->show();
        // The chosen button first, so that no moment without a button on
        // hides the panel (and stops and restarts its stream).
        if (QAbstractButton* chosen = pageButton(page))
            chosen->setChecked(true);
        for (int other = 0; other < Page_Count; ++other) {
            if (other == page)
                continue;
            if (QAbstractButton* button = pageButton(other))
                button->setChecked(false);
        }
    } else {
        bool anyOn = false;
        for (int each = 0; each < Page_Count; ++each) {
            if (QAbstractButton* button = pageButton(each))
                anyOn = anyOn || button->isChecked();
        }
        if (!anyOn)
            panel()->hide();
    }
    m_switching = false;
}

void Diagnostic_Main_Ui::onEdit_Delete()
{
    // The action goes on to every view, so a hidden panel has to stop it here.
    if (!isVisible())
        return;
    for (Diagnostic_Base* view : m_views)
        view->onEdit_Delete();
}

void Diagnostic_Main_Ui::onEdit_Copy()
{
    if (!isVisible())
        return;
    for (Diagnostic_Base* view : m_views)
        view->onEdit_Copy();
}

// The result tells the caller whether the panel took the request; a hidden panel does not.
bool Diagnostic_Main_Ui::showHelp()
{
    if (!isVisible())
        return false;
    openContextHelp(QStringLiteral("allgemein/diagnose.html"));
    return true;
}

void Diagnostic_Main_Ui::setOperatingMode(bool on)
{
    for (Diagnostic_Base* view : m_views)
        view->setOperatingMode(on);
}

void Diagnostic_Main_Ui::tickViews()
{
    bool wanted = false;
    for (Diagnostic_Base* view : m_views) {
        view->onTimerTick();
        // Asked after the view's own tick, which may have finished its work. Once one view wants a
        // tick the others are not asked, yet onTimerTick still runs for each.
        wanted = wanted || view->wantsTick();
    }
    // Nothing waits for a tick: the timer sleeps until a view has work.
    if (!wanted)
        m_timer->stop();
}

bool Diagnostic_Main_Ui::ticking() const
{
    return m_timer->isActive();
}

void Diagnostic_Main_Ui::wakeTicks()
{
    // Starting a running QTimer begins its interval anew, so requests every 200 ms would put the
    // tick off for as long as they last.
    if (!m_timer->isActive())
        m_timer->start();
}
