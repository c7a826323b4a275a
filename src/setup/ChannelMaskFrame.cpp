/*
 * Lays out 16 numbered check boxes, hides those past the clamped count and converts between them
 * and a decimal mask. Box k stands for bit k-1 in both directions, so setMask() and maskText()
 * rely on the order in which the constructor fills m_boxes.
 */
#include "ChannelMaskFrame.h"

#include "SetupNumberText.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>

ChannelMaskFrame::ChannelMaskFrame(QWidget* parent, int count, const QString& caption)
    : QFrame(parent)
    , m_grid(new QGridLayout(this))
    , m_count(std::clamp(count, 0, int(Positions)))
{
    m_grid->addWidget(new QLabel(caption, this), 0, 0, 1, Positions);
    m_grid->addWidget(new QLabel(QStringLiteral("1-%1").arg(m_count), this), 2, 0);
    for (int k = 1; k <= Positions; ++k) {
        auto* number = new QLabel(QString::number(k), this);
        auto* box = new QCheckBox(this);
        m_grid->addWidget(number, 1, k + 1);
        m_grid->addWidget(box, 2, k + 1);
        const bool shown = k <= m_count;
        number->setVisible(shown);
        box->setVisible(shown);
        m_boxes.append(box);
    }
}

void ChannelMaskFrame::setMask(const QString& text)
{
    const unsigned mask = SetupNumberText::toUnsigned(text);
    for (int bit = 0; bit < Positions; ++bit)
        if (mask & (1u << bit))
            m_boxes.at(bit)->setChecked(true);
}

QString ChannelMaskFrame::maskText() const
{
    // Boxes 1 and 3 checked give 1 + 4, written as "5;"; no box checked gives "0;".
    unsigned mask = 0;
    for (int bit = 0; bit < Positions; ++bit)
        if (m_boxes.at(bit)->isChecked())
            mask |= 1u << bit;
    return QStringLiteral("%1;").arg(mask);
}
