#pragma once

// A button bound to one variable that toggles between two values, writes the
// on-value while pressed and the off-value at the release, or writes the
// on-value at every click. Each of its two states has its own text, colours
// and graphic; a 3D frame goes round it.

#include "Widget_Base.h"
#include "Widget_Frame3D.h"

#include <QColor>
#include <QString>

class QPixmap;

class Widget_Common_Button_Universal : public Widget_Base
{
    Q_OBJECT
public:
    // Parameter indexes; 3, 7, 8, 11, 15 and 16 hold nothing.
    enum Param { Param_TextOff = 0, Param_BackgroundOff = 1, Param_BackgroundOn = 2, Param_FontOff = 4,
                 Param_FontOn = 5, Param_TextOn = 6, Param_ValueOff = 9, Param_ValueOn = 10, Param_ImageOff = 12,
                 Param_ImageOn = 13, Param_ImageAlignment = 14, Param_Frame = 17, Param_Type = 18, Param_Zoom = 19 };
    enum Link { Link_Switch = 0, Link_Feedback = 1 };
    // What a press and a click do ("Typ").
    enum ButtonType { Type_Toggle = 0, Type_Momentary = 1, Type_ValueOn = 2 };

    Widget_Common_Button_Universal(Widget_Page* page, DB_Widget stored);

    void applyParams() override;
    void buildPropertyPanel(Widget_Dev_Properties_Widget* panel) override;
    void onLinkValueChanged(int slot, double value) override;
    // Unknown and off without a variable, so the next toggle writes value on.
    void takeLinkValues() override;
    void onPress(QPoint point) override;
    void onClick(QPoint point) override;
    // The names of both graphics, so the image list never offers one in use as unused.
    QStringList imageList() override;

    Widget_Frame3D frameStyle;        //!< round the whole widget
    QString textOn;                   //!< translated, escapes resolved
    QString textOff;                  //!< translated, escapes resolved
    QColor fontColorOn;               //!< label in the on state
    QColor backgroundOn;              //!< fill in the on state
    QColor fontColorOff;              //!< label in the off state
    QColor backgroundOff;             //!< fill in the off state
    double valueOff = 0.0;            //!< written for "off"
    double valueOn = 0.0;             //!< written for "on"
    double currentValue = 0.0;        //!< last value known of the variable; decides the next toggle
    int graphicZoom = 0;              //!< graphic size, percent
    int buttonType = Type_Toggle;     //!< a ButtonType; other values do nothing
    int graphicAlignment = 0;         //!< 0 left, 1 centred, 2 right
    QPixmap* graphicOff = nullptr;    //!< the main window's cached image, not owned; null when none
    QPixmap* graphicOn = nullptr;     //!< the main window's cached image, not owned; null when none
    bool onState = false;             //!< the on look is drawn
    bool valueKnown = false;          //!< a link value arrived or the button wrote one

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void write(double value);
};
