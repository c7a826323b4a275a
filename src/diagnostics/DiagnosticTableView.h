#pragma once

// The common part of the diagnostics views that list rows in a table: the
// form's auto-scroll button, clear button and table, appending at the bottom,
// the once-a-second scroll and trim, clearing, copying, and the diagnostic
// stream a view asks for while it is shown. Each view builds its own form and
// hands its table and auto-scroll button over with attachForm().

#include "Diagnostic_Base.h"

#include <QWidget>

#include <vector>

class QAbstractButton;
class QTableWidget;

class DiagnosticTableView : public QWidget, public Diagnostic_Base
{
    Q_OBJECT

public:
    // How a tick that brings a new row into view resizes the columns.
    enum class TickResize { None, BeforeScroll, AfterScroll };

    // What sets one table view apart from another.
    struct Rules {
        int streamId = -1;                          //!< stream asked for while shown; -1 none
        int scrollColumn = 0;                       //!< column of the cell a tick makes current
        TickResize tickResize = TickResize::None;   //!< column resize at a tick that scrolls
        std::vector<int> resizeRows;                //!< appended row indexes that resize the columns at once
    };

    QTableWidget* table() const { return m_table; }
    QAbstractButton* autoScrollButton() const { return m_autoScroll; }
    int streamId() const { return m_rules.streamId; }

    void onEdit_Copy() override;
    void onTimerTick() override;
    bool wantsTick() const override;
    void setOnline(bool online) override;

public slots:
    // The form's "clearTab" button, connected by its name.
    void on_clearTab_clicked() override;

signals:
    // The view has work for the next tick (a row to bring into view, a
    // count to show): the panel's timer runs again.
    void tickWanted();

protected:
    DiagnosticTableView(QWidget* parent, Rules rules);

    // The form's table and auto-scroll button, once the form is built; turns
    // auto-scroll on.
    void attachForm(QTableWidget* table, QAbstractButton* autoScroll);
    // Appends a row at the bottom with one cell per text (from column 0);
    // returns its index.
    int appendRow(std::initializer_list<QString> cells);
    // The same in two steps for a view whose rows leave cells out: addRow()
    // adds the empty row and returns its index; once its cells are set,
    // finishRow() marks it for the next tick and fits the columns when the
    // index asks for it.
    int addRow();
    void finishRow(int row);
    // The view on screen with its table as its focus widget: only then do the
    // studio's edit actions act on it (a page the stack hid still names the
    // table it last focused).
    bool tableFocused() const;

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Widens the columns to what the rows added since the last fit need (and
    // the titles): a tick measures its new rows, never the whole table.
    void fitColumnsToNewRows();

    Rules m_rules;                        //!< as the view was made
    int m_firstUnfitted = 0;              //!< first row no column was fitted to yet
    QTableWidget* m_table = nullptr;      //!< the form's table
    QAbstractButton* m_autoScroll = nullptr; //!< the form's auto-scroll button
    bool m_streamAsked = false;           //!< shown and its stream asked for, not yet stopped
};
