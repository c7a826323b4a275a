// Placeholder of the visualization page until the visualization page is built.
#include "Widget_Page.h"

#include "DB_Project_File.h"
#include "Main_Window_Base.h"
#include "PageGrid.h"
#include "StandInCalls.h"
#include "Studio_Services.h"
#include "Widget_Base.h"

Widget_Page::Widget_Page(QWidget* host, Studio_Main_Pages_Ui* area, const DB_Widget_Page& record)
    : Studio_Page_Stand_In(host, 1, QStringLiteral("Widget_Page"), QString::fromStdString(record.id),
                           QString::fromStdString(record.caption))
    , scalingMode(record.scalingMode)
    , backgroundImage(QString::fromStdString(record.backgroundImage))
    , m_pageArea(area)
    , m_record(record)
{
    m_record.widgets.clear();
    resize(static_cast<int>(record.width * record.zoom), static_cast<int>(record.height * record.zoom));
}

Widget_Page::~Widget_Page()
{
    // A widget leaves the list in its destructor and deletes its in-page
    // dialogs, which are children of the page: both must still be there.
    // Deleting a container deletes the widgets nested in it.
    while (!m_widgets.isEmpty()) {
        Widget_Base* widget = m_widgets.first();
        while (auto* container = qobject_cast<Widget_Base*>(widget->parentWidget()))
            widget = container;
        delete widget;
    }
}

void Widget_Page::setModified(bool modified)
{
    Studio_Services* studio = studioServices();
    if (!studio)
        return;
    Studio_Page_Stand_In::setModified(modified);
    studio->updatePageModifiedMarker();
    studio->updatePageTitles();
}

void Widget_Page::setCaption(const QString& caption)
{
    Studio_Page_Stand_In::setCaption(caption);
    m_record.caption = caption.toStdString();
}

DB_Widget_Page Widget_Page::currentRecord() const
{
    DB_Widget_Page record = m_record;
    record.caption = const_cast<Widget_Page*>(this)->caption().toStdString();
    record.scalingMode = scalingMode;
    record.backgroundImage = backgroundImage.toStdString();
    return record;
}

void Widget_Page::syncWithProject(bool store)
{
    Studio_Page_Stand_In::syncWithProject(store);
    DB_Project_File* project = currentProject();
    DB_Widget_Page* stored = project ? project->widgetPages().findPage(pageId().toStdString()) : nullptr;
    if (!stored)
        return;
    if (store) {
        std::vector<DB_Widget> widgets = std::move(stored->widgets);
        *stored = currentRecord();
        stored->widgets = std::move(widgets);
        return;
    }
    m_record = *stored;
    m_record.widgets.clear();
    Studio_Page_Stand_In::setCaption(QString::fromStdString(m_record.caption));
    scalingMode = m_record.scalingMode;
    backgroundImage = QString::fromStdString(m_record.backgroundImage);
}

void Widget_Page::applyPageSettings()
{
    record(QStringLiteral("applyPageSettings(%1)").arg(pageId()));
    if (!backgroundImage.isEmpty() && currentMainWindow())
        currentMainWindow()->projectPixmap(backgroundImage);
    update();
}

QStringList Widget_Page::imageList() const
{
    return backgroundImage.isEmpty() ? QStringList() : QStringList{backgroundImage};
}

void Widget_Page::addWidget(Widget_Base* widget)
{
    if (!widget || m_widgets.contains(widget))
        return;
    m_widgets.append(widget);
    m_byNameStale = true;
}

void Widget_Page::removeWidget(Widget_Base* widget)
{
    if (m_widgets.removeAll(widget) > 0)
        m_byNameStale = true;
}

QList<Widget_Base*> Widget_Page::widgetsNamed(const std::string& name)
{
    if (m_byNameStale) {
        m_byName.clear();
        for (Widget_Base* widget : m_widgets)
            m_byName[widget->record.id].append(widget);
        m_byNameStale = false;
    }
    const auto found = m_byName.find(name);
    return found == m_byName.end() ? QList<Widget_Base*>() : found->second;
}

float Widget_Page::snapToGrid(float v) const
{
    return ::snapToGrid(v, 10.0f * zoom());
}

void reapplyPageSettings(const QList<Widget_Page*>& pages)
{
    for (Widget_Page* page : pages) {
        if (!page)
            continue;
        page->applyPageSettings();
        for (Widget_Base* widget : page->widgets())
            widget->applyParams();
    }
}

QList<Widget_Base*> Widget_Page::selectedWidgetList() const
{
    QList<Widget_Base*> selected;
    for (Widget_Base* widget : qAsConst(m_widgets)) {
        if (widget->selected)
            selected.append(widget);
    }
    return selected;
}
