#pragma once

// The live port values the controller reports for the blocks of a program
// page (528), built from the controller's project: its stored blocks and the
// values of the variables their ports are bound to. The page subscription
// (525) answers with them; tests send them, or any block definition (523), to
// the studio whenever they choose.

#include <string>

class Controller_Simulator;
class DB_Project_File;

// The port values text of the stored block with that id, each port's value
// that of its bound variable (0 unbound or for a variable the project lacks);
// empty when no stored block has that id.
std::string simulatorBlockValuesText(DB_Project_File& project, const std::string& blockId);

// 528 for that stored block to every open session; the sessions reached, 0
// when no stored block has that id.
int sendBlockValues(Controller_Simulator& simulator, const std::string& blockId);

// 523 with that text (and its zero byte) to every open session; the sessions reached.
int sendBlockDefinition(Controller_Simulator& simulator, const std::string& text);
