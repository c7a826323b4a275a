#pragma once

// The colour picker of an RGBW light: four links for the red, green, blue
// and white channel in percent, a face with the mixed colour as a circle,
// and on a click its dialog with the colour wheel, a lightness and a white
// slider and eight colour presets. The presets are block data kept by the
// controller under the widget's own id.

#include "Widget_Block_Base.h"
#include "Widget_Settings_RGBW_Block.h"

#include <QColor>
#include <QPointer>
#include <QRect>

class QPixmap;
class Widget_Block_RGBW_Dialog;

// A channel value 0..255 as the percentage of the links, limited to 0..100.
double percentFromChannel(int channel);
// A percentage as a channel value: the next whole number up, 0..255.
int channelFromPercent(double percent);
// The position of the lightness slider for a colour: 100 for black, 0 for white.
double lightnessSliderValue(const QColor& colour);
// The colour with the same hue, saturation and alpha at the lightness of
// slider position `position` (0 white, 100 black).
QColor withLightness(const QColor& colour, double position);

class Widget_Block_RGBW : public Widget_Block_Base
{
    Q_OBJECT
public:
    enum Link { Link_Red = 0, Link_Green = 1, Link_Blue = 2, Link_White = 3 };

    Widget_Block_RGBW(Widget_Page* page, DB_Widget stored);

    // The frame's parameters, then the presets' key (the widget's own id)
    // and whether the white channel is linked.
    void applyParams() override;
    // The 4 x 4 face grid: gear top right, the colour circle over the two
    // middle rows, the caption at the bottom.
    void resized(int width, int height) override;
    // Red, green and blue follow their links; the open dialog repaints but
    // keeps its own colour.
    void onLinkValueChanged(int slot, double value) override;
    Widget_Dialog_Base* createDialog() override;

    // The dialog, made on the first call, shown over the page.
    void openDialog();
    // The colour to red, green and blue, then `white` to the white link.
    void writeColor(const QColor& colour, double white);
    // 600 for the presets (only while connected).
    void requestSettings();
    // 602 with the presets (only while connected).
    void writeSettings();
    // The dialog; null until the first click.
    Widget_Block_RGBW_Dialog* dialog() const;

    Widget_Settings_RGBW_Block settings; //!< the eight presets; the key is the widget's id
    QColor rgbColor;          //!< the circle's colour; invalid until a colour link reports
    bool whiteLinked = false; //!< link 3 names a variable
    QPixmap* gear = nullptr;  //!< the main window's cached gear image; null without a main window
    QRect gearRect;           //!< widget pixels
    QRect circleRect;         //!< widget pixels, a square
    QRect textRect;           //!< widget pixels
    float upperSeparator = 0; //!< y of the line under the top row
    float lowerSeparator = 0; //!< y of the line over the caption row

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<Widget_Block_RGBW_Dialog> m_dialog; //!< the one createDialog() made
};
