/*
 * Shows a row or column of buttons that each write their own fixed number to one linked variable.
 * The parameters decide how many buttons layoutButtons() builds, and it has to run again whenever
 * the parameters or the size change, because painting, clicking and selecting all work on the
 * resulting list. The highlighted button is found by comparing the current value with the button
 * values. An optional feedback link takes precedence over the switched variable as the source of
 * that value.
 */
#include "Widget_Common_Button_Fix_Values.h"

#include "ButtonWidgetRules.h"
#include "DB_Address_Database.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Project_File.h"
#include "Main_Window_Base.h"
#include "ValueWidgetRules.h"
#include "Widget_Dev_Properties_Widget.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPainter>
#include <QPen>

#include <algorithm>

Widget_Common_Button_Fix_Values::Widget_Common_Button_Fix_Values(Widget_Page* page, DB_Widget stored)
    : Widget_Base(page, std::move(stored))
{
    addColorParam(Param_BackgroundOff, tr("Hintergrund bei aus"), themeColorName(QString(), 0), QString());
    addColorParam(Param_BackgroundOn, tr("Hintergrund bei ein"), QStringLiteral("00FF00"), QString());
    addColorParam(Param_FontOff, tr("Schrift bei aus"), themeColorName(QString(), 2), QString());
    addColorParam(Param_FontOn, tr("Schrift bei ein"), themeColorName(QString(), 2), QString());
    addLinkSlot(Link_Switch, tr("Schalter"));
    addFrameParam(Param_Frame, tr("Rahmen"), defaultButtonFrame(0, false, 0), QString());
    addComboParam(Param_Orientation, tr("Ausrichtung"), QStringLiteral("0"), QString());
    addNumberParam(Param_Count, tr("Anzahl"), QStringLiteral("2"), QString());
    // Parameters are declared for every button that can be offered, whatever the count, so raising
    // the count later finds captions and values in place.
    for (int button = 1; button <= OfferedButtons; ++button) {
        // The two captions have no translation: the rows' groups say which button they belong to.
        addTextParam(textParam(button), QStringLiteral("Beschriftung"), QStringLiteral("Schalter\\n%1").arg(button),
                     QString());
        // Defaults count from zero: button 1 writes 0, button 2 writes 1.
        addNumberParam(valueParam(button), QStringLiteral("Wert"), QString::number(button - 1), QString());
    }
}

void Widget_Common_Button_Fix_Values::applyParams()
{
    Widget_Base::applyParams();
    orientation = paramInt(Param_Orientation);
    count = paramInt(Param_Count);
    backgroundOff = paramColor(Param_BackgroundOff);
    backgroundOn = paramColor(Param_BackgroundOn);
    fontColorOff = paramColor(Param_FontOff);
    fontColorOn = paramColor(Param_FontOn);
    frame = paramFrame3D(Param_Frame);
    // Must follow the reading of orientation, count and frame, since the layout uses all three.
    layoutButtons();
    update();
}

void Widget_Common_Button_Fix_Values::resized(int width, int height)
{
    Widget_Base::resized(width, height);
    layoutButtons();
}

void Widget_Common_Button_Fix_Values::layoutButtons()
{
    buttons.clear();
    // The stored count is capped here, independently of the range the panel allows; zero or a
    // negative count leaves the list empty.
    const int laidOut = std::min(count, int{MostLaidOutButtons});
    if (laidOut < 1)
        return;
    // Twice the frame width is kept free on each side of a button, so neighbours stand four frame
    // widths apart.
    const float inset = 2.0f * static_cast<float>(frame.width);
    const float w = static_cast<float>(width());
    const float h = static_cast<float>(height());
    // The widget is divided evenly along the direction of the row. Four buttons side by side in
    // 200 x 50 with frame width 1 get cells of 50 and an inset of 2, so the second button lies at
    // (52, 2) and measures 46 x 46.
    const float cell = (orientation != SideBySide ? h : w) / static_cast<float>(laidOut);
    float position = 0.0f;
    buttons.reserve(laidOut);
    for (int i = 0; i < laidOut; ++i) {
        BUTTON button;
        if (orientation != SideBySide)
            button.rect = QRectF(inset, position + inset, w - 2 * inset, cell - 2 * inset);
        else
            button.rect = QRectF(position + inset, inset, cell - 2 * inset, h - 2 * inset);
        // Button parameters are numbered from 1, the list from 0.
        button.text = shownParamText(staticMetaObject.className(), paramText(textParam(i + 1)));
        button.value = paramDouble(valueParam(i + 1));
        buttons.append(button);
        position += cell;
    }
}

void Widget_Common_Button_Fix_Values::buildPropertyPanel(Widget_Dev_Properties_Widget* panel)
{
    panel->clearParamGroups(this);
    const int display = panel->addParamGroup(tr("Anzeige"), true);
    if (QDoubleSpinBox* number = panel->createValueEditor(Param_Count, display)) {
        number->setDecimals(0);
        number->setRange(2, OfferedButtons);
    }
    for (int index : {int{Param_BackgroundOff}, int{Param_BackgroundOn}, int{Param_FontOff}, int{Param_FontOn}})
        panel->createParamEditor(index, display);
    if (QComboBox* arrangement = panel->createComboEditor(Param_Orientation, display)) {
        arrangement->addItems({tr("Nebeneinander"), tr("Untereinander")});
        // The stored orientation is used directly as the combo index, so the order of the two
        // entries must not change.
        arrangement->setCurrentIndex(orientation);
    }
    const int border = panel->addParamGroup(tr("Rahmen"), false);
    panel->createParamEditor(Param_Frame, border);
    // Every button's group is offered, whatever the count.
    for (int button = 1; button <= OfferedButtons; ++button) {
        const int group = panel->addParamGroup(tr("Schalter") + QLatin1Char(' ') + QString::number(button), false);
        panel->createParamEditor(textParam(button), group);
        panel->createParamEditor(valueParam(button), group);
    }
    panel->finishParamGroups();
}

void Widget_Common_Button_Fix_Values::onLinkValueChanged(int slot, double value)
{
    if (slot == Link_Switch) {
        // With a feedback link set, the switched variable's own value does not move the highlight;
        // only the reported one does.
        if (!linkAddress(Link_Feedback).isSet())
            currentValue = value;
    } else if (slot == Link_Feedback) {
        // A feedback link (only in records written elsewhere): the switched
        // variable takes the reported value locally; nothing is sent.
        currentValue = value;
        const DB_Address target = linkAddress(Link_Switch);
        DB_Project_File* project = currentProject();
        // Without a project, or with a target that is not in it, the report still moves the
        // highlight and the local copy is skipped.
        if (DB_Address_Sub_Group* variable =
                project ? project->addressDatabase().getSubGroup(target.main, target.middle, target.sub) : nullptr)
            variable->setValue(value);
    } else {
        return;
    }
    selectCurrentValue();
}

void Widget_Common_Button_Fix_Values::takeLinkValues()
{
    // The feedback variable is preferred; the switched one stands in when the feedback slot is
    // unlinked or its variable is not found.
    const DB_Address_Sub_Group* shown = linkedVariable(this, Link_Feedback);
    if (!shown)
        shown = linkedVariable(this, Link_Switch);
    currentValue = shown ? shown->value() : 0.0;
    selectCurrentValue();
    // Without a variable the value falls back to 0.0, which would highlight a button whose value
    // is 0, such as the first one by default. The selection is therefore removed again.
    if (!shown)
        selectedIndex = -1;
    update();
}

// Compares exactly and takes the first match, so of two buttons with the same value the earlier
// one lights up. With values 0 and 1, a current value of 1 selects index 1, while 0.5 selects none
// and leaves -1.
void Widget_Common_Button_Fix_Values::selectCurrentValue()
{
    selectedIndex = -1;
    for (int i = 0; i < buttons.size(); ++i) {
        if (buttons.at(i).value == currentValue) {
            selectedIndex = i;
            return;
        }
    }
}

void Widget_Common_Button_Fix_Values::onPress(QPoint)
{
    update();
}

void Widget_Common_Button_Fix_Values::onClick(QPoint point)
{
    if (!inOperatingMode())
        return;
    for (int i = 0; i < buttons.size(); ++i) {
        // A click in the gap between buttons hits no rectangle and writes nothing.
        if (buttons.at(i).rect.contains(point)) {
            // Highlights the clicked button at once instead of waiting for a value to come back
            // over the link.
            selectedIndex = i;
            writeLink(Link_Switch, buttons.at(i).value);
            update();
            return;
        }
    }
}

void Widget_Common_Button_Fix_Values::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    setupPainter(&painter, true);
    // The off colour fills the whole widget first and stays visible in the gaps around the
    // buttons.
    painter.fillRect(rect(), backgroundOff);
    drawFrame3D(&painter, 0, 0, width(), height(), frame);
    for (int i = 0; i < buttons.size(); ++i) {
        // An index of -1 matches no button, so all are drawn in their off colours.
        const bool on = i == selectedIndex;
        painter.setPen(QPen(on ? fontColorOn : fontColorOff, 1, Qt::SolidLine));
        painter.setBrush(on ? backgroundOn : backgroundOff);
        painter.drawRect(buttons.at(i).rect);
        drawButtonText(&painter, i);
    }
    // Ended before the base class paints, as Qt permits only one active painter on a widget.
    painter.end();
    Widget_Base::paintEvent(event);
}

QFont Widget_Common_Button_Fix_Values::buttonTextFont() const
{
    // The font follows the height divided by the number of buttons in both orientations: 80 pixels
    // and four buttons give a share of 20. The empty case avoids a division by zero.
    const int share = buttons.isEmpty() ? height() : height() / static_cast<int>(buttons.size());
    return scaledFont(static_cast<float>(share), 80);
}

void Widget_Common_Button_Fix_Values::drawButtonText(QPainter* painter, int index) const
{
    // Saving and restoring confines the full opacity, the font and the empty brush to this
    // caption; otherwise the next button's rectangle would be painted opaque.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    painter->setOpacity(1.0);
    painter->setFont(buttonTextFont());
    painter->setPen(QPen(index == selectedIndex ? fontColorOn : fontColorOff, 1));
    painter->setBrush(Qt::NoBrush);
    // The record's alignment places the caption inside its button, and the added flag expands tab
    // characters.
    painter->drawText(buttons.at(index).rect, record.textAlignment | Qt::TextExpandTabs, buttons.at(index).text);
    painter->restore();
}
