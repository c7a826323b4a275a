#include "BlockValueFace.h"

#include "DB_Address_Sub_Group.h"
#include "ValueWidgetRules.h"
#include "WidgetDrawing.h"
#include "Widget_Block_Base.h"

#include <QPainter>
#include <QSizeF>
#include <QTransform>
#include <QPen>

namespace {

constexpr int Rows = 4;
constexpr float CellMargin = 8.0f;
constexpr float BandMargin = 10.0f;
constexpr float CaptionMargin = 5.0f;
constexpr float NoMargin = 0.0f;

} // namespace

QString BlockValueFace::displayText(const Widget_Base* widget, int slot, double value, const QString& format,
                                    double factor, double offset)
{
    const DB_Address_Sub_Group* variable = linkedVariable(widget, slot);
    if (!variable)
        return QString();
    // The conversion is done here; the format only prints the number.
    return Widget_Base::formatValue(displayedValueOf(value, factor, offset), format, variable->signedFlag() != 0,
                                    1.0, 0.0, variable->dataType());
}

void BlockValueFace::layOut(Widget_Block_Base* widget, int columns)
{
    widget->setLayoutGrid(columns, Rows, CellMargin);
    const float span = static_cast<float>(columns);
    gearCell = widget->gridRect(0, columns - 1, 1, 1, BandMargin);
    valueBand = widget->gridRect(1, 0, 2, span, BandMargin);
    captionBand = widget->gridRect(3, 0, 1, span, CaptionMargin);
    upperSeparator = static_cast<float>(widget->gridRectF(0, 0, 1, span, NoMargin).bottom());
    lowerSeparator = static_cast<float>(widget->gridRectF(3, 0, 1, span, NoMargin).top());
    valueFont = widget->scaledFont(static_cast<float>(valueBand.height()), 40.0f);
    valueText.prepare(QTransform(), valueFont);
    const bool twoLines = widget->text.contains(QLatin1Char('\n'));
    captionFont = widget->scaledFont(static_cast<float>(captionBand.height()), twoLines ? 40.0f : 50.0f);
}

void BlockValueFace::setValueText(const QString& text)
{
    if (text == valueText.text())
        return;
    valueText.setText(text);
    valueText.prepare(QTransform(), valueFont);
}

void BlockValueFace::paint(QPainter* painter, const Widget_Block_Base* widget, const QPixmap* gear) const
{
    widget->setupPainter(painter, true);
    widget->fillBackground(painter, widget->backgroundColor);
    // The transparency lets the page show through the background only: the
    // number, the caption and the lines stay readable over it.
    painter->setOpacity(1.0);
    painter->setPen(QPen(widget->fontColor, 1, Qt::SolidLine));
    if (gear)
        drawPixmapInRect(painter, gearCell, gear, Qt::AlignRight | Qt::AlignVCenter, true, 0.0f);
    painter->setFont(valueFont);
    // Centred, on the bottom of the band.
    const QSizeF size = valueText.size();
    painter->drawStaticText(QPointF(valueBand.x() + (valueBand.width() - size.width()) / 2,
                                    valueBand.y() + valueBand.height() - size.height()),
                            valueText);
    painter->setFont(captionFont);
    widget->drawText(painter, widget->text, captionBand.x(), captionBand.y(), captionBand.width(),
                     captionBand.height());
    widget->drawSeparator(painter, widget->backgroundColor, upperSeparator);
    widget->drawSeparator(painter, widget->backgroundColor, lowerSeparator);
    // The one-pixel frame sits on whole pixels: drawn without antialiasing it
    // stays sharp, and it is the widget's dearest stroke when antialiased.
    painter->setRenderHint(QPainter::Antialiasing, false);
    widget->drawBorder(painter, widget->backgroundColor);
}
