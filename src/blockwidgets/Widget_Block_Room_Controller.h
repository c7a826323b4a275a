#pragma once

// The room controller widget (type 2001): the operating element of one
// single-room temperature controller block of the controller program. The
// face shows the operating mode as an icon, the room temperature and the
// active set point; a click opens the dialog in which the installer's user
// picks the mode (comfort, standby, night, frost), steps or types the set
// point of the current mode and switches the heating and cooling releases.
// Everything comes from and goes to the twelve link slots, which the
// designer's block-link menu fills from a room controller block's ports.

#include "Widget_Block_Base.h"

#include <QPointer>
#include <QRect>

#include <array>

class QHideEvent;
class QPixmap;
class Widget_Block_Room_Controller_Dialog;

class Widget_Block_Room_Controller : public Widget_Block_Base
{
    Q_OBJECT
public:
    enum Link {
        Link_Mode = 0,
        Link_Comfort = 1,
        Link_Standby = 2,
        Link_Night = 3,
        Link_Frost = 4,
        Link_Room_Temperature = 5,
        Link_Cooling_Release = 6,
        Link_Heating_Release = 7,
        Link_Window = 8,
        Link_Cooling = 9,
        Link_Heating = 10,
        Link_Active_Set_Point = 11,
        Link_Count = 12,
    };
    enum Param {
        Param_Step = 3,
        Param_Minimum = 4,
        Param_Maximum = 5,
        Param_Comfort_Key = 6,  //!< each mode: its key, then whether its set point may change
        Param_Heating_Key = 14,
        Param_Cooling_Key = 15,
        Param_Block_Id = 16,
    };
    // The operating modes; each one's set point is the slot of the same number.
    enum Mode { Mode_None = 0, Mode_Comfort = 1, Mode_Standby = 2, Mode_Night = 3, Mode_Frost = 4 };

    Widget_Block_Room_Controller(Widget_Page* page, DB_Widget stored);

    // The mode of a slot value truncated toward zero; Mode_None for anything
    // outside 1 to 4 (also nan and huge values).
    static int truncatedMode(double value);
    // The mode only when the value is exactly 1 to 4; else Mode_None.
    static int exactMode(double value);

    void applyParams() override;
    void resized(int width, int height) override;
    void buildPropertyPanel(Widget_Dev_Properties_Widget* panel) override;
    // Keeps the latest value of slots 0 to 11; the page repaints afterwards.
    void onLinkValueChanged(int slot, double value) override;
    // Without a linked block the box says so first; the dialog opens in any case.
    void onClick(QPoint point) override;
    Widget_Dialog_Base* createDialog() override;

    // The latest value of a slot; 0 for a slot outside 0 to 11.
    double value(int slot) const;
    // The mode of slot 0, truncated; what the icon and the set point actions follow.
    int currentMode() const { return truncatedMode(values[Link_Mode]); }
    // Whether the mode's key is offered, and whether its set point may be changed.
    bool modeKeyOffered(int mode) const;
    bool modeValueChangeable(int mode) const;
    // The current mode's set point may be changed from the dialog: a mode,
    // its set-point slot linked and its "Wert" flag set.
    bool setPointEditable() const;
    // The current mode's set point one step down (direction -1) or up (+1),
    // kept within the limits, stored and written. Nothing unless editable.
    void stepSetPoint(int direction);
    // The keypad's entry (0 when it is no number) as the current mode's set
    // point, within the limits, stored and written. Nothing without a mode
    // or with its "Wert" flag clear.
    void takeSetPointEntry(const QString& entry);
    // The mode stored as slot 0's value and written.
    void chooseMode(int mode);
    // Toggles the release slot (0 becomes 1, anything else 0), then writes
    // both releases, cooling first, as the block takes them together.
    void toggleRelease(int slot);
    // "%1° (%2°)" with the current mode's set point and the active one when
    // that mode's slot is linked; else "%1°" with the active set point.
    QString setPointText() const;
    // The face's texts: "Ist: %1°C" with the room temperature, "%1°C" with
    // the active set point, both with one decimal.
    QString actualText() const;
    QString activeSetPointText() const;
    QPixmap* modePixmap(int mode) const;

    std::array<double, Link_Count> values{}; //!< latest value of each slot; 0 until its first telegram
    double step = 0;                         //!< "Schrittweite"
    double minimum = 0;                      //!< lowest set point the dialog writes
    double maximum = 0;                      //!< highest set point the dialog writes; applied last by minus and keypad
    std::array<bool, 8> modeFlags{};         //!< parameters 6 to 13: per mode its key, then its value
    bool heatingKey = false;                 //!< parameter 14
    bool coolingKey = false;                 //!< parameter 15
    QPixmap* heatingIcon = nullptr;          //!< cached pixmaps of the main window; null without one
    QPixmap* coolingIcon = nullptr;
    QRect modeIconRect;                      //!< top row, first column
    QRect gearRect;                          //!< top row, last column
    QRect actualRow;                         //!< the top row, under the mode icon and the gear
    QRect actualTextRect;                    //!< "Ist: ..°C": the top row between the icons
    QRect setPointArea;                      //!< rows 1 and 2
    QRect textRect;                          //!< caption row
    float topSeparator = 0;                  //!< widget pixels, the bottom edge of the top row
    float bottomSeparator = 0;               //!< widget pixels, the top edge of the caption row

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The set point kept within the limits: the minimum first and then the
    // maximum (so the maximum wins when they cross), or the other way round.
    double limited(double setPoint, bool maximumLast) const;
    void takeSetPoint(int mode, double setPoint);

    std::array<QPixmap*, 4> m_modeIcons{}; //!< comfort, standby, night, frost
    QPixmap* m_gear = nullptr;
    QPointer<Widget_Block_Room_Controller_Dialog> m_dialog; //!< made by the frame on the first click
};
