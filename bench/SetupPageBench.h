#pragma once

// A bare main window over an open project in a temporary folder, for the
// benchmarks of the setup pages: a page, or the bare tree it is measured
// against, is shown as the window's central widget, both in windows of the
// same size. The program settings live as long as the object.

#include "DB_Project_File.h"
#include "Dialog_Seam.h"
#include "Main_Settings.h"
#include "Main_Window_Base.h"

#include <QCoreApplication>
#include <QSize>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <memory>

// A load of a setup page and the slices it leaves to the event loop, until
// `pending` says the last is in.
template <class Page>
void loadWhole(Page* page, bool (Page::*pending)() const)
{
    page->updateData(false);
    while ((page->*pending)())
        QCoreApplication::processEvents();
}

class SetupPageBench
{
public:
    explicit SetupPageBench(QSize windowSize)
    {
        settings = std::make_unique<Main_Settings>();
        setMainSettings(settings.get());
        window = std::make_unique<Main_Window_Base>();
        currentProject()->open(folder.filePath(QStringLiteral("bench.zpro")).toUtf8().constData());
        window->resize(windowSize);
    }
    ~SetupPageBench()
    {
        Dialog_Seam::setHandler({});
        window.reset();
        setMainSettings(nullptr);
    }
    SetupPageBench(const SetupPageBench&) = delete;
    SetupPageBench& operator=(const SetupPageBench&) = delete;

    template <class Widget>
    Widget* show(Widget* central)
    {
        window->setCentralWidget(central);
        window->show();
        return central;
    }
    QTreeWidget* showBareTree(int columns)
    {
        auto* tree = new QTreeWidget();
        tree->setColumnCount(columns);
        return show(tree);
    }

    QTemporaryDir folder;
    std::unique_ptr<Main_Settings> settings;
    std::unique_ptr<Main_Window_Base> window;
};
