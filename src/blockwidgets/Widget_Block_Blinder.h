#pragma once

// The blinds widget (type 2002): operates one roller blind or venetian
// blind block of the controller program through the six variables of its
// ports. The face shows the height in percent and has an up key, a stop key
// (roller blinds only) and a down key; its top row opens the dialog with a
// slider and a keypad entry for the height and, for a venetian blind (slot 3
// linked), the same for the lamellas. A widget made fully transparent is an
// invisible button for the dialog: every click opens it.

#include "Widget_Block_Base.h"

#include <QPointer>
#include <QRect>

class QHideEvent;
class QPixmap;
class Widget_Block_Blinder_Dialog;

class Widget_Block_Blinder : public Widget_Block_Base
{
    Q_OBJECT
public:
    // Move: 0 up, 1 down. Step: 0 up or open, 1 down or close; 0 also stops.
    enum Link {
        Link_Short = 0,           //!< "Kurzzeit", the step command
        Link_Long = 1,            //!< "Langzeit", the move command
        Link_Height = 2,          //!< "Höhe Wert", set value in percent
        Link_Lamella = 3,         //!< "Lamelle Wert"; linked: the blind has lamellas
        Link_Height_Actual = 4,   //!< "Höhe Istwert"
        Link_Lamella_Actual = 5,  //!< "Lamelle Istwert"
    };
    enum Param { Param_Block_Id = 3 };

    Widget_Block_Blinder(Widget_Page* page, DB_Widget stored);

    void resized(int width, int height) override;
    // The set values follow their slots only while no actual value is
    // linked; an actual value moves the set value too while the dialog
    // exists and is hidden, so it opens again at the actual position.
    void onLinkValueChanged(int slot, double value) override;
    // First match: an invisible widget or the top row opens the dialog;
    // up and down move the blind; stop (roller blinds only) stops it.
    void onClick(QPoint point) override;
    Widget_Dialog_Base* createDialog() override;

    // Slot 3 is linked: the blind has lamellas, the face no stop key.
    bool hasLamellas() const { return linkAddress(Link_Lamella).isSet(); }
    // A percentage in the shortest general form with up to 6 digits.
    static QString percentText(double value);
    // The dialog; null until the first click that opens it.
    Widget_Block_Blinder_Dialog* dialog() const;

    double heightSet = 0;      //!< percent
    double lamellaSet = 0;     //!< percent
    double heightActual = 0;   //!< percent
    double lamellaActual = 0;  //!< percent
    QPixmap* upIcon = nullptr; //!< cached pixmaps of the main window; null without one
    QPixmap* downIcon = nullptr;
    QPixmap* lamellaUpIcon = nullptr;   //!< drawn by the dialog only
    QPixmap* lamellaDownIcon = nullptr; //!< drawn by the dialog only
    QRect gearRect;            //!< top row, last column
    QRect valueRow;            //!< top row; a click opens the dialog
    QRect upKey;               //!< rows 1 and 2, first column, narrowed on its left
    QRect stopArea;            //!< rows 1 and 2, middle columns
    QRect downKey;             //!< rows 1 and 2, last column, narrowed on its right
    QRect textRect;            //!< caption row
    float topSeparator = 0;    //!< widget pixels, the bottom edge of the top row
    float bottomSeparator = 0; //!< widget pixels, the top edge of the caption row

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPixmap* m_gear = nullptr;
    QPixmap* m_blind = nullptr; //!< taken with the others, shown nowhere yet
    QPointer<Widget_Block_Blinder_Dialog> m_dialog; //!< made by the frame on the first opening click
};
