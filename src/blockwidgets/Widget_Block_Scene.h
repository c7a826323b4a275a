#pragma once

// The scene widget: operates a scene block of the controller program through
// the four variables of the block's inputs (enable, start, stop, store). Its
// play button starts the scene with one tap and lights up for a second; the
// top row opens the dialog with the start, stop and store commands. Every
// command is a pulse: 1 and then 0 written to the command's variable. The
// values that arrive for the slots change nothing that is shown.

#include "Widget_Block_Base.h"

#include <QRect>

class QPixmap;
class Widget_Block_Scene_Dialog;

class Widget_Block_Scene : public Widget_Block_Base
{
    Q_OBJECT
public:
    enum Link { Link_Enable = 0, Link_Start = 1, Link_Stop = 2, Link_Store = 3 };
    enum Param { Param_Block_Id = 3 };
    // How long the play button stays lit after a tap, in milliseconds.
    static constexpr int FlashTime = 1000;

    Widget_Block_Scene(Widget_Page* page, DB_Widget stored);

    void resized(int width, int height) override;
    // Base first (the dialog's ticks), then the 100 ms tick counts the
    // highlight down and repaints it away when it runs out.
    void onTimerTick(int period) override;
    static constexpr TickPeriodsOf<Widget_Block_Scene> tickPeriods{TimerTickPeriods::Bit_100};
    // The top row opens the dialog; the play button pulses "Start" and lights
    // up; elsewhere nothing. Always a repaint.
    void onClick(QPoint point) override;
    Widget_Dialog_Base* createDialog() override;

    // The dialog, made on first use, shown over the page.
    void openDialog();
    // Writes 1 and then 0 to the slot (sent only while connected).
    void pulse(int slot);

    int flashRemaining = 0; //!< ms the play button stays lit; 0: not lit
    QRect gearRect;         //!< settings image, right in the top row
    QRect topRowRect;       //!< a tap here opens the dialog
    QRect playRect;         //!< the play button
    QRect textRect;         //!< caption row
    float topSeparator = 0;    //!< widget pixels, the bottom edge of the top row
    float bottomSeparator = 0; //!< widget pixels, the top edge of the caption row

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap* m_gear = nullptr; //!< from the main window's cache; null without one
    QPixmap* m_play = nullptr;
};
