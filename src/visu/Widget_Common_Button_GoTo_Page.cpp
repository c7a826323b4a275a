/*
 * Shows another visualization page on a click or on activity of the trigger variable, and can
 * bring the own page back after a delay. Clicks, accepted PIN entries, value changes and write
 * telegrams all end in one jump routine, which also starts the return countdown that the timer
 * tick runs down. Edge and change triggers are decided from the previous value of the variable,
 * telegram triggers from the telegram itself, so one telegram cannot jump through both paths. In
 * the designer a right press opens a menu that picks the target page, and the choice goes both
 * into the working member and into the stored record.
 */
#include "Widget_Common_Button_GoTo_Page.h"

#include "Dialog_Seam.h"
#include "Main_Window_Base.h"
#include "PinParamRow.h"
#include "Studio_Services.h"
#include "WidgetDrawing.h"
#include "Widget_Dev_Properties_Widget.h"
#include "Widget_Dialog_Input_Code.h"
#include "Widget_Page.h"
#include "Widget_Studio_Properties_Combo.h"
#include "Widget_Studio_Properties_Value.h"

#include <QAction>
#include <QCursor>
#include <QIcon>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPainter>

#include <algorithm>

namespace {

// The operating client always shows live pages; the studio only in the operating mode.
bool liveNow()
{
    return !Widget_Base::inStudio() || inOperatingMode();
}

// Qt's horizontal alignment of the image for the alignment parameter; none for other values.
int imageFlags(int alignment)
{
    switch (alignment) {
    case 0:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case 1:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case 2:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return Qt::AlignVCenter;
    }
}

// Searches the open pages for the first one with this id. An empty id finds nothing, so an unset
// target never matches a page, and null entries in the list are skipped.
Widget_Page* visuPageWithId(const QString& pageId)
{
    Main_Window_Base* window = currentMainWindow();
    if (!window || pageId.isEmpty())
        return nullptr;
    for (Widget_Page* candidate : window->pages()) {
        if (candidate && candidate->pageId() == pageId)
            return candidate;
    }
    return nullptr;
}

} // namespace

// Registers the trigger link and the parameters with their defaults. Combo defaults are item
// indexes kept as text, so "0" means left alignment and the rising edge. The members used for
// jumping and painting are filled later, by applyParams().
Widget_Common_Button_GoTo_Page::Widget_Common_Button_GoTo_Page(Widget_Page* page, DB_Widget stored)
    : Widget_Base(page, std::move(stored))
{
    addLinkSlot(Link_Trigger, tr("Trigger"));
    addTextParam(Param_Text, tr("Text"), QStringLiteral("Seite"), QString());
    addColorParam(Param_Background, tr("Hintergrund"), themeColorName(QString(), 0), QString());
    addColorParam(Param_Font, tr("Schrift"), themeColorName(QString(), 2), QString());
    addIconParam(Param_Image, tr("Auswahl"), QString(), QString());
    addComboParam(Param_ImageAlignment, tr("Ausrichtung"), QStringLiteral("0"), QString());
    addTextParam(Param_TargetPage, tr("Seite"), QString(), QString());
    addTextParam(Param_Pin, tr("PIN (4 Zahlen)"), QString(), QString());
    addComboParam(Param_TriggerMode, tr("Trigger"), QStringLiteral("0"), QString());
    addNumberParam(Param_ReturnSeconds, tr("Rücksprung"), QStringLiteral("0"), QString());
    // Width 1, all four sides, line colour = scheme role 2, raised, 3D colour = scheme role 0.
    addFrameParam(Param_Frame, tr("Rahmen"),
                  QStringLiteral("1;1;1;1;1;%1;1;%2").arg(themeColor(2).name(), themeColor(0).name()), QString());
    addNumberParam(Param_Zoom, tr("Zoom"), QStringLiteral("100"), QString());
}

// Copies the parameters into the members that jump(), the triggers and paintEvent() read. A return
// countdown already running keeps its remaining seconds, since only returnSeconds changes here.
void Widget_Common_Button_GoTo_Page::applyParams()
{
    Widget_Base::applyParams();
    text = shownParamText(staticMetaObject.className(), paramText(Param_Text));
    backgroundColor = paramColor(Param_Background);
    fontColor = paramColor(Param_Font);
    Main_Window_Base* window = currentMainWindow();
    const QString imageName = paramString(Param_Image);
    // The pixmap belongs to the main window, so the pointer is fetched again by name on every call
    // and stays null without a window or an image name.
    image = window && !imageName.isEmpty() ? window->projectPixmap(imageName) : nullptr;
    imageAlignment = paramInt(Param_ImageAlignment);
    targetPage = paramString(Param_TargetPage);
    pin = paramString(Param_Pin);
    triggerMode = paramInt(Param_TriggerMode);
    returnSeconds = paramInt(Param_ReturnSeconds);
    frame = paramFrame3D(Param_Frame);
    zoom = paramInt(Param_Zoom);
    update();
}

// Rebuilds the groups from scratch: clearing comes first and finishParamGroups() last. The create
// calls for combo and value editors can yield null, hence the checks before each one is set up.
void Widget_Common_Button_GoTo_Page::buildPropertyPanel(Widget_Dev_Properties_Widget* panel)
{
    panel->clearParamGroups(this);
    const int display = panel->addParamGroup(tr("Anzeige"), true);
    for (int index : {int{Param_Text}, int{Param_Background}, int{Param_Font}})
        panel->createParamEditor(index, display);

    const int graphic = panel->addParamGroup(tr("Grafik"), true);
    panel->createParamEditor(Param_Image, graphic);
    if (Widget_Studio_Properties_Combo* alignment = panel->createComboEditor(Param_ImageAlignment, graphic))
        alignment->addItems({tr("Links"), tr("Zentriert"), tr("Rechts")});
    if (Widget_Studio_Properties_Value* size = panel->createValueEditor(Param_Zoom, graphic)) {
        size->setDecimals(0);
        size->setSuffix(QStringLiteral(" %"));
    }

    const int call = panel->addParamGroup(tr("Seitenaufruf"), true);
    createPinParamRow(panel, Param_Pin, call);
    // The item position is the stored trigger mode, so the order must match TriggerMode: the
    // fourth item, index 3, is Trigger_TelegramZero. Reordering the items would change the meaning
    // of stored buttons.
    if (Widget_Studio_Properties_Combo* trigger = panel->createComboEditor(Param_TriggerMode, call))
        trigger->addItems({tr("Steigende Flanke"), tr("Fallende Flanke"), tr("Änderung"), tr("Telegramm Wert 0"),
                           tr("Telegramm Wert 1"), tr("Alle Telegramme")});

    const int border = panel->addParamGroup(tr("Rahmen"), false);
    panel->createParamEditor(Param_Frame, border);
    panel->finishParamGroups();
}

// Reads the parameter rather than the loaded pixmap, so a name is reported even when image is
// null.
QStringList Widget_Common_Button_GoTo_Page::imageList()
{
    const QString name = paramString(Param_Image);
    return name.isEmpty() ? QStringList() : QStringList{name};
}

// ---- Jumps ----

void Widget_Common_Button_GoTo_Page::jump()
{
    if (Main_Window_Base* window = currentMainWindow())
        window->gotoPage(page ? page->pageId() : QString(), targetPage);
    returnCountdown = returnSeconds;
}

// Does nothing while pages are being designed. Without a PIN it jumps at once; with one it only
// opens the keypad, and the jump waits for onDialogInputValueAcceppt().
void Widget_Common_Button_GoTo_Page::onClick(QPoint)
{
    if (!liveNow())
        return;
    if (pin.isEmpty()) {
        jump();
        return;
    }
    // The keypad is created once and reused, so the signal is connected a single time and one
    // accepted entry gives one jump.
    if (!pinDialog) {
        pinDialog = new Widget_Dialog_Input_Code(this);
        connect(pinDialog, &Widget_Dialog_Input_Base::onAccept, this,
                &Widget_Common_Button_GoTo_Page::onDialogInputValueAcceppt);
    }
    // Set before every showing, because applyParams() may have changed the PIN since the keypad
    // was created.
    pinDialog->expectedCode = pin;
    pinDialog->showDialog(true, 0.98f);
}

// Compares the entry with the current pin member, not with the code handed over when the keypad
// opened.
void Widget_Common_Button_GoTo_Page::onDialogInputValueAcceppt()
{
    if (pinDialog && pin == pinDialog->entryText)
        jump();
}

// Handles the three modes that compare the new value with the previous one. Zero counts as off and
// everything else as on: a step from 0 to 5 is a rising edge, while 5 to 7 is no edge but does
// count for Trigger_Change.
void Widget_Common_Button_GoTo_Page::onLinkValueChanged(int, double value)
{
    if (!liveNow())
        return;
    bool go = false;
    switch (triggerMode) {
    case Trigger_RisingEdge:
        go = lastTriggerValue == 0.0 && value != 0.0;
        break;
    case Trigger_FallingEdge:
        go = lastTriggerValue != 0.0 && value == 0.0;
        break;
    case Trigger_Change:
        go = value != lastTriggerValue;
        break;
    // The telegram modes end here without a jump, as onTelegram() decides them.
    default:
        break;
    }
    // Stored before the jump and in every mode, so the next comparison starts from this value.
    // Values arriving while pages are not live return earlier and are not recorded.
    lastTriggerValue = value;
    if (go)
        jump();
}

// With a rising edge and a new variable that already holds 1, the next jump needs a 0 first and
// then a value other than 0.
void Widget_Common_Button_GoTo_Page::takeLinkValues()
{
    lastTriggerValue = linkValue(Link_Trigger);
}

// Unlike onLinkValueChanged(), this also reacts to a repeated equal value, since it judges the
// telegram and not a change. The base class handles the telegram first, and its result is returned
// whether or not a jump follows.
bool Widget_Common_Button_GoTo_Page::onTelegram(DB_Address_Network_Telegram telegram)
{
    // Telegram triggers hold in either mode: the controller asks for the page.
    const bool matched = Widget_Base::onTelegram(telegram);
    // Only write telegrams sent to the trigger's own address count; one that the base class
    // matched for another reason is passed over.
    if (!matched || telegram.mode() != DB_Address_Network_Telegram::Mode_Write ||
        linkAddress(Link_Trigger) != telegram.groupAddress())
        return matched;
    const double value = linkValue(Link_Trigger);
    // Trigger_TelegramOne accepts every value other than 0, so a write of 42 jumps as well as a
    // write of 1.
    if ((triggerMode == Trigger_TelegramZero && value == 0.0) ||
        (triggerMode == Trigger_TelegramOne && value != 0.0) || triggerMode == Trigger_AnyTelegram)
        jump();
    return matched;
}

// Counts down only on the 1000 period; other periods would shorten the delay. With returnSeconds
// at 5 the fifth such tick after the jump brings the 1 down to 0 and returns. The counter then
// rests at 0, so the return happens once per jump.
void Widget_Common_Button_GoTo_Page::onTimerTick(int period)
{
    Widget_Base::onTimerTick(period);
    if (period != 1000 || returnCountdown <= 0)
        return;
    if (--returnCountdown == 0) {
        const QString own = page ? page->pageId() : QString();
        if (Main_Window_Base* window = currentMainWindow())
            window->gotoPage(own, own);
    }
}

// ---- Painting ----

void Widget_Common_Button_GoTo_Page::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    const int side = std::min(w, h);
    setupPainter(&painter, true);
    painter.setFont(scaledFont(static_cast<float>(side), 60.0f));
    painter.fillRect(rect(), backgroundColor);
    // The last argument is the share taken away from the image size: a zoom of 80 passes 20, a
    // zoom of 100 passes 0.
    if (image)
        drawPixmapAligned(&painter, 0, 0, w, h, image, imageFlags(imageAlignment), true,
                          static_cast<float>(100 - zoom));
    // Puts the painter back to full opacity before the text and frame are drawn.
    painter.setOpacity(1.0);
    painter.setPen(QPen(fontColor, 1));
    // A button of 200 by 50 has a side of 50 and an inset of 5, which leaves 190 by 40 for the
    // text.
    const double inset = 0.1 * side;
    drawText(&painter, text, inset, inset, w - 2 * inset, h - 2 * inset);
    drawFrame3D(&painter, 0, 0, w, h, frame);
    // Ended before the base class paints, because Qt allows only one active painter on a widget at
    // a time.
    painter.end();
    Widget_Base::paintEvent(event);
}

// ---- Designer menu ----

void Widget_Common_Button_GoTo_Page::mousePressEvent(QMouseEvent* event)
{
    if (!inStudio() || inOperatingMode() || event->button() != Qt::RightButton) {
        Widget_Base::mousePressEvent(event);
        return;
    }
    showTargetMenu();
}

// Builds the menu, waits for the choice, then applies either the caption or a new target. Page
// entries carry the page id as data and the unlink entry an empty string, so both go through
// setTargetPage().
void Widget_Common_Button_GoTo_Page::showTargetMenu()
{
    // The menu runs an event loop: a page push from the controller may
    // rebuild the pages and delete this widget (and the menu, its child)
    // before it returns. Nothing is touched then.
    QPointer<Widget_Common_Button_GoTo_Page> alive(this);
    QPointer<QMenu> menu = new QMenu(this);
    QMenu* pages = menu->addMenu(tr("Seite"));
    Main_Window_Base* window = currentMainWindow();
    const QList<Widget_Page*> list = window ? window->pages() : QList<Widget_Page*>();
    for (int position = 0; position < list.size(); ++position) {
        Widget_Page* candidate = list.at(position);
        const QString id = candidate->pageId();
        // The check for an empty target keeps a page with an empty id from being marked as chosen.
        const bool chosen = !targetPage.isEmpty() && id == targetPage;
        const QString shape = candidate->pageRecord().scalingMode != 0 ? QStringLiteral("page_vertical")
                                                                       : QStringLiteral("page_horizontal");
        QAction* entry = pages->addAction(
            QIcon(QStringLiteral(":/icons/%1%2.png").arg(shape, chosen ? QStringLiteral("_selected") : QString())),
            QStringLiteral("%1: %2").arg(QString::number(position), candidate->shownCaption()));
        entry->setData(id);
        if (chosen) {
            entry->setCheckable(true);
            entry->setChecked(true);
        }
    }
    QAction* copyCaption = nullptr;
    QAction* unlink = nullptr;
    if (!targetPage.isEmpty()) {
        menu->addSeparator();
        copyCaption = menu->addAction(QIcon(QStringLiteral(":/icons/arrow_3_left.png")),
                                      tr("Seitentitel als Beschriftung übernehmen"));
        copyCaption->setData(QStringLiteral("Titel"));
        // Kept as it is in every language.
        unlink = menu->addAction(QIcon(QStringLiteral(":/icons/remove_cancel.png")),
                                 QStringLiteral("Verknüpfung löschen"));
        unlink->setData(QString());
    }

    QAction* choice = Dialog_Seam::popup(menu, QCursor::pos());
    if (!alive)
        return;
    // A dismissed menu gives null, and copyCaption and unlink are null without a target. Testing
    // choice first keeps null from matching null.
    const bool takeCaption = choice && choice == copyCaption;
    const bool newTarget = choice && (choice == unlink || pages->actions().contains(choice));
    // The id is copied out before the menu is deleted, since the chosen action goes with it.
    const QString chosenId = newTarget ? choice->data().toString() : QString();
    delete menu;
    if (!takeCaption && !newTarget)
        return;
    if (takeCaption) {
        // Looked up again: the pages may have been built anew meanwhile.
        if (Widget_Page* target = visuPageWithId(targetPage)) {
            text = target->caption();
            record.parameters[Param_Text].value = text.toStdString();
            // A new caption is a change to save, like a new target.
            if (page)
                page->setModified(true);
        }
        update();
    } else {
        setTargetPage(chosenId);
    }
    if (Studio_Services* studio = studioServices())
        if (Widget_Dev_Properties_Widget* panel = studio->widgetProperties())
            panel->showWidget(this, true);
}

// Updates the member and the record together: jump() uses the new target at once, without
// applyParams(), and the page is marked as modified. An empty id removes the link.
void Widget_Common_Button_GoTo_Page::setTargetPage(const QString& pageId)
{
    targetPage = pageId;
    record.parameters[Param_TargetPage].value = pageId.toStdString();
    if (page)
        page->setModified(true);
}
