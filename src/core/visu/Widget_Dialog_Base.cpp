// Placeholder of the in-page dialog base until the in-page dialogs are built.
#include "Widget_Dialog_Base.h"

#include "Widget_Base.h"
#include "Widget_Page.h"

Widget_Dialog_Base::Widget_Dialog_Base(Widget_Base* owner)
    : QWidget(owner ? owner->page : nullptr)
    , owner(owner)
{
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    hide();
    if (owner)
        owner->addDialog(this);
}

Widget_Dialog_Base::~Widget_Dialog_Base()
{
    if (owner)
        owner->forgetDialog(this);
}

void Widget_Dialog_Base::closeDialog()
{
    hide();
}

void Widget_Dialog_Base::hideDialog()
{
    hide();
}

void Widget_Dialog_Base::onTelegram(DB_Address_Network_Telegram) {}

void Widget_Dialog_Base::onNetworkMessage(Network_Message*, unsigned char*) {}

void Widget_Dialog_Base::onLinkValueChanged(int, double) {}

void Widget_Dialog_Base::onTimerTick(int) {}
