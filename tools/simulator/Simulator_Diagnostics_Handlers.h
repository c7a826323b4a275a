#pragma once

// The controller's text records (40): the message and error lines its
// components write, each sent to every logged-in session.

#include <string>

class Controller_Simulator;

// A record as the controller writes it: "kind:component", its own time
// text, the line with a line feed. Kind 0 is a message, 1 an error.
std::string simulatorTextRecord(int kind, unsigned component, const std::string& line);

// The demo's message line now and then: at every tenth step a message of the
// program component; the sessions reached (0 at the other steps).
int sendDemoMessage(Controller_Simulator& simulator, int step);
