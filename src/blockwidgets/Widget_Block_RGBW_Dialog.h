#pragma once

// The colour picker's dialog: a preview bar of the current colour, the
// colour wheel, a lightness slider (right) and a white slider (left, only
// with a linked white channel), and eight preset buttons below.
//
// A press or drag on the wheel picks a colour; the lightness slider changes
// only the current colour. The current colour reaches the links on the
// 300 ms tick when it changed; the white slider writes all four links at
// once. A preset button clicked recalls its preset; held for 16 ticks of
// 100 ms it stores the current colour into it and sends the presets to the
// controller.

#include "Widget_Dialog_Base.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QRectF>

#include <array>
#include <string>

class QMouseEvent;
class QPaintEvent;
class QShowEvent;
class Widget_Base_Slider;
class Widget_Block_RGBW;
class Widget_Settings_RGBW_Block;

class Widget_Block_RGBW_Dialog : public Widget_Dialog_Base
{
    Q_OBJECT
public:
    static constexpr int PresetCount = 8;
    // A preset held this many 100 ms ticks is stored instead of recalled.
    static constexpr int StoreTicks = 16;
    // The preset stored as zeros: the light off.
    static constexpr int OffPreset = 5;

    explicit Widget_Block_RGBW_Dialog(Widget_Block_RGBW* owner);

    // Grid 8 x 8 (margin 10); rebuilds the wheel at its new size.
    void layoutPanel(int width, int height) override;
    // 100: counts a held preset and stores it at the 16th tick; 300: writes
    // a changed current colour.
    void onTimerTick(int period) override;
    // Repaints on every 601 its widget hears, those of its key (the presets
    // may have come).
    void onNetworkMessage(Network_Message* header, unsigned char* payload) override;

    // The wheel's colour under the point, unless it is the background (the
    // corners outside the disc); the picked colour in any case.
    QColor pickColor(const QPointF& point);
    // The preset as the current colour and the sliders' positions.
    void recallPreset(int index);
    // The current colour and white into the preset (zeros for the off preset).
    void storePreset(int index);
    // What a preset button shows: its colour, or the grey of its white value
    // when it has no colour.
    static QColor presetColor(const std::string& preset);

    Widget_Settings_RGBW_Block* settings = nullptr; //!< the owner's presets
    QPixmap wheelPixmap;  //!< the wheel at the current size over the background
    QImage wheelImage;    //!< the same, for sampling
    const QPixmap* lightnessIcon = nullptr; //!< cached; null without a main window
    const QPixmap* whiteIcon = nullptr;     //!< cached; null without a main window
    QColor pickedColor;   //!< last sampled or recalled
    QColor currentColor;  //!< picked colour at the lightness slider's lightness; shown and written
    QColor writtenColor;  //!< what the last 300 ms tick wrote
    int pressedPreset = -1;     //!< the preset button pressed; -1 none
    int highlightedPreset = -1; //!< the preset button drawn pressed; -1 none
    int holdTicks = 0;          //!< 100 ms ticks the pressed preset has been held
    Widget_Base_Slider* lightnessSlider = nullptr; //!< 0 (bottom) to 100 (top)
    Widget_Base_Slider* whiteSlider = nullptr;     //!< reversed: 0 at the top, 100 at the bottom
    QRectF previewRect;   //!< page pixels
    QRectF wheelRect;     //!< page pixels, a square of whole pixels
    QRectF whiteIconRect;
    QRectF whiteSliderRect;
    QRectF lightnessIconRect;
    QRectF lightnessSliderRect;
    std::array<QRectF, PresetCount> presetRects; //!< row 6: presets 0 to 3, row 7: 4 to 7

public slots:
    // The lightness slider: a new current colour, written on the next 300 ms tick.
    void onvalueChangedSaturation(double value);
    // The white slider: all four links at once.
    void onvalueChangedBright(double value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The owner; null once it is gone.
    Widget_Block_RGBW* picker() const;
    // A point on the wheel picks its colour as the current one.
    void pickOnWheel(const QPointF& point);
    void rebuildWheel();
    // The first preset button under the point; -1 none.
    int presetAt(const QPointF& point) const;
};
