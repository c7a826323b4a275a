// The widget under the mouse and the keyboard: the designer's selection,
// moves, resizes and drops, and the presses and clicks of the operating mode.
// Every handler reads the operating mode at the time of its event.
#include "Widget_Base.h"

#include "Address_Drag_Seam.h"
#include "DB_Address_Database.h"
#include "DB_Project_File.h"
#include "Main_Settings.h"
#include "Main_Window_Base.h"
#include "PageGrid.h"
#include "Studio_Services.h"
#include "WidgetHandles.h"
#include "Widget_Page.h"
#include "WidgetPlacement.h"

#include <QCursor>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTreeWidget>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Below this Manhattan distance a press stays a click: the hand trembles.
constexpr int MoveThreshold = 7;
// The operating client's vertical distance that makes a press a scroll instead of a click.
constexpr int ClientScrollThreshold = 24;

bool designerGridOn()
{
    const Main_Settings* settings = mainSettings();
    return settings && settings->designerGrid;
}

void refreshPanels(Widget_Base* widget)
{
    if (Studio_Services* studio = studioServices())
        studio->showWidgetProperties(widget);
}

} // namespace

bool Widget_Base::liveMode()
{
    return !inStudio() || inOperatingMode();
}

bool Widget_Base::isNested() const
{
    return qobject_cast<const Widget_Base*>(parentWidget()) != nullptr;
}

// ---- Mouse ----

void Widget_Base::mousePressEvent(QMouseEvent* event)
{
    const QPoint position = event->pos();
    Studio_Services* studio = studioServices();
    if (!studio) {
        pressPoint = position;
        moved = false;
        if (event->button() == Qt::LeftButton) {
            pressed = true;
            onPress(position);
        }
        updateCursor();
        return;
    }

    studio->showSidePanelTab(1);
    studio->showWidgetProperties(this);
    if (inOperatingMode()) {
        onPress(position);
        return;
    }
    studio->showElementPanel(1, 1);
    if (event->button() == Qt::RightButton) {
        setSelected(true);
    } else if (event->button() == Qt::LeftButton) {
        if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) {
            setSelected(!selected);
        } else {
            if (!selected && page)
                page->onProcessClearSelection(this);
            setSelected(true);
        }
        pressPoint = position;
        pressed = true;
        resizeHandle = -1;
        for (int i = 0; i < Handle_Count; ++i) {
            const QRect& handle = handleRects[static_cast<std::size_t>(i)];
            if (!handle.contains(position))
                continue;
            resizeHandle = i;
            pressRect = rect();
            // The mouse jumps onto the widget's edge, so the edge follows it
            // from the first move without a jump of its own.
            const QPoint anchor = widgetHandleAnchor(handle, i);
            pressPoint = mapToParent(anchor);
            QCursor::setPos(mapToGlobal(anchor));
            break;
        }
    }
    update();
    updateCursor();
}

void Widget_Base::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->pos();
    if (!inStudio()) {
        if (std::abs(position.y() - pressPoint.y()) > ClientScrollThreshold || (page && page->dragScrolling))
            moved = true;
        updateCursor();
        return;
    }
    if (selected && pressed && resizeHandle >= 0) {
        resizeByHandle(position);
    } else if (resizeHandle == -1 && pressed) {
        const QPoint way = position - pressPoint;
        if (moved || way.manhattanLength() >= MoveThreshold) {
            moved = true;
            // Marks the page modified only when something moved: a drag
            // against the page's edge changes nothing.
            moveSelection(static_cast<float>(way.x()), static_cast<float>(way.y()));
            refreshPanels(this);
        }
    }
    updateCursor();
}

void Widget_Base::resizeByHandle(const QPoint& position)
{
    const QPoint mouse = mapToParent(position);
    const int minimum = handleRects[0].width();
    const QRect target = widgetResizedByHandle(resizeHandle, geometry(), pressRect.size(), mouse, mouse - pressPoint,
                                               minimum, widgetHolderSize(this));
    setGeometryInt(target.x(), target.y(), target.width(), target.height());
    snapIfGridOn();
    // The grid rounds up: at the edge of the page or container, staying
    // inside comes first.
    const QSize holder = widgetHolderSize(this);
    if (holder.isValid() && !QRect(QPoint(), holder).contains(geometry()))
        setGeometryInt(target.x(), target.y(), target.width(), target.height());
    update();
    if (page)
        page->setModified(true);
    refreshPanels(this);
}

bool Widget_Base::moveSelection(float dx, float dy)
{
    if (dx == 0.0f && dy == 0.0f)
        return true;
    // Everything that moves: this widget when selected, and the other
    // selected widgets on its level.
    QList<Widget_Base*> others;
    if (page) {
        const bool nested = isNested();
        for (Widget_Base* other : page->selectedWidgetList()) {
            if (other != this && other->isNested() == nested)
                others.append(other);
        }
    }
    std::vector<PlacedWidgetRect> group;
    if (selected)
        group.push_back({geometry(), widgetHolderSize(this)});
    for (const Widget_Base* other : qAsConst(others))
        group.push_back({other->geometry(), widgetHolderSize(other)});
    // This widget leads: it lands on the grid, and every other one goes the
    // same way, so the selection keeps its shape up to the edge.
    const bool gridOn = designerGridOn() && page && !page->gridSuspended();
    const float gridStep = gridOn ? 10.0f * zoom() : 0.0f;
    const QPointF way = widgetGroupWay(group, QPointF(dx, dy), selected ? 0 : -1, gridStep);
    dx = static_cast<float>(way.x());
    dy = static_cast<float>(way.y());

    bool changed = false;
    if (selected) {
        const QRect before = geometry();
        // Negative positions become 0, as moveTo() makes them.
        const float toX = std::max(0.0f, static_cast<float>(before.x()) + dx);
        const float toY = std::max(0.0f, static_cast<float>(before.y()) + dy);
        moveTo(toX, toY);
        if (gridOn) {
            // The grid settles the size only: the way is the group's.
            snapIfGridOn();
            const QSize holder = widgetHolderSize(this);
            const QRect snapped(QPoint(pageCoordinate(toX), pageCoordinate(toY)), size());
            if (holder.isValid() && !QRect(QPoint(), holder).contains(snapped))
                setGeometryF(toX, toY, static_cast<float>(before.width()), static_cast<float>(before.height()));
            else
                moveTo(toX, toY);
        }
        keepWidgetInside(this);
        update();
        changed = geometry() != before;
    }
    if (!page)
        return false;
    for (Widget_Base* other : qAsConst(others)) {
        const QPoint before = other->pos();
        other->moveTo(static_cast<float>(other->x()) + dx, static_cast<float>(other->y()) + dy);
        // One that lay beyond its holder comes inside.
        keepWidgetInside(other);
        other->update();
        changed = changed || other->pos() != before;
    }
    if (changed)
        page->setModified(true);
    return true;
}

void Widget_Base::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        if (moved && page) {
            // Moves keep the moved widgets inside already; this catches one
            // that something else put out of reach while the mouse was held.
            const bool nested = isNested();
            for (Widget_Base* widget : page->selectedWidgetList()) {
                if (widget->isNested() == nested)
                    keepWidgetInside(widget);
            }
        } else if (!moved && liveMode()) {
            onClick(event->pos());
        }
    }
    resizeHandle = -1;
    pressPoint = QPoint();
    moved = false;
    pressed = false;
    updateCursor();
    update();
}

void Widget_Base::mouseDoubleClickEvent(QMouseEvent*)
{
    if (!inStudio() || inOperatingMode())
        return;
    const QList<Widget_Base*> nested = childWidgets();
    if (nested.isEmpty()) {
        setSelected(true);
        return;
    }
    for (Widget_Base* widget : nested)
        widget->setSelected(true);
    setSelected(false);
    if (page)
        page->setCurrentWidget(nested.first());
}

// ---- Keys ----

void Widget_Base::keyPressEvent(QKeyEvent* event)
{
    if (!inStudio()) {
        QWidget::keyPressEvent(event);
        return;
    }
    const float step = designerGridOn() ? static_cast<float>(static_cast<int>(10.0f * zoom())) : 1.0f;
    float dx = 0.0f;
    float dy = 0.0f;
    switch (event->key()) {
    case Qt::Key_Left:
        dx = -step;
        break;
    case Qt::Key_Up:
        dy = -step;
        break;
    case Qt::Key_Right:
        dx = step;
        break;
    case Qt::Key_Down:
        dy = step;
        break;
    default:
        // Other keys go on to the page's holders: Ctrl+Tab steps the page tabs.
        QWidget::keyPressEvent(event);
        return;
    }
    moveSelection(dx, dy);
    refreshPanels(this);
}

// ---- Cursor ----

void Widget_Base::updateCursor()
{
    if (!selected || !inStudio() || inOperatingMode()) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    const QPoint position = mapFromGlobal(QCursor::pos());
    for (int i = 0; i < Handle_Count; ++i) {
        if (handleRects[static_cast<std::size_t>(i)].contains(position)) {
            setCursor(widgetHandleCursor(i));
            return;
        }
    }
    setCursor(pressed ? Qt::SizeAllCursor : Qt::ArrowCursor);
}

// ---- Drag and drop ----

bool Widget_Base::isPaletteDrag(const QDropEvent* event) const
{
    const Studio_Services* studio = studioServices();
    return studio && !isNested() && studio->isWidgetPaletteTree(Address_Drag_Seam::sourceOf(event))
        && studio->widgetPaletteCurrentType() >= 0;
}

void Widget_Base::dragEnterEvent(QDragEnterEvent* event)
{
    if (inOperatingMode()) {
        event->ignore();
        return;
    }
    const bool fromVariables = Address_Drag_Seam::isFromAddressTree(event) && Address_Drag_Seam::currentAddress(nullptr);
    if (isPaletteDrag(event) || fromVariables) {
        dropHighlight = true;
        event->acceptProposedAction();
        update();
        return;
    }
    event->ignore();
}

void Widget_Base::dragLeaveEvent(QDragLeaveEvent*)
{
    dropHighlight = false;
    update();
}

void Widget_Base::dropEvent(QDropEvent* event)
{
    if (Address_Drag_Seam::isFromAddressTree(event)) {
        dropVariables(event);
    } else if (isPaletteDrag(event)) {
        dropNewWidget(event);
    } else {
        event->ignore();
        dropHighlight = false;
        update();
        return;
    }
    dropHighlight = false;
    if (page)
        page->setModified(true);
    update();
}

void Widget_Base::dropVariables(QDropEvent* event)
{
    const std::vector<Address_Drag_Seam::Row> rows = Address_Drag_Seam::selectedRows();
    if (rows.empty())
        return;
    event->accept();
    if (page)
        page->onProcessClearSelection(this);
    setSelected(true);
    DB_Project_File* project = currentProject();
    // Row i links slot i: a row that is no variable leaves its slot as it was.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const DB_Address& address = rows[i].address;
        DB_Widget::LINK* link = record.link(static_cast<int>(i));
        if (!rows[i].isVariable || !link || !project
            || !project->addressDatabase().getSubGroup(address.main, address.middle, address.sub))
            continue;
        link->address = address;
    }
    refreshPanels(this);
    if (page)
        page->setModified(true);
    applyParams();
    takeLinkValues();
}

void Widget_Base::dropNewWidget(QDropEvent* event)
{
    event->accept();
    if (!page)
        return;
    page->onProcessClearSelection(this);
    setSelected(true);
    const Studio_Services* studio = studioServices();
    const int type = studio ? studio->widgetPaletteCurrentType() : -1;
    if (type < 0)
        return;
    const QPoint at = event->pos();
    Widget_Base* made = page->createNewWidget(type, static_cast<float>(at.x()), static_cast<float>(at.y()));
    if (!made)
        return;
    made->record.containerId = record.id;
    made->setParent(this);
    made->moveTo(static_cast<float>(at.x()), static_cast<float>(at.y()));
    // Inside this widget, touching its edges rather than hanging over them.
    keepWidgetInside(made);
    made->show();
}

// ---- Painting and size ----

void Widget_Base::paintEvent(QPaintEvent*)
{
    const bool designing = inStudio() && !inOperatingMode();
    // Live widgets repaint on every telegram: without a decoration to draw,
    // no second painter is opened on the widget.
    if (!dropHighlight && !designing)
        return;
    QPainter painter(this);
    if (dropHighlight) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(Qt::blue, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(QPoint(1, 1), QPoint(width() - 2, height() - 2)));
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (selected && designing) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        // A 1-pixel outline drawn round a rectangle covers one pixel more on
        // the right and at the bottom.
        for (const QRect& handle : handleRects)
            painter.drawRect(handle.adjusted(0, 0, -1, -1));
    }
    if (designing) {
        painter.setPen(QPen(Qt::darkGray, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(0, 0, width() - 1, height() - 1));
    }
}

void Widget_Base::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    handleRects = widgetHandleRects(event->size().width(), event->size().height(), zoom());
    updateFont();
    resized(event->size().width(), event->size().height());
}
