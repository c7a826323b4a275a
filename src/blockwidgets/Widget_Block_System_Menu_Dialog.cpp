#include "Widget_Block_System_Menu_Dialog.h"

#include "App_Client_Seam.h"
#include "BlockDialogPaint.h"
#include "Widget_Block_System_Menu.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

Widget_Block_System_Menu_Dialog::Widget_Block_System_Menu_Dialog(Widget_Block_System_Menu* owner)
    : Widget_Dialog_Base(owner)
{
}

Widget_Block_System_Menu* Widget_Block_System_Menu_Dialog::widget() const
{
    return static_cast<Widget_Block_System_Menu*>(owner);
}

bool Widget_Block_System_Menu_Dialog::entryShown(int entry) const
{
    const Widget_Block_System_Menu* menu = widget();
    if (!menu)
        return false;
    switch (entry) {
    case Entry_Toolbar:
        return menu->showToolbarEntry;
    case Entry_Connection:
        return menu->showConnectionEntry;
    case Entry_Settings:
        return menu->showSettingsEntry;
    case Entry_Exit:
        return menu->showExitEntry;
    default:
        return false;
    }
}

QString Widget_Block_System_Menu_Dialog::entryText(int entry)
{
    static const char* const texts[EntryCount] = {
        QT_TR_NOOP("Funktionsleiste"),
        QT_TR_NOOP("Verbindung"),
        QT_TR_NOOP("Einstellungen"),
        QT_TR_NOOP("Beenden"),
    };
    return entry >= 0 && entry < EntryCount ? tr(texts[entry]) : QString();
}

void Widget_Block_System_Menu_Dialog::layoutPanel(int width, int height)
{
    Widget_Dialog_Base::layoutPanel(width, height);
    setLayoutGrid(6, 7, 10);
    // An entry switched off has no place, so a press where it stood before
    // cannot reach it in place of the entry that moved up there.
    int row = 0;
    for (int entry = 0; entry < EntryCount; ++entry)
        entryRects[static_cast<std::size_t>(entry)] = entryShown(entry) ? gridRectF(row++, 0, 1, 6, -1) : QRectF();
    footerRect = footerButtonRect();
}

void Widget_Block_System_Menu_Dialog::mousePressEvent(QMouseEvent* event)
{
    Widget_Dialog_Base::mousePressEvent(event);
    const QPointF point = event->localPos();
    int pressed = -1;
    for (int entry : {int{Entry_Exit}, int{Entry_Connection}, int{Entry_Settings}, int{Entry_Toolbar}}) {
        if (entryRects[static_cast<std::size_t>(entry)].contains(point)) {
            pressed = entry;
            break;
        }
    }
    // The menu goes first: the client may open a window of its own or close.
    hide();
    App_Client_Seam* client = appClient();
    if (!client || pressed < 0 || !entryShown(pressed))
        return;
    switch (pressed) {
    case Entry_Exit:
        client->closeWindow();
        break;
    case Entry_Connection:
        client->onShowSelectConnection();
        break;
    case Entry_Settings:
        client->onShowMainSettings();
        break;
    case Entry_Toolbar:
        client->onMainToolbarToggle();
        break;
    default:
        break;
    }
}

void Widget_Block_System_Menu_Dialog::paintEvent(QPaintEvent*)
{
    Widget_Block_System_Menu* menu = widget();
    if (!menu)
        return;
    QPainter painter(this);
    const BlockDialogPaint paint(this, &painter, menu);
    const QColor& body = paint.body;
    // Texts and outlines in the dialogs' pen colour: in the panel colour
    // itself they would not stand out from the button's fill.
    const QColor& pen = paint.ink;
    for (int entry = 0; entry < EntryCount; ++entry) {
        if (entryShown(entry))
            drawButtonF(&painter, entryRects[static_cast<std::size_t>(entry)], body, pen, pen, entryText(entry), false);
    }
    drawButtonF(&painter, footerRect, body, pen, pen, entryText(Entry_Exit), false);
}
