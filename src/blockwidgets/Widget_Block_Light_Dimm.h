#pragma once

// The light dimmer widget (type 2003): one light with an on/off switch
// (slot 0, 1 on, 0 off) and a dimming value in percent (slot 1). The face
// shows a lamp, the dimming value and, while slot 0 is linked, a slide
// switch that a click toggles; the lamp, the gear and the value rows open
// the dialog while slot 1 is linked. A widget made fully transparent is an
// invisible button for the dialog: every click opens it.

#include "BlockFaceText.h"
#include "Widget_Block_Base.h"

#include <QFont>
#include <QRect>
#include <QString>

class QPixmap;

class Widget_Block_Light_Dimm : public Widget_Block_Base
{
    Q_OBJECT
public:
    enum Link { Link_Switch = 0, Link_Dimming = 1 };

    Widget_Block_Light_Dimm(Widget_Page* page, DB_Widget stored);

    void resized(int width, int height) override;
    // Slot 0 is the switch value, slot 1 the dimming value; others are ignored.
    void onLinkValueChanged(int slot, double value) override;
    void onClick(QPoint point) override;
    // The dialog, opened only while slot 1 is linked.
    Widget_Dialog_Base* createDialog() override;

    // The dimming value becomes the given one and is written to slot 1; the
    // widget and its dialog show it.
    void takeDimming(double value);
    // The dimming value in the general form with 6 digits.
    QString dimmingText() const;
    // "Ist: " and the dimming value, the text of the top row.
    QString actualText() const;
    // The top row's text and font as drawn: fitted between the icons, the
    // value alone where label and value do not fit whole.
    FittedText shownActual() const;
    bool isLinked(int slot) const { return linkAddress(slot).isSet(); }

    double switchValue = 0.0;   //!< last value received for slot 0, or toggled
    double dimmingValue = 0.0;  //!< percent: last value received for slot 1, or written by the dialog
    QPixmap* gear = nullptr;     //!< cached pixmaps of the main window; null without one
    QPixmap* lampOn = nullptr;
    QPixmap* lampOff = nullptr;
    QRect lampCell;              //!< top row, first column
    QRect gearCell;              //!< top row, last column
    QRect actualRow;             //!< the whole top row, under the lamp and the gear
    QRect actualTextRect;        //!< "Ist: ...": the top row between the icons
    QRect setRow;                //!< "Soll: ...%", row 1
    QRect switchRow;             //!< the slide switch, row 2
    QRect captionBand;           //!< row 3
    float separators[3] = {0, 0, 0}; //!< under row 0, over row 2, over row 3
    QFont actualFont;            //!< 60 % of the actual row
    QFont setFont;               //!< 60 % of the set row

protected:
    void paintEvent(QPaintEvent* event) override;
};
