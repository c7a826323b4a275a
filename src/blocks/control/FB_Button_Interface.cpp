/*
 * Describes the push-button block to the editor: one button input, separate outputs for short and
 * long presses, and seven parameters. The constructor gives all of them defaults, while
 * setupParameterEditors offers just the two meant for the user.
 */
#include "FB_Button_Interface.h"

#include "ParameterEditors.h"

#include <QStringList>

FB_Button_Interface::FB_Button_Interface(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Button, QStringLiteral("E1"), tr("Taster"));
    addOutput(Out_Short, QStringLiteral("KZ"), tr("Kurzer Tastendruck"));
    addOutput(Out_Long, QStringLiteral("LZ"), tr("Langer Tastendruck"));
    addParameter(Param_Function, tr("Funktion"), QStringLiteral("0"));
    addParameter(Param_Long_Press, tr("Langer Tastendruck"), QStringLiteral("1.00"));
    addParameter(Param_Debounce, tr("Kontaktentprellung"), QStringLiteral("0.00"));
    // Both kinds of press have a value for on and one for off, 1 and 0 by default.
    addParameter(Param_Short_On, tr("Kurzer Tastendruck ein"), QStringLiteral("1"));
    addParameter(Param_Short_Off, tr("Kurzer Tastendruck aus"), QStringLiteral("0"));
    addParameter(Param_Long_On, tr("Langer Tastendruck ein"), QStringLiteral("1"));
    addParameter(Param_Long_Off, tr("Langer Tastendruck aus"), QStringLiteral("0"));
    updateBlockGeometry();
}

void FB_Button_Interface::setupParameterEditors(FB_Studio_Properties* panel)
{
    // The functions read the same in every language.
    ParameterEditors::comboBox(panel, Param_Function,
                               {QStringLiteral("S/R (Licht)"), QStringLiteral("KZ=S/R, LZ=Taster"),
                                QStringLiteral("LZ/KZ (Rollo auf)"), QStringLiteral("LZ/KZ (Rollo ab)")});
    // Two decimals match the stored form "1.00"; the range ends at 3600 s, one hour.
    ParameterEditors::spinBox(panel, Param_Long_Press, 2, 0, 3600, QStringLiteral(" s"));
}
