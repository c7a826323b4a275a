#pragma once

// The current weather of a weather block (OpenWeather) on a tile: the wind
// speed in km/h on top, the temperature large in the middle, the caption
// below. The widget has no links and no dialog; it asks the block for its
// current-weather record (600 with the block id and "_c") while it holds
// none: when shown, when the controller has finished synchronising and when
// another block is chosen in the designer. It never writes to the block.

#include "Widget_Block_Base.h"
#include "Widget_Settings_Weather_Current.h"

#include <QRect>
#include <QString>

class Widget_Block_Weather : public Widget_Block_Base
{
    Q_OBJECT
public:
    enum Param { Param_Block_Id = 4 };
    // The weather record's key is the block id followed by this.
    static constexpr const char* KeySuffix = "_c";

    Widget_Block_Weather(Widget_Page* page, DB_Widget stored);

    // The frame's parameters, then the record's key from the block id.
    void applyParams() override;
    // The 4 x 4 face grid: wind on the top row, temperature over the two
    // middle rows, the caption at the bottom.
    void resized(int width, int height) override;
    // 35 asks again while no record is held; the frame takes 601 and 1100.
    void onNetworkMessage(Network_Message* header, unsigned char* payload) override;

    // 600 for the record, only with a linked block and while connected.
    void requestWeather();

    // What the face shows: "<km/h> km/h" and "<°C with one decimal>\n°C".
    QString windText() const;
    QString temperatureText() const;

    Widget_Settings_Weather_Current settings; //!< the block's current weather; its id is the key
    QRect windRect;            //!< widget pixels
    QRect temperatureRect;     //!< widget pixels
    QRect captionRect;         //!< widget pixels
    float upperSeparator = 0;  //!< y of the line under the top row
    float lowerSeparator = 0;  //!< y of the line over the caption row

protected:
    // A new block in the designer: the new key, and its record at once.
    void onBlockChosen(const DB_FB_Control* block) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void takeKey();
};
