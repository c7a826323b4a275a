#pragma once

// A row of 16 check boxes for a 16-bit channel mask, of which the first n
// (the channels a module has) are shown: a caption over the columns, the
// position numbers, a "1-n" label and the boxes. Bits of hidden positions
// stay in their hidden boxes, so a mask read back keeps them.

#include <QFrame>
#include <QList>
#include <QString>

class QCheckBox;
class QGridLayout;

class ChannelMaskFrame : public QFrame
{
    Q_OBJECT
public:
    static constexpr int Positions = 16;

    // Checks box k for every set bit k-1 of the unsigned decimal `text`
    // (k = 1 to 16); never unchecks a box. A text that is no number checks
    // nothing; bits above the 16th are dropped.
    void setMask(const QString& text);
    // The sum of 2^(k-1) over the checked boxes, hidden ones included, as
    // "%1;".
    QString maskText() const;

    int count() const { return m_count; }
    const QList<QCheckBox*>& checkBoxes() const { return m_boxes; }

protected:
    // `count` is clamped to 0..16.
    ChannelMaskFrame(QWidget* parent, int count, const QString& caption);
    QGridLayout* gridLayout() const { return m_grid; }

private:
    QGridLayout* m_grid = nullptr; //!< the frame's own layout
    QList<QCheckBox*> m_boxes;     //!< box k at position k-1, children of the frame
    int m_count = 0;               //!< shown positions, 0..16
};
