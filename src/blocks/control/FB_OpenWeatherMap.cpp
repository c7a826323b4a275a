/*
 * Declares the outputs and parameters of the weather block, gives the panel their editors and
 * describes the variables it can generate. The three parts meet only in the Out_ and Param_
 * enumerators, so an index must mean the same in all of them. The block has no inputs; what it
 * does is set by its parameters alone. A right press goes through the base handler to the shared
 * menu of linked elements.
 */
#include "FB_OpenWeatherMap.h"

#include "BlockVariableGenerator.h"
#include "DB_Data_Type.h"
#include "LinkedElementsMenu.h"
#include "ParameterEditors.h"

#include <QDoubleSpinBox>

FB_OpenWeatherMap::FB_OpenWeatherMap(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addOutput(Out_Error, QStringLiteral("KF"), tr("Fehler"));
    addOutput(Out_Temperature, QStringLiteral("TP"), tr("Temperatur °"));
    addOutput(Out_Humidity, QStringLiteral("LF"), tr("Luftfeuchtigkeit %"));
    addOutput(Out_Pressure, QStringLiteral("LD"), tr("Luftdruck hPa"));
    addOutput(Out_Wind, QStringLiteral("WK"), tr("Wind km/h"));
    addOutput(Out_Clouds, QStringLiteral("BW"), tr("Bewölkung  %"));
    addOutput(Out_Rain, QStringLiteral("RG"), tr("Regen"));
    addOutput(Out_Snow, QStringLiteral("SN"), tr("Schnee"));
    addParameter(Param_Longitude, tr("Längengrad"), QStringLiteral("10.00000"));
    addParameter(Param_Latitude, tr("Breitengrad"), QStringLiteral("45.00000"));
    // Parameters 2 and 3 come into being as copies of this one, empty.
    addParameter(Param_Api_Key, tr("API Key"), QString());
    addParameter(Param_Refresh, tr("Aktualisierung"), QStringLiteral("2"));
    // Comes after the last output, so the layout takes in all eight.
    updateBlockGeometry();
}

void FB_OpenWeatherMap::setupParameterEditors(FB_Studio_Properties* panel)
{
    ParameterEditors::spinBox(panel, Param_Longitude, 6);
    ParameterEditors::spinBox(panel, Param_Latitude, 6);
    // With one decimal, 0.1 h (six minutes) is the smallest step above zero, so this editor can't
    // set an interval of 0.
    ParameterEditors::spinBox(panel, Param_Refresh, 1, QStringLiteral(" h"))->setMinimum(0.1);
    ParameterEditors::secretLineEdit(panel, Param_Api_Key);
}

void FB_OpenWeatherMap::generateVariables()
{
    using G = BlockVariableGenerator;
    // Built on the first call and then shared by all weather blocks. QT_TRANSLATE_NOOP only marks
    // the texts for translation and leaves them in the source language, so the table isn't tied to
    // the language of that first call. Error, rain and snow are switches, the other five are
    // 64-bit floats.
    static const BlockVariableTable table{
        4043, "Wetter (Openweathermap)", BlockVariableTable::Editors::First,
        {G::output(0, QT_TRANSLATE_NOOP("FB_OpenWeatherMap", "Fehler Abfrage"), DataType_Switch, Out_Error),
         G::output(1, QT_TRANSLATE_NOOP("FB_OpenWeatherMap", "Temperatur °C"), DataType_Float64, Out_Temperature),
         G::output(2, QT_TRANSLATE_NOOP("FB_OpenWeatherMap", "Luftfeuchtigkeit %"), DataType_Float64, Out_Humidity),
         G::output(3, QT_TRANSLATE_NOOP("FB_OpenWeatherMap", "Luftdruck hPa"), DataType_Float64, Out_Pressure),
         G::output(4, QT_TRANSLATE_NOOP("FB_OpenWeatherMap", "Wind km/h"), DataType_Float64, Out_Wind),
         G::output(5, QT_TRANSLATE_NOOP("FB_OpenWeatherMap", "Bewölkung %"), DataType_Float64, Out_Clouds),
         G::output(6, QT_TRANSLATE_NOOP("FB_OpenWeatherMap", "Regen"), DataType_Switch, Out_Rain),
         G::output(7, QT_TRANSLATE_NOOP("FB_OpenWeatherMap", "Schnee"), DataType_Switch, Out_Snow)}};
    G::generate(this, table);
}

bool FB_OpenWeatherMap::canGenerateVariables()
{
    return true;
}

void FB_OpenWeatherMap::mousePressEvent(QMouseEvent* event)
{
    // The base handler goes first, so the press has had its usual effect on the block before a
    // menu can open.
    FB_Base::mousePressEvent(event);
    LinkedElementsMenu::offerOnRightPress(this, event);
}
