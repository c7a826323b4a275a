#pragma once

// A button with a text and an optional image that shows another
// visualization page: on a click (after the PIN keypad when the widget has a
// PIN) or, without asking for any PIN, when its "Trigger" variable changes or
// receives a write telegram in the chosen way. An optional return time brings
// the view back to the button's own page. The target page is chosen in the
// designer through the widget's context menu.

#include "Widget_Base.h"
#include "Widget_Frame3D.h"

#include <QColor>
#include <QString>

class QPixmap;
class Widget_Dialog_Input_Code;

class Widget_Common_Button_GoTo_Page : public Widget_Base
{
    Q_OBJECT
public:
    enum Link { Link_Trigger = 0 };
    // Parameter indexes; the gaps hold nothing.
    enum Param { Param_Text = 0, Param_Background = 1, Param_Font = 2, Param_Image = 7, Param_ImageAlignment = 8,
                 Param_TargetPage = 11, Param_Pin = 12, Param_TriggerMode = 13, Param_ReturnSeconds = 14,
                 Param_Frame = 17, Param_Zoom = 18 };
    // How the trigger variable makes the jump (parameter 13, combo items in this order).
    enum TriggerMode { Trigger_RisingEdge = 0, Trigger_FallingEdge = 1, Trigger_Change = 2,
                       Trigger_TelegramZero = 3, Trigger_TelegramOne = 4, Trigger_AnyTelegram = 5 };

    Widget_Common_Button_GoTo_Page(Widget_Page* page, DB_Widget stored);

    void applyParams() override;
    void buildPropertyPanel(Widget_Dev_Properties_Widget* panel) override;
    bool onTelegram(DB_Address_Network_Telegram telegram) override;
    void onLinkValueChanged(int slot, double value) override;
    // The trigger starts from the new variable's value: relinking jumps nowhere.
    void takeLinkValues() override;
    void onTimerTick(int period) override;
    static constexpr TickPeriodsOf<Widget_Common_Button_GoTo_Page> tickPeriods{TimerTickPeriods::Bit_1000};
    void onClick(QPoint point) override;
    QStringList imageList() override;

    // Shows the target page from the button's own page and starts the return countdown.
    void jump();

    QString text;                        //!< translated, escapes resolved
    QColor backgroundColor;              //!< button fill
    QColor fontColor;                    //!< text colour
    const QPixmap* image = nullptr;      //!< from the project image cache, not owned; null for none
    int imageAlignment = 0;              //!< 0 left, 1 centred, 2 right
    QString targetPage;                  //!< id of the page shown; empty for none
    QString pin;                         //!< four digits; empty for no PIN
    int triggerMode = Trigger_RisingEdge; //!< see TriggerMode
    int returnSeconds = 0;               //!< seconds until the own page returns; 0 never
    Widget_Frame3D frame;                //!< around the button
    int zoom = 100;                      //!< image size, percent

    int returnCountdown = 0;                     //!< seconds left until the return; 0 none pending
    double lastTriggerValue = 0.0;               //!< the trigger variable's previous value
    Widget_Dialog_Input_Code* pinDialog = nullptr; //!< created on the first click with a PIN; owned by the page

public slots:
    // The PIN keypad accepted an entry: the jump when it is the widget's PIN.
    void onDialogInputValueAcceppt();

protected:
    void paintEvent(QPaintEvent* event) override;
    // A right press in the designer opens the menu of the target page.
    void mousePressEvent(QMouseEvent* event) override;

private:
    void showTargetMenu();
    void setTargetPage(const QString& pageId);
};
