#pragma once

// The wheel over a panel scrolls the panel. A combo or spin box that the
// mouse merely passes over would otherwise take the turn and change a setting
// the user never chose (and mark the project changed); inside a watched panel
// such a box changes under the wheel only while it has the focus, and
// otherwise hands the turn to the scroll bars of the panel (or of the table
// inside it that holds the box). The boxes no longer take the focus from the
// wheel either: a click or the Tab key gives it.
//
// One filter on the application serves every panel, including the editors a
// panel creates later (rows built when a widget is selected):
//
//     PanelWheelFilter::watch(ui->treeWidget_Widget);

#include <QObject>

class QAbstractScrollArea;
class QEvent;
class QWidget;

class PanelWheelFilter : public QObject
{
public:
    // From now on the boxes inside `panel` follow the rule above.
    static void watch(QAbstractScrollArea* panel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit PanelWheelFilter(QObject* parent);

    // The combo or spin box `widget` is or belongs to (its line edit); null for others.
    static QWidget* editorOf(QWidget* widget);
    // The watched panel that holds `widget`; null outside every panel.
    static QAbstractScrollArea* panelOf(QWidget* widget);
    // Where a turn over `editor` goes instead: the innermost scroll area
    // between it and `panel`, else the panel.
    static QAbstractScrollArea* scrolledBy(QWidget* editor, QAbstractScrollArea* panel);
};
