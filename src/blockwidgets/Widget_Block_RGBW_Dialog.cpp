/*
 * Lets the user choose a colour on a wheel, shift its lightness, set a white level and recall or
 * store presets, and passes the result to the owning widget's links. A colour moves through three
 * stages: a wheel point or preset sets pickedColor, the lightness slider derives currentColor from
 * it, and writtenColor marks the colour taken as already sent. layoutPanel has to run before the
 * wheel can be drawn or sampled, because it places the rectangles and renders the wheel image. The
 * mouse handlers and the 100 ms tick share pressedPreset and holdTicks, which decide between
 * recalling and storing.
 */
#include "Widget_Block_RGBW_Dialog.h"

#include "BlockDialogPaint.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "WidgetDrawing.h"
#include "Widget_Base_Slider.h"
#include "Widget_Block_RGBW.h"
#include "Widget_Settings_RGBW_Block.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

namespace {

// An opaque colour from three percentages.
QColor colourOfPercents(double red, double green, double blue)
{
    return QColor(channelFromPercent(red), channelFromPercent(green), channelFromPercent(blue));
}

} // namespace

// The owner must not be null, as the address of its settings is taken at once. That pointer leads
// into the owner and is valid only while the owner exists.
Widget_Block_RGBW_Dialog::Widget_Block_RGBW_Dialog(Widget_Block_RGBW* owner)
    : Widget_Dialog_Base(owner)
    , settings(&owner->settings)
{
    lightnessIcon = Widget_Block_Base::cachedPixmap(QStringLiteral(":/icons/color_picker_hue.png"));
    whiteIcon = Widget_Block_Base::cachedPixmap(QStringLiteral(":/icons/color_picker_brightness.png"));
    lightnessSlider = new Widget_Base_Slider(this, owner, Widget_Base_Slider::Vertical);
    whiteSlider = new Widget_Base_Slider(this, owner, Widget_Base_Slider::Vertical);
    // The white slider counts downwards, so white is 100 minus its value wherever it is read or
    // set: a slider at 30 means 70 percent white.
    whiteSlider->inverted = true;
    for (Widget_Base_Slider* slider : {lightnessSlider, whiteSlider}) {
        slider->minimum = 0;
        slider->maximum = 100;
    }
    connect(lightnessSlider, &Widget_Base_Slider::valueChanged, this,
            &Widget_Block_RGBW_Dialog::onvalueChangedSaturation);
    connect(whiteSlider, &Widget_Base_Slider::valueChanged, this, &Widget_Block_RGBW_Dialog::onvalueChangedBright);
}

Widget_Block_RGBW* Widget_Block_RGBW_Dialog::picker() const
{
    // An unchecked cast is enough because the constructor accepts no other type of owner.
    return static_cast<Widget_Block_RGBW*>(owner);
}

// ---- Layout ----

void Widget_Block_RGBW_Dialog::layoutPanel(int width, int height)
{
    Widget_Dialog_Base::layoutPanel(width, height);
    setLayoutGrid(8, 8, 10.0f);
    previewRect = gridRectF(0, 1, 1, 6, 10);
    // Rounded to whole pixels so that the rendered wheel has exactly this size and a point minus
    // the top left corner is directly an image pixel.
    wheelRect = QRectF(centeredSquare(gridRectF(1, 2, 5, 4, 10), 0).toRect());
    whiteIconRect = gridRectF(0, 0, 1, 1, 10);
    whiteSliderRect = gridRectF(1, 0, 5, 1, 0);
    lightnessIconRect = gridRectF(0, 7, 1, 1, 10);
    lightnessSliderRect = gridRectF(1, 7, 5, 1, 0);
    // Four buttons to a row, each two columns wide: preset 6 gets row 6 + 6 / 4 = 7 and column 2 *
    // (6 % 4) = 4.
    for (int i = 0; i < PresetCount; ++i)
        presetRects[static_cast<std::size_t>(i)] = gridRectF(6 + i / 4, 2 * (i % 4), 1, 2, 10);
    lightnessSlider->setGeometry(lightnessSliderRect.toRect());
    whiteSlider->setGeometry(whiteSliderRect.toRect());
    const Widget_Block_RGBW* widget = picker();
    whiteSlider->setVisible(widget && widget->whiteLinked);
    // Comes after wheelRect is set, since the wheel is rendered at that rectangle's size.
    rebuildWheel();
}

void Widget_Block_RGBW_Dialog::rebuildWheel()
{
    const Widget_Block_RGBW* widget = picker();
    const QSize size = wheelRect.size().toSize();
    // Clearing the image as well leaves no valid pixel, so pickColor then keeps the last picked
    // colour.
    if (!widget || size.isEmpty()) {
        wheelPixmap = QPixmap();
        wheelImage = QImage();
        return;
    }
    wheelPixmap = QPixmap(size);
    // A new pixmap has undefined contents. The fill also gives the corners the exact colour that
    // pickColor recognises as lying outside the disc.
    wheelPixmap.fill(widget->backgroundColor);
    // Without the wheel picture the square stays plain background, and no point on it picks a new
    // colour.
    if (const QPixmap* wheel = Widget_Block_Base::cachedPixmap(QStringLiteral(":/icons/color_picker_wheel.png"))) {
        QPainter painter(&wheelPixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRect(QPoint(0, 0), size), *wheel);
    }
    // Sampling needs a QImage, as a QPixmap gives no access to single pixels. It is converted once
    // here and not on every mouse move.
    wheelImage = wheelPixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

// ---- Picking and presets ----

QColor Widget_Block_RGBW_Dialog::pickColor(const QPointF& point)
{
    const Widget_Block_RGBW* widget = picker();
    if (widget && wheelRect.contains(point)) {
        const int x = static_cast<int>(point.x() - wheelRect.left());
        const int y = static_cast<int>(point.y() - wheelRect.top());
        // QRectF::contains accepts the right and bottom edges too: on a wheel 200 pixels wide the
        // right edge gives x = 200, while the last pixel is 199.
        if (wheelImage.valid(x, y)) {
            const QColor sampled = wheelImage.pixelColor(x, y);
            // Background pixels leave pickedColor alone, so dragging off the disc into a corner
            // keeps the last colour found.
            if (sampled.rgb() != widget->backgroundColor.rgb())
                pickedColor = QColor(sampled.red(), sampled.green(), sampled.blue());
        }
    }
    return pickedColor;
}

void Widget_Block_RGBW_Dialog::pickOnWheel(const QPointF& point)
{
    // A press elsewhere in the dialog must not touch currentColor, or it would undo what the
    // lightness slider had made of the picked colour.
    if (!wheelRect.contains(point))
        return;
    pickColor(point);
    currentColor = pickedColor;
    // The slider moves to the picked colour's own lightness, so that its position matches the
    // colour now shown.
    lightnessSlider->setValue(lightnessSliderValue(pickedColor));
}

int Widget_Block_RGBW_Dialog::presetAt(const QPointF& point) const
{
    for (int i = 0; i < PresetCount; ++i)
        if (presetRects[static_cast<std::size_t>(i)].contains(point))
            return i;
    return -1;
}

QColor Widget_Block_RGBW_Dialog::presetColor(const std::string& preset)
{
    const QColor colour = colourOfPercents(Widget_Settings_RGBW_Block::presetRed(preset),
                                           Widget_Settings_RGBW_Block::presetGreen(preset),
                                           Widget_Settings_RGBW_Block::presetBlue(preset));
    // White counts only when all three channels are zero: 0, 0, 0 with white at 60 percent shows
    // as a grey, and with white at 0 as black.
    if (colour.red() != 0 || colour.green() != 0 || colour.blue() != 0)
        return colour;
    const int grey = channelFromPercent(Widget_Settings_RGBW_Block::presetWhite(preset));
    return QColor(grey, grey, grey);
}

void Widget_Block_RGBW_Dialog::recallPreset(int index)
{
    if (index < 0 || index >= PresetCount)
        return;
    const std::string& preset = settings->presets[static_cast<std::size_t>(index)];
    // These are the stored channels of a current colour, so the slider's lightness is already in
    // them. Both colours are set before the sliders move, because the slider handlers read them.
    pickedColor = colourOfPercents(Widget_Settings_RGBW_Block::presetRed(preset),
                                   Widget_Settings_RGBW_Block::presetGreen(preset),
                                   Widget_Settings_RGBW_Block::presetBlue(preset));
    currentColor = pickedColor;
    whiteSlider->setValue(100 - Widget_Settings_RGBW_Block::presetWhite(preset));
    lightnessSlider->setValue(Widget_Settings_RGBW_Block::presetLightness(preset));
}

void Widget_Block_RGBW_Dialog::storePreset(int index)
{
    // This button stays the way to switch the light off: holding it stores zeros whatever colour
    // is current.
    if (index == OffPreset) {
        settings->setPreset(index, 0, 0, 0, 0, 0);
        return;
    }
    settings->setPreset(index, percentFromChannel(currentColor.red()), percentFromChannel(currentColor.green()),
                        percentFromChannel(currentColor.blue()), 100 - whiteSlider->value(),
                        lightnessSlider->value());
}

// ---- Events ----

void Widget_Block_RGBW_Dialog::showEvent(QShowEvent* event)
{
    Widget_Dialog_Base::showEvent(event);
    Widget_Block_RGBW* widget = picker();
    if (!widget)
        return;
    // The presets are asked for only while none have arrived. The dialog opens without waiting for
    // the answer and repaints when it comes.
    if (!settings->hasData)
        widget->requestSettings();
    pickedColor = colourOfPercents(widget->linkValue(Widget_Block_RGBW::Link_Red),
                                   widget->linkValue(Widget_Block_RGBW::Link_Green),
                                   widget->linkValue(Widget_Block_RGBW::Link_Blue));
    currentColor = pickedColor;
    // Equal to the current colour, so the 300 ms tick treats the values just read from the links
    // as already written.
    writtenColor = pickedColor;
    whiteSlider->setValue(100 - widget->linkValue(Widget_Block_RGBW::Link_White));
    lightnessSlider->setValue(lightnessSliderValue(currentColor));
}

void Widget_Block_RGBW_Dialog::mousePressEvent(QMouseEvent* event)
{
    Widget_Dialog_Base::mousePressEvent(event);
    const QPointF at = event->localPos();
    pickOnWheel(at);
    // Remembered but not acted on yet: the release recalls the preset, or the 100 ms tick stores
    // into it first.
    pressedPreset = presetAt(at);
    update();
}

void Widget_Block_RGBW_Dialog::mouseMoveEvent(QMouseEvent* event)
{
    // Moves without a button held do not pick, so hovering over the wheel changes nothing.
    if (event->buttons() != Qt::NoButton) {
        pickOnWheel(event->localPos());
        update();
    }
    Widget_Dialog_Base::mouseMoveEvent(event);
}

void Widget_Block_RGBW_Dialog::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF at = event->localPos();
    pickOnWheel(at);
    // The release has to land on the button that was pressed; sliding off it before letting go
    // cancels the recall.
    const bool onPressedPreset =
        pressedPreset >= 0 && presetRects[static_cast<std::size_t>(pressedPreset)].contains(at);
    if (holdTicks < StoreTicks && onPressedPreset)
        recallPreset(pressedPreset);
    pressedPreset = -1;
    highlightedPreset = -1;
    // The count also stands at StoreTicks after a store. Without this reset the next press would
    // neither be counted by the tick nor recalled on release.
    holdTicks = 0;
    update();
    Widget_Dialog_Base::mouseReleaseEvent(event);
}

void Widget_Block_RGBW_Dialog::onvalueChangedSaturation(double value)
{
    // Always computed from pickedColor, not from the previous result: at lightness 0 the colour is
    // black, and dragging back up would otherwise find no hue to restore.
    currentColor = withLightness(pickedColor, value);
    update();
}

void Widget_Block_RGBW_Dialog::onvalueChangedBright(double value)
{
    // Sends at once with the current colour. writtenColor is left alone, so a colour change still
    // waiting is sent again by the next 300 ms tick.
    if (Widget_Block_RGBW* widget = picker())
        widget->writeColor(currentColor, 100 - value);
    update();
}

void Widget_Block_RGBW_Dialog::onTimerTick(int period)
{
    Widget_Block_RGBW* widget = picker();
    if (!widget)
        return;
    if (period == 100) {
        if (pressedPreset < 0 || holdTicks >= StoreTicks)
            return;
        // The 16th tick stores, while a press is still held. The first tick may come just after
        // the press, so this happens about 1.5 to 1.6 seconds into it.
        if (++holdTicks == StoreTicks) {
            storePreset(pressedPreset);
            widget->writeSettings();
            // With no preset marked as pressed, the release that follows a store does not recall
            // it as well.
            pressedPreset = -1;
            highlightedPreset = -1;
            update();
        }
    } else if (period == 300) {
        // However fast the wheel or slider is dragged, this sends at most one colour per tick, and
        // nothing while the colour stands still.
        if (currentColor != writtenColor) {
            widget->writeColor(currentColor, 100 - whiteSlider->value());
            writtenColor = currentColor;
        }
    }
}

void Widget_Block_RGBW_Dialog::onNetworkMessage(Network_Message* header, unsigned char* payload)
{
    // update only schedules the repaint, which therefore runs after the message has been handled,
    // although it is requested before the base class sees it.
    if (header && header->command == Network_Command::Widget_Data)
        update();
    Widget_Dialog_Base::onNetworkMessage(header, payload);
}

// ---- Paint ----

void Widget_Block_RGBW_Dialog::paintEvent(QPaintEvent*)
{
    const Widget_Block_RGBW* widget = picker();
    if (!widget)
        return;
    QPainter painter(this);
    const BlockDialogPaint paint(this, &painter, widget);
    const QColor& body = paint.body;

    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(currentColor);
    painter.drawRect(previewRect);
    painter.setBrush(Qt::NoBrush);
    // Draws the same picture that wheelImage was made from, so the colour under the pointer is the
    // colour sampled.
    drawPixmapInRect(&painter, wheelRect.toRect(), &wheelPixmap, Qt::AlignCenter, true, 0);
    drawPixmapInRect(&painter, lightnessIconRect.toRect(), lightnessIcon, Qt::AlignCenter, true, 0);
    if (widget->whiteLinked)
        drawPixmapInRect(&painter, whiteIconRect.toRect(), whiteIcon, Qt::AlignCenter, true, 0);

    for (int i = 0; i < PresetCount; ++i) {
        const QRectF& button = presetRects[static_cast<std::size_t>(i)];
        drawButtonF(&painter, button, body, body, body, QString(), i == highlightedPreset);
        painter.setPen(Qt::NoPen);
        // Worked out from the preset text on every paint, so newly stored or received presets show
        // without any further step.
        painter.setBrush(presetColor(settings->presets[static_cast<std::size_t>(i)]));
        painter.drawEllipse(centeredSquare(button, 10));
        painter.setBrush(Qt::NoBrush);
    }
}
