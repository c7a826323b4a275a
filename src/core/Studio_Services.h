#pragma once

// What the areas below the studio window may ask of it: its panels, its
// workplaces, context help, the search for a variable, the designer's panels
// and the project file commands of the welcome page, and the notifications
// that something changed. The studio window implements it; areas reach it
// through studioServices() and never name the studio window itself, so they
// also run in a program without one (the operating client), where
// studioServices() is null and every such request is dropped.
//
// An area that needs something more of the studio window adds it to the
// section of those who ask for it.

#include "DB_Address.h"
#include "StudioNotifier.h"

#include <QString>

#include <functional>

class Address_Main_Window;
class Dev_Service_Setup_Main_Ui;
class QObject;
class QWidget;
class Studio_Main_Pages_Ui;
class Widget_Base;
class Widget_Dev_Properties_Widget;
class Widget_Dev_Select_Images_Dlg;
class Widget_Page;

// How many places use the variables that a deletion would remove.
struct VariableUses {
    int inputs = 0;         //!< block inputs on the program pages
    int outputs = 0;        //!< block outputs on the program pages
    int widgets = 0;        //!< widgets of the visualization pages, each counted once
    int slaveRegisters = 0; //!< entries of the Modbus slave register map
    int total() const { return inputs + outputs + widgets + slaveRegisters; }
};

class Studio_Services
{
public:
    virtual ~Studio_Services();

    // ---- Navigation and workplaces: the pages, the variable window, the
    // setup area, the diagnostics ----

    // The studio's panels, created with the window and kept for its life.
    virtual Address_Main_Window* variableWindow() const = 0;
    virtual Studio_Main_Pages_Ui* pageArea() const = 0;
    virtual Dev_Service_Setup_Main_Ui* setupContainer() const = 0;

    // The workplaces, the pages of the studio's central stack.
    enum Workplace { Welcome_Workplace = 0, Setup_Workplace = 1, Pages_Workplace = 2 };
    virtual void setWorkplace(int workplace) = 0;
    // side 0 program side, 1 visualization side of the element panel; tab >= 0
    // also makes that tab of the side current.
    virtual void showElementPanel(int side, int tab) = 0;

    // 0 "Navigation", 1 "Variablen" of the side panel.
    virtual void showSidePanelTab(int index) = 0;

    // The navigation's entry of the shown page, and the undo action
    // ("Rückgängig"), which the shown program page enables while it has
    // something to undo.
    virtual void selectNavigationPage(QString pageId) = 0;
    virtual void setUndoEnabled(bool enabled) = 0;
    // The page editors follow the kind of the current page (0 program, 1
    // visualization): the element panel stack shows that kind's address
    // panel and the tool bar of that kind shows.
    virtual void showPageEditors(int pageType) = 0;

    // The setup type (0 KNX, 1 Modbus master, 2 Modbus slave, 3 module
    // system) of the navigation's current entry when it is an interface
    // entry, else -1.
    virtual int currentInterfaceType() const = 0;

    // Opens the local help page of that name (such as "allgemein/variablen.html").
    virtual void onHelpContextTriggered(QString page) = 0;
    // Shows the diagnostics search page with every use of the variable.
    virtual void onEditSearchTriggered(DB_Address address) = 0;
    // Shows the diagnostics search page with every port bound to the
    // variable of that name (its comment, compared exactly).
    virtual void searchConnection(QString name) = 0;
    // Counts the ports, widgets and slave register entries bound to any
    // variable whose address `matches` accepts (one pass over the project).
    virtual VariableUses variableUses(const std::function<bool(const DB_Address&)>& matches) const = 0;

    // ---- Designer: the visualization pages and their panels ----

    // Whether a drag comes from the widget palette's tree and the widget type
    // of its current row (-1 for a category or none); the designer's widget
    // properties panel; the tab of a page (text and icon) after its settings
    // changed, by its host scroll area.
    virtual bool isWidgetPaletteTree(const QObject* source) const = 0;
    virtual int widgetPaletteCurrentType() const = 0;
    virtual Widget_Dev_Properties_Widget* widgetProperties() const = 0;
    virtual void updateVisuPageTab(QWidget* host, QString pageId) = 0;
    // The designer's panels of one widget: the widget properties panel and
    // the link panel show it (again after a move, a resize or a drop);
    // clearWidgetProperties() leaves both without a widget.
    virtual void showWidgetProperties(Widget_Base* widget) = 0;
    virtual void clearWidgetProperties() = 0;
    // The project's image chooser the studio keeps for its whole life; run it
    // through Widget_Dev_Select_Images_Dlg::choose().
    virtual Widget_Dev_Select_Images_Dlg* imagesDialog() const = 0;
    // The designer's properties panel shows the page rows of that page.
    virtual void showPageProperties(Widget_Page* page) = 0;

    // The visualization page of the page area's current tab, whose settings
    // the designer's page rows edit; null when the current tab is another kind.
    virtual Widget_Page* currentVisuPage() const = 0;

    // ---- Project commands: the welcome page and the operating mode ----

    // The project file commands: new project, open through the file dialog,
    // open that file, save the open project (Strg+S in a window of its own,
    // such as the script editor, saves as in the studio window).
    virtual void onFileNewTriggered() = 0;
    virtual void onFileOpenTriggered() = 0;
    virtual void onFileOpenTriggered(QString path) = 0;
    virtual void onFileSaveTriggered() = 0;

    // Switches the operating mode on or off as the Play action does (its
    // check state follows); nothing when the mode already has that state.
    virtual void onControlPlayTriggered(bool on) = 0;

    // ---- Notifications: something changed ----

    // Each raises the notifier's signal of the same purpose (StudioNotifier.h);
    // the studio window connects the panels that follow.
    void updatePageModifiedMarker() { emit m_notifier.pageModifiedChanged(); }
    void updatePageTitles() { emit m_notifier.pageTitlesChanged(); }
    void rebuildNavigationTree() { emit m_notifier.pagesChanged(); }
    void updateInterfaceItems() { emit m_notifier.interfacesChanged(); }
    StudioNotifier* notifier() { return &m_notifier; }

private:
    StudioNotifier m_notifier;
};

// The studio window's services; null while no studio window exists.
Studio_Services* studioServices();
void setStudioServices(Studio_Services* services);
