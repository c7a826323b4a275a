/*
 * Shows a gear tile that opens the system menu dialog and holds the switches for that menu's
 * entries. applyParams turns the stored parameters into the four show flags, and resized computes
 * the areas that paintEvent draws. createDialog keeps a typed pointer to the dialog, which
 * dialog() returns and hideEvent uses to close it along with the widget.
 */
#include "Widget_Block_System_Menu.h"

#include "WidgetDrawing.h"
#include "Widget_Block_System_Menu_Dialog.h"
#include "Widget_Dev_Properties_Widget.h"

#include <QPainter>

Widget_Block_System_Menu::Widget_Block_System_Menu(Widget_Page* page, DB_Widget stored)
    : Widget_Block_Base(page, std::move(stored))
{
    gear = cachedPixmap(QStringLiteral(":/icons/gear_settings.png"));
    addCommonParams();
    addTextParam(Param_Pin, tr("PIN (4 Zahlen)"), QString(), QString());
    // The first three entries are on by default, while the exit entry has to be switched on.
    addBoolParam(Param_Toolbar, tr("Systemmenü"), QStringLiteral("1"), QString());
    addBoolParam(Param_Connection, tr("Verbindung"), QStringLiteral("1"), QString());
    addBoolParam(Param_Settings, tr("Einstellungen"), QStringLiteral("1"), QString());
    addBoolParam(Param_Exit, tr("Beenden"), QStringLiteral("0"), QString());
}

void Widget_Block_System_Menu::applyParams()
{
    // Any number other than 0 switches an entry on. The flags are set before the base runs, so it
    // already finds the new values.
    showToolbarEntry = paramInt(Param_Toolbar) != 0;
    showConnectionEntry = paramInt(Param_Connection) != 0;
    showSettingsEntry = paramInt(Param_Settings) != 0;
    showExitEntry = paramInt(Param_Exit) != 0;
    Widget_Block_Base::applyParams();
}

void Widget_Block_System_Menu::resized(int, int)
{
    // The grid must be set before the gridRect calls, which divide the widget by it.
    setLayoutGrid(4, 4, 8);
    smallGearRect = gridRect(0, 3, 1, 1, 10);
    largeGearRect = gridRect(1, 0, 2, 4, 20);
    textRect = gridRect(3, 0, 1, 4, 5);
    // The edges are cut to whole pixels: 52.7 becomes 52. paintEvent turns them back into float
    // for the frame.
    upperSeparator = static_cast<int>(gridRectF(0, 0, 1, 4, 0).bottom());
    lowerSeparator = static_cast<int>(gridRectF(3, 0, 1, 4, 0).top());
}

void Widget_Block_System_Menu::buildPropertyPanel(Widget_Dev_Properties_Widget* panel)
{
    addDisplayGroup(panel);
    const int menu = panel->addParamGroup(tr("Menü"), true);
    // The PIN gets its own kind of row instead of the standard editor, so it is not in the list
    // below.
    addPinRow(panel, menu);
    // The braces make each enumerator an int, giving the list a single element type.
    for (int index : {int{Param_Toolbar}, int{Param_Connection}, int{Param_Settings}, int{Param_Exit}})
        panel->createParamEditor(index, menu);
    panel->finishParamGroups();
}

Widget_Dialog_Base* Widget_Block_System_Menu::createDialog()
{
    // Stored here as well as returned, because the return type no longer tells which dialog it is.
    m_dialog = new Widget_Block_System_Menu_Dialog(this);
    return m_dialog;
}

Widget_Block_System_Menu_Dialog* Widget_Block_System_Menu::dialog() const
{
    return m_dialog;
}

void Widget_Block_System_Menu::openDialog()
{
    // The qualified call runs the base class's version directly, passing by any override.
    Widget_Block_Base::runAction();
}

void Widget_Block_System_Menu::hideEvent(QHideEvent* event)
{
    Widget_Block_Base::hideEvent(event);
    // The dialog is made on demand, so there may be none yet. Hiding it here keeps it from staying
    // open after its widget has disappeared.
    if (m_dialog)
        m_dialog->hide();
}

void Widget_Block_System_Menu::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    setupPainter(&painter, true);
    fillBackground(&painter, backgroundColor);
    // One image serves twice: small at the right of the top band and large in the two middle rows.
    drawPixmapInRect(&painter, smallGearRect, gear, Qt::AlignRight | Qt::AlignVCenter, true, 0);
    drawPixmapInRect(&painter, largeGearRect, gear, Qt::AlignCenter, true, 0);
    painter.setPen(fontColor);
    drawCaptionAndFrame(&painter, textRect, static_cast<float>(upperSeparator), static_cast<float>(lowerSeparator));
    // Ended before the base paint event, as a widget can have only one active painter.
    painter.end();
    Widget_Base::paintEvent(event);
}
