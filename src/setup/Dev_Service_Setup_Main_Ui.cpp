// Placeholder of the controller setup container until the setup pages are built.
#include "Dev_Service_Setup_Main_Ui.h"

#include "Main_Window_Base.h"
#include "StandInCalls.h"

namespace {
void record(const QString& call)
{
    recordStandInCall("Dev_Service_Setup_Main_Ui::" + call);
}
QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
} // namespace

Dev_Service_Setup_Main_Ui::Dev_Service_Setup_Main_Ui(QWidget* parent)
    : QWidget(parent)
{
}

void Dev_Service_Setup_Main_Ui::updateAll(bool save)
{
    record(QStringLiteral("updateAll(%1)").arg(flag(save)));
    if (save)
        modified = false;
}

void Dev_Service_Setup_Main_Ui::onNetworkRead(Network_Message*, unsigned char*)
{
    record("onNetworkRead()");
}

void Dev_Service_Setup_Main_Ui::onEdit_Delete() { record("onEdit_Delete()"); }
void Dev_Service_Setup_Main_Ui::onEdit_Copy() { record("onEdit_Copy()"); }
void Dev_Service_Setup_Main_Ui::onEdit_Cut() { record("onEdit_Cut()"); }
void Dev_Service_Setup_Main_Ui::onEdit_Paste() { record("onEdit_Paste()"); }

bool Dev_Service_Setup_Main_Ui::showHelp()
{
    if (!isVisible())
        return false;
    openContextHelp(QStringLiteral("hwcfg/allgemein.html"));
    return true;
}

void Dev_Service_Setup_Main_Ui::setOperatingMode(bool on)
{
    record(QStringLiteral("setOperatingMode(%1)").arg(flag(on)));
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

bool Dev_Service_Setup_Main_Ui::isPageVisible(int)
{
    return false;
}

bool Dev_Service_Setup_Main_Ui::isSetupActive(int)
{
    return false;
}

void Dev_Service_Setup_Main_Ui::showSetupPage(int type)
{
    record(QStringLiteral("showSetupPage(%1)").arg(type));
}
