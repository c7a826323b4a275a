#pragma once

// Studio services without a studio window, for tests of an area whose
// neighbours are not built into the test: it records every request as
// "operation(arguments)" and hands out the panels the test gives it. It is
// the process's studio services while it lives.

#include "Studio_Services.h"
#include "Widget_Base.h"
#include "Widget_Page.h"

#include <QString>
#include <QStringList>

#include <functional>

class StudioServicesFake : public Studio_Services
{
public:
    StudioServicesFake()
    {
        setStudioServices(this);
        // The notifications are signals; the fake writes each down under the
        // name it is raised by.
        QObject::connect(notifier(), &StudioNotifier::pageModifiedChanged,
                         [this] { asked << QStringLiteral("updatePageModifiedMarker()"); });
        QObject::connect(notifier(), &StudioNotifier::pageTitlesChanged,
                         [this] { asked << QStringLiteral("updatePageTitles()"); });
        QObject::connect(notifier(), &StudioNotifier::pagesChanged, [this] {
            asked << QStringLiteral("rebuildNavigationTree()");
            if (rebuildNavigation)
                rebuildNavigation();
        });
        QObject::connect(notifier(), &StudioNotifier::interfacesChanged,
                         [this] { asked << QStringLiteral("updateInterfaceItems()"); });
    }
    ~StudioServicesFake() override
    {
        if (studioServices() == this)
            setStudioServices(nullptr);
    }
    StudioServicesFake(const StudioServicesFake&) = delete;
    StudioServicesFake& operator=(const StudioServicesFake&) = delete;

    Address_Main_Window* variableWindow() const override { return variables; }
    Studio_Main_Pages_Ui* pageArea() const override { return pages; }
    Dev_Service_Setup_Main_Ui* setupContainer() const override { return setup; }

    void setWorkplace(int workplace) override { asked << QStringLiteral("setWorkplace(%1)").arg(workplace); }
    void showElementPanel(int side, int tab) override
    {
        asked << QStringLiteral("showElementPanel(%1,%2)").arg(side).arg(tab);
    }
    void showSidePanelTab(int index) override { asked << QStringLiteral("showSidePanelTab(%1)").arg(index); }
    void selectNavigationPage(QString pageId) override
    {
        asked << QStringLiteral("selectNavigationPage(%1)").arg(pageId);
    }
    void setUndoEnabled(bool enabled) override
    {
        undoEnabled = enabled;
        asked << QStringLiteral("setUndoEnabled(%1)").arg(enabled ? "true" : "false");
    }
    void showPageEditors(int pageType) override { asked << QStringLiteral("showPageEditors(%1)").arg(pageType); }
    int currentInterfaceType() const override { return interfaceType; }
    void onHelpContextTriggered(QString page) override
    {
        asked << QStringLiteral("onHelpContextTriggered(%1)").arg(page);
    }
    void onEditSearchTriggered(DB_Address address) override
    {
        asked << QStringLiteral("onEditSearchTriggered(%1)").arg(QString::fromStdString(address.toString()));
    }
    void searchConnection(QString name) override { asked << QStringLiteral("searchConnection(%1)").arg(name); }
    VariableUses variableUses(const std::function<bool(const DB_Address&)>& matches) const override
    {
        return countUses ? countUses(matches) : uses;
    }
    void onFileNewTriggered() override { asked << QStringLiteral("onFileNewTriggered()"); }
    void onFileOpenTriggered() override { asked << QStringLiteral("onFileOpenTriggered()"); }
    void onFileOpenTriggered(QString path) override { asked << QStringLiteral("onFileOpenTriggered(%1)").arg(path); }
    void onFileSaveTriggered() override { asked << QStringLiteral("onFileSaveTriggered()"); }
    void onControlPlayTriggered(bool on) override
    {
        asked << QStringLiteral("onControlPlayTriggered(%1)").arg(on ? "true" : "false");
    }
    bool isWidgetPaletteTree(const QObject* source) const override
    {
        return source && source == widgetPaletteSource;
    }
    int widgetPaletteCurrentType() const override { return widgetPaletteType; }
    Widget_Dev_Properties_Widget* widgetProperties() const override { return widgetPanel; }
    void updateVisuPageTab(QWidget*, QString pageId) override
    {
        asked << QStringLiteral("updateVisuPageTab(%1)").arg(pageId);
    }
    void showWidgetProperties(Widget_Base* widget) override
    {
        asked << QStringLiteral("showWidgetProperties(%1)").arg(widgetName(widget));
    }
    void clearWidgetProperties() override { asked << QStringLiteral("clearWidgetProperties()"); }
    Widget_Dev_Select_Images_Dlg* imagesDialog() const override { return images; }
    void showPageProperties(Widget_Page* page) override
    {
        asked << QStringLiteral("showPageProperties(%1)").arg(page ? page->pageId() : QString());
    }
    Widget_Page* currentVisuPage() const override { return visuPage; }
    static QString widgetName(const Widget_Base* widget)
    {
        return widget ? QString::fromStdString(widget->record.id) : QString();
    }

    QStringList asked; //!< every request, in order

    // The panels handed out; null unless the test sets them.
    Address_Main_Window* variables = nullptr;
    Studio_Main_Pages_Ui* pages = nullptr;
    Dev_Service_Setup_Main_Ui* setup = nullptr;
    int interfaceType = -1; //!< what currentInterfaceType() answers
    std::function<void()> rebuildNavigation; //!< run on pagesChanged(); none unless the test sets it
    bool undoEnabled = false; //!< the last setUndoEnabled()
    const QObject* widgetPaletteSource = nullptr;        //!< the object that counts as the widget palette's tree
    int widgetPaletteType = -1;                          //!< its current row's widget type
    Widget_Dev_Properties_Widget* widgetPanel = nullptr; //!< the widget properties panel handed out
    Widget_Dev_Select_Images_Dlg* images = nullptr;      //!< the image chooser handed out
    Widget_Page* visuPage = nullptr;                     //!< what currentVisuPage() answers
    VariableUses uses;                                   //!< what variableUses() answers without countUses
    std::function<VariableUses(const std::function<bool(const DB_Address&)>&)> countUses; //!< answers when set
};
