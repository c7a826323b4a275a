#pragma once

// A row or column of buttons, each with its own text and fixed value, bound
// to one variable. A click on a button writes its value; the button whose
// value the variable holds is drawn in the "on" colours.

#include "Widget_Base.h"
#include "Widget_Frame3D.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

class Widget_Common_Button_Fix_Values : public Widget_Base
{
    Q_OBJECT
public:
    // Parameter indexes; button k (1 ... 8) has its text at 18 + 2k and its
    // value at 19 + 2k, see textParam() and valueParam().
    enum Param { Param_BackgroundOff = 1, Param_BackgroundOn = 2, Param_FontOff = 3, Param_FontOn = 4,
                 Param_Frame = 5, Param_Orientation = 6, Param_Count = 7 };
    enum Link { Link_Switch = 0, Link_Feedback = 1 };
    enum Orientation { SideBySide = 0, OneBelowTheOther = 1 };
    static constexpr int OfferedButtons = 8;
    // A stored count above this is laid out as this many buttons: a crafted
    // count would otherwise allocate and draw without end.
    static constexpr int MostLaidOutButtons = 64;

    static constexpr int textParam(int button) { return 18 + 2 * button; }
    static constexpr int valueParam(int button) { return 19 + 2 * button; }

    struct BUTTON {
        QRectF rect;       //!< widget coordinates
        QString text;      //!< translated, escapes resolved
        double value = 0;  //!< written on a click
    };

    Widget_Common_Button_Fix_Values(Widget_Page* page, DB_Widget stored);

    void applyParams() override;
    void resized(int width, int height) override;
    void buildPropertyPanel(Widget_Dev_Properties_Widget* panel) override;
    void onLinkValueChanged(int slot, double value) override;
    // The button of the new variable's value, none without a variable;
    // a feedback variable's value is shown but not copied.
    void takeLinkValues() override;
    void onPress(QPoint point) override;
    void onClick(QPoint point) override;

    // The buttons from the count, the orientation and the size; the
    // selection survives.
    void layoutButtons();
    // The font of every button's text: 80 % of the height's share of one
    // button, in both arrangements.
    QFont buttonTextFont() const;

    QColor backgroundOff;           //!< widget and buttons not on
    QColor backgroundOn;            //!< the button that is on
    QColor fontColorOff;            //!< texts of buttons not on
    QColor fontColorOn;             //!< text of the button that is on
    Widget_Frame3D frame;           //!< round the whole widget
    int orientation = SideBySide;   //!< an Orientation
    int count = 0;                  //!< stored "Anzahl"; 0 or less: no buttons
    double currentValue = 0.0;      //!< last value of the link
    int selectedIndex = -1;         //!< the button drawn on; -1 none
    QList<BUTTON> buttons;          //!< laid out by layoutButtons()

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawButtonText(QPainter* painter, int index) const;
    void selectCurrentValue();
};
