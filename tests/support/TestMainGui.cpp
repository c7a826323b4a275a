// The main of the GUI test programs: the one test main with an application
// that has widgets. Defined here rather than on the command line, so the
// precompiled header this target holds for every GUI test program is built
// with the same macros as theirs.
#define STUDIO_TEST_GUI
#include "TestMain.cpp"
