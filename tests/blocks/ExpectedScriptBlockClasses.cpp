// The row of the script block.

#include "ExpectedBlockClasses.h"

void appendScriptBlockClasses(std::vector<ExpectedBlockClass>& rows)
{
    // Written out character by character: the block must hold exactly this text.
    const std::string defaultScript = "-- ##############################################\n"
                                      "-- Diese Funktion wird bei jeder Änderung eines Eingangs aufgerufen\n"
                                      "function onInputChanged()\n\n\nend\n\n\n";
    rows.push_back({900, "FB_Lua_Script", "Scriptprogrammierung", "mod-scriptprogrammierung.html",
                    {{"E1", "Eingang 1"}}, {{"A1", "Ausgang 1"}}, 0, 0,
                    {{"Script", defaultScript},
                     {"Anzahl Eingänge", "1"},
                     {"Anzahl Ausgänge", "1"},
                     {"Eventfilter", "1"},
                     {"Passwort", ""}},
                    {spinBox(1, 0, 1, 128), spinBox(2, 0, 1, 128), lineEdit(4)}});
}
