// Placeholder: the shared behaviour of the program and visualization page placeholders.
#include "Studio_Page_Stand_In.h"

#include "StandInCalls.h"

Studio_Page_Stand_In::Studio_Page_Stand_In(QWidget* parent, int type, const QString& className, const QString& id,
                                           const QString& caption)
    : Studio_Page_Base(parent)
    , m_className(className)
    , m_id(id)
    , m_caption(caption)
{
    // The type is handed to the base class; the other arguments are kept here.
    setPageType(type);
}

void Studio_Page_Stand_In::record(const QString& call)
{
    // With the class name "Page", updatePage() is recorded as "Page::updatePage()".
    recordStandInCall(m_className + "::" + call);
}

void Studio_Page_Stand_In::setModified(bool modified)
{
    // Only stored for isModified() and not recorded, so a test reads the flag and finds no call
    // for it.
    m_modified = modified;
}

void Studio_Page_Stand_In::syncWithProject(bool store)
{
    record(QStringLiteral("syncWithProject(%1)").arg(store ? "true" : "false"));
}

void Studio_Page_Stand_In::updatePage()
{
    record("updatePage()");
    update();
}

void Studio_Page_Stand_In::setOperatingMode(bool on)
{
    record(QStringLiteral("setOperatingMode(%1)").arg(on ? "true" : "false"));
}

void Studio_Page_Stand_In::onTelegram(DB_Address_Network_Telegram)
{
    // The telegram's content is left out: a test can count arrivals but not tell them apart.
    record("onTelegram()");
}

void Studio_Page_Stand_In::onNetworkMessage(Network_Message*, unsigned char*)
{
    // Neither pointer is read, so null will do for both.
    record("onNetworkMessage()");
}

void Studio_Page_Stand_In::setRuntimeReady(bool ready)
{
    record(QStringLiteral("setRuntimeReady(%1)").arg(ready ? "true" : "false"));
}

void Studio_Page_Stand_In::onTimerTick(int period)
{
    // The period is part of the text, so ticks of different periods stay distinguishable: 100
    // gives "onTimerTick(100)".
    record(QStringLiteral("onTimerTick(%1)").arg(period));
}
