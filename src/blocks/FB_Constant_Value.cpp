/*
 * Shows a fixed value in a block one unit high with a single output. Sizing and painting read the
 * value from the block comment, not from the parameter. A parameter edit therefore normalises the
 * value, writes it to both places and only then calls the base class.
 */
#include "FB_Constant_Value.h"

#include "DisplayBlockText.h"
#include "FB_Studio_Properties.h"

#include <QDoubleSpinBox>

#include <algorithm>

namespace {

// The width parameter's range, in grid units.
constexpr int WidthLow = 2;
constexpr int WidthHigh = 16;

} // namespace

FB_Constant_Value::FB_Constant_Value(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addOutput(Out_Value, QStringLiteral(" "), tr("Sollwert"));
    addParameter(Param_Value, tr("Konstante"), QStringLiteral("0"));
    addParameter(Param_Width, tr("Breite"), QStringLiteral("6"));
    updateBlockGeometry();
}

QString FB_Constant_Value::shownValue() const
{
    // One character beyond the limit is taken to make up for the "#" that is removed.
    return shownPart(m_control.comment, ShownCharacters + 1, ShownLines).remove(QLatin1Char('#'));
}

void FB_Constant_Value::updateBlockGeometry()
{
    const float z = zoom();
    m_unit = static_cast<int>(z * 16);
    const QRect text =
        QFontMetrics(portFont(m_unit)).boundingRect(QRect(), Qt::AlignLeft | Qt::AlignVCenter, shownValue());
    int width = 2 * m_unit + text.width();
    const int minimum = displaySize(paramText(Param_Width), WidthLow, WidthHigh);
    // A minimum of zero or less leaves the width to the text and its margin of one unit on each
    // side.
    if (minimum > 0)
        width = std::max(width, minimum * m_unit);
    setBlockGeometry(z * m_control.x, z * m_control.y, static_cast<float>(width), static_cast<float>(m_unit));
    layoutPorts();
}

void FB_Constant_Value::setupParameterEditors(FB_Studio_Properties* panel)
{
    panel->addLineEditEditor(Param_Value);
    QDoubleSpinBox* width = panel->addSpinBoxEditor(Param_Width);
    width->setDecimals(0);
    width->setRange(WidthLow, WidthHigh);
}

void FB_Constant_Value::parametersChanged()
{
    // A decimal comma becomes a point: "21,5" is stored as "21.5" in the parameter and "#21.5" in
    // the comment.
    const QString value = paramText(Param_Value).replace(QLatin1Char(','), QLatin1Char('.'));
    setParamText(Param_Value, value);
    m_control.comment = (QStringLiteral("#") + value).toStdString();
    FB_Base::parametersChanged();
}

void FB_Constant_Value::paintEvent(QPaintEvent*)
{
    paintOneRow(0, shownValue());
}
