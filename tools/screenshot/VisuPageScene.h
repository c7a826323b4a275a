#pragma once

// The visualization page of the pictures: the project is opened on a scratch
// file (so it can hold the page's background image) and a page with texts,
// frames, a container and a background image becomes the shown tab.

#include <QString>

class Main_Window_Studio;

// False when the scratch project cannot be opened.
bool fillVisuPage(Main_Window_Studio& window, const QString& scratchProjectFile);

// The designer on that page: the caption and the container selected with
// their handles, the widget palette beside the page searching `search`.
void showVisuDesigner(Main_Window_Studio& window, const QString& search);

// A second page with the operating widgets (buttons, value input, progress
// bars, sliders, symbols); the universal button shown in the properties panel.
// False when no page could be made.
bool showVisuWidgets(Main_Window_Studio& window);

// The value keypad over that page, preset with a value.
void showValueKeypad(Main_Window_Studio& window);

// A page "Bausteine" with block widgets: the date and time widget (with
// seconds) and the system menu widget. False when no page could be made.
bool showClockAndMenuWidgets(Main_Window_Studio& window);

// The dialog of the block widget of that type on that page, as a click in
// the operating mode opens it.
void openBlockDialog(Main_Window_Studio& window, int typeId);
// A page of progress bars at several values, inverted and with texts, in the
// operating mode; false when no page could be made.
bool showProgressBars(Main_Window_Studio& window);

// The PIN keypad over the current page right after a wrong PIN: the
// "Falsches Passwort" key over the digits.
void showWrongPin(Main_Window_Studio& window);

// A page "Bausteine" of block widgets as they look in the operating mode
// (scene, alarm memories in their states, a room controller, a roller blind,
// a venetian blind, a switch clock, a weather tile and a colour picker). False when no page could be made.
bool showBlockWidgets(Main_Window_Studio& window);

// The in-page dialog of the first (or, with `which`, a later) block widget of
// that type on the current page, shown over it.
void showBlockDialog(Main_Window_Studio& window, int typeId, int which = 0);
// The switch clock's list of switching times on that page; with an entry
// index not below 0 that entry in the entry editor over it.
void showSwitchClockList(Main_Window_Studio& window, int entry);
// The colour picker's open dialog with an orange colour and white 30 %.
void tintColourPicker(Main_Window_Studio& window);

// A page of block widgets in the operating mode: a value display, a set value
// widget and a light dimmer with live values. False when no page could be made.
bool showValueBlockWidgets(Main_Window_Studio& window);


// The operating mode off again, every dialog of the page hidden.
void leaveValueBlockWidgets(Main_Window_Studio& window);
