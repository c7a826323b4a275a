#pragma once

// The group telegrams the controller sees on its bus (stream 0), one row per
// telegram, with the comment, value and type of the project's variable of
// its group address. Variables dragged from the variable window into the
// filter at the right narrow the list to telegrams of those variables; a
// click on a row or a filter row selects its variable in the variable window.

#include "DiagnosticTableView.h"

class DB_Address_Network_Telegram;
class DB_Address_Sub_Group;
class Diagnostic_Events_FilterTree;
class QMouseEvent;
class QPoint;
class QTreeWidgetItem;

namespace Ui {
class Diagnostic_Events;
}

class Diagnostic_Events : public DiagnosticTableView
{
    Q_OBJECT

public:
    enum Column {
        Column_Time = 0,    //!< the sender's time of the message
        Column_Sender = 1,  //!< physical address "a.b.c"
        Column_Group = 2,   //!< group address "a/b/c"
        Column_Mode = 3,    //!< "Lesen", "Antwort", "Schreiben"
        Column_Type = 4,    //!< the variable's short type name
        Column_Comment = 5, //!< the variable's comment
        Column_Value = 6,   //!< the value as its type reads
        Column_Hex = 7,     //!< the value bytes in hexadecimal
        Column_Size = 8,    //!< the value size as the telegram gives it
        Column_Service = 9, //!< the runtime component that reported it
        ColumnCount = 10
    };
    // The filter's column that shows the address.
    static constexpr int FilterAddressColumn = 6;

    explicit Diagnostic_Events(QWidget* parent = nullptr);
    ~Diagnostic_Events() override;

    void onTelegram(Network_Message* message, DB_Address_Network_Telegram* telegram) override;
    // Every filter row goes while the filter has the view's focus.
    void onEdit_Delete() override;

    Diagnostic_Events_FilterTree* filterTree() const { return m_filter; }

    // The value column's text of a listed response or write, after the
    // telegram was applied to the variable.
    static QString valueText(const DB_Address_Sub_Group& variable, const DB_Address_Network_Telegram& telegram);
    // The value bytes the hexadecimal cells show: as many as the telegram
    // says, but never more than its value field holds nor than the message
    // brought (`carried`, the message's bytes past the telegram's head).
    static int shownValueBytes(const DB_Address_Network_Telegram& telegram, int carried);

public slots:
    void onCustomContextMenuRequested(QPoint position);
    void onCellClicked(int row, int column);
    void onTreeWidgetFilter_customContextMenuRequested(QPoint position);
    void onTreeWidgetFilter_itemClicked(QTreeWidgetItem* item, int column);

protected:
    // A right double click with Ctrl and Shift shows the hidden columns for good.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Lists the telegram at all: a variable in the filter, or an empty filter.
    bool passesFilter(const DB_Address_Sub_Group* variable) const;
    // Selects the address "a/b/c" in the variable window; other texts do nothing.
    static void selectInVariableWindow(const QString& address);

    Ui::Diagnostic_Events* ui;                 //!< the form
    Diagnostic_Events_FilterTree* m_filter;    //!< in the filter frame (child)
};
