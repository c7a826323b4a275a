#pragma once

// The common part of the two views that list the controller's text records
// (40): the error lines and the message lines. A record is a text of TAB
// separated fields, "kind:component", the sender's own time text (skipped:
// the row takes the time of the message header) and the line itself. Each
// view keeps the number of its rows in the text of its page button in the
// studio, written at the tick when the number has changed.

#include "DiagnosticTableView.h"

#include <QString>

#include <string_view>

class Diagnostic_Main_Ui;
class QPoint;
class QStringList;

class DiagnosticRecordView : public DiagnosticTableView
{
    Q_OBJECT

public:
    // The kinds of lines, as the first part of field 0 gives them.
    enum class Kind { Message, Error };

    // One record taken apart.
    struct Record {
        QString component; //!< field 0's second part as received
        unsigned number;   //!< that part read as a decimal number; 0 when it is none
        QString text;      //!< what a row shows of field 2 (its head), without one trailing line feed
    };

    // Takes a record's text apart; false when it is not a record of `kind`
    // (fewer than three fields, field 0 not of exactly two parts, another kind).
    static bool readRecord(std::string_view text, Kind kind, Record& record);
    // A component number: decimal digits with blanks around them; anything
    // else, an empty text or a number beyond unsigned, is 0.
    static unsigned componentNumber(const QString& text);

    void onTextRecord(Network_Message* message, unsigned char* text) override;
    void onTimerTick() override;
    bool wantsTick() const override;
    // Empties the table as the clear button does, while the table has the focus.
    void onEdit_Delete() override;
    // The table's context menu: "Kopieren" copies every row, whatever is
    // selected. Connected by hand, not a slot: the forms' automatic
    // connections would look for an object of that name.
    void on_customContextMenuRequested(const QPoint& pos);

    int lastRowCount = -1; //!< row count last written into the page button; -1 none yet

protected:
    DiagnosticRecordView(QWidget* parent, Kind kind);

    // After the form is built: the four columns with their titles (the last
    // one, the component as received, hidden), alternating rows, no sorting,
    // the context menu with `copyText` as its one entry, auto-scroll on.
    void setUpTable(QTableWidget* table, QAbstractButton* autoScroll, const QStringList& titles,
                    const QString& copyText);
    // The studio's page button of this view shows `count` rows.
    virtual void writePageButton(QAbstractButton* button, int count) = 0;

private:
    // The studio's button of this view's page; null outside the panel or
    // before the studio handed the panel its buttons.
    QAbstractButton* pageButton() const;

    Kind m_kind;        //!< the lines this view lists
    QString m_copyText; //!< the context menu's entry
};
