#pragma once

// The set value of the variable at link slot 0 in a rounded field, optionally
// with a caption at the left and a minus and a plus button around the field.
// In the operating mode the buttons change the value by a step, and a click
// on the field opens the value keypad (a text box for a text variable); every
// change is written at once. The written value is (displayed + offset) x
// factor, a factor of 0 not applied; a received value is turned back the
// inverse way, so the field shows what it wrote.

#include "Widget_Base.h"
#include "Widget_Frame3D.h"

#include <QColor>
#include <QPointer>
#include <QRectF>
#include <QString>

class Widget_Dialog_Input_Value;

class Widget_Input_Value : public Widget_Base
{
    Q_OBJECT
public:
    enum Param { Param_Minimum = 0, Param_Maximum = 1, Param_Step = 2, Param_Format = 3, Param_Caption = 4,
                 Param_CaptionWidth = 5, Param_ShowCaption = 6, Param_Background = 10, Param_Font = 11,
                 Param_ShowButtons = 15, Param_Factor = 16, Param_Offset = 17, Param_Frame = 18 };
    enum Link { Link_Value = 0, Link_Second = 1 };
    // A text variable holds at most this many bytes before its zero byte.
    static constexpr int TextCapacity = 254;

    Widget_Input_Value(Widget_Page* page, DB_Widget stored);

    void applyParams() override;
    void buildPropertyPanel(Widget_Dev_Properties_Widget* panel) override;
    // Slots 0 and 1 set the displayed value; a value at slot 1 is first
    // stored in slot 0's variable (nothing sent).
    void onLinkValueChanged(int slot, double value) override;
    // The new variable's value, the one at slot 1 when there is one; 0
    // without a variable. Nothing is copied between the two variables.
    void takeLinkValues() override;

    // Caption at the left, then minus button, value field and plus button.
    void updateLayout();
    // Clamped into the limits when they differ, converted and written to
    // slot 0's variable; the displayed value stays as it is.
    void writeValue(double value);
    // The displayed value moves by delta, within the limits, and is written.
    void stepValue(double delta);
    // Stores the text (at most 254 bytes, cut on a character boundary) in
    // slot 0's text variable and sends it as a write telegram.
    void writeText(const QString& text);

    // The variable's value of a displayed value, and back.
    double rawOf(double displayed) const;
    double displayedOf(double raw) const;

    Widget_Frame3D frame;        //!< around the widget
    double maximum = 0.0;        //!< upper limit, displayed units
    double step = 1.0;           //!< one minus or plus click; 0 buttons do nothing
    double minimum = 0.0;        //!< lower limit; equal limits mean none
    QString caption;             //!< translated, escapes resolved
    QString format;              //!< C number format of the displayed value
    bool buttonsVisible = true;  //!< minus and plus shown
    bool captionVisible = false; //!< caption shown
    int captionWidth = 50;       //!< percent of the widget width
    double offset = 0.0;         //!< added before the factor when written
    double factor = 1.0;         //!< applied when written; 0 not applied
    double currentValue = 0.0;   //!< the displayed value
    QColor fontColor;            //!< caption, value, symbols, outline
    QColor backgroundColor;      //!< widget fill
    QRectF plusArea;             //!< plus button; empty without buttons
    QRectF valueArea;            //!< value field
    QRectF minusArea;            //!< minus button; empty without buttons
    QRectF captionArea;          //!< caption; no width when hidden
    QPointer<Widget_Dialog_Input_Value> valueDialog; //!< made at the first click on the field, then kept

public slots:
    // The keypad's entry becomes the displayed value (0 when it is no number),
    // within the limits, and is written.
    void onDialogInputValueAcceppt();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool hasLimits() const { return minimum != maximum; }
    double clamped(double value) const;
    // The field was clicked: a text box for a text variable, else the keypad.
    void enterValue();
    void showValueKeypad();
};
