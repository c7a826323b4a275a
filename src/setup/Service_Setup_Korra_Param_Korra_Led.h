#pragma once

// The status LEDs of a module: for each of up to 16 LEDs whether it lights
// red, green (both: the two together) and whether it is inverted. The three
// bit masks (LED k is bit k-1) make one field of the module's parameter
// string, "red#green#invert#;".

#include <QFrame>
#include <QList>
#include <QString>
#include <QStringList>

class QCheckBox;
class QLabel;

class Service_Setup_Korra_Param_Korra_Led : public QFrame
{
    Q_OBJECT
public:
    static constexpr int Positions = 16;

    // Shows the first `count` LEDs; the mask has 16 positions, so a count
    // above 16 shows 16 and one below 0 none. No box starts checked.
    Service_Setup_Korra_Param_Korra_Led(QWidget* parent, int count);
    ~Service_Setup_Korra_Param_Korra_Led() override;

    // "%1#%2#%3#;" of the red, green and invert masks over all 16 positions,
    // hidden ones too.
    QString ledMaskString() const;
    // Checks the boxes of the shown LEDs whose bits are set in the
    // "#"-separated masks; a missing red or invert mask reads as 0, a missing
    // green one as all set. Never unchecks a box, never touches hidden LEDs.
    void setLedMaskString(const QString& text);

    // "LED", "ROT", "GRÜN", "INV": the row captions, shared with the panel frames.
    static QStringList rowLabels();

    int count() const { return m_count; }
    const QList<QCheckBox*>& redBoxes() const { return m_red; }
    const QList<QCheckBox*>& greenBoxes() const { return m_green; }
    const QList<QCheckBox*>& invertBoxes() const { return m_invert; }

private:
    QList<QCheckBox*> m_red;    //!< LED k at k-1, children of the frame
    QList<QCheckBox*> m_green;  //!< LED k at k-1
    QList<QCheckBox*> m_invert; //!< LED k at k-1
    int m_count = 0;            //!< shown LEDs, 0..16
};
