/*
 * Shows a grid of red, green and invert check boxes, one column per LED, and converts it to and
 * from three "#"-separated bit masks. The constructor builds all 16 columns and hides those beyond
 * the count; loading stops at the count, while reading back covers every column. The boxes
 * themselves are the only state, so loading adds checks to whatever is already set.
 */
#include "Service_Setup_Korra_Param_Korra_Led.h"

#include "SetupNumberText.h"
#include "Token_List.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>

namespace {

enum Row { NumberRow, RedRow, GreenRow, InvertRow };

unsigned maskOf(const QList<QCheckBox*>& boxes)
{
    // Bit k-1 stands for LED k: boxes 1 and 3 checked give 1 + 4 = 5.
    unsigned mask = 0;
    for (int bit = 0; bit < boxes.size(); ++bit)
        if (boxes.at(bit)->isChecked())
            mask |= 1u << bit;
    return mask;
}

void checkBits(const QList<QCheckBox*>& boxes, unsigned mask, int count)
{
    // The count must not exceed the list size, which the clamp in the constructor ensures; mask
    // bits from count upwards are ignored.
    for (int bit = 0; bit < count; ++bit)
        if (mask & (1u << bit))
            boxes.at(bit)->setChecked(true);
}

} // namespace

Service_Setup_Korra_Param_Korra_Led::Service_Setup_Korra_Param_Korra_Led(QWidget* parent, int count)
    : QFrame(parent)
    , m_count(std::clamp(count, 0, int(Positions)))
{
    auto* grid = new QGridLayout(this);
    const QStringList labels = rowLabels();
    for (int row = NumberRow; row <= InvertRow; ++row)
        grid->addWidget(new QLabel(labels.at(row), this), row, 0);
    for (int k = 1; k <= Positions; ++k) {
        auto* number = new QLabel(QStringLiteral("%1").arg(k), this);
        auto* red = new QCheckBox(this);
        auto* green = new QCheckBox(this);
        auto* invert = new QCheckBox(this);
        grid->addWidget(number, NumberRow, k);
        grid->addWidget(red, RedRow, k);
        grid->addWidget(green, GreenRow, k);
        grid->addWidget(invert, InvertRow, k);
        m_red.append(red);
        m_green.append(green);
        m_invert.append(invert);
        // Hidden boxes still exist, so the lists keep 16 entries and an index means the same LED
        // for every count.
        if (k > m_count)
            for (QWidget* widget : {static_cast<QWidget*>(number), static_cast<QWidget*>(red),
                                    static_cast<QWidget*>(green), static_cast<QWidget*>(invert)})
                widget->hide();
    }
    // The LEDs keep their place at the left when the dialog grows.
    grid->setColumnStretch(Positions + 1, 10);
}

Service_Setup_Korra_Param_Korra_Led::~Service_Setup_Korra_Param_Korra_Led() = default;

QStringList Service_Setup_Korra_Param_Korra_Led::rowLabels()
{
    return {tr("LED"), tr("ROT"), tr("GRÜN"), tr("INV")};
}

QString Service_Setup_Korra_Param_Korra_Led::ledMaskString() const
{
    return QStringLiteral("%1#%2#%3#;").arg(maskOf(m_red)).arg(maskOf(m_green)).arg(maskOf(m_invert));
}

void Service_Setup_Korra_Param_Korra_Led::setLedMaskString(const QString& text)
{
    const Token_List masks(text, QStringLiteral("#"));
    checkBits(m_red, SetupNumberText::toUnsigned(masks.value(0, QString())), m_count);
    // 65535 sets bits 0 to 15; with 8 LEDs shown only the first 8 get checked, and the mask reads
    // back as 255.
    checkBits(m_green, SetupNumberText::toUnsigned(masks.value(1, QStringLiteral("65535"))), m_count);
    checkBits(m_invert, SetupNumberText::toUnsigned(masks.value(2, QString())), m_count);
}
