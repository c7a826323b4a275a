/*
 * Builds the sun position block with fixed ports and the parameters for place and time zone, and
 * describes the variables that can be generated for it. Generation runs from one constant table
 * that ties each variable to a port by its index, so the port enums and the table rows must agree.
 */
#include "FB_Mathematics_Sun_Position.h"

#include "BlockVariableGenerator.h"
#include "DB_Data_Type.h"
#include "FB_Studio_Properties.h"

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
    // Degrees need fractions, so both coordinates get six decimals, while the time zone below
    // takes whole numbers.
    panel->addSpinBoxEditor(Param_Longitude)->setDecimals(6);
    panel->addSpinBoxEditor(Param_Latitude)->setDecimals(6);
    panel->addSpinBoxEditor(Param_Time_Zone)->setDecimals(0);
}

void FB_Mathematics_Sun_Position::generateVariables()
{
    using G = BlockVariableGenerator;
    // The table is static: it is built at the first call and then shared by all blocks of this
    // class, so it must hold nothing that belongs to one block. For the same reason the labels are
    // only marked for translation; tr() here would fix them in the language of that first call.
    // The context string must stay equal to the class name used by the translation files.
    static const BlockVariableTable table{
        4003, "Sonnenstand", BlockVariableTable::Editors::First,
        {G::input(0, QT_TRANSLATE_NOOP("FB_Mathematics_Sun_Position", "Korrektur Tag [min]"),
                  DataType_Float64, In_Day_Correction),
         G::input(1, QT_TRANSLATE_NOOP("FB_Mathematics_Sun_Position", "Korrektur nacht [min]"),
                  DataType_Float64, In_Night_Correction),
         G::output(2, QT_TRANSLATE_NOOP("FB_Mathematics_Sun_Position", "Tag/Nacht (1=Tag)"),
                   DataType_Switch, Out_Day_Night),
         G::outputAt(1400, 0, 19, QT_TRANSLATE_NOOP("FB_Mathematics_Sun_Position", "Azimut"),
                     DataType_Float64, Out_Azimuth),
         G::outputAt(1400, 0, 20, QT_TRANSLATE_NOOP("FB_Mathematics_Sun_Position", "Elevation"),
                     DataType_Float64, Out_Elevation)}};
    G::generate(this, table);
}

bool FB_Mathematics_Sun_Position::canGenerateVariables()
{
    return true;
}
