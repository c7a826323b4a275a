#pragma once

// A week-day picker: seven day keys that toggle, and "Ok". Nothing in the
// program opens it yet; it stays available for the widgets.

#include "Widget_Dialog_Input_Base.h"

#include <array>

class Widget_Keyboard_Input_Week : public Widget_Dialog_Input_Base
{
    Q_OBJECT
public:
    // Keys 0 to 5 are Monday to Saturday, 6 Sunday.
    enum Key { Key_Monday = 0, Key_Saturday = 5, Key_Sunday = 6, Key_Ok = 7 };

    explicit Widget_Keyboard_Input_Week(Widget_Base* owner);

    void keyPressed(int key) override;
    void keyReleased(int key) override;
    void layoutPanel(int width, int height) override;

    // The weekday a key stands for, 0 Sunday ... 6 Saturday; -1 for other keys.
    static int dayOfKey(int key);

    std::array<bool, 7> dayFlags{}; //!< by weekday, 0 Sunday, 1 Monday ... 6 Saturday

protected:
    void paintEvent(QPaintEvent* event) override;
};
