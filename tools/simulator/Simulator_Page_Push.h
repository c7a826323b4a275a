#pragma once

// The controller sending its stored pages to the studio by itself, as it does
// when another studio changed them: the program pages as 520, one 521 per
// page each followed by its blocks as 522, then 524; the visualization pages
// as 510, one 511 per page each followed by its widgets as 512, then 513.
// Every record goes as its record text with a zero byte. Tests call these to
// play such a controller; they return the number of sessions reached.

class Controller_Simulator;

int pushProgramPages(Controller_Simulator& simulator);
int pushVisuPages(Controller_Simulator& simulator);
