#pragma once

// The rows of a properties panel that bind the slots of the item it shows
// (a block's ports, a widget's links) to variables, one row per slot, with
// the bound variable's address and comment. A slot is bound by dropping
// variables from the variable window, by typing a group address into the
// column a double click opens, and unbound through the context menu, the
// remove icon or the studio's Delete action.
//
// The panel keeps the rows; what a row means and how it is written back is
// the derived panel's: it names its columns, fills the rows, and answers the
// hooks below (a typed address, removed bindings, a drop, the menu's own
// entries). While the panel fills or changes rows itself, `m_updating` is
// set through a scoped guard, so the tree's signals then write nothing back.
//
//     class Port_Panel : public AddressPanel
//     {
//     public:
//         Port_Panel() : AddressPanel({4, 1, 2, 3, 1, -1}) {}
//     protected:
//         bool showsItem() const override { return m_item; }
//         void takeRows(bool removed) override { writeRowsBack(); }
//         void dropVariables(QDropEvent* event) override;
//     };

#include <QWidget>

class AddressPanelTree;
class DB_Address_Sub_Group;
class QAction;
class QDropEvent;
class QFrame;
class QGridLayout;
class QIcon;
class QMenu;
class QPoint;
class QString;
class QTreeWidgetItem;

class AddressPanel : public QWidget
{
    Q_OBJECT

public:
    // Where a row keeps what the panel reads and writes.
    struct Columns {
        int count;    //!< columns of a row
        int address;  //!< "main/middle/sub" of the bound variable
        int comment;  //!< the bound variable's comment
        int remove;   //!< the remove icon of bound rows
        int typed;    //!< where a double click lets a group address be typed
        int internal; //!< hidden: an internal connection's name; -1 for none
    };

    ~AddressPanel() override;

    AddressPanelTree* tree() const { return m_tree; }

    // The project's variable at the group address written in the text; null
    // for none, for a text naming no address and without a project.
    static const DB_Address_Sub_Group* variableNamed(const QString& text);

public slots:
    // Only while the tree has the focus and something is shown: the selected
    // rows lose their bindings, which are then written back.
    void onEdit_Delete();

    // The variable window shows the row's variable; the remove icon unbinds.
    void onitemClicked(QTreeWidgetItem* row, int column);
    // The typed column becomes editable; any other double click ends that.
    void onitemDoubleClicked(QTreeWidgetItem* row, int column);
    // An address typed into the typed column binds its variable when the
    // project has one; the rows are then written back.
    void onitemChanged(QTreeWidgetItem* row, int column);
    // "Verknüpfung löschen" and the derived panel's entries for the first
    // selected row; nothing in the operating mode.
    void oncustomContextMenuRequested(const QPoint& position);

protected:
    AddressPanel(const Columns& columns, QWidget* parent);

    // Something is shown whose rows may be written back.
    virtual bool showsItem() const = 0;
    // The rows changed by the user (a typed address, or bindings removed
    // when `removed`) are written back.
    virtual void takeRows(bool removed) = 0;
    // A drag from the variable window may enter now.
    virtual bool acceptsDrag() const { return true; }
    // Variables of the variable window were dropped onto the tree.
    virtual void dropVariables(QDropEvent* event) = 0;
    // False: the row offers no menu.
    virtual bool offersMenu(const QTreeWidgetItem* row) const;
    // Entries of the derived panel after "Verknüpfung löschen"; the one
    // chosen comes back through menuChosen().
    virtual void addMenuEntries(QMenu& menu, const QTreeWidgetItem* row);
    virtual void menuChosen(const QAction* chosen);

    // The icon of a bound row's remove column.
    static QIcon removeIcon();
    // The variable's address and comment with the remove icon.
    void showVariable(QTreeWidgetItem* row, const DB_Address_Sub_Group& variable) const;
    bool treeHasFocus() const;
    void resizeColumns();

    const Columns m_columns; //!< of every row
    bool m_updating = false; //!< set by a scoped guard while the panel fills or changes rows itself
    QGridLayout* gridLayout; //!< of the panel; a child
    QFrame* frame_Parent;    //!< holds the tree; a child

private:
    friend class AddressPanelTree;

    AddressPanelTree* m_tree; //!< the rows; a child
};
