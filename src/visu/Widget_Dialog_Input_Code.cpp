/*
 * Collects typed digits in entryText and compares them with expectedCode once four are there. A
 * match emits onAccept(); a mismatch sets the lock flag and starts the single-shot timer, whose
 * onTimer() clears the flag again. Painting reads the same entry and flag, so each change ends in
 * update().
 */
#include "Widget_Dialog_Input_Code.h"

#include "Widget_Base.h"

#include <QPainter>
#include <QPen>
#include <QTimer>


Widget_Dialog_Input_Code::Widget_Dialog_Input_Code(Widget_Base* owner)
    : Widget_Dialog_Input_Base(owner)
    , m_lockTimer(new QTimer(this))
{
    title = tr("PIN (4-stellig)");
    m_lockTimer->setSingleShot(true);
    m_lockTimer->setInterval(LockMs);
    connect(m_lockTimer, &QTimer::timeout, this, &Widget_Dialog_Input_Code::onTimer);
}

void Widget_Dialog_Input_Code::layoutPanel(int width, int height)
{
    Widget_Dialog_Input_Base::layoutPanel(width, height);
    // The order of the table must follow the Key enum. The delete cell lies inside the clear cell
    // and comes first, so a press on the left half of "C" deletes one digit and the right half
    // clears all.
    layoutKeys(6, 6,
               {{0, 0, 1, 4}, {0, 4, 1, 1}, {0, 4, 1, 2},
                {1, 0, 1, 2}, {1, 2, 1, 2}, {1, 4, 1, 2},
                {2, 0, 1, 2}, {2, 2, 1, 2}, {2, 4, 1, 2},
                {3, 0, 1, 2}, {3, 2, 1, 2}, {3, 4, 1, 2},
                {4, 2, 1, 2}, {5, 1, 1, 4}});
    messageRect = gridRectF(1, 0, 4, 6, -1.0f);
    const QRectF display = keys.at(Key_Display);
    // Cut to whole pixels so that the four boxes are equally wide: a display 203 wide gives boxes
    // of 50, and the last 3 pixels stay free.
    const int box = static_cast<int>(0.25 * display.width());
    for (int i = 0; i < 4; ++i)
        digitRects[static_cast<std::size_t>(i)] =
            QRectF(static_cast<int>(display.left()) + i * box, static_cast<int>(display.top()), box,
                   static_cast<int>(display.height()));
}

void Widget_Dialog_Input_Code::keyPressed(int key)
{
    // Handled before the lock test, so the keypad can be left while it is locked.
    if (key == Key_Cancel) {
        emit onReject();
        hide();
        return;
    }
    if (locked)
        return;
    if (key == Key_Delete) {
        entryText.chop(1);
    } else if (key == Key_Clear) {
        entryText.clear();
    } else if (key >= Key_One && key <= Key_Nine) {
        // The code is turned into its character by its distance from Key_One: code 7 is 4 further,
        // which gives "5".
        entryText.append(QChar(u'1' + (key - Key_One)));
    } else if (key == Key_Zero) {
        entryText.append(QLatin1Char('0'));
    }
    // expectedCode must have exactly four characters. With "1234" expected, "1235" is emptied at
    // its fourth digit, so a longer or shorter code could never be matched by typing.
    if (entryText.size() >= 4) {
        if (entryText == expectedCode) {
            emit onAccept();
            hide();
        } else {
            entryText.clear();
            locked = true;
            m_lockTimer->start();
        }
    }
    update();
}

void Widget_Dialog_Input_Code::keyReleased(int)
{
    update();
}

void Widget_Dialog_Input_Code::onTimer()
{
    locked = false;
    update();
}

void Widget_Dialog_Input_Code::showEvent(QShowEvent* event)
{
    // A text preset by the caller before showing is lost here.
    entryText.clear();
    Widget_Dialog_Input_Base::showEvent(event);
}

void Widget_Dialog_Input_Code::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintPanel(&painter);
    // Until layoutPanel() has filled the list, at() would be called with an index beyond its end.
    if (keys.size() <= Key_Cancel)
        return;
    painter.setFont(ownerFont(static_cast<int>(0.7 * keys.at(Key_Display).height())));
    drawKey(&painter, keys.at(Key_Display), QString(), false);
    painter.setPen(QPen(keyTextColor));
    for (int i = 0; i < 4; ++i)
        painter.drawText(digitRects[static_cast<std::size_t>(i)], Qt::AlignCenter,
                         i < entryText.size() ? QStringLiteral("*") : QStringLiteral("-"));
    drawKey(&painter, keys.at(Key_Cancel), tr("Abbrechen"), false);
    drawKey(&painter, keys.at(Key_Clear), QStringLiteral("C"), false);
    for (int key = Key_One; key <= Key_Nine; ++key)
        drawKey(&painter, keys.at(key), QString(QChar(u'1' + (key - Key_One))), false);
    drawKey(&painter, keys.at(Key_Zero), QStringLiteral("0"), false);
    // Drawn last to lie over the digit keys; the rectangle ends above the row of "Abbrechen",
    // which stays visible.
    if (locked)
        drawKey(&painter, messageRect, tr("Falsches Passwort"), false);
}
