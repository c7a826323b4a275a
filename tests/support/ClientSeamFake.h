#pragma once

// The operating client's window as the visualization sees it, without the
// window: it is the process's operating client while it lives, answers the
// pages-built flag the test sets and records every page fitting and every
// call of the system menu's operations.

#include "App_Client_Seam.h"

#include <QSize>
#include <QStringList>
#include <QVector>

class ClientSeamFake : public App_Client_Seam
{
public:
    ClientSeamFake() { setAppClient(this); }
    ~ClientSeamFake() override
    {
        if (appClient() == this)
            setAppClient(nullptr);
    }
    ClientSeamFake(const ClientSeamFake&) = delete;
    ClientSeamFake& operator=(const ClientSeamFake&) = delete;

    void fitPage(Widget_Page*, int width, int height) override { fits.append(QSize(width, height)); }
    bool pagesBuilt() const override { return built; }
    void onMainToolbarToggle() override { calls.append(QStringLiteral("onMainToolbarToggle")); }
    void onShowSelectConnection() override { calls.append(QStringLiteral("onShowSelectConnection")); }
    void onShowMainSettings() override { calls.append(QStringLiteral("onShowMainSettings")); }
    void closeWindow() override { calls.append(QStringLiteral("closeWindow")); }

    bool built = true;     //!< what pagesBuilt() answers
    QVector<QSize> fits;   //!< the window size of every fitPage, in order
    QStringList calls;     //!< the system menu's operations called, by name, in order
};
