#include "FB_Mathematics_Sun_Position.h"

#include "FB_Studio_Properties.h"
#include "StandInCalls.h"

#include <QDoubleSpinBox>

FB_Mathematics_Sun_Position::FB_Mathematics_Sun_Position(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Day_Correction, QStringLiteral("KT"), tr("Korrektur Tag [min]"));
    addInput(In_Night_Correction, QStringLiteral("KN"), tr("Korrektur nacht [min]"));
    addOutput(Out_Day_Night, QStringLiteral("TN"), tr("Tag/Nacht"));
    addOutput(Out_Azimuth, QStringLiteral("AZ"), tr("Azimut"));
    addOutput(Out_Elevation, QStringLiteral("EL"), tr("Elevation"));
    addParameter(Param_Longitude, tr("Längengrad (dez.)"), QStringLiteral("10.00000"));
    addParameter(Param_Latitude, tr("Breitengrad (dez.)"), QStringLiteral("45.00000"));
    addParameter(Param_Time_Zone, tr("Zeitzone (1=AT)"), QStringLiteral("1"));
    // Projects of older programs may hold more outputs; they are not this block's.
    removeOutputsFrom(Out_Elevation + 1);
    updateBlockGeometry();
}

void FB_Mathematics_Sun_Position::setupParameterEditors(FB_Studio_Properties* panel)
{
    panel->addSpinBoxEditor(Param_Longitude)->setDecimals(6);
    panel->addSpinBoxEditor(Param_Latitude)->setDecimals(6);
    panel->addSpinBoxEditor(Param_Time_Zone)->setDecimals(0);
}

QString FB_Mathematics_Sun_Position::helpFile()
{
    return QStringLiteral("berechnung-sonnenstand.html");
}

void FB_Mathematics_Sun_Position::generateVariables()
{
    recordStandInCall(QStringLiteral("FB_Mathematics_Sun_Position::generateVariables()"));
    FB_Base::generateVariables();
}

bool FB_Mathematics_Sun_Position::canGenerateVariables()
{
    return true;
}
