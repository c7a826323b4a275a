// The designer's editing of a visualization page: selecting by clicks on the
// empty page, by a rubber band and all at once; delete, copy, cut and paste
// through the clipboard format "Widget_Base"; arranging the selection; zoom.
//
// The clipboard holds the record text of every copied widget followed by one
// zero byte. A paste takes every piece the way a project file's widget
// records are taken (record parser, widget type table, the widget base's
// refusal of container circles), since any program can fill the clipboard.

#include "Widget_Page.h"

#include "App_Client_Seam.h"
#include "ClipboardRecords.h"
#include "DB_Widget.h"
#include "Main_Window_Base.h"
#include "PageGrid.h"
#include "Studio_Services.h"
#include "Widget_Base.h"
#include "WidgetPlacement.h"

#include <QMouseEvent>
#include <QRectF>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QUuid>
#include <QWheelEvent>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

const QString ClipboardFormat = QStringLiteral("Widget_Base");
constexpr int VisibleMargin = 50; //!< pixels kept round the first pasted widget when scrolling to it
constexpr float ZoomStep = 0.1f;
constexpr float ZoomMax = 4.0f;
constexpr double ZoomMin = 1.0;

bool inStudio()
{
    return studioServices() != nullptr;
}

} // namespace

// ---- Selection with the mouse ----

void Widget_Page::mousePressEvent(QMouseEvent* event)
{
    Studio_Services* studio = studioServices();
    if (studio) {
        studio->showElementPanel(1, 0);
        studio->showSidePanelTab(0);
    }
    setFocus(Qt::OtherFocusReason);
    if (event->button() == Qt::LeftButton)
        m_pressPoint = event->pos();
    if (!operatingModeOn() && studio) {
        onProcessClearSelection(nullptr);
        update();
    }
}

void Widget_Page::mouseMoveEvent(QMouseEvent* event)
{
    // A drag in the operating mode operates the page: nothing is selected.
    if (!inStudio() || operatingModeOn())
        return;
    if (!m_pressPoint.isNull()) {
        QRect band = QRect(m_pressPoint, event->pos()).normalized();
        band.setLeft(band.left() + 1);
        band.setTop(band.top() + 1);
        m_rubberBand = band;
        // Copied: a widget's hook may change the list.
        const QList<Widget_Base*> list = m_widgets;
        for (Widget_Base* widget : list) {
            QPoint corner = widget->geometry().topLeft();
            if (!widget->record.containerId.empty()) {
                Widget_Base* container = widget->containerWidget();
                if (!container) {
                    widget->setSelected(false);
                    continue;
                }
                corner = container->mapToParent(corner);
            }
            if (!band.contains(corner)) {
                widget->setSelected(false);
                continue;
            }
            widget->setSelected(true);
            if (selectedWidgetList().size() == 1)
                widget->setFocus(Qt::OtherFocusReason);
        }
    }
    update();
}

void Widget_Page::mouseReleaseEvent(QMouseEvent*)
{
    m_rubberBand = QRect();
    m_pressPoint = QPoint();
    update();
}

void Widget_Page::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        Studio_Page_Base::wheelEvent(event);
        return;
    }
    event->accept();
    // A page scaled by its width only has nothing to zoom in the operating client.
    if (!inStudio() && m_record.scalingMode == 1)
        return;
    if (event->angleDelta().y() < 0)
        onZoomMinus();
    else
        onZoomPlus();
    if (inStudio())
        return;
    if (App_Client_Seam* client = appClient()) {
        const QWidget* main = currentMainWindow() ? static_cast<const QWidget*>(currentMainWindow()) : window();
        client->fitPage(this, main->width(), main->height());
    }
}

void Widget_Page::onEdit_SelectAll()
{
    if (!inStudio() || !isVisible() || !isFocusWidget())
        return;
    const QList<Widget_Base*> list = m_widgets;
    for (int i = 0; i < list.size(); ++i) {
        list[i]->setSelected(true);
        if (i == 0)
            list[i]->setFocus(Qt::OtherFocusReason);
    }
}

// ---- Delete ----

void Widget_Page::removeChildWidgets(Widget_Base* widget)
{
    if (!widget)
        return;
    const QList<Widget_Base*> nested = widget->findChildren<Widget_Base*>(QString(), Qt::FindDirectChildrenOnly);
    for (Widget_Base* child : nested) {
        removeChildWidgets(child);
        removeWidget(child);
    }
}

void Widget_Page::onEdit_Delete()
{
    Studio_Services* studio = studioServices();
    if (!studio || !isFocusWidget())
        return;
    studio->clearWidgetProperties();
    const QList<Widget_Base*> selection = selectedWidgetList();
    update();
    setModified(true);
    // The selected widgets and those nested in them leave the lists in one
    // pass, then the outermost are deleted, their nested widgets with them
    // as their Qt children. Taken one by one, with the selection read anew
    // after each, the work grew with the square of their number.
    QSet<const Widget_Base*> gone;
    QList<Widget_Base*> outermost;
    for (Widget_Base* widget : selection) {
        if (gone.contains(widget))
            continue;
        gone.insert(widget);
        for (const Widget_Base* nested : widget->findChildren<Widget_Base*>())
            gone.insert(nested);
        outermost.append(widget);
    }
    removeWidgets(gone);
    qDeleteAll(outermost);
}

// ---- Clipboard ----

void Widget_Page::onEdit_Copy()
{
    if (!isFocusWidget())
        return;
    std::vector<std::string> records;
    for (Widget_Base* widget : qAsConst(m_widgets)) {
        if (!widget->selected)
            continue;
        records.push_back(widget->record.serialize());
        if (widget->isNested())
            continue;
        for (Widget_Base* nested : widget->childWidgets()) {
            if (!nested->selected)
                records.push_back(nested->record.serialize());
        }
    }
    putRecordsOnClipboard(ClipboardFormat, records);
    onProcessClearSelection(nullptr);
    m_pasteOffset = 10.0f * zoom();
}

void Widget_Page::onEdit_Cut()
{
    if (!inStudio() || !isFocusWidget())
        return;
    const QList<Widget_Base*> selection = selectedWidgetList();
    onEdit_Copy();
    for (Widget_Base* widget : selection)
        widget->setSelected(true);
    onEdit_Delete();
}

void Widget_Page::onEdit_Paste()
{
    if (!inStudio() || !isFocusWidget() || operatingModeOn())
        return;
    const std::vector<std::string> texts = recordsFromClipboard(ClipboardFormat);
    if (texts.empty())
        return;
    // The new widgets are placed here, not snapped to the grid; the grid
    // setting itself is never touched.
    const QScopedValueRollback<bool> noGrid(m_gridSuspended, true);
    const QList<Widget_Base*> selectedBefore = selectedWidgetList();
    if (selectedBefore.size() == 1)
        return;
    onProcessClearSelection(nullptr);

    std::vector<DB_Widget> records;
    records.reserve(texts.size());
    for (const std::string& text : texts)
        records.emplace_back(text);
    const bool samePage = records.front().pageId == m_record.id;
    const int pageW = static_cast<int>(m_record.width);
    const int pageH = static_cast<int>(m_record.height);
    const int maxX = static_cast<int>(m_record.width - 10.0f);
    const int maxY = static_cast<int>(m_record.height - 10.0f);
    const bool several = records.size() > 1;

    // Copies of nested widgets whose container stayed behind land on the
    // page itself when nothing was selected to receive them.
    if (selectedBefore.isEmpty()) {
        const bool allNested = std::all_of(records.begin(), records.end(),
                                           [](const DB_Widget& record) { return !record.containerId.empty(); });
        if (!several || allNested) {
            for (DB_Widget& record : records)
                record.containerId.clear();
        }
    }

    // New names; nested copies follow their pasted container.
    for (DB_Widget& record : records) {
        const std::string newName = QUuid::createUuid().toString().toUtf8().toStdString();
        if (record.containerId.empty()) {
            for (DB_Widget& other : records) {
                if (other.containerId == record.id)
                    other.containerId = newName;
            }
        }
        record.id = newName;
        record.pageId = m_record.id;
    }

    QList<Widget_Base*> pasted;
    for (DB_Widget& record : records) {
        Widget_Base* widget = createWidget(std::move(record));
        if (!widget)
            continue;
        widget->setSelected(true);
        pasted.append(widget);
    }

    const float z = zoom();
    for (Widget_Base* widget : qAsConst(pasted)) {
        DB_Widget& record = widget->record;
        if (samePage) {
            if (record.containerId.empty() || !several) {
                record.x += m_pasteOffset;
                record.y += m_pasteOffset;
            }
            record.width = std::min(record.width, static_cast<float>(pageW));
            record.height = std::min(record.height, static_cast<float>(pageH));
            widget->resize(pageExtent(static_cast<double>(record.width) * z),
                           pageExtent(static_cast<double>(record.height) * z));
        }
        record.x = std::min(record.x, static_cast<float>(maxX));
        record.y = std::min(record.y, static_cast<float>(maxY));
        widget->moveTo(record.x * z, record.y * z);
        widget->attachToContainer();
        // The pulls above leave a wide widget hanging over the right or
        // bottom edge; one larger than the page starts at its corner. Nested
        // ones keep their place in their container, as copied.
        if (widget->parentWidget() == this)
            keepWidgetInside(widget);
    }

    if (!pasted.isEmpty()) {
        if (auto* scroll = qobject_cast<QScrollArea*>(m_host))
            scroll->ensureWidgetVisible(pasted.first(), VisibleMargin, VisibleMargin);
    }
    // What was just pasted is what the next key acts on, one widget or
    // many: Entf deletes it again, the arrow keys move it.
    for (Widget_Base* widget : qAsConst(pasted))
        widget->setSelected(true);
    if (!pasted.isEmpty())
        pasted.first()->setFocus(Qt::OtherFocusReason);

    m_pasteOffset += 10.0f * z;
    if (m_pasteOffset >= static_cast<float>(width()))
        m_pasteOffset = 10.0f * z;
    setModified(true);
    update();
}

void Widget_Page::onEdit_Undo() {}

// ---- Arranging ----

namespace {

// The widget the arrange operations measure by: the current one when it is
// selected, else the first selected.
Widget_Base* referenceOf(const QList<Widget_Base*>& selection, QWidget* current)
{
    for (Widget_Base* widget : selection) {
        if (widget == current)
            return widget;
    }
    return selection.first();
}

// The selected widgets take the reference's pixel width, height or both.
void sizeToReference(Widget_Page* page, bool sameWidth, bool sameHeight)
{
    const QList<Widget_Base*> selection = page->selectedWidgetList();
    if (selection.isEmpty())
        return;
    const Widget_Base* reference = referenceOf(selection, page->currentElement());
    const int w = reference->width();
    const int h = reference->height();
    // The same size for all takes the reference along: its record is stored from its pixels too.
    const bool withReference = sameWidth && sameHeight;
    for (Widget_Base* widget : selection) {
        if (widget != reference || withReference)
            widget->setGeometryInt(widget->x(), widget->y(), sameWidth ? w : widget->width(),
                                   sameHeight ? h : widget->height());
    }
    page->setModified(true);
}

} // namespace

void Widget_Page::onArrangeWidth()
{
    sizeToReference(this, true, false);
}

void Widget_Page::onArrangeHeight()
{
    sizeToReference(this, false, true);
}

void Widget_Page::onArrangeSize()
{
    sizeToReference(this, true, true);
    update();
}

void Widget_Page::onArrangeCenterH()
{
    centerSelection(true);
}

void Widget_Page::onArrangeCenterV()
{
    centerSelection(false);
}

void Widget_Page::centerSelection(bool horizontal)
{
    const QList<Widget_Base*> selection = selectedWidgetList();
    if (selection.isEmpty())
        return;
    const float z = zoom();
    const float pageExtent = (horizontal ? m_record.width : m_record.height) * z;
    if (selection.size() == 1) {
        Widget_Base* widget = selection.first();
        const Widget_Base* container = widget->record.containerId.empty() ? nullptr : widget->containerWidget();
        const float available = container ? static_cast<float>(horizontal ? container->width() : container->height())
                                          : pageExtent;
        const int half = (horizontal ? widget->width() : widget->height()) / 2;
        const float to = available * 0.5f - static_cast<float>(half);
        if (horizontal)
            widget->moveTo(to, static_cast<float>(widget->y()));
        else
            widget->moveTo(static_cast<float>(widget->x()), to);
    } else if (horizontal) {
        // In floating point, and every widget keeps its size.
        QRectF block;
        for (const Widget_Base* widget : selection)
            block = block.united(QRectF(widget->geometry()));
        for (Widget_Base* widget : selection) {
            double dx = 0.0;
            if (widget->parentWidget() == this)
                dx = pageExtent * 0.5 - block.left() - block.width() * 0.5;
            else
                dx = static_cast<int>(widget->parentWidget()->width() / 2 - block.left() - block.width() * 0.5);
            widget->setGeometryF(static_cast<float>(widget->x() + dx), static_cast<float>(widget->y()),
                                 static_cast<float>(widget->width()), static_cast<float>(widget->height()));
        }
    } else {
        QRect block;
        for (const Widget_Base* widget : selection)
            block = block.united(widget->geometry());
        const int b = block.height() / 2;
        for (Widget_Base* widget : selection) {
            float dy = 0.0f;
            if (widget->parentWidget() == this)
                dy = pageExtent * 0.5f - static_cast<float>(block.top() + b);
            else
                dy = static_cast<float>(widget->parentWidget()->height() / 2 - block.top() - b);
            widget->moveTo(static_cast<float>(widget->x()), static_cast<float>(widget->y()) + dy);
        }
    }
    setModified(true);
    update();
}

// ---- Zoom ----

void Widget_Page::onZoomPlus()
{
    m_record.zoom = std::min(m_record.zoom + ZoomStep, ZoomMax);
    applyZoom();
}

void Widget_Page::onZoomMinus()
{
    const double z = static_cast<double>(m_record.zoom) - 0.1;
    m_record.zoom = z > ZoomMin ? static_cast<float>(z) : static_cast<float>(ZoomMin);
    applyZoom();
}

void Widget_Page::applyZoom()
{
    const float z = zoom();
    if (inStudio()) {
        setFixedSize(static_cast<int>(m_record.width * z), static_cast<int>(m_record.height * z));
        scaleToViewport();
    } else {
        setFixedSize(static_cast<int>(z * static_cast<float>(width())), static_cast<int>(z * static_cast<float>(height())));
    }
    update();
}
