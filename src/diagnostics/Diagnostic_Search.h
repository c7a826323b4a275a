#pragma once

// The search results of the diagnostics panel (page 5): where a variable is
// used, which blocks carry a comment, which ports are bound to a variable of
// a name, and the findings of the program checks. Each row names a page and
// an element (or a slave register); clicking it goes there.
//
// Every search reads the pages the page area holds open and changes nothing
// in the project. The rows stay until the next search or check, or until the
// project is closed or another one opened; the panel's clear, Copy, Delete
// and timer tick leave them alone.

#include "Diagnostic_Base.h"
#include "Studio_Services.h"

#include <QIcon>
#include <QString>
#include <QWidget>

class DB_Address;
class DB_Address_Sub_Group;
class Diagnostic_Main_Ui;
class Diagnostic_Search_DropTree;
class QTreeWidgetItem;

namespace Ui {
class Diagnostic_Search;
}

class Diagnostic_Search : public QWidget, public Diagnostic_Base
{
    Q_OBJECT
public:
    // The item type of a row.
    enum RowType {
        ProgramRow = 0,  //!< a block (port) on a program page
        VisuRow = 1,     //!< a widget (link) on a visualization page
        RegisterRow = 2, //!< an entry of the Modbus slave register map
    };
    // Only the first three columns show; the others carry what a click needs.
    enum Column {
        Column_Page = 0,
        Column_Element = 1,
        Column_Comment = 2,
        Column_Kind = 3,
        Column_Index = 4,
        Column_Id = 5,
        Column_Address = 6,
        ColumnCount = 7
    };

    // `parent` is the diagnostics panel, which shows this page on request.
    explicit Diagnostic_Search(QWidget* parent = nullptr);
    ~Diagnostic_Search() override;

    // Every port and widget link bound to the variable's address; null does
    // nothing. Brings the page on screen when it is not.
    void searchAddress(DB_Address_Sub_Group* variable);
    // searchAddress of the project's variable there; without one the rows stay.
    void searchGroupAddress(int main, int middle, int sub);
    // Blocks whose comment holds the text, ignoring case (and widgets whose
    // searchable texts equal it); an empty text keeps the rows.
    void searchText(const QString& text);
    // The ports bound to a variable whose comment is exactly the name; an
    // empty name empties the list. Returns the row count.
    int searchConnection(const QString& name);
    // The ports, widgets and slave register entries bound to a variable
    // whose address `matches` accepts; shows nothing.
    static VariableUses countUses(const std::function<bool(const DB_Address&)>& matches);
    // Bindings to addresses the variable window lacks (internal connections
    // aside), each row naming the port or link and the reason. Returns the
    // row count.
    int checkValidAddresses();
    // Outputs of different blocks bound to the same variable; says so itself
    // when there are none. Returns the row count.
    int checkMultipleOutputs();
    // Slave register map entries of one register address bound to different
    // variables, two rows per pair. Returns the row count.
    int checkModbusSlaveRegisters();

    // Empties the rows: they name pages and elements of a project that is
    // no longer open (a project was closed or another one opened).
    void clearResults();

    Diagnostic_Search_DropTree* resultList() const { return m_list; }

public slots:
    // Both go to the row's element and select its variable.
    void onFilterTreeDoubleClicked(QTreeWidgetItem* item, int column);
    void onFilterTreeClicked(QTreeWidgetItem* item, int column);

private:
    class Results;

    void activateRow(QTreeWidgetItem* item);

    Ui::Diagnostic_Search* ui = nullptr;       //!< the form, owned
    Diagnostic_Main_Ui* m_hub = nullptr;       //!< the panel given at construction; null without one
    Diagnostic_Search_DropTree* m_list = nullptr; //!< in frame_Background; a child
    // The result rows' icons, read from their files once, not per search.
    const QIcon m_programIcon;
    const QIcon m_visuIcon;
    const QIcon m_outputIcon;
    const QIcon m_linkIcon;
};
