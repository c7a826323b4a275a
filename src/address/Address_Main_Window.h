#pragma once

// The variable window: the project's variable tree as an eight-column tree
// of main groups, middle groups and variables, with live values, a search
// field, the context menu of the rows and the button for new main groups.
// The studio window makes it once and keeps it for its whole life; other
// editors find, select and rebuild variables through it, and drop targets
// read its tree's rows.
//
// The window holds no variables of its own: every row stands for a record of
// the project's variable tree and finds it by its numbers, and every change
// goes into the project at once. A rebuild (fillTree(false)) replaces every
// row, so nobody keeps a row beyond the call that returned it.

#include "DB_Address.h"
#include "DB_Address_Network_Telegram.h"
#include "ShownVariables.h"
#include "Studio_Services.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace Ui {
class Address_Main_Window;
}

class Address_ChangeValue_Dlg;
class Address_Properties_SUG;
class Address_Main_Window_Tree;
class DB_Address_Database;
class Item_MainGroup;
class Item_Middle_Group;
class Item_SubGroup;
class QPoint;
class QTreeWidgetItem;

class Address_Main_Window : public QWidget
{
    Q_OBJECT
public:
    // The tree's columns.
    enum Column {
        Column_Address = 0,   //!< the row's number, or the whole address
        Column_Value = 1,     //!< live value of a variable
        Column_Comment = 2,   //!< name of a group, comment of a variable
        Column_Type = 3,      //!< data type
        Column_ReadInit = 4,  //!< "Y"/"N": read at controller start-up
        Column_ReadCyclic = 5, //!< cyclic read period, seconds
        Column_FullAddress = 6, //!< "main/middle/sub"
        Column_Connected = 7, //!< connected addresses
        ColumnCount = 8
    };

    explicit Address_Main_Window(QWidget* parent = nullptr);
    ~Address_Main_Window() override;

    // commit true: nothing (the window keeps nothing that the project lacks);
    // false: every row anew from the project.
    void fillTree(bool commit);
    bool isModified();
    // Marks the variable tree changed since it was last sent to the
    // controller; true also marks the project modified, on every call.
    void setModified(bool modified);
    // True for this window's tree, the source every receiver of a variable
    // drag asks for (Address_Drag_Seam).
    bool isAddressTree(const QObject* object) const;

    // The row of the address, or null. A variable of the project whose
    // group has not made its rows yet has them made now; nothing else changes.
    Item_SubGroup* findItem(int main, int middle, int sub);
    Item_SubGroup* getItem(int main, int middle, int sub) { return findItem(main, middle, sub); }
    // Whether the tree has a row of the address, without finding it; a
    // walk over every binding of the project asks shownVariables() instead.
    bool hasRow(const DB_Address& address) const;
    ShownVariables shownVariables() const;
    // Makes the address's row the current and only selected row and expands
    // it; returns it, or null (and nothing changes) when there is none.
    Item_SubGroup* selectAddress(int main, int middle, int sub);
    Item_SubGroup* showAddress(int main, int middle, int sub) { return selectAddress(main, middle, sub); }
    // As selectAddress, then also selects the rows sub + 1 .. sub + count - 1
    // of the same middle group that exist.
    void selectAddressRange(int main, int middle, int sub, int count);
    void showAddressRange(int main, int middle, int sub, int count) { selectAddressRange(main, middle, sub, count); }
    Item_MainGroup* findMainGroupItem(int main) const;
    // The first row of the middle group under its main group's row, with
    // its variable rows made, or null.
    QTreeWidgetItem* findMiddleGroupItem(int main, int middle);

    void resizeColumns();
    // Applies a received telegram to the project's variables and rewrites
    // the value column of their rows.
    void updateValue(DB_Address_Network_Telegram telegram);
    // "Variablen: n", n the variables of the whole project.
    void updateToolTip();

    Address_Main_Window_Tree* tree() const { return m_tree; }
    Address_ChangeValue_Dlg* valueDialog() const { return m_valueDialog; }
    Address_Properties_SUG* propertiesDialog() const { return m_propertiesDialog; }

public slots:
    void on_buttonSearch_clicked();
    void on_newMAG_clicked();
    void on_search_returnPressed();
    void onMainTree_customContextMenuRequested(QPoint position);
    void onMainTree_itemDoubleClicked(QTreeWidgetItem* row, int column);
    void onMainTree_itemChanged(QTreeWidgetItem* row, int column);
    void onAddressProperties();
    void onODBCImport();
    // True when the tree has the focus and took the request for help.
    bool onContextHelp();
    // The studio's edit actions ask here first; true means the window took
    // the action and the studio asks nobody else.
    bool onEdit_Delete();
    bool onEdit_Copy();
    bool onEdit_Cut();
    bool onEdit_Paste();
    void onSearchCurrent();
    void onValueChange();
    void onCopyCurrentValue();
    void onCopyCurrentAddress();
    void onPasteAddress();

private:
    // The numbers the entries of the context menu and of the new-group menu
    // carry as their data.
    enum MenuEntry {
        Entry_ValueChange = 1,
        Entry_CopyValue = 3,
        Entry_NewMiddleGroup = 11,
        Entry_NewSubGroup = 12,
        Entry_Properties = 100,
        Entry_CopyAddress = 200,
        Entry_Delete = 202,
        Entry_Search = 204,
        Entry_NewMainGroup = 0,
        Entry_NewPersistentGroup = 10,
        Entry_NewVariableGroup = 20,
    };

    bool treeHasFocus() const;
    void setColumnsBySettings();
    // Walks the rows for an address, as findItem does when two rows share it.
    Item_SubGroup* walkForItem(int main, int middle, int sub) const;
    // The address's row among the rows made so far, or null.
    Item_SubGroup* existingRow(int main, int middle, int sub) const;
    // Makes the variable rows of a middle-group row that has not made them
    // yet, from the project's group; anything else is left alone.
    void makeVariableRows(QTreeWidgetItem* row);
    // The middle-group row of these numbers, as it is, or null.
    Item_Middle_Group* middleGroupRow(int main, int middle) const;
    // The row of the group that holds the project's variable of the address
    // and has not made its variable rows yet, or null.
    Item_Middle_Group* groupWaitingForRows(const DB_Address& address) const;
    void searchText(const QString& text);
    void runContextEntry(int entry);
    void addPersistentGroup();
    // The middle-group row a paste goes into, or null.
    QTreeWidgetItem* pasteTarget();
    static void removeFromProject(DB_Address_Database& variables, const QTreeWidgetItem* row);
    // How often the project uses the variables of these rows (groups with all
    // they hold); nothing without the studio window.
    static VariableUses usesOf(const QList<QTreeWidgetItem*>& rows);
    static void putOnClipboard(const QString& text);
    // The group creation dialogs start here; they refuse in operating mode.
    void newGroup(int entry);
    // Runs a group dialog once; accepted, the window is marked modified.
    template <class Dialog>
    void runGroupDialog();

    Ui::Address_Main_Window* ui = nullptr;     //!< the form, owned
    Address_Main_Window_Tree* m_tree = nullptr; //!< in frame_Background; a child
    Address_ChangeValue_Dlg* m_valueDialog = nullptr; //!< the value dialog; a child, made once
    Address_Properties_SUG* m_propertiesDialog = nullptr; //!< the variables' properties dialog; a child, made once
    bool m_modified = false;                   //!< the variable tree changed since it was last sent
    bool m_rebuilding = false;                 //!< fillTree(false) is making the rows
    std::vector<DB_Address> m_copyList;        //!< variables taken by the last copy, in selection order
    QStringList m_addressTexts;                //!< addresses taken by the last "Adresse kopieren"
};
