// The visualization page at run time: the operating mode, telegrams,
// controller messages and ticks for the widgets, showing and hiding in the
// studio, and what exists only in the operating client: scaling the page to
// the window, drag scrolling and the wheel zoom.

#include "Widget_Page.h"

#include "App_Client_Seam.h"
#include "DB_Project_File.h"
#include "Main_Window_Base.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "Studio_Services.h"
#include "Widget_Base.h"

#include <QAbstractScrollArea>
#include <QHideEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// A drag scroll starts only beyond this many pixels, so a finger that
// wobbles on a button still clicks it.
constexpr int DragStartPixels = 29;

bool inStudio()
{
    return studioServices() != nullptr;
}

} // namespace

// ---- Operating mode, telegrams, messages, ticks ----

template <class List, class Call>
void Widget_Page::forEachStaying(const List& widgets, Call call)
{
    ++m_dispatchDepth;
    for (Widget_Base* widget : widgets) {
        if (std::find(m_leftDuringDispatch.begin(), m_leftDuringDispatch.end(), widget) != m_leftDuringDispatch.end())
            continue;
        call(widget);
    }
    if (--m_dispatchDepth == 0)
        m_leftDuringDispatch.clear();
}

void Widget_Page::setOperatingMode(bool on)
{
    // The page area tells every page the mode once more a few seconds after
    // play (so program pages renew their live values): for this page nothing
    // changed then, and a dialog opened meanwhile stays open, the
    // remembered selection remembered.
    if (on == m_operatingModeApplied) {
        update();
        return;
    }
    m_operatingModeApplied = on;
    const bool visible = isVisible();
    if (on) {
        m_rememberedSelection = visible ? selectedWidgetList() : QList<Widget_Base*>();
        onProcessClearSelection(nullptr);
    } else {
        if (visible) {
            const QList<Widget_Base*> remembered = m_rememberedSelection;
            for (Widget_Base* widget : remembered) {
                if (m_widgets.contains(widget))
                    widget->setSelected(true);
            }
        }
        m_rememberedSelection.clear();
    }
    const QList<Widget_Base*> list = m_widgets;
    forEachStaying(list, [on](Widget_Base* widget) { widget->onModeChanged(on ? 1 : 0); });
    update();
}

void Widget_Page::onTelegram(DB_Address_Network_Telegram telegram)
{
    // What a widget would ignore anyway: no address, a read request, no project.
    const DB_Address target = telegram.groupAddress();
    DB_Project_File* project = currentProject();
    if (!target.isSet() || telegram.mode() == DB_Address_Network_Telegram::Mode_Read || !project)
        return;
    m_telegramIndex.refresh(m_widgets, project->addressDatabase());
    const std::vector<Widget_Base*>* found = m_telegramIndex.concerned(target);
    if (!found)
        return;
    // Copied: a widget's reaction may change the page's widgets.
    const std::vector<Widget_Base*> concerned = *found;
    forEachStaying(concerned, [&telegram](Widget_Base* widget) { widget->onTelegram(telegram); });
}

void Widget_Page::onNetworkMessage(Network_Message* header, unsigned char* payload)
{
    const auto pass = [header, payload](Widget_Base* widget) { widget->onNetworkMessage(header, payload); };
    if (header && header->command == Network_Command::Widget_Data) {
        m_blockDataIndex.refresh(m_widgets);
        const std::vector<Widget_Base*>* found = m_blockDataIndex.concerned(*header, payload);
        if (!found)
            return;
        // Copied: a widget's reaction may change the page's widgets.
        const std::vector<Widget_Base*> concerned = *found;
        forEachStaying(concerned, pass);
        return;
    }
    const QList<Widget_Base*> list = m_widgets;
    forEachStaying(list, pass);
}

void Widget_Page::onTimerTick(int period)
{
    m_tickIndex.refresh(m_widgets);
    const std::vector<Widget_Base*>& found = m_tickIndex.concerned(period);
    if (found.empty())
        return;
    // Copied: a widget's reaction may change the page's widgets.
    const std::vector<Widget_Base*> concerned = found;
    forEachStaying(concerned, [period](Widget_Base* widget) { widget->onTimerTick(period); });
}

// ---- Shown and hidden ----

void Widget_Page::showEvent(QShowEvent* event)
{
    Studio_Page_Base::showEvent(event);
    ensureBuilt();
    Studio_Services* studio = studioServices();
    if (!studio)
        return;
    setFocus(Qt::OtherFocusReason);
    onProcessClearSelection(nullptr);
    if (QAbstractScrollArea* scrollArea = host()) {
        scrollArea->horizontalScrollBar()->setValue(m_savedScrollX);
        scrollArea->verticalScrollBar()->setValue(m_savedScrollY);
    }
    studio->showPageProperties(this);
    studio->selectNavigationPage(pageId());
}

void Widget_Page::hideEvent(QHideEvent* event)
{
    Studio_Page_Base::hideEvent(event);
    if (inStudio()) {
        onProcessClearSelection(nullptr);
        if (QAbstractScrollArea* scrollArea = host()) {
            m_savedScrollY = scrollArea->verticalScrollBar()->value();
            m_savedScrollX = scrollArea->horizontalScrollBar()->value();
        }
    }
    scrollLock = false;
}

void Widget_Page::resizeEvent(QResizeEvent* event)
{
    Studio_Page_Base::resizeEvent(event);
    // In the studio the widgets stand at their record geometry times the
    // zoom already unless the zoom changed since they were placed; placing
    // them again would only undo what the designer is doing with them.
    if (inStudio() && zoom() == m_placedZoom)
        return;
    scaleToViewport();
}

// ---- Scaling ----

void Widget_Page::scaleToViewport()
{
    float sx = zoom();
    float sy = sx;
    const bool studio = inStudio();
    if (!studio) {
        const App_Client_Seam* client = appClient();
        if (!client || !client->pagesBuilt() || m_record.width <= 0 || m_record.height <= 0)
            return;
        sx = static_cast<float>(width()) / m_record.width;
        sy = m_record.scalingMode == 1 ? sx : static_cast<float>(height()) / m_record.height;
    }
    if (studio)
        m_placedZoom = zoom();
    int bottom = 0;
    const QList<Widget_Base*> list = m_widgets;
    for (Widget_Base* widget : list) {
        if (widget->parentWidget() != this)
            continue;
        scaleWidget(widget, sx, sy);
        bottom = std::max(bottom, widget->y() + widget->height());
    }
    if (!studio && m_record.scalingMode == 1 && minimumHeight() < bottom) {
        setMinimumHeight(bottom);
        setMaximumHeight(bottom);
    }
}

void Widget_Page::scaleWidget(Widget_Base* widget, float sx, float sy)
{
    if (!widget)
        return;
    const DB_Widget& record = widget->record;
    float w = sx * record.width;
    float h = sy * record.height;
    if (!(w > 0))
        w = 1;
    if (!(h > 0))
        h = 1;
    // The record stays as it is: in the studio the factors are the zoom, and
    // dividing the pixels by it again could bring a float back one step off.
    widget->QWidget::setGeometry(static_cast<int>(sx * record.x), static_cast<int>(sy * record.y),
                                 static_cast<int>(w), static_cast<int>(h));
    widget->updateFont();
    const float ratioW = record.width > 0 ? w / record.width : sx;
    const float ratioH = record.height > 0 ? h / record.height : sy;
    const float s = std::min(ratioH, ratioW);
    // Only widgets really nested in it: records naming each other as
    // containers in a circle are never nested, and must not recurse.
    for (Widget_Base* child : widget->childWidgets()) {
        if (child->parentWidget() == widget)
            scaleWidget(child, s, s);
    }
}

// ---- Drag scrolling and the wheel (operating client) ----

bool Widget_Page::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        if (!inStudio() && operatingModeOn())
            dragScrollStep(static_cast<QMouseEvent*>(event)->globalPos());
        break;
    case QEvent::MouseButtonPress:
        if (!inStudio()) {
            dragScrolling = false;
            m_pressPoint = static_cast<QMouseEvent*>(event)->globalPos();
            m_lastDragPoint = m_pressPoint;
        }
        break;
    case QEvent::MouseButtonRelease:
        // The scrolling flag stays until the next press: the widget base
        // reads it to tell a drag from a click.
        m_pressPoint = QPoint();
        m_lastDragPoint = QPoint();
        scrollLock = false;
        break;
    default:
        break;
    }
    return Studio_Page_Base::eventFilter(watched, event);
}

void Widget_Page::dragScrollStep(const QPoint& position)
{
    if (m_lastDragPoint.isNull())
        return;
    const bool heightMode = m_record.scalingMode == 1;
    if (!dragScrolling) {
        const int dx = position.x() - m_lastDragPoint.x();
        const int dy = position.y() - m_lastDragPoint.y();
        const bool beyond = heightMode ? std::abs(dy) > DragStartPixels
                                       : std::abs(dx) > DragStartPixels || std::abs(dy) > DragStartPixels;
        if (scrollLock || !beyond)
            return;
        dragScrolling = true;
        m_lastDragPoint = position;
    }
    QAbstractScrollArea* scrollArea = host();
    if (scrollLock || !scrollArea)
        return;
    QScrollBar* vertical = scrollArea->verticalScrollBar();
    vertical->setValue(vertical->value() + m_lastDragPoint.y() - position.y());
    if (!heightMode) {
        QScrollBar* horizontal = scrollArea->horizontalScrollBar();
        horizontal->setValue(horizontal->value() + m_lastDragPoint.x() - position.x());
    }
    m_lastDragPoint = position;
}
