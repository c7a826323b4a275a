#pragma once

// Watches what the diagnostics panel hands its views: while it lives it is
// one more receiver of the panel's view list and notes every call it gets as
// "Diagnostics views::<call>" among the placeholders' calls (StandInCalls.h),
// so a test sees where in the studio's order the views hear of something.

#include "Diagnostic_Base.h"
#include "Diagnostic_Main_Ui.h"
#include "Network_Message.h"
#include "StandInCalls.h"

#include <QPointer>
#include <QString>

class DiagnosticsProbe : public Diagnostic_Base
{
public:
    explicit DiagnosticsProbe(Diagnostic_Main_Ui* panel)
        : m_panel(panel)
    {
        m_panel->addView(this);
    }
    ~DiagnosticsProbe() override
    {
        if (m_panel)
            m_panel->removeView(this);
    }

    void onEdit_Copy() override { note(QStringLiteral("onEdit_Copy()")); }
    void onEdit_Delete() override { note(QStringLiteral("onEdit_Delete()")); }
    void setOperatingMode(bool on) override { note(QStringLiteral("setOperatingMode(%1)").arg(flag(on))); }
    void onNetworkRead(Network_Message* message, unsigned char*) override
    {
        note(QStringLiteral("onNetworkRead(%1)").arg(message->command));
    }
    void setOnline(bool online) override { note(QStringLiteral("setOnline(%1)").arg(flag(online))); }

private:
    static QString flag(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
    static void note(const QString& call) { recordStandInCall(QStringLiteral("Diagnostics views::") + call); }

    QPointer<Diagnostic_Main_Ui> m_panel; //!< the panel watched; null once it is gone
};
