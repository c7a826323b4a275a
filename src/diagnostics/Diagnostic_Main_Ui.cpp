// Placeholder of the diagnostics panel until the diagnostics are built.
#include "Diagnostic_Main_Ui.h"

#include "Diagnostic_Search.h"
#include "Main_Window_Base.h"
#include "StandInCalls.h"

#include <QVBoxLayout>

namespace {
void record(const QString& call)
{
    recordStandInCall("Diagnostic_Main_Ui::" + call);
}
QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
} // namespace

Diagnostic_Main_Ui::Diagnostic_Main_Ui(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_search = new Diagnostic_Search(this);
    layout->addWidget(m_search);
}

void Diagnostic_Main_Ui::clearAll() { record("clearAll()"); }

void Diagnostic_Main_Ui::setOnline(bool online)
{
    record(QStringLiteral("setOnline(%1)").arg(flag(online)));
}

void Diagnostic_Main_Ui::onNetworkMessage(Network_Message*, unsigned char*)
{
    record("onNetworkMessage()");
}

void Diagnostic_Main_Ui::showPage(int page, bool show)
{
    record(QStringLiteral("showPage(%1,%2)").arg(page).arg(flag(show)));
}

void Diagnostic_Main_Ui::onEdit_Delete() { record("onEdit_Delete()"); }
void Diagnostic_Main_Ui::onEdit_Copy() { record("onEdit_Copy()"); }

bool Diagnostic_Main_Ui::showHelp()
{
    if (!isVisible())
        return false;
    openContextHelp(QStringLiteral("allgemein/diagnose.html"));
    return true;
}

void Diagnostic_Main_Ui::setOperatingMode(bool on)
{
    record(QStringLiteral("setOperatingMode(%1)").arg(flag(on)));
}
