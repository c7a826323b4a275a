#pragma once
// Placeholder of the in-page dialog base until the in-page dialogs are built:
// only what the owning widget hands its dialogs (link values, telegrams,
// controller messages, timer ticks) and hiding. A bare dialog ignores them
// and draws nothing; the panel layout and drawing come with the dialogs.
//
// Tests that derive a dialog of their own from it (its constructor and the
// virtual operations above must stay as they are for them):
//   tests/support/TestWidget.h

#include "DB_Address_Network_Telegram.h"

#include <QWidget>

class Network_Message;
class Widget_Base;

class Widget_Dialog_Base : public QWidget
{
    Q_OBJECT
public:
    // A hidden child of the owner's page, entered in the owner's dialog list.
    explicit Widget_Dialog_Base(Widget_Base* owner);
    // Leaves the owner's dialog list when deleted by someone else.
    ~Widget_Dialog_Base() override;

    virtual void closeDialog();
    virtual void hideDialog();
    virtual void onTelegram(DB_Address_Network_Telegram telegram);
    virtual void onNetworkMessage(Network_Message* header, unsigned char* payload);
    virtual void onLinkValueChanged(int slot, double value);
    virtual void onTimerTick(int period);

    Widget_Base* owner = nullptr; //!< not owned; it deletes its dialogs with itself
};
