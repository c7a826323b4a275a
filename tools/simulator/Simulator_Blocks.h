#pragma once

// The live port values the controller reports for the blocks of a program
// page (528), built from the controller's project: its stored blocks and the
// values of the variables their ports are bound to. The page subscription
// (525) answers with them; tests send them, or any block definition (523), to
// the studio whenever they choose.

#include <string>

class Controller_Simulator;
class DB_Project_File;
class Simulator_Session;

// The port values text of the stored block with that id, each port's value
// that of its bound variable (0 unbound or for a variable the project lacks);
// empty when no stored block has that id.
std::string simulatorBlockValuesText(DB_Project_File& project, const std::string& blockId);

// 528 for that stored block to every open session; the sessions reached, 0
// when no stored block has that id.
int sendBlockValues(Controller_Simulator& simulator, const std::string& blockId);

// 523 with that text (and its zero byte) to every open session; the sessions reached.
int sendBlockDefinition(Controller_Simulator& simulator, const std::string& text);

// The script runtime's console line (529, "block id#line") and watched
// variable (530, "block id#name#value"), each text as given, to every open
// session; the sessions reached.
int sendScriptConsole(Controller_Simulator& simulator, const std::string& text);
int sendScriptWatch(Controller_Simulator& simulator, const std::string& text);

// A stored block definition (523) of a script block starts its script: the
// runtime says so on that block's console. Nothing for other blocks.
void answerStoredScriptBlock(Simulator_Session& session, const std::string& definition);
// The console line that answer carries after the block id and "#".
extern const char* const ScriptStartedLine;
