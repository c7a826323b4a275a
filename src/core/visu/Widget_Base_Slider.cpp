#include "Widget_Base_Slider.h"

#include "Main_Window_Base.h"
#include "SliderGeometry.h"
#include "Widget_Base.h"
#include "Widget_Colour_Scheme.h"
#include "Widget_Page.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QTimerEvent>

#include <algorithm>

namespace {

constexpr int RepeatMs = 300;

} // namespace

Widget_Base_Slider::Widget_Base_Slider(QWidget* parent, Widget_Base* owner, int orientation)
    : QWidget(parent)
    , trackColour(Widget_Colour_Scheme::instance().color(3))
    , knobColour(Widget_Colour_Scheme::instance().color(5))
    , orientation(orientation)
    , owner(owner)
{
    setMouseTracking(true);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
}

Widget_Base_Slider::~Widget_Base_Slider()
{
    // A slider deleted while held must not leave its page locked. Only the
    // page remembered at the press is touched: the owner may be half gone.
    if (m_lockedPage)
        m_lockedPage->scrollLock = false;
}

SliderGeometry Widget_Base_Slider::geometry() const
{
    return SliderGeometry(width(), height(), orientation == Vertical, inverted);
}

void Widget_Base_Slider::setValue(double v)
{
    percent = sliderPercentOfValue(v, minimum, maximum);
    update();
}

void Widget_Base_Slider::takeOutsideValue(double v)
{
    // While held the knob stays under the finger; the release writes the
    // operator's value anyway.
    if (!dragging)
        setValue(v);
}

double Widget_Base_Slider::value() const
{
    return valueOfPercent(percent);
}

void Widget_Base_Slider::setOrientation(int value)
{
    orientation = value;
    update();
}

double Widget_Base_Slider::positionOfPercent(double p) const
{
    return geometry().positionOfPercent(p);
}

double Widget_Base_Slider::percentAt(double x, double y) const
{
    return geometry().percentAt(x, y);
}

double Widget_Base_Slider::valueOfPercent(double p) const
{
    return sliderValueOfPercent(p, minimum, maximum, step);
}

void Widget_Base_Slider::lockPageScrolling()
{
    m_lockedPage = owner ? owner->page : nullptr;
    if (m_lockedPage)
        m_lockedPage->scrollLock = true;
}

void Widget_Base_Slider::unlockPageScrolling()
{
    if (!m_lockedPage && owner)
        m_lockedPage = owner->page;
    if (m_lockedPage)
        m_lockedPage->scrollLock = false;
    m_lockedPage = nullptr;
}

void Widget_Base_Slider::stopTimer()
{
    if (m_timerId >= 0) {
        killTimer(m_timerId);
        m_timerId = -1;
    }
}

void Widget_Base_Slider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !inOperatingMode()) {
        QWidget::mousePressEvent(event);
        return;
    }
    stopTimer();
    m_timerId = startTimer(RepeatMs);
    lockPageScrolling();
    dragging = true;
    percent = percentAt(event->localPos().x(), event->localPos().y());
    lastEmittedValue = valueOfPercent(percent);
    emit valueChanged(lastEmittedValue);
    update();
}

void Widget_Base_Slider::reportIfChanged()
{
    // On a step several positions give one value: each value is sent once.
    const double current = valueOfPercent(percent);
    if (current == lastEmittedValue)
        return;
    lastEmittedValue = current;
    emit valueChanged(current);
}

void Widget_Base_Slider::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    percent = percentAt(event->localPos().x(), event->localPos().y());
    update();
}

void Widget_Base_Slider::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerId) {
        QWidget::timerEvent(event);
        return;
    }
    reportIfChanged();
}

void Widget_Base_Slider::mouseReleaseEvent(QMouseEvent* event)
{
    stopTimer();
    if (dragging) {
        dragging = false;
        // The release always writes where the knob was let go, also when the
        // last report of the drag already wrote that value: the controller may
        // have changed it meanwhile.
        percent = percentAt(event->localPos().x(), event->localPos().y());
        lastEmittedValue = valueOfPercent(percent);
        emit valueChanged(lastEmittedValue);
        update();
    }
    unlockPageScrolling();
}

void Widget_Base_Slider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setOpacity(1);

    const SliderGeometry g = geometry();
    const QRectF track = g.track();
    const bool vertical = orientation == Vertical;
    const double m = std::min(width(), height());
    const double t = 0.2 * m;
    const double w = std::max(2.0, 0.05 * m);
    const double r = g.knobRadius();
    const double k = g.positionOfPercent(percent);
    const double centre = vertical ? track.left() + track.width() / 2 : track.top() + track.height() / 2;
    const QColor valueColour = trackColour.darker(200);
    const QColor restColour = trackColour.lighter(150);

    // Two strokes along the centre line, split at the knob; the one between
    // the 0 % end and the knob shows the value.
    const auto along = [&](double a, double b) {
        const int c = static_cast<int>(centre);
        return vertical ? QLine(c, static_cast<int>(a), c, static_cast<int>(b))
                        : QLine(static_cast<int>(a), c, static_cast<int>(b), c);
    };
    QLine first, second; // towards the top or left end, then towards the other end
    if (vertical) {
        first = along(track.top() + t, k - t);
        second = along(k, track.bottom() - t);
    } else {
        first = along(track.left(), k);
        second = along(k, track.right() - t);
    }
    // The 0 % end is the bottom or left end, or the other one when inverted.
    const bool zeroAtFirst = vertical ? inverted : !inverted;
    const QColor firstColour = zeroAtFirst ? valueColour : restColour;
    const QColor secondColour = zeroAtFirst ? restColour : valueColour;
    painter.setPen(QPen(firstColour, t, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(first);
    painter.setPen(QPen(secondColour, t, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(second);

    const double spacing = g.tickSpacing(minimum, maximum, step);
    if (spacing > 0) {
        const double lowEnd = vertical ? track.top() + t : track.left() + t;
        const double highEnd = vertical ? track.bottom() - t : track.right() - t;
        const double zeroEnd = zeroAtFirst ? lowEnd : highEnd;
        const double fullEnd = zeroAtFirst ? highEnd : lowEnd;
        const auto drawTicks = [&](double from, const QColor& colour) {
            painter.setPen(QPen(colour, 2));
            for (double p : SliderGeometry::ticks(from, k, spacing)) {
                if (vertical)
                    painter.drawLine(QPointF(centre - w, p), QPointF(centre + w, p));
                else
                    painter.drawLine(QPointF(p, centre - w), QPointF(p, centre + w));
            }
        };
        // Each segment's ticks in the other segment's colour, so they show on the stroke.
        drawTicks(zeroEnd, restColour);
        drawTicks(fullEnd, valueColour);
    }

    painter.setBrush(valueColour);
    painter.setPen(QPen(knobColour, w, Qt::SolidLine, Qt::RoundCap));
    const QPointF knobCentre = vertical ? QPointF(centre, k) : QPointF(k, centre);
    painter.drawEllipse(knobCentre, r - w, r - w);
}
