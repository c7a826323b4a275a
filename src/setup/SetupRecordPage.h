#pragma once

// The page contract on one record, as most setup pages keep it: a message
// with the page's setup command reloads the page, updateData, checkModified
// and sendToRuntime run the common steps of Service_Setup_Base, and a change
// of the operating mode commits. A page adds its record, its commands, its
// editors and its "Aktiv" box.

#include "Service_Setup_Base.h"

class SetupRecordPage : public Service_Setup_Base
{
public:
    explicit SetupRecordPage(QWidget* container);

    void onNetworkRead(Network_Message* header, unsigned char* payload) override;
    void updateData(bool save) override;
    bool checkModified() override;
    void sendToRuntime() override;
    void setOperatingMode(bool on) override;

protected:
    ~SetupRecordPage();
};
