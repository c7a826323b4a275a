#pragma once

// The wheel changes a combo or spin box only while the box has the focus. A
// box the mouse merely passes over would otherwise take the turn and change
// a setting the user never chose (a baud rate in a dialog, a row of a setup
// page, and mark the project changed). The turn goes on to what holds the
// box, as if the box were not there: the table, panel or page around it
// scrolls, and a dialog that cannot scroll stays as it is. Nor does the
// wheel give the boxes the focus: a click or the Tab key gives it.
//
// One filter on the application serves every window, dialog, panel and page
// of the program, including the boxes made later (rows built when a widget
// is selected). The main window base installs it, so both programs have it
// from their first window on:
//
//     PanelWheelFilter::install();

#include <QObject>

class QEvent;
class QWheelEvent;
class QWidget;

class PanelWheelFilter : public QObject
{
public:
    // From now on every box of the application follows the rule above; a
    // second call changes nothing.
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit PanelWheelFilter(QObject* parent);

    // The combo or spin box `widget` is or belongs to (its line edit); null
    // for others, and for a window of its own (the open list of a combo box).
    static QWidget* editorOf(QWidget* widget);
    // Hands the turn to the widgets around `editor` from the inside out, as
    // Qt hands on a turn nobody takes, until one takes it.
    static void passOn(QWidget* editor, const QWheelEvent& turn);
};
