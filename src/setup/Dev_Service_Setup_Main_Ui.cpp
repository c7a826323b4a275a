/*
 * Runs the scroll area that holds one interface setup page at a time and passes the studio's
 * requests to the pages made so far. A table gives each setup type its name, help file, page
 * constructor and active flag, and setupType() is the range check in front of it. Showing the
 * container loads the created pages and empties the area, showSetupPage() then swaps a page in,
 * and hiding the container saves them. Loads, saves and controller messages end in
 * followActiveFlags(), which compares the project's flags with those last told to the navigation.
 */
#include "Dev_Service_Setup_Main_Ui.h"
#include "ui_Dev_Service_Setup_Main_Ui.h"

#include "DB_Project_File.h"
#include "Main_Window_Base.h"
#include "Service_Setup_Base.h"
#include "Service_Setup_KNX.h"
#include "Service_Setup_Korra.h"
#include "Service_Setup_Modbus_Master.h"
#include "Service_Setup_Modbus_Slave.h"
#include "Studio_Services.h"

#include <QHideEvent>
#include <QScrollArea>
#include <QShowEvent>

#include <algorithm>
#include <iterator>

namespace {

// What a page is to the container: a widget in its scroll area and a setup page.
struct CreatedPage {
    QWidget* widget;
    Service_Setup_Base* page;
};

template <class Page>
CreatedPage createPageOf(Dev_Service_Setup_Main_Ui* container)
{
    auto* page = new Page(container);
    // One object seen through both of its bases. The conversion happens here, where the concrete
    // page type is known, so the container can keep two plain pointers and needs no cast between
    // them.
    return {page, page};
}

// One row per setup type, in setup type order (0 KNX, 1 Modbus master,
// 2 Modbus slave, 3 module system).
struct SetupType {
    const char* name;     //!< German source text, context "Dev_Service_Setup_Main_Ui"
    const char* helpFile; //!< under "hwcfg/"
    CreatedPage (*create)(Dev_Service_Setup_Main_Ui* container);
    bool (*active)(const DB_Project_File& project); //!< the active flag of the type's record
};

const SetupType setupTypes[Dev_Service_Setup_Main_Ui::SetupTypeCount] = {
    {QT_TRANSLATE_NOOP("Dev_Service_Setup_Main_Ui", "KNX"), "knx.html", createPageOf<Service_Setup_KNX>,
     [](const DB_Project_File& project) { return project.knx().active != 0; }},
    {QT_TRANSLATE_NOOP("Dev_Service_Setup_Main_Ui", "Modbus Master"), "modbus-master.html",
     createPageOf<Service_Setup_Modbus_Master>,
     [](const DB_Project_File& project) { return project.modbusMaster().active != 0; }},
    {QT_TRANSLATE_NOOP("Dev_Service_Setup_Main_Ui", "Modbus Slave"), "modbus-slave.html",
     createPageOf<Service_Setup_Modbus_Slave>,
     [](const DB_Project_File& project) { return project.modbusSlave().active != 0; }},
    {QT_TRANSLATE_NOOP("Dev_Service_Setup_Main_Ui", "Modbus Korra"), "korra.html", createPageOf<Service_Setup_Korra>,
     [](const DB_Project_File& project) { return project.korra().active != 0; }},
};

// The row of a setup type; null for any other number.
const SetupType* setupType(int type)
{
    return type >= 0 && type < Dev_Service_Setup_Main_Ui::SetupTypeCount ? &setupTypes[type] : nullptr;
}

} // namespace

Dev_Service_Setup_Main_Ui::Dev_Service_Setup_Main_Ui(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::Service_Setup_Main_UI)
{
    ui->setupUi(this);
}

Dev_Service_Setup_Main_Ui::~Dev_Service_Setup_Main_Ui()
{
    delete ui;
}

QWidget* Dev_Service_Setup_Main_Ui::pageWidget(int type) const
{
    return setupType(type) ? m_pageWidgets[type] : nullptr;
}

QWidget* Dev_Service_Setup_Main_Ui::createPage(int type)
{
    const SetupType* row = setupType(type);
    if (!row)
        return nullptr;
    // The container is passed to the page's constructor, and the slot is filled only now, so a
    // second request for the type finds this page instead of making another.
    const CreatedPage created = row->create(this);
    m_pageWidgets[type] = created.widget;
    m_pages.append(created.page);
    return created.widget;
}

void Dev_Service_Setup_Main_Ui::emptyScrollArea()
{
    QWidget* shown = ui->scrollArea->widget();
    if (!shown)
        return;
    // Hidden first, so the page commits while it is still in place.
    shown->hide();
    ui->scrollArea->takeWidget();
    const bool isPage = std::find(std::begin(m_pageWidgets), std::end(m_pageWidgets), shown) != std::end(m_pageWidgets);
    if (!isPage) {
        // After takeWidget() the caller owns the widget, and one that is in no page slot would be
        // left without an owner.
        delete shown;
        return;
    }
    // takeWidget() leaves the page without a parent; as the container's child again it is deleted
    // with the container and not before.
    shown->setParent(this);
    shown->hide();
}

void Dev_Service_Setup_Main_Ui::showSetupPage(int type)
{
    // QScrollArea::setWidget() deletes the widget it replaces, so the old page has to be out of
    // the area before another goes in. Choosing the page already shown takes it out and puts it
    // back.
    emptyScrollArea();
    if (setupType(type)) {
        QWidget* page = pageWidget(type);
        if (!page)
            page = createPage(type);
        if (page)
            ui->scrollArea->setWidget(page);
    }
    // Set after the page is in place, so that a page created just now gets the current mode too.
    const bool operating = inOperatingMode();
    for (Service_Setup_Base* page : m_pages)
        page->setOperatingMode(operating);
}

void Dev_Service_Setup_Main_Ui::commitShownPage()
{
    QWidget* shown = ui->scrollArea->widget();
    if (!shown || !shown->isVisible())
        return;
    // The area may hold a widget that is no setup page; the cast then gives null and nothing is
    // committed.
    if (auto* page = dynamic_cast<Service_Setup_Base*>(shown))
        page->updateData(true);
}

void Dev_Service_Setup_Main_Ui::moveVariable(const DB_Address& from, const DB_Address& to)
{
    for (Service_Setup_Base* page : qAsConst(m_pages))
        page->moveVariable(from, to);
}

void Dev_Service_Setup_Main_Ui::updateAll(bool save)
{
    for (Service_Setup_Base* page : m_pages)
        page->updateData(save);
    if (save)
        modified = false;
    // Compared last, because a save may just have written new active flags into the project's
    // records.
    followActiveFlags();
}

void Dev_Service_Setup_Main_Ui::setOperatingMode(bool on)
{
    for (Service_Setup_Base* page : m_pages)
        page->setOperatingMode(on);
}

void Dev_Service_Setup_Main_Ui::onNetworkRead(Network_Message* header, unsigned char* payload)
{
    for (Service_Setup_Base* page : m_pages)
        page->onNetworkRead(header, payload);
    // The studio has taken a setup record in before its pages hear of it,
    // also for a page not made yet.
    followActiveFlags();
}

void Dev_Service_Setup_Main_Ui::loadReadRecord(const DB_Data_Base* record, SetupAnswerReader::Copies* copies)
{
    for (Service_Setup_Base* page : m_pages)
        page->loadReadRecord(record, copies);
    followActiveFlags();
}

void Dev_Service_Setup_Main_Ui::editPages(void (Service_Setup_Base::*operation)())
{
    if (!isVisible())
        return;
    for (Service_Setup_Base* page : m_pages) {
        if (!page->answerComing())
            (page->*operation)();
    }
}

void Dev_Service_Setup_Main_Ui::onEdit_Delete() { editPages(&Service_Setup_Base::onEdit_Delete); }
void Dev_Service_Setup_Main_Ui::onEdit_Copy() { editPages(&Service_Setup_Base::onEdit_Copy); }
void Dev_Service_Setup_Main_Ui::onEdit_Cut() { editPages(&Service_Setup_Base::onEdit_Cut); }
void Dev_Service_Setup_Main_Ui::onEdit_Paste() { editPages(&Service_Setup_Base::onEdit_Paste); }

bool Dev_Service_Setup_Main_Ui::showHelp()
{
    if (!isVisible())
        return false;
    const Studio_Services* studio = studioServices();
    // Without a studio the type becomes -1, which has no table row, so the general help page
    // opens.
    const int type = studio ? studio->currentInterfaceType() : -1;
    const SetupType* row = setupType(type);
    const QString file = QString::fromLatin1(row ? row->helpFile : "allgemein.html");
    openContextHelp(QStringLiteral("hwcfg/") + file);
    return true;
}

bool Dev_Service_Setup_Main_Ui::isPageVisible(int type)
{
    const QWidget* page = pageWidget(type);
    return page && page->isVisible();
}

QString Dev_Service_Setup_Main_Ui::setupTypeName(int type)
{
    const SetupType* row = setupType(type);
    // The table holds only the marked source text; it is translated at each call, so the name
    // follows the translator installed at that time.
    return row ? tr(row->name) : QStringLiteral("unknown");
}

bool Dev_Service_Setup_Main_Ui::isSetupActive(int type)
{
    const DB_Project_File* project = currentProject();
    // Without a project every type counts as inactive, so closing one shows up in
    // followActiveFlags() as a change for each type that was active.
    if (!project)
        return false;
    const SetupType* row = setupType(type);
    return row && row->active(*project);
}

void Dev_Service_Setup_Main_Ui::followActiveFlags(bool always)
{
    bool changed = always;
    // The loop does not stop at the first difference, since m_toldActive has to be brought up to
    // date for all types. If 1,0,0,0 was told and the project now has 1,0,1,0, type 2 sets
    // `changed` and type 3 is still recorded.
    for (int type = 0; type < SetupTypeCount; ++type) {
        const bool active = isSetupActive(type);
        changed = changed || active != m_toldActive[type];
        m_toldActive[type] = active;
    }
    if (!changed)
        return;
    if (Studio_Services* studio = studioServices())
        studio->updateInterfaceItems();
}

QString Dev_Service_Setup_Main_Ui::answerComingText()
{
    return tr("Die Einstellungen der Steuerung werden übernommen … Bis dahin lässt sich diese Seite nicht bearbeiten.");
}

// The window system's own show and hide (minimizing and restoring the
// window) leave the area as it is: restoring must not take the page away.
void Dev_Service_Setup_Main_Ui::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    updateAll(false);
    // -1 is no setup type, so the area stays empty until showSetupPage() is called with a real
    // one. The call also passes the operating mode to the created pages.
    showSetupPage(-1);
}

void Dev_Service_Setup_Main_Ui::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (event->spontaneous())
        return;
    // Every created page is saved here, not just the one in the scroll area.
    updateAll(true);
}
