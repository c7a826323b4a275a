/*
 * Edits a number as text and limits it only at certain moments. Key presses change entryText
 * directly; the sign key and "Ok" run it through clampText(), which parses, bounds and rewrites
 * it. The range set by setRange() also decides through signMayChange() and pointAllowed() which
 * keys work and are drawn. showEvent() arms replaceOnDigit, and the first key press of whatever
 * kind disarms it.
 */
#include "Widget_Dialog_Input_Value.h"

#include "NumberText.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

Widget_Dialog_Input_Value::Widget_Dialog_Input_Value(Widget_Base* owner)
    : Widget_Dialog_Input_Base(owner)
{
    title = tr("Werteingabe");
}

void Widget_Dialog_Input_Value::setRange(double minimumValue, double maximumValue)
{
    minimum = minimumValue;
    maximum = maximumValue;
}

bool Widget_Dialog_Input_Value::limitsInForce() const
{
    return minimum != maximum;
}

bool Widget_Dialog_Input_Value::signMayChange() const
{
    return !limitsInForce() || minimum < 0.0;
}

bool Widget_Dialog_Input_Value::pointAllowed() const
{
    // Limits 0 and 10 allow no point, 0 and 0.5 do. A negative limit such as -2.5 leaves -0.5,
    // which also differs from 0.
    return !limitsInForce() || std::fmod(minimum, 1.0) != 0.0 || std::fmod(maximum, 1.0) != 0.0;
}

void Widget_Dialog_Input_Value::clampText()
{
    if (!limitsInForce())
        return;
    bool ok = false;
    double value = entryText.toDouble(&ok);
    if (!ok)
        value = 0.0;
    // A reversed pair still bounds the value between the two.
    const double low = std::min(minimum, maximum);
    // std::clamp() requires the lower bound not to exceed the upper one, hence the sorting. With 0
    // and 100, "250" becomes 100; with 5 and 10, an empty entry counts as 0 and becomes 5.
    const double high = std::max(minimum, maximum);
    value = std::clamp(value, low, high);
    entryText = QString::fromStdString(numberText(value));
}

void Widget_Dialog_Input_Value::layoutPanel(int width, int height)
{
    Widget_Dialog_Input_Base::layoutPanel(width, height);
    layoutKeys(6, 6,
               {{0, 0, 1, 4}, {0, 4, 1, 2},
                {1, 0, 1, 2}, {1, 2, 1, 2}, {1, 4, 1, 2},
                {2, 0, 1, 2}, {2, 2, 1, 2}, {2, 4, 1, 2},
                {3, 0, 1, 2}, {3, 2, 1, 2}, {3, 4, 1, 2},
                {4, 0, 1, 2}, {4, 2, 1, 2}, {4, 4, 1, 2}});
    // The table fills codes 0 to 13, so the footer button appended after it gets 14, which is
    // Key_Ok. It must stay the last one added.
    keys.append(QRectF(footerButtonRect().toRect()));
}

void Widget_Dialog_Input_Value::keyPressed(int key)
{
    if (key == Key_Clear) {
        entryText.clear();
    } else if ((key >= Key_One && key <= Key_Nine) || key == Key_Zero) {
        if (replaceOnDigit)
            entryText.clear();
        entryText.append(key == Key_Zero ? QChar(u'0') : QChar(u'1' + (key - Key_One)));
    } else if (key == Key_Sign) {
        // An empty entry stays empty, so a sign cannot be typed ahead of the digits.
        if (!entryText.isEmpty()) {
            if (signMayChange()) {
                if (entryText.startsWith(QLatin1Char('-')))
                    entryText[0] = QLatin1Char('+');
                else if (entryText.startsWith(QLatin1Char('+')))
                    entryText[0] = QLatin1Char('-');
                else
                    entryText.prepend(QLatin1Char('-'));
            }
            // Runs even when the sign may not change: with limits 0 and 100, "250" becomes 100.
            // With -10 and 3, "-5" first turns into "+5" and is then cut to 3.
            clampText();
        }
    } else if (key == Key_Point) {
        // The point extends a preset text instead of replacing it: "12" becomes "12.", and the
        // digits that follow are appended.
        if (pointAllowed() && !entryText.contains(QLatin1Char('.')))
            entryText.append(QLatin1Char('.'));
    } else if (key == Key_Ok) {
        // Limited before the signal, so the receiver reads a value within the range.
        clampText();
        hide();
        emit onAccept();
    }
    replaceOnDigit = false;
    update();
}

void Widget_Dialog_Input_Value::keyReleased(int)
{
    update();
}

void Widget_Dialog_Input_Value::showEvent(QShowEvent* event)
{
    Widget_Dialog_Input_Base::showEvent(event);
    replaceOnDigit = true;
}

void Widget_Dialog_Input_Value::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintPanel(&painter);
    if (keys.size() <= Key_Ok)
        return;
    drawKey(&painter, keys.at(Key_Zero), QStringLiteral("0"), false);
    for (int key = Key_One; key <= Key_Nine; ++key)
        drawKey(&painter, keys.at(key), QString(QChar(u'1' + (key - Key_One))), false);
    drawKey(&painter, keys.at(Key_Clear), QStringLiteral("C"), false);
    // The unit is joined only for display; entryText must stay free of it to be readable as a
    // number.
    drawKey(&painter, keys.at(Key_Display), entryText + unitText, false);
    if (pointAllowed())
        drawKey(&painter, keys.at(Key_Point), QStringLiteral("."), false);
    if (signMayChange())
        drawKey(&painter, keys.at(Key_Sign), QStringLiteral("+/-"), false);
    drawKey(&painter, keys.at(Key_Ok), QStringLiteral("Ok"), false);
}
