/*
 * Lets the user set the height and lamella percentages and send move and step commands.
 * layoutPanel computes the rectangles that paintEvent draws and pressAt tests, so the three must
 * change together. Slider reports and keypad entries both end in takeSetValue, which stores the
 * number in the owning widget and writes it to the link when told to. The dialog keeps no
 * percentages of its own beyond the slider positions: what it paints is read from the widget each
 * time.
 */
#include "Widget_Block_Blinder_Dialog.h"

#include "BlockDialogPaint.h"
#include "WidgetDrawing.h"
#include "WidgetGeometry.h"
#include "Widget_Base_Slider.h"
#include "Widget_Block_Blinder.h"
#include "Widget_Dialog_Input_Value.h"

#include <QFont>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace {

using Blinder = Widget_Block_Blinder;

// Both sliders run over whole percents. The dialog is passed as the Qt parent and so deletes them;
// the blinds widget goes along as their owner.
Widget_Base_Slider* percentSlider(QWidget* parent, Widget_Base* owner)
{
    auto* slider = new Widget_Base_Slider(parent, owner, Widget_Base_Slider::Vertical);
    slider->inverted = true;
    slider->step = 1;
    slider->minimum = 0;
    slider->maximum = 100;
    return slider;
}

} // namespace

// One keypad serves both set values, so the tag travels with it and tells onDialogInputAccept
// where the entry belongs. The two texts must differ.
const char* const Widget_Block_Blinder_Dialog::HeightTag = "debitHeight";
const char* const Widget_Block_Blinder_Dialog::LamellaTag = "debitLamella";

Widget_Block_Blinder_Dialog::Widget_Block_Blinder_Dialog(Widget_Block_Blinder* owner)
    : Widget_Dialog_Base(owner)
{
    heightSlider = percentSlider(this, owner);
    lamellaSlider = percentSlider(this, owner);
    connect(heightSlider, &Widget_Base_Slider::valueChanged, this, &Widget_Block_Blinder_Dialog::onValueChangedHeight);
    connect(lamellaSlider, &Widget_Base_Slider::valueChanged, this,
            &Widget_Block_Blinder_Dialog::onValueChangedLamella);
    setLayoutGrid(6, 6, 10);
}

Widget_Block_Blinder* Widget_Block_Blinder_Dialog::blinder() const
{
    // The cast holds because the constructor takes nothing but a Widget_Block_Blinder. Callers
    // test the result for null before they use it.
    return static_cast<Widget_Block_Blinder*>(owner);
}

void Widget_Block_Blinder_Dialog::layoutPanel(int width, int height)
{
    Widget_Dialog_Base::layoutPanel(width, height);
    // Set again after the base class call, so that the rectangles below rest on this grid whatever
    // that call left behind.
    setLayoutGrid(6, 6, 10);
    const Blinder* widget = blinder();
    const bool lamellas = widget && widget->hasLamellas();
    // The height texts and keys take columns 0 and 1, those of the lamellas 4 and 5; the sliders
    // stand between them over rows 0 to 4.
    heightCaption = gridRectF(0, 0, 1, 2, 20);
    heightSetRect = gridRectF(1, 0, 1, 2, 20);
    heightActualRect = gridRectF(2, 0, 1, 2, 30);
    upKey = gridRectF(3, 0, 1, 1, 20);
    downKey = gridRectF(3, 1, 1, 1, 20);
    stopKey = gridRectF(4, 0, 1, 2, 20);
    footerRect = footerButtonRect();
    if (lamellas) {
        heightSliderRect = gridRectF(0, 2, 5, 1, 20);
        lamellaSliderRect = gridRectF(0, 3, 5, 1, 20);
        lamellaCaption = gridRectF(0, 4, 1, 2, 20);
        lamellaSetRect = gridRectF(1, 4, 1, 2, 20);
        lamellaActualRect = gridRectF(2, 4, 1, 2, 30);
        lamellaUpKey = gridRectF(3, 4, 1, 1, 20);
        lamellaDownKey = gridRectF(3, 5, 1, 1, 20);
        lamellaSlider->setGeometry(roundedGridRect(lamellaSliderRect));
    } else {
        // Alone, the height slider keeps to the middle half of its two columns.
        const QRectF both = gridRectF(0, 2, 5, 2, 20);
        // With both at x 100 and 200 wide, the slider starts at 150 and is 100 wide.
        heightSliderRect = QRectF(both.x() + 0.25 * both.width(), both.y(), 0.5 * both.width(), both.height());
        // Emptied, since a layout made while lamellas were linked may have filled them; an empty
        // rectangle contains no point.
        lamellaSliderRect = lamellaCaption = lamellaSetRect = lamellaActualRect = QRectF();
        lamellaUpKey = lamellaDownKey = QRectF();
    }
    heightSlider->setGeometry(roundedGridRect(heightSliderRect));
}

void Widget_Block_Blinder_Dialog::showEvent(QShowEvent* event)
{
    Widget_Dialog_Base::showEvent(event);
    const Blinder* widget = blinder();
    if (!widget)
        return;
    heightSlider->setVisible(widget->linkAddress(Blinder::Link_Height).isSet());
    lamellaSlider->setVisible(widget->hasLamellas());
    // Each showing starts the sliders at the widget's set values, which may have changed while the
    // dialog was hidden.
    heightSlider->setValue(widget->heightSet);
    lamellaSlider->setValue(widget->lamellaSet);
}

void Widget_Block_Blinder_Dialog::paintEvent(QPaintEvent*)
{
    const Blinder* widget = blinder();
    if (!widget)
        return;
    QPainter painter(this);
    const BlockDialogPaint paint(this, &painter, widget);
    paint.useOutlinePen();
    painter.setFont(ownerFont(static_cast<int>(0.6 * footerRect.height())));
    const QColor& body = paint.body;
    const QColor& ink = paint.ink;

    const auto image = [&painter](const QRectF& r, const QPixmap* pixmap) {
        drawPixmapAligned(&painter, r.x(), r.y(), r.width(), r.height(), pixmap, Qt::AlignCenter, true, 0);
    };
    // Each text in 80 % of its rectangle's height, smaller where it would
    // run out of the rectangle ("Lamelle" in a narrow panel).
    const auto write = [&painter, widget](const QRectF& r, const QString& text) {
        QFont font = widget->scaledFont(static_cast<float>(r.height()), 80);
        const int wide = QFontMetrics(font).horizontalAdvance(text);
        // The font shrinks by the ratio of room to text width: 40 pixels with a text 150 wide in a
        // rectangle 100 wide give 26, cut down from 26.67. The lower bound of 1 is there because
        // Qt refuses a pixel size of 0.
        if (wide > r.width() && wide > 0)
            font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * r.width() / wide)));
        painter.setFont(font);
        painter.drawText(r, Qt::AlignCenter, text);
    };
    image(upKey, widget->upIcon);
    image(downKey, widget->downIcon);
    const bool lamellas = widget->hasLamellas();
    if (lamellas) {
        image(lamellaUpKey, widget->lamellaUpIcon);
        image(lamellaDownKey, widget->lamellaDownIcon);
    } else {
        write(stopKey, tr("STOP"));
    }
    write(heightCaption, tr("Höhe"));
    const QString actual = tr("Ist");
    if (widget->linkAddress(Blinder::Link_Height).isSet()) {
        // Both places are filled in one call; the last percent sign has no digit after it and
        // stays as text, so 40 reads "Ist: 40%".
        write(heightActualRect, QStringLiteral("%1: %2%").arg(actual, Blinder::percentText(widget->heightActual)));
        write(heightSetRect, Blinder::percentText(widget->heightSet) + QLatin1Char('%'));
    }
    if (lamellas) {
        write(lamellaCaption, tr("Lamelle"));
        write(lamellaSetRect, Blinder::percentText(widget->lamellaSet) + QLatin1Char('%'));
        write(lamellaActualRect,
              QStringLiteral("%1: %2%").arg(actual, Blinder::percentText(widget->lamellaActual)));
    }
    drawButtonF(&painter, footerRect, body, ink, ink, tr("Beenden"), false);
}

void Widget_Block_Blinder_Dialog::mousePressEvent(QMouseEvent* event)
{
    Widget_Dialog_Base::mousePressEvent(event);
    Blinder* widget = blinder();
    if (!widget)
        return;
    pressAt(widget, event->localPos().toPoint());
    update();
    widget->update();
}

void Widget_Block_Blinder_Dialog::pressAt(Widget_Block_Blinder* widget, const QPointF& at)
{
    // A section that is not shown reacts to nothing: an invisible spot of a
    // roller blind's dialog must not send step commands.
    const bool heightShown = widget->linkAddress(Blinder::Link_Height).isSet();
    const bool lamellas = widget->hasLamellas();
    // An unlinked height still ends the chain here, so the press does nothing. The lamella tests
    // carry their condition in the if itself and let the press go on to the later areas.
    if (heightSetRect.contains(at)) {
        if (heightShown)
            openKeypad(widget, widget->heightSet, HeightTag);
    } else if (lamellas && lamellaSetRect.contains(at)) {
        openKeypad(widget, widget->lamellaSet, LamellaTag);
    } else if (upKey.contains(at)) {
        widget->writeLink(Blinder::Link_Long, 0);
    } else if (downKey.contains(at)) {
        widget->writeLink(Blinder::Link_Long, 1);
    } else if (lamellas && lamellaUpKey.contains(at)) {
        widget->writeLink(Blinder::Link_Short, 0);
    } else if (lamellas && lamellaDownKey.contains(at)) {
        widget->writeLink(Blinder::Link_Short, 1);
    } else if (footerRect.contains(at)) {
        hideDialog();
    } else if (stopKey.contains(at)) {
        // A venetian blind's dialog paints no STOP, so its spot stays without effect.
        if (!lamellas)
            widget->writeLink(Blinder::Link_Short, 0);
    }
}

void Widget_Block_Blinder_Dialog::openKeypad(Widget_Block_Blinder* widget, double value, const char* tag)
{
    // Connected only when the keypad is made: connecting at each opening would run the slot
    // several times for one entry. If the keypad is deleted, the QPointer turns null and the next
    // press makes and connects another.
    if (!keypad)
        connect(widget->dialogOnFirstUse(keypad), &Widget_Dialog_Input_Value::onAccept, this,
                &Widget_Block_Blinder_Dialog::onDialogInputAccept);
    keypad->entryText = Blinder::percentText(value);
    keypad->contextText = QString::fromLatin1(tag);
    keypad->setRange(0, 100);
    keypad->showDialog(true, 0.98f);
}

void Widget_Block_Blinder_Dialog::takeSetValue(int slot, double value, bool write)
{
    Blinder* widget = blinder();
    if (!widget)
        return;
    (slot == Blinder::Link_Height ? widget->heightSet : widget->lamellaSet) = value;
    // The widget's field is set in either case, so the numbers follow a held slider from 20 to 60
    // while the link gets nothing until a report comes with the slider let go.
    if (write)
        widget->writeLink(slot, value);
    widget->update();
    update();
}

void Widget_Block_Blinder_Dialog::onValueChangedHeight(double value)
{
    takeSetValue(Blinder::Link_Height, value, !heightSlider->dragging);
}

void Widget_Block_Blinder_Dialog::onValueChangedLamella(double value)
{
    takeSetValue(Blinder::Link_Lamella, value, !lamellaSlider->dragging);
}

void Widget_Block_Blinder_Dialog::onDialogInputAccept()
{
    if (!keypad || !blinder())
        return;
    bool isNumber = false;
    // The base is fixed at 10, so 010 is ten. Text that is no unsigned whole number, such as an
    // empty entry, counts as 0.
    const uint entered = keypad->entryText.toUInt(&isNumber, 10);
    const double value = isNumber ? static_cast<double>(entered) : 0.0;
    if (keypad->contextText == QLatin1String(HeightTag)) {
        // The slider is moved along with the entry; the write is asked for outright, as no drag is
        // involved.
        heightSlider->setValue(value);
        takeSetValue(Blinder::Link_Height, value, true);
    } else if (keypad->contextText == QLatin1String(LamellaTag)) {
        lamellaSlider->setValue(value);
        takeSetValue(Blinder::Link_Lamella, value, true);
    } else {
        // Another tag changes no value and writes nothing; both views are just drawn again.
        update();
        blinder()->update();
    }
}
