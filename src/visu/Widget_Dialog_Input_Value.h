#pragma once

// The value keypad: numeric entry with optional limits. The limits are in
// force when minimum and maximum differ; digits are not limited while they
// are typed, the limits apply on a sign change and on "Ok". The first digit
// after showing replaces the preset text. There is no cancel key: the title
// strip closes the keypad without a signal.

#include "Widget_Dialog_Input_Base.h"

class Widget_Dialog_Input_Value : public Widget_Dialog_Input_Base
{
    Q_OBJECT
public:
    enum Key { Key_Display = 0, Key_Clear = 1, Key_One = 2, Key_Nine = 10, Key_Sign = 11, Key_Zero = 12,
               Key_Point = 13, Key_Ok = 14 };

    explicit Widget_Dialog_Input_Value(Widget_Base* owner);

    // Equal values mean no limits.
    void setRange(double minimum, double maximum);
    bool limitsInForce() const;
    // Without limits, or when the minimum is below 0.
    bool signMayChange() const;
    // Without limits, or when either limit has a fractional part.
    bool pointAllowed() const;
    // With limits in force: the entry read as a number (0 when it is none),
    // limited, written back as the shortest text that reads back as that
    // number. Without limits the entry stays as typed.
    void clampText();

    void keyPressed(int key) override;
    void keyReleased(int key) override;
    void layoutPanel(int width, int height) override;

    bool replaceOnDigit = true; //!< the next digit replaces the entry
    double maximum = 0.0;       //!< upper limit
    double minimum = 0.0;       //!< lower limit

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
};
