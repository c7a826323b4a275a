#pragma once

// While the window waits for file work beside it, what the user types is
// taken as it comes, so that each key is read with the keyboard's state of
// that moment (the Shift held while typing a capital), but none of it is
// handled inside the file action: the keys are kept in order and typed into
// the window once no file action runs any more, into the widget they were
// typed into. Leaving them to the platform until then would not do: the
// keyboard's modifier state moves on meanwhile, and a key read late is read
// with the modifiers of then ("XYZ" came out as "xyz").
//
// The window takes no clicks while busy (the busy cursor shows it): presses,
// the wheel, touches and context menus are refused. A mouse button pressed
// before the wait and let go during it is let go after it, so no drag stays
// half done. Shortcuts do not fire during the wait, and a kept key that is a
// shortcut of the window (Strg+S) is not run afterwards either: it would
// start a second file action the user can no longer see coming. Keys whose
// widget went, or whose window lost its focus to another widget meanwhile,
// are not typed anywhere else. Whatever is refused is answered with one beep.
//
// Only on the thread of the application object; nests (the outermost wait
// keeps, and its end hands the kept keys on).
class WaitInputGuard
{
public:
    WaitInputGuard();
    ~WaitInputGuard();
    WaitInputGuard(const WaitInputGuard&) = delete;
    WaitInputGuard& operator=(const WaitInputGuard&) = delete;

    // How often refused input was answered with a beep so far.
    static int refusals();

private:
    bool m_active = false;
};
