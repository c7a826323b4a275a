#pragma once

// The current weather at its place from the OpenWeather service, refreshed
// every few hours. A project holds one of it (the program page refuses a
// second). Parameters 2 and 3 are unused and stay empty. The weather widget
// links to it; a right press in its value area offers it. It generates its
// variables (BlockVariableGenerator.h).

#include "FB_Base.h"

class FB_OpenWeatherMap : public FB_Base
{
    Q_OBJECT
public:
    enum { Out_Error, Out_Temperature, Out_Humidity, Out_Pressure, Out_Wind, Out_Clouds, Out_Rain, Out_Snow };
    enum { Param_Longitude, Param_Latitude, Param_Api_Key = 4, Param_Refresh };

    FB_OpenWeatherMap(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;

    void generateVariables() override;
    bool canGenerateVariables() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
