#pragma once

// The operating client's window as the visualization sees it, without the
// window: it is the process's operating client while it lives, answers the
// pages-built flag the test sets and records every page fitting.

#include "App_Client_Seam.h"

#include <QSize>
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

    bool built = true;     //!< what pagesBuilt() answers
    QVector<QSize> fits;   //!< the window size of every fitPage, in order
};
