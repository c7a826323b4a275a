#pragma once

// The ground of the visualization page tests: the studio window with a
// project in the temporary folder, every widget class in the type table, and
// helpers to drop from the widget palette, save and open the project again,
// and read widgets and records back.

#include "StudioWindowHarness.h"

#include "Address_Drag_Seam.h"
#include "BlockWidgetClasses.h"
#include "DB_Project_File.h"
#include "DB_Widget.h"
#include "DB_Widget_Page.h"
#include "DialogScript.h"
#include "Studio_Main_Pages_Ui.h"
#include "TextWidgetRules.h"
#include "VisuWidgetClasses.h"
#include "Widget_Base.h"
#include "Widget_Page.h"
#include "Widget_Studio_New_Control.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <map>
#include <string>

class VisuPageFixture : public QuietStudioHarness
{
protected:
    static constexpr const char* ProjectName = "Visu.zpro";

    void SetUp() override
    {
        QuietStudioHarness::SetUp();
        registerVisuWidgetClasses();
        registerBlockWidgetClasses();
        openInStudio(ProjectName);
    }
    void TearDown() override
    {
        Address_Drag_Seam::setTestSource(nullptr);
        QuietStudioHarness::TearDown();
    }

    Studio_Main_Pages_Ui* area() const { return studio->pageArea(); }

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

    // Saves, closes and opens the project again in a new studio window.
    void saveAndReopen()
    {
        DialogScript none;
        studio->onFileSaveTriggered();
        ASSERT_FALSE(studio->isModified());
        studio->onFileCloseTriggered();
        startOver();
        createStudio(Ticks::ByTest);
        openInStudio(ProjectName);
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
};
