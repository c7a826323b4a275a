/*
 * Lets the user switch weekdays on and off and confirm the choice. Keys count from Monday but
 * dayFlags counts from Sunday, so keyPressed and paintEvent both go through dayOfKey before they
 * touch a flag. The flags are not reset here, so the choice is still there at the next opening.
 */
#include "Widget_Keyboard_Input_Week.h"

#include <QPainter>

Widget_Keyboard_Input_Week::Widget_Keyboard_Input_Week(Widget_Base* owner)
    : Widget_Dialog_Input_Base(owner)
{
    title = tr("Tage");
}

int Widget_Keyboard_Input_Week::dayOfKey(int key)
{
    // Monday, key 0, becomes 1 and Saturday, key 5, becomes 6; Sunday, key 6, wraps to 0.
    if (key >= Key_Monday && key <= Key_Saturday)
        return key + 1;
    return key == Key_Sunday ? 0 : -1;
}

void Widget_Keyboard_Input_Week::layoutPanel(int width, int height)
{
    Widget_Dialog_Input_Base::layoutPanel(width, height);
    // Rows 2 and 4 stay empty.
    layoutKeys(3, 6,
               {{0, 0, 1, 1}, {0, 1, 1, 1}, {0, 2, 1, 1},
                {1, 0, 1, 1}, {1, 1, 1, 1},
                {3, 0, 1, 1}, {3, 1, 1, 1},
                {5, 1, 1, 1}});
}

void Widget_Keyboard_Input_Week::keyPressed(int key)
{
    const int day = dayOfKey(key);
    if (day >= 0) {
        bool& flag = dayFlags[static_cast<std::size_t>(day)];
        flag = !flag;
    } else if (key == Key_Ok) {
        // Receivers are told before the panel hides and can read the choice from dayFlags.
        emit onAccept();
        hide();
    }
    update();
}

void Widget_Keyboard_Input_Week::keyReleased(int)
{
    update();
}

void Widget_Keyboard_Input_Week::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintPanel(&painter);
    // Nothing to draw until layoutPanel has made all eight keys.
    if (keys.size() <= Key_Ok)
        return;
    const QString names[] = {tr("Mo"), tr("Di"), tr("Mi"), tr("Do"), tr("Fr"), tr("Sa"), tr("So")};
    for (int key = Key_Monday; key <= Key_Sunday; ++key)
        drawKey(&painter, keys.at(key), names[key], dayFlags[static_cast<std::size_t>(dayOfKey(key))]);
    drawKey(&painter, keys.at(Key_Ok), QStringLiteral("Ok"), false);
}
