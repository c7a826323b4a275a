#include "Widget_Page.h"

#include "Address_Drag_Seam.h"
#include "DB_Project_File.h"
#include "Main_Settings.h"
#include "LongTextLine.h"
#include "Main_Window_Base.h"
#include "PageGrid.h"
#include "RecordIdList.h"
#include "Studio_Services.h"
#include "UnknownWidget.h"
#include "WidgetColourText.h"
#include "WidgetPlacement.h"
#include "WidgetTypeRegistry.h"
#include "Widget_Base.h"
#include "Widget_Param_Kind.h"
#include "Widget_Type_Id.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

std::string newBracedUuid()
{
    return QUuid::createUuid().toString().toUtf8().toStdString();
}

bool inStudio()
{
    return studioServices() != nullptr;
}

using NameIndex = std::unordered_map<std::string, QList<Widget_Base*>>;

// The page's name index, built anew from its list after a widget left it.
NameIndex& freshNameIndex(NameIndex& index, bool& stale, const QList<Widget_Base*>& widgets)
{
    if (stale) {
        index.clear();
        for (Widget_Base* widget : widgets)
            index[widget->record.id].append(widget);
        stale = false;
    }
    return index;
}

} // namespace

QRect backgroundImageRect(QSizeF page, QSize pixmap, QSizeF zoomedRecord, bool studio, bool imageZoom, bool keepAspect,
                          int alignment)
{
    const double W = page.width();
    const double H = page.height();
    const double pw = pixmap.width();
    const double ph = pixmap.height();
    double dw = 0.0;
    double dh = 0.0;
    if (!imageZoom) {
        if (studio) {
            dw = std::min(pw, W);
            dh = std::min(ph, H);
        } else {
            dw = zoomedRecord.width() > 0 ? pw * W / zoomedRecord.width() : pw;
            dh = zoomedRecord.height() > 0 ? ph * H / zoomedRecord.height() : ph;
        }
    } else if (!keepAspect) {
        dw = W;
        dh = H;
    } else {
        dw = W;
        dh = W / pw * ph;
        if (dh > H) {
            dw = H / ph * pw;
            dh = H;
        }
    }
    double x = 0.0;
    if (alignment & Qt::AlignRight)
        x = W - dw;
    else if (alignment & Qt::AlignHCenter)
        x = W * 0.5 - dw * 0.5;
    double y = 0.0;
    if (alignment & Qt::AlignBottom)
        y = H - dh;
    else if (alignment & Qt::AlignVCenter)
        y = H * 0.5 - dh * 0.5;
    return QRect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(dw), static_cast<int>(dh));
}

Widget_Page::Widget_Page(QWidget* host, Studio_Main_Pages_Ui* area, DB_Widget_Page& record)
    : Studio_Page_Base(host)
    , m_record(record.withoutWidgets())
    , m_pageArea(area)
    , m_host(qobject_cast<QAbstractScrollArea*>(host))
    , m_hostWidget(host)
{
    setPageType(1);
    if (record.id.empty()) {
        // Both the caller's record (the project's, when loading) and the
        // page's copy carry the new id, and so do the widget records, so the
        // page's widgets are found and stored under it.
        record.id = newBracedUuid();
        m_record.id = record.id;
        for (DB_Widget& widget : record.widgets)
            widget.pageId = record.id;
    }
    setAcceptDrops(true);
    if (!inStudio())
        m_record.zoom = 1.0f;
    // Widgets are built at their record geometry times this zoom.
    m_placedZoom = m_record.zoom;
    installEventFilter(this);
    applyPageSettings();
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

QAbstractScrollArea* Widget_Page::host() const
{
    // Asked through the plain widget: while the scroll area is destroyed it
    // no longer is one, and the answer is null.
    return qobject_cast<QAbstractScrollArea*>(m_hostWidget);
}

// ---- Page base ----

QString Widget_Page::caption()
{
    return QString::fromUtf8(m_record.caption.c_str());
}

QString Widget_Page::shownCaption()
{
    // Read as caption() reads it: up to a zero byte.
    return LongTextLine::shownLine(std::string_view(m_record.caption.c_str()));
}

void Widget_Page::setCaption(const QString& caption)
{
    m_record.caption = caption.toUtf8().toStdString();
}

void Widget_Page::setModified(bool modified)
{
    // Every edit of a widget's links ends here.
    invalidateTelegramIndex();
    if (modified)
        noteEdited();
    Studio_Services* studio = studioServices();
    if (!studio)
        return;
    m_modified = modified;
    studio->updatePageModifiedMarker();
    studio->updatePageTitles();
}

void Widget_Page::syncWithProject(bool store)
{
    // A page not built yet holds no widgets of its own (the widgets in its
    // record are the ones it holds), and a built one not edited since its
    // last store holds what the record holds.
    if (store && (!isBuilt() || !editedSinceStore()))
        return;
    DB_Project_File* project = currentProject();
    RecordList<DB_Widget>* stored = project ? project->widgetPages().widgetsOf(m_record.id) : nullptr;
    if (!stored)
        return;
    if (store) {
        storeRecordsById(*stored, widgetRecords());
        noteStored();
        return;
    }
    setBuilt(true);
    // Read through the const list: each widget works on its own copy.
    for (const DB_Widget& widget : stored->records())
        createWidget(widget);
    onProcessClearSelection(nullptr);
}

const DB_Widget_Page* Widget_Page::projectRecord() const
{
    const DB_Project_File* project = currentProject();
    return project ? project->widgetPages().findPage(m_record.id) : nullptr;
}

void Widget_Page::holdProjectRecord()
{
    DB_Project_File* project = currentProject();
    RecordList<DB_Widget>* stored = project ? project->widgetPages().widgetsOf(m_record.id) : nullptr;
    if (!stored)
        return;
    // Saved from the project's record until the page is built: a widget of
    // a type this program does not know is written back as it was read.
    UnknownWidget::keepUnknown(*stored);
    setBuilt(false);
}

const std::vector<DB_Widget>& Widget_Page::heldWidgets() const
{
    static const std::vector<DB_Widget> none;
    const DB_Widget_Page* stored = isBuilt() ? nullptr : projectRecord();
    return stored ? stored->widgets.records() : none;
}

void Widget_Page::buildHeldElements()
{
    // Building is no change: the page keeps the mark it had. The widgets are
    // made from a copy: a widget may rewrite its record (an unknown type),
    // the project's stays as stored until the next store. Each widget takes
    // its record of the copy over, so a long text is copied once.
    const DB_Widget_Page* stored = projectRecord();
    if (!stored)
        return;
    const bool modified = m_modified;
    std::vector<DB_Widget> records = stored->widgets;
    for (DB_Widget& widget : records)
        createWidget(std::move(widget));
    attachContainers();
    // Widgets that hold just what the project stores leave the next save
    // nothing to store: it passes the page by.
    stored = projectRecord();
    if (stored && storesAllById(stored->widgets, widgetRecords()))
        noteStored();
    // The operating client sized the page before it was first shown, and its
    // resize came before the widgets: they take the page's size now, or they
    // would keep their record size until the next resize.
    if (!inStudio())
        scaleToViewport();
    if (m_modified != modified)
        setModified(modified);
}

std::vector<const DB_Widget*> Widget_Page::widgetRecords() const
{
    std::vector<const DB_Widget*> records;
    records.reserve(static_cast<std::size_t>(m_widgets.size()));
    for (const Widget_Base* widget : m_widgets)
        records.push_back(&widget->record);
    return records;
}

void Widget_Page::updatePage()
{
    update();
}

QString Widget_Page::pageId()
{
    return QString::fromUtf8(m_record.id.c_str());
}

QList<Widget_Base*> Widget_Page::selectedWidgetList()
{
    QList<Widget_Base*> list;
    for (Widget_Base* widget : qAsConst(m_widgets)) {
        if (widget->selected)
            list.append(widget);
    }
    if (list.isEmpty())
        m_currentWidget = nullptr;
    return list;
}

QList<QWidget*> Widget_Page::selectedWidgets()
{
    QList<QWidget*> list;
    for (Widget_Base* widget : selectedWidgetList())
        list.append(widget);
    return list;
}

bool Widget_Page::isFocusWidget()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return false;
    if (focus == this || focus->parentWidget() == this)
        return true;
    auto* widget = qobject_cast<Widget_Base*>(focus);
    return widget && m_widgets.contains(widget);
}

QWidget* Widget_Page::currentElement()
{
    return m_currentWidget;
}

bool Widget_Page::showElementHelp()
{
    Studio_Services* studio = studioServices();
    const QList<Widget_Base*> selected = selectedWidgetList();
    if (!studio || !isVisible() || selected.isEmpty())
        return false;
    studio->onHelpContextTriggered(QStringLiteral("visu/") + selected.first()->helpFile());
    return true;
}

void Widget_Page::onProcessClearSelection(QWidget* element)
{
    Studio_Services* studio = studioServices();
    if (!studio)
        return;
    // Copied: a widget's hook may change the list.
    const QList<Widget_Base*> list = m_widgets;
    for (Widget_Base* widget : list) {
        if (widget != element)
            widget->setSelected(false);
    }
    if (!element) {
        studio->clearWidgetProperties();
        setFocus(Qt::OtherFocusReason);
    }
    m_currentWidget = nullptr;
}

// ---- Widgets ----

Widget_Base* Widget_Page::createWidget(DB_Widget record)
{
    const WidgetType* type = WidgetTypeRegistry::find(record.typeId);
    // A type of a newer version: its record comes back whole with the next
    // save, whatever else changes on the page.
    Widget_Base* widget = type && type->create ? type->create(this, std::move(record))
                                                           : new UnknownWidget(this, std::move(record));
    widget->show();
    addWidget(widget);
    widget->applyParams();
    widget->takeLinkValues();
    widget->installEventFilter(this);
    return widget;
}

Widget_Base* Widget_Page::createNewWidget(int typeId, float x, float y)
{
    DB_Widget record{std::string()};
    const float z = zoom();
    record.x = x / z;
    record.y = y / z;
    record.id = newBracedUuid();
    record.pageId = m_record.id;
    record.typeId = typeId;
    const NewWidgetDefaults defaults = newWidgetDefaults(typeId);
    record.width = static_cast<float>(defaults.width);
    record.height = static_cast<float>(defaults.height);
    record.textAlignment = defaults.textAlignment;
    return createWidget(std::move(record));
}

void Widget_Page::attachContainers()
{
    // Copied: nesting does not change the list, but a widget's hook might.
    const QList<Widget_Base*> list = m_widgets;
    for (Widget_Base* widget : list)
        widget->attachToContainer();
}

void Widget_Page::addWidget(Widget_Base* widget)
{
    if (!widget)
        return;
    // Asked of the widget's name in the index rather than of the whole list:
    // a build adds every widget, and the list grows with the page. The index
    // follows each widget added; only one that leaves makes it stale.
    QList<Widget_Base*>& named = freshNameIndex(m_byName, m_byNameStale, m_widgets)[widget->record.id];
    if (named.contains(widget))
        return;
    named.append(widget);
    m_widgets.append(widget);
    invalidateTelegramIndex();
    invalidateTickIndex();
    invalidateBlockDataIndex();
}

void Widget_Page::removeWidget(Widget_Base* widget)
{
    if (m_widgets.removeAll(widget) > 0) {
        if (m_dispatchDepth > 0)
            m_leftDuringDispatch.push_back(widget);
        widgetsLeft();
    }
    m_rememberedSelection.removeAll(widget);
    if (m_currentWidget == widget)
        m_currentWidget = nullptr;
}

void Widget_Page::removeWidgets(const QSet<const Widget_Base*>& gone)
{
    const auto stays = [&gone](const Widget_Base* widget) { return !gone.contains(widget); };
    const auto left = std::stable_partition(m_widgets.begin(), m_widgets.end(), stays);
    if (left != m_widgets.end()) {
        if (m_dispatchDepth > 0)
            m_leftDuringDispatch.insert(m_leftDuringDispatch.end(), left, m_widgets.end());
        m_widgets.erase(left, m_widgets.end());
        widgetsLeft();
    }
    m_rememberedSelection.erase(std::stable_partition(m_rememberedSelection.begin(), m_rememberedSelection.end(), stays),
                                m_rememberedSelection.end());
    if (m_currentWidget && gone.contains(m_currentWidget))
        m_currentWidget = nullptr;
}

void Widget_Page::widgetsLeft()
{
    m_byNameStale = true;
    invalidateTelegramIndex();
    invalidateTickIndex();
    invalidateBlockDataIndex();
}

QList<Widget_Base*> Widget_Page::widgetsNamed(const std::string& name)
{
    const NameIndex& index = freshNameIndex(m_byName, m_byNameStale, m_widgets);
    const auto found = index.find(name);
    return found == index.end() ? QList<Widget_Base*>() : found->second;
}

float Widget_Page::snapToGrid(float v) const
{
    return ::snapToGrid(v, 10.0f * zoom());
}

// ---- Settings and painting ----

void Widget_Page::applyPageSettings()
{
    if (inStudio()) {
        setFixedSize(static_cast<int>(m_record.width * m_record.zoom), static_cast<int>(m_record.height * m_record.zoom));
    } else {
        setFixedSize(static_cast<int>(m_record.width), static_cast<int>(m_record.height * m_record.zoom));
    }
    if (m_pageArea) {
        if (Studio_Services* studio = studioServices())
            studio->updateVisuPageTab(m_host, pageId());
    }
    m_backgroundColor = colorFromHexText(QString::fromStdString(m_record.backgroundColor));
    m_frameColor = colorFromHexText(QString::fromStdString(m_record.frameColor));
    Main_Window_Base* window = currentMainWindow();
    m_backgroundPixmap = window && !m_record.backgroundImage.empty()
                             ? window->projectPixmap(QString::fromUtf8(m_record.backgroundImage.c_str()))
                             : nullptr;
    if (!inStudio())
        setHostBackground(m_frameColor);
    update();
}

void Widget_Page::setHostBackground(const QColor& color)
{
    if (!m_host)
        return;
    for (QWidget* target : {static_cast<QWidget*>(m_host), m_host->viewport()}) {
        QPalette palette = target->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            for (QPalette::ColorRole role : {QPalette::Window, QPalette::Shadow, QPalette::Light, QPalette::Dark})
                palette.setColor(group, role, color);
        }
        target->setPalette(palette);
        target->setAutoFillBackground(true);
    }
}

QStringList Widget_Page::imageList() const
{
    if (m_record.backgroundImage.empty())
        return {};
    return {QString::fromUtf8(m_record.backgroundImage.c_str())};
}

bool Widget_Page::operatingModeOn() const
{
    return inOperatingMode();
}

void Widget_Page::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const bool studio = inStudio();
    const QColor inverse(255 - m_backgroundColor.red(), 255 - m_backgroundColor.green(),
                         255 - m_backgroundColor.blue());
    const float z = zoom();
    const QRect pageRect(0, 0, static_cast<int>(m_record.width * z), static_cast<int>(m_record.height * z));
    if (studio) {
        painter.fillRect(rect(), m_backgroundColor.darker(200));
        painter.fillRect(pageRect, m_backgroundColor);
        painter.setPen(QPen(inverse, 1, Qt::SolidLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect());
        painter.drawRect(pageRect);
    } else {
        painter.fillRect(rect(), m_backgroundColor);
    }

    if (m_backgroundPixmap && m_backgroundPixmap->width() > 0 && m_backgroundPixmap->height() > 0) {
        const QSizeF zoomed(m_record.width * z, m_record.height * z);
        const QRect target =
            backgroundImageRect(studio ? zoomed : QSizeF(size()), m_backgroundPixmap->size(), zoomed, studio,
                                m_record.imageZoom != 0, m_record.keepAspect != 0, m_record.imageAlignment);
        painter.drawPixmap(target, *m_backgroundPixmap);
    }

    const Main_Settings* settings = mainSettings();
    if (studio && settings && settings->designerGrid && !operatingModeOn()) {
        painter.setPen(QPen(inverse, 1, Qt::SolidLine));
        painter.setBrush(inverse);
        const double step = 20.0 * z;
        for (double x = step; x < width(); x += step) {
            for (double y = step; y < height(); y += step)
                painter.drawEllipse(QRectF(x - z, y - z, 2.0 * z, 2.0 * z));
        }
    }

    if (studio && !m_rubberBand.isNull() && !operatingModeOn()) {
        painter.setOpacity(0.5);
        painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
        painter.setBrush(Qt::lightGray);
        painter.drawRoundedRect(m_rubberBand, 4, 4, Qt::AbsoluteSize);
    }
}

// ---- Drops from the widget palette ----

int Widget_Page::paletteTypeOf(const QDropEvent* event) const
{
    const Studio_Services* studio = studioServices();
    if (!studio || !studio->isWidgetPaletteTree(Address_Drag_Seam::sourceOf(event)))
        return -1;
    return std::max(-1, studio->widgetPaletteCurrentType());
}

void Widget_Page::dragEnterEvent(QDragEnterEvent* event)
{
    if (!operatingModeOn() && paletteTypeOf(event) >= 0)
        event->acceptProposedAction();
    else
        event->ignore();
}

void Widget_Page::dropEvent(QDropEvent* event)
{
    event->accept();
    if (!inStudio())
        return;
    const int type = paletteTypeOf(event);
    if (type < 0)
        return;
    Widget_Base* widget = createNewWidget(type, static_cast<float>(qRound(event->posF().x())),
                                          static_cast<float>(qRound(event->posF().y())));
    if (!widget)
        return;
    if (type == Widget_Type_Id::Block_Page_Caption)
        widget->setGeometryF(0.0f, 0.0f, m_record.width * zoom() - 1.0f, static_cast<float>(widget->height()));
    widget->snapIfGridOn();
    // Dropped near the right or bottom edge, the new widget's size would hang over it.
    keepWidgetInside(widget);
    setModified(true);
}

void reapplyPageSettings(const QList<Widget_Page*>& pages)
{
    for (Widget_Page* page : pages) {
        if (!page)
            continue;
        // A page not built yet has no widgets: they apply their
        // parameters when they are made.
        page->applyPageSettings();
        for (Widget_Base* widget : page->widgets())
            widget->applyParams();
    }
}
