#pragma once

// A slider that writes the value of the variable at its only link slot while
// the operator drags it, and shows the value as text. The child slider draws
// the track and the knob, handles the dragging and holds the range, the step,
// the direction and the two colours; the classes place it and the value text.

#include "Widget_Base.h"
#include "Widget_Frame3D.h"

#include <QString>

class QPen;
class Widget_Base_Slider;

class Widget_Slider_Base : public Widget_Base
{
    Q_OBJECT
public:
    enum Param { Param_Minimum = 0, Param_Maximum = 1, Param_Format = 2, Param_Caption = 3, Param_ShowCaption = 4,
                 Param_ShowValue = 5, Param_Invert = 6, Param_Frame = 7, Param_Background = 8, Param_Font = 9,
                 Param_Step = 10, Param_ValueShare = 11 };
    enum Link { Link_Value = 0 };

    Widget_Slider_Base(Widget_Page* page, DB_Widget stored, int orientation);
    ~Widget_Slider_Base() override;

    void applyParams() override;
    void buildPropertyPanel(Widget_Dev_Properties_Widget* panel) override;
    // A matching telegram shows the variable's value.
    bool onTelegram(DB_Address_Network_Telegram telegram) override;
    // Moves the knob to the value, unless the operator holds it.
    void onLinkValueChanged(int slot, double value) override;
    // The knob and the text at the variable's value; 0 without one.
    void takeLinkValues() override;

    // Places the value area, the slider and (horizontal only) the caption.
    virtual void layoutSlider() = 0;
    // The displayed value becomes the linked variable's current value, when there is one.
    void refreshValue();
    // The displayed value as drawn.
    QString valueText() const;

    double valueShare = 20.0;     //!< value area, percent of the height (vertical) or width (horizontal)
    QString caption;              //!< translated, escapes resolved; horizontal only
    QString format;               //!< C number format
    bool captionVisible = false;  //!< as stored; only the horizontal slider shows a caption
    bool valueVisible = true;     //!< value area shown
    Widget_Frame3D frame;         //!< around the widget
    double displayedValue = 0.0;  //!< shown as text
    Widget_Base_Slider* slider = nullptr; //!< child, owned

public slots:
    // Every value the child reports is shown and written at once.
    void onSliderValueChanged(double value);

protected:
    // The caption row belongs to the horizontal slider only.
    virtual bool offersCaption() const { return false; }
    void resizeEvent(QResizeEvent* event) override;
    // The pen the value text and caption are drawn with.
    QPen textPen() const;
    // The formatted displayed value centred into the area, fitted to it.
    void drawValue(QPainter* painter, const QRectF& area) const;
};
