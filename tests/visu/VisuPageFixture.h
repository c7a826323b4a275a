#pragma once

// The ground of the visualization page tests: the designer on a bare main
// window (DesignerWindow.h, no studio window) with a project in the temporary
// folder, every widget class in the type table, and helpers to drop from the
// widget palette, save and open the project again, log in to the controller
// simulator, and read widgets and records back.

#include "DesignerWindow.h"
#include "StudioHarness.h"

#include "Address_Drag_Seam.h"
#include "BlockWidgetClasses.h"
#include "DB_Project_File.h"
#include "DB_Widget.h"
#include "DB_Widget_Page.h"
#include "DialogScript.h"
#include "LinkTestSupport.h"
#include "Studio_Main_Pages_Ui.h"
#include "TextWidgetRules.h"
#include "VisuWidgetClasses.h"
#include "Widget_Base.h"
#include "Widget_Page.h"
#include "Widget_Studio_New_Control.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <map>
#include <memory>
#include <string>

class VisuPageFixture : public StudioHarness
{
protected:
    static constexpr const char* ProjectName = "Visu.zpro";

    void SetUp() override
    {
        StudioHarness::SetUp();
        registerVisuWidgetClasses();
        registerBlockWidgetClasses();
        openDesigner(QString::fromLatin1(ProjectName));
    }
    void TearDown() override
    {
        Address_Drag_Seam::setTestSource(nullptr);
        StudioHarness::TearDown();
    }
    void closeWindows() override
    {
        studio.reset();
        StudioHarness::closeWindows();
    }

    Studio_Main_Pages_Ui* area() const { return studio->area(); }

    // A new designer window in place of the one there was, with the project
    // file of that name opened in it (written first when it does not exist).
    void openDesigner(const QString& name)
    {
        studio.reset();
        studio = std::make_unique<DesignerWindow>();
        if (!QFileInfo::exists(path(name)))
            writeProject(name);
        openProject(name);
        studio->showProject();
    }
    // The pages and variables stored into the project, the project file written.
    void saveProjectFile()
    {
        area()->syncAllPages(true);
        studio->variableWindow()->fillTree(true);
        ASSERT_TRUE(project().save(studio->isModified())) << project().lastError();
        studio->setModified(false);
    }
    // Logs in to the simulator and waits until the synchronisation has ended.
    void logInAndSynchronise()
    {
        logIn();
        ASSERT_TRUE(linktest::waitFor([&] { return studio->synchronised(); }));
    }

    // A new page of 1024 x 768 at that zoom, the current tab.
    Widget_Page* newPage(const QString& caption = QStringLiteral("Seite"), float zoom = 1.0f)
    {
        area()->addVisuPage(caption, 1024, 768);
        Widget_Page* page = area()->currentVisuPage();
        page->pageRecord().zoom = zoom;
        page->applyPageSettings();
        return page;
    }

    // A widget record of the type on the page, at (x, y) page units.
    static DB_Widget record(Widget_Page* page, int typeId, const std::string& name, float x = 10, float y = 10,
                            const std::string& container = std::string())
    {
        DB_Widget made;
        made.typeId = typeId;
        made.id = name;
        made.pageId = page->pageId().toStdString();
        made.containerId = container;
        made.x = x;
        made.y = y;
        made.width = 200;
        made.height = 100;
        return made;
    }

    // Makes the widget palette's row of that item type current; false when there is none.
    bool choosePaletteRow(int itemType)
    {
        QTreeWidget* tree = area()->visuPalette()->tree();
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            if ((*it)->type() == itemType) {
                tree->setCurrentItem(*it);
                return true;
            }
        }
        return false;
    }

    // A drag from `source` entering the page (or a widget on it) at `at`
    // and, when it accepted it, dropped there as a real drag would; whether
    // it was accepted.
    static bool dragAndDrop(QWidget* page, QObject* source, QPoint at)
    {
        Address_Drag_Seam::setTestSource(source);
        QMimeData data;
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(page, &enter);
        if (enter.isAccepted()) {
            QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(page, &drop);
        }
        Address_Drag_Seam::setTestSource(nullptr);
        return enter.isAccepted();
    }

    // Saves, closes and opens the project file again in a new designer window.
    void saveAndReopen()
    {
        DialogScript none;
        saveProjectFile();
        ASSERT_FALSE(studio->isModified());
        startOver();
        openDesigner(QString::fromLatin1(ProjectName));
    }

    // Every widget record of the project's visualization pages as its record text, by widget name.
    static std::map<std::string, std::string> storedTexts()
    {
        std::map<std::string, std::string> texts;
        for (DB_Widget_Page& page : project().widgetPages().pages)
            for (DB_Widget& widget : page.widgets)
                texts[widget.id] = widget.serialize();
        return texts;
    }

    // The widget of that name on any visualization page; null when none.
    Widget_Base* widgetNamed(const std::string& name) const
    {
        for (Widget_Page* page : area()->visuPages())
            for (Widget_Base* widget : page->widgets())
                if (widget->record.id == name)
                    return widget;
        return nullptr;
    }

    std::unique_ptr<DesignerWindow> studio; //!< the designer's window, the current main window
};
