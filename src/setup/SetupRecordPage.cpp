/*
 * Forwards the page calls to the shared steps of Service_Setup_Base; of a message only the header
 * is used.
 */
#include "SetupRecordPage.h"

SetupRecordPage::SetupRecordPage(QWidget* container)
    : Service_Setup_Base(container)
{
}

SetupRecordPage::~SetupRecordPage() = default;

void SetupRecordPage::onNetworkRead(Network_Message* header, unsigned char*)
{
    reloadOnSetupCommand(header);
}

void SetupRecordPage::updateData(bool save)
{
    runUpdateData(save);
}

bool SetupRecordPage::checkModified()
{
    return compareWithSnapshot();
}

void SetupRecordPage::sendToRuntime()
{
    sendSnapshot();
}

void SetupRecordPage::setOperatingMode(bool on)
{
    Service_Setup_Base::setOperatingMode(on);
    // Virtual: a page with its own updateData commits through that.
    updateData(true);
}
