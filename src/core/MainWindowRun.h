#pragma once

// What the studio and the operating client do once their classes are
// registered: the settings made and published, their main window shown, the
// event loop run until the last window closes, then both deleted in turn.

#include <functional>

class QWidget;

// Runs the main window `makeWindow` builds (after the settings exist).
// Start-up checks, tests and the screenshot script set STUDIO_QUIT_AFTER_MS:
// the window then closes after that many milliseconds, as a user's close
// would, which ends the event loop.
int runMainWindow(const std::function<QWidget*()>& makeWindow);
