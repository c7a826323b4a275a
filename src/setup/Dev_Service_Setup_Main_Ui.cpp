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
    switch (type) {
    case 0:
        return m_knx;
    case 1:
        return m_modbusMaster;
    case 2:
        return m_modbusSlave;
    case 3:
        return m_korra;
    default:
        return nullptr;
    }
}

QWidget* Dev_Service_Setup_Main_Ui::createPage(int type)
{
    switch (type) {
    case 0:
        m_knx = new Service_Setup_KNX(this);
        m_pages.append(m_knx);
        return m_knx;
    case 1:
        m_modbusMaster = new Service_Setup_Modbus_Master(this);
        m_pages.append(m_modbusMaster);
        return m_modbusMaster;
    case 2:
        m_modbusSlave = new Service_Setup_Modbus_Slave(this);
        m_pages.append(m_modbusSlave);
        return m_modbusSlave;
    case 3:
        m_korra = new Service_Setup_Korra(this);
        m_pages.append(m_korra);
        return m_korra;
    default:
        return nullptr;
    }
}

void Dev_Service_Setup_Main_Ui::emptyScrollArea()
{
    QWidget* shown = ui->scrollArea->widget();
    if (!shown)
        return;
    // Hidden first, so the page commits while it is still in place.
    shown->hide();
    ui->scrollArea->takeWidget();
    bool isPage = false;
    for (int type = 0; type <= 3; ++type)
        isPage = isPage || (shown == pageWidget(type) && shown);
    if (!isPage) {
        delete shown;
        return;
    }
    shown->setParent(this);
    shown->hide();
}

void Dev_Service_Setup_Main_Ui::showSetupPage(int type)
{
    emptyScrollArea();
    if (type >= 0 && type <= 3) {
        QWidget* page = pageWidget(type);
        if (!page)
            page = createPage(type);
        if (page)
            ui->scrollArea->setWidget(page);
    }
    const bool operating = inOperatingMode();
    for (Service_Setup_Base* page : m_pages)
        page->setOperatingMode(operating);
}

void Dev_Service_Setup_Main_Ui::updateAll(bool save)
{
    for (Service_Setup_Base* page : m_pages)
        page->updateData(save);
    if (save)
        modified = false;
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
}

void Dev_Service_Setup_Main_Ui::editPages(void (Service_Setup_Base::*operation)())
{
    if (!isVisible())
        return;
    for (Service_Setup_Base* page : m_pages)
        (page->*operation)();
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
    const int type = studio ? studio->currentInterfaceType() : -1;
    QString file;
    switch (type) {
    case 0:
        file = QStringLiteral("knx.html");
        break;
    case 1:
        file = QStringLiteral("modbus-master.html");
        break;
    case 2:
        file = QStringLiteral("modbus-slave.html");
        break;
    case 3:
        file = QStringLiteral("korra.html");
        break;
    default:
        file = QStringLiteral("allgemein.html");
        break;
    }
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
    switch (type) {
    case 0:
        return tr("KNX");
    case 1:
        return tr("Modbus Master");
    case 2:
        return tr("Modbus Slave");
    case 3:
        return tr("Modbus Korra");
    default:
        return QStringLiteral("unknown");
    }
}

bool Dev_Service_Setup_Main_Ui::isSetupActive(int type)
{
    const DB_Project_File* project = currentProject();
    if (!project)
        return false;
    switch (type) {
    case 0:
        return project->knx().active != 0;
    case 1:
        return project->modbusMaster().active != 0;
    case 2:
        return project->modbusSlave().active != 0;
    case 3:
        return project->korra().active != 0;
    default:
        return false;
    }
}

// The window system's own show and hide (minimizing and restoring the
// window) leave the area as it is: restoring must not take the page away.
void Dev_Service_Setup_Main_Ui::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    updateAll(false);
    showSetupPage(-1);
}

void Dev_Service_Setup_Main_Ui::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (event->spontaneous())
        return;
    updateAll(true);
}
