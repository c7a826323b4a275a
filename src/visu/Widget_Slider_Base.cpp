/*
 * Joins a child slider to the linked variable and keeps the value shown as text apart from the
 * knob's position. Stored parameters reach the child and the fields in applyParams, which then has
 * the derived class place the parts. A drag runs from the child's signal through
 * onSliderValueChanged to the text and the linked address. From outside, onTelegram updates the
 * text and onLinkValueChanged the knob, so the two can differ while the operator drags.
 */
#include "Widget_Slider_Base.h"

#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "ValueWidgetRules.h"
#include "Widget_Base_Slider.h"
#include "Widget_Dev_Properties_Widget.h"

#include <QDoubleSpinBox>
#include <QPainter>
#include <QPen>

// Nothing is placed here: layoutSlider is pure virtual and the derived part does not exist yet.
// applyParams and resizeEvent do the placing.
Widget_Slider_Base::Widget_Slider_Base(Widget_Page* page, DB_Widget stored, int orientation)
    : Widget_Base(page, std::move(stored))
{
    addTextParam(Param_Caption, tr("Überschrift"), QStringLiteral("Sollwert"), QString());
    addBoolParam(Param_ShowCaption, tr("Anzeige Überschrift"), QStringLiteral("0"), QString());
    addBoolParam(Param_ShowValue, tr("Anzeige Wert"), QStringLiteral("1"), QString());
    addBoolParam(Param_Invert, tr("Invertieren"), QStringLiteral("0"), QString());
    addLinkSlot(Link_Value, tr("Sollwert"));
    addNumberParam(Param_Minimum, tr("Minimum"), QStringLiteral("0"), QString());
    addNumberParam(Param_Maximum, tr("Maximum"), QStringLiteral("100"), QString());
    addFormatParam(Param_Format, tr("Formatierung"), QStringLiteral("%d"), QString());
    addFrameParam(Param_Frame, tr("Rahmen"), defaultRaisedFrame(), QString());
    addColorParam(Param_Background, tr("Hintergrund"), themeColorName(QString(), 0), QString());
    addColorParam(Param_Font, tr("Schrift"), themeColorName(QString(), 2), QString());
    addNumberParam(Param_Step, tr("Schrittweite"), QStringLiteral("10"), QString());
    addNumberParam(Param_ValueShare, tr("Höhe Sollwert"), QStringLiteral("20"), QString());
    slider = new Widget_Base_Slider(this, this, orientation);
    connect(slider, &Widget_Base_Slider::valueChanged, this, &Widget_Slider_Base::onSliderValueChanged);
}

Widget_Slider_Base::~Widget_Slider_Base()
{
    // Deleting a QObject child also removes it from its parent's list, so the base destructor does
    // not delete it a second time.
    delete slider;
}

void Widget_Slider_Base::applyParams()
{
    Widget_Base::applyParams();
    frame = paramFrame3D(Param_Frame);
    slider->trackColour = paramColor(Param_Background);
    slider->knobColour = paramColor(Param_Font);
    format = QString::fromUtf8(paramText(Param_Format).c_str());
    caption = shownParamText(staticMetaObject.className(), paramText(Param_Caption));
    captionVisible = paramInt(Param_ShowCaption) != 0;
    valueVisible = paramInt(Param_ShowValue) != 0;
    slider->minimum = paramDouble(Param_Minimum);
    slider->maximum = paramDouble(Param_Maximum);
    valueShare = paramInt(Param_ValueShare);
    slider->inverted = paramInt(Param_Invert) != 0;
    slider->step = paramDouble(Param_Step);
    // Must follow the reads above: the visibility of caption and value and the value share decide
    // the slider's geometry.
    layoutSlider();
    slider->update();
    update();
}

void Widget_Slider_Base::buildPropertyPanel(Widget_Dev_Properties_Widget* panel)
{
    panel->clearParamGroups(this);
    const int display = panel->addParamGroup(tr("Anzeige"), true);
    if (offersCaption()) {
        panel->createParamEditor(Param_ShowCaption, display);
        panel->createParamEditor(Param_Caption, display);
    }
    panel->createParamEditor(Param_Background, display);
    panel->createParamEditor(Param_Font, display);
    const int border = panel->addParamGroup(tr("Rahmen"), false);
    panel->createParamEditor(Param_Frame, border);
    const int shown = panel->addParamGroup(tr("Anzeige Wert"), true);
    panel->createParamEditor(Param_ShowValue, shown);
    // The share is edited as a whole percentage; when the panel returns no editor there is nothing
    // to set up.
    if (QDoubleSpinBox* share = panel->createValueEditor(Param_ValueShare, shown)) {
        share->setDecimals(0);
        share->setRange(0, 100);
        share->setSuffix(QStringLiteral(" %"));
    }
    // The direction is stored but not offered.
    for (int index : {Param_Format, Param_Minimum, Param_Maximum, Param_Step})
        panel->createParamEditor(index, shown);
    panel->finishParamGroups();
}

bool Widget_Slider_Base::onTelegram(DB_Address_Network_Telegram telegram)
{
    // A telegram the base class turns down leaves the displayed value as it was.
    if (!Widget_Base::onTelegram(telegram))
        return false;
    refreshValue();
    return true;
}

void Widget_Slider_Base::onLinkValueChanged(int, double value)
{
    // The knob stays under the operator's finger; only the text follows.
    slider->takeOutsideValue(value);
}

void Widget_Slider_Base::takeLinkValues()
{
    // Unlike refreshValue, a missing variable resets the value to 0 here, so nothing of a former
    // link stays on display.
    const DB_Address_Sub_Group* variable = linkedVariable(this, Link_Value);
    displayedValue = variable ? variable->value() : 0.0;
    if (!slider->dragging)
        slider->setValue(displayedValue);
    update();
}

// Without a variable the last value stays. The knob is not touched here; onLinkValueChanged moves
// it.
void Widget_Slider_Base::refreshValue()
{
    if (const DB_Address_Sub_Group* variable = linkedVariable(this, Link_Value))
        displayedValue = variable->value();
    update();
}

// Formats displayedValue rather than the child's own value, so the text can follow telegrams
// during a drag.
QString Widget_Slider_Base::valueText() const
{
    return formatValue(displayedValue, format, true, 1.0, 0.0, DataType_Float64);
}

// The text takes the value before it is written, so it follows the knob without waiting for a
// telegram.
void Widget_Slider_Base::onSliderValueChanged(double value)
{
    displayedValue = value;
    writeAddressValue(value, linkAddress(Link_Value));
    update();
}

void Widget_Slider_Base::resizeEvent(QResizeEvent* event)
{
    Widget_Base::resizeEvent(event);
    // The areas are computed from the widget's pixel size and go stale with each resize.
    layoutSlider();
}

// The font colour is kept only as the child's knobColour, so text and knob share one colour.
QPen Widget_Slider_Base::textPen() const
{
    return QPen(slider->knobColour, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

void Widget_Slider_Base::drawValue(QPainter* painter, const QRectF& area) const
{
    painter->setPen(textPen());
    drawFittedTextFlags(painter, area.x(), area.y(), area.width(), area.height(), Qt::AlignCenter, valueText(),
                        90.0f, 0);
}
