/*
 * Lets the user see and change a number or text held in a linked variable. Raw values arrive
 * through onLinkValueChanged and takeLinkValues and are kept in currentValue in displayed units. A
 * click is sorted by area in mouseReleaseEvent: the buttons go through stepValue, the field
 * through the keypad, and both end in writeValue, which limits, converts and sends. Text variables
 * take their own way through writeText and do not touch currentValue. The areas come from
 * updateLayout, which has to run after each change of size or parameters because painting and
 * clicks both rely on them.
 */
#include "Widget_Input_Value.h"

#include "DB_Address_Network_Telegram.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "DB_Project_File.h"
#include "Dialog_Seam.h"
#include "Main_Network_Client.h"
#include "Main_Window_Base.h"
#include "Utf8Text.h"
#include "ValueWidgetRules.h"
#include "WidgetDrawing.h"
#include "Widget_Dev_Properties_Widget.h"
#include "Widget_Dialog_Input_Value.h"

#include <QDoubleSpinBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace {

// Margin of the minus and plus symbols, percent of the button's smaller side.
constexpr float SymbolMargin = 24.0f;

} // namespace

Widget_Input_Value::Widget_Input_Value(Widget_Page* page, DB_Widget stored)
    : Widget_Base(page, std::move(stored))
{
    addBoolParam(Param_ShowButtons, tr("+/- Buttons anzeigen"), QStringLiteral("1"), QString());
    addNumberParam(Param_Factor, tr("Faktor"), QStringLiteral("1"), QString());
    addNumberParam(Param_Offset, tr("Offset"), QStringLiteral("0"), QString());
    addFrameParam(Param_Frame, tr("Rahmen"), defaultRaisedFrame(), QString());
    addNumberParam(Param_Step, tr("Schrittweite"), QStringLiteral("1"), QString());
    addFormatParam(Param_Format, tr("Formatierung"), QStringLiteral("%d"), QString());
    addTextParam(Param_Caption, tr("Beschriftung"), QStringLiteral("Sollwert"), QString());
    addNumberParam(Param_CaptionWidth, tr("Breite Beschriftung"), QStringLiteral("50"), QString());
    addBoolParam(Param_ShowCaption, tr("Beschriftung anzeigen"), QStringLiteral("0"), QString());
    addColorParam(Param_Background, tr("Hintergrund"), themeColorName(QString(), 0), QString());
    addColorParam(Param_Font, tr("Schrift"), themeColorName(QString(), 2), QString());
    addLinkSlot(Link_Value, tr("Sollwert"));
    // Both limits start at 0, and equal limits mean none, so a new widget takes any number.
    addNumberParam(Param_Minimum, tr("Minimum"), QStringLiteral("0"), QString());
    addNumberParam(Param_Maximum, tr("Maximum"), QStringLiteral("0"), QString());
}

void Widget_Input_Value::applyParams()
{
    Widget_Base::applyParams();
    backgroundColor = paramColor(Param_Background);
    fontColor = paramColor(Param_Font);
    step = paramDouble(Param_Step);
    minimum = paramDouble(Param_Minimum);
    maximum = paramDouble(Param_Maximum);
    factor = paramDouble(Param_Factor);
    offset = paramDouble(Param_Offset);
    format = QString::fromUtf8(paramText(Param_Format).c_str());
    caption = shownParamText(staticMetaObject.className(), paramText(Param_Caption));
    captionWidth = paramInt(Param_CaptionWidth);
    captionVisible = paramInt(Param_ShowCaption) != 0;
    buttonsVisible = paramInt(Param_ShowButtons) != 0;
    frame = paramFrame3D(Param_Frame);
    // Caption width and button visibility shape the areas, so they are computed again here and not
    // just in resizeEvent.
    updateLayout();
    update();
}

void Widget_Input_Value::buildPropertyPanel(Widget_Dev_Properties_Widget* panel)
{
    panel->clearParamGroups(this);
    const int display = panel->addParamGroup(tr("Anzeige"), true);
    panel->createParamEditor(Param_ShowCaption, display);
    panel->createParamEditor(Param_ShowButtons, display);
    panel->createParamEditor(Param_Caption, display);
    if (QDoubleSpinBox* width = panel->createValueEditor(Param_CaptionWidth, display)) {
        width->setDecimals(0);
        width->setRange(0, 100);
        width->setSuffix(QStringLiteral(" %"));
    }
    panel->createParamEditor(Param_Background, display);
    panel->createParamEditor(Param_Font, display);
    const int shown = panel->addParamGroup(tr("Anzeige Wert"), true);
    for (int index : {Param_Format, Param_Step, Param_Minimum, Param_Maximum, Param_Factor, Param_Offset})
        panel->createParamEditor(index, shown);
    const int border = panel->addParamGroup(tr("Rahmen"), false);
    panel->createParamEditor(Param_Frame, border);
    panel->finishParamGroups();
}

void Widget_Input_Value::onLinkValueChanged(int slot, double value)
{
    if (slot > Link_Second)
        return;
    if (slot == Link_Second) {
        if (DB_Address_Sub_Group* variable = linkedVariable(this, Link_Value))
            variable->setValue(value);
    }
    currentValue = displayedOf(value);
}

void Widget_Input_Value::takeLinkValues()
{
    currentValue = 0.0;
    // Slot 1 is read last and so wins when both slots have a variable: with 20 at slot 0 and 22 at
    // slot 1, factor 1 and offset 0, the field shows 22.
    for (int slot : {Link_Value, Link_Second}) {
        if (const DB_Address_Sub_Group* variable = linkedVariable(this, slot))
            currentValue = displayedOf(variable->value());
    }
    update();
}

double Widget_Input_Value::rawOf(double displayed) const
{
    // The offset goes in before the factor: displayed 5 with offset 2 and factor 10 gives (5 + 2)
    // x 10 = 70. A factor of 0 is skipped, as multiplying by it would turn each entry into 0.
    return factor != 0.0 ? (displayed + offset) * factor : displayed + offset;
}

double Widget_Input_Value::displayedOf(double raw) const
{
    return displayedValueOf(raw, factor, offset);
}

void Widget_Input_Value::updateLayout()
{
    // Each button is 0.7 of the height wide and the value field takes what remains. For a widget
    // of 300 x 40 with a visible caption of 50 percent, the caption ends at 150, minus covers 150
    // to 178, the field 178 to 272 and plus 272 to 300.
    const double w = width();
    const double h = height();
    const double c = captionVisible ? w * captionWidth / 100.0 : 0.0;
    captionArea = QRectF(0, 0, c, h);
    if (buttonsVisible) {
        const double b = 0.7 * h;
        minusArea = QRectF(c, 0, b, h);
        valueArea = QRectF(c + b, 0, w - c - 2 * b, h);
        plusArea = QRectF(w - b, 0, b, h);
    } else {
        minusArea = QRectF();
        plusArea = QRectF();
        valueArea = QRectF(c, 0, w - c, h);
    }
}

double Widget_Input_Value::clamped(double value) const
{
    if (!hasLimits())
        return value;
    // The maximum first, so reversed limits always give the minimum.
    if (value > maximum)
        value = maximum;
    // With minimum 10 and maximum 5, an input of 7 becomes 5 above and then 10 here.
    if (value < minimum)
        value = minimum;
    return value;
}

void Widget_Input_Value::writeValue(double value)
{
    // The limits are in displayed units, so clamping comes before the conversion to the raw value.
    writeAddressValue(rawOf(clamped(value)), linkAddress(Link_Value));
}

void Widget_Input_Value::stepValue(double delta)
{
    // Clamped before it is stored, so the field shows what is sent: at 19.5 with limits 0 to 20, a
    // step of 1 gives 20.5, cut to 20. At the limit a further click writes the same value again.
    currentValue = clamped(currentValue + delta);
    writeValue(currentValue);
}

void Widget_Input_Value::writeText(const QString& text)
{
    DB_Address_Sub_Group* variable = linkedVariable(this, Link_Value);
    if (!variable)
        return;
    // The text goes into the variable first because the telegram is built from the variable.
    // Without a network client it stays there and nothing is sent.
    variable->setStringValue(utf8Prefix(text, TextCapacity).constData());
    const DB_Project_File* project = currentProject();
    const DB_Address sender = project ? project->knx().physicalAddress : DB_Address(1, 1, 1);
    DB_Address_Network_Telegram telegram;
    telegram.fromVariable(*variable, DB_Address_Network_Telegram::Mode_Write,
                          DB_Address_Network_Telegram::StudioOrigin, sender.main, sender.middle, sender.sub);
    if (Main_Network_Client* client = networkClient())
        client->sendTelegram(telegram);
}

void Widget_Input_Value::onDialogInputValueAcceppt()
{
    if (!valueDialog)
        return;
    bool isNumber = false;
    const double typed = valueDialog->entryText.toDouble(&isNumber);
    // The limits apply to the fallback as well: an entry that is no number becomes 0, and with
    // limits 5 to 30 that turns into 5.
    currentValue = clamped(isNumber ? typed : 0.0);
    writeValue(currentValue);
    update();
}

void Widget_Input_Value::resizeEvent(QResizeEvent* event)
{
    Widget_Base::resizeEvent(event);
    updateLayout();
}

void Widget_Input_Value::mouseReleaseEvent(QMouseEvent* event)
{
    Widget_Base::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !inOperatingMode())
        return;
    // The areas are tested in the order minus, plus, value, and QRectF counts its edges as inside,
    // so a point on a shared border goes to the button. Without buttons their areas are null
    // rectangles, which contain no point.
    const QPointF at(event->pos());
    if (minusArea.contains(at)) {
        // With a step of 0 nothing is written, and the click does not fall through to the field.
        if (step != 0.0)
            stepValue(-step);
    } else if (plusArea.contains(at)) {
        if (step != 0.0)
            stepValue(step);
    } else if (valueArea.contains(at)) {
        enterValue();
    }
    update();
}

void Widget_Input_Value::enterValue()
{
    DB_Address_Sub_Group* variable = linkedVariable(this, Link_Value);
    if (!variable)
        return;
    if (variable->dataType() != DataType_Text) {
        showValueKeypad();
        return;
    }
    bool accepted = false;
    const QString current =
        zeroEndedText(reinterpret_cast<const char*>(variable->valueData()), TextCapacity + 1);
    const QString typed =
        Dialog_Seam::getText(this, tr("Text"), tr("Text"), QLineEdit::Normal, current, &accepted);
    // Cancelling and an empty entry both leave the variable as it was.
    if (accepted && !typed.isEmpty())
        writeText(typed);
    update();
}

void Widget_Input_Value::showValueKeypad()
{
    if (!valueDialog) {
        // Kept for the next click; the widget's dialog list deletes it with the widget.
        valueDialog = new Widget_Dialog_Input_Value(this);
        // Connected once, when the dialog is made; connecting at each click would write the value
        // several times for one accept.
        connect(valueDialog, &Widget_Dialog_Input_Base::onAccept, this,
                &Widget_Input_Value::onDialogInputValueAcceppt);
    }
    // No range: the entry is limited after acceptance.
    valueDialog->entryText = QStringLiteral("%1").arg(currentValue);
    valueDialog->showDialog(true, 0.98f);
}

void Widget_Input_Value::paintEvent(QPaintEvent* event)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    setupPainter(&painter, true);
    painter.setFont(scaledFont(static_cast<float>(h), 60.0f));
    painter.fillRect(rect(), backgroundColor);
    // The background is filled with the opacity set up before; what follows starts from full
    // opacity.
    painter.setOpacity(1.0);
    painter.setPen(QPen(fontColor, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    if (captionVisible && captionWidth > 0) {
        const double m = 0.1 * std::min(captionArea.width(), captionArea.height());
        const QRectF area = captionArea.adjusted(m, m, -m, -m);
        drawText(&painter, caption, area.x(), area.y(), area.width(), area.height());
    }
    if (buttonsVisible) {
        drawMinusSymbol(&painter, minusArea.x(), minusArea.y(), minusArea.width(), minusArea.height(), fontColor,
                        true, SymbolMargin);
        drawPlusSymbol(&painter, plusArea.x(), plusArea.y(), plusArea.width(), plusArea.height(), fontColor, true,
                       SymbolMargin);
    }
    painter.setBrush(Qt::NoBrush);
    // currentValue is already in displayed units, so factor 1 and offset 0 keep it from being
    // converted twice.
    const QString text = formatValue(currentValue, format, true, 1.0, 0.0, DataType_Float64);
    const double r = 0.08 * std::min(valueArea.width(), valueArea.height());
    // Drops left and right from the stored alignment and centres the value across the field; the
    // vertical part stays.
    const int flags = (record.textAlignment & ~(Qt::AlignLeft | Qt::AlignRight)) | Qt::AlignHCenter;
    const QRectF field = valueArea.adjusted(r, r, -r, -r);
    if (captionVisible || buttonsVisible)
        painter.drawRoundedRect(field, r, r, Qt::AbsoluteSize);
    drawFittedTextFlags(&painter, field.x(), field.y(), field.width(), field.height(), flags, text, 120.0f, 0);
    drawFrame3D(&painter, 0, 0, w, h, frame);
    // A widget takes one active painter at a time, so this one ends before the base class handles
    // the event.
    painter.end();
    Widget_Base::paintEvent(event);
}
