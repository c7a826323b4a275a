/*
 * Formats the input's value into a stored text, which sizing and painting then use. Runtime
 * messages and parameter edits go to the base class first and then reformat. The width follows the
 * number of characters in the stored text, so a new text must be stored before the geometry is
 * computed.
 */
#include "FB_Label.h"

#include "DisplayBlockText.h"
#include "FB_Studio_Properties.h"
#include "NumberText.h"

#include <QComboBox>
#include <QDoubleSpinBox>

#include <algorithm>
#include <string>

namespace {

// The width parameter's range, in characters (grid units).
constexpr int WidthLow = 1;
constexpr int WidthHigh = 255;

} // namespace

FB_Label::FB_Label(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Value, QStringLiteral("  "), tr("Anzeigewert"));
    addParameter(Param_Format, tr("Formatierung"), QStringLiteral("%.1f"));
    addParameter(Param_Width, tr("Breite"), QStringLiteral("6"), tr("Minimale Breite der Anzeige in zeichen"));
    // This first layout sees an empty text; the call after it formats the value and lays out again
    // if the text differs.
    updateBlockGeometry();
    updateDisplayText();
}

void FB_Label::updateDisplayText()
{
    const double value = m_control.inputs.empty() ? 0.0 : m_control.inputs.front().value;
    const QString format = paramText(Param_Format);
    QString text;
    std::string formatted;
    // A format without a percent sign has no place for the value and goes straight to the
    // fallback, where 1234567 reads "1.23457e+06".
    if (format.contains(QLatin1Char('%'))
        && formatNumberValue(format.toStdString(), truncatedInteger(value), value, formatted))
        text = QString::fromStdString(formatted);
    else
        text = QString::number(value, 'g', 6);
    // A message that leaves the shown characters as they were costs no layout and no repaint.
    if (text == m_displayText)
        return;
    m_displayText = text;
    updateBlockGeometry();
    update();
}

void FB_Label::updateBlockGeometry()
{
    const float z = zoom();
    m_unit = static_cast<int>(z * 16);
    // One unit per character plus two, and at least five: "21.5" takes six units, 96 pixels at
    // zoom 1.
    int width = m_unit * std::max(m_displayText.size() + 2, 5);
    const int minimum = displaySize(paramText(Param_Width), WidthLow, WidthHigh);
    if (minimum >= 1)
        width = std::max(width, minimum * m_unit);
    setBlockGeometry(z * m_control.x, z * m_control.y, static_cast<float>(width), static_cast<float>(m_unit));
    layoutPorts();
}

void FB_Label::setupParameterEditors(FB_Studio_Properties* panel)
{
    QComboBox* format = panel->addComboBoxEditor(Param_Format);
    // Formats outside the list can be typed in, so the formatting has to cope with any text.
    format->setEditable(true);
    format->addItems({QStringLiteral("%d"), QStringLiteral("%u"), QStringLiteral("%.1f"), QStringLiteral("%.2f"),
                      QStringLiteral("%.3f")});
    QDoubleSpinBox* width = panel->addSpinBoxEditor(Param_Width);
    width->setDecimals(0);
    width->setRange(WidthLow, WidthHigh);
}

void FB_Label::parametersChanged()
{
    FB_Base::parametersChanged();
    updateDisplayText();
}

void FB_Label::onRuntimeMessage(Network_Message* message, const char* payload)
{
    FB_Base::onRuntimeMessage(message, payload);
    updateDisplayText();
}

void FB_Label::paintEvent(QPaintEvent*)
{
    paintOneRow(m_unit, m_displayText);
}
