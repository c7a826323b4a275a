#pragma once

// The designer's "Adressen" panel: one row per link slot of the widget shown
// in the widget properties panel, with the linked variable's address and
// comment. Slots are linked by dropping a variable from the variable window
// onto a row or by typing a group address into the comment column, and
// unlinked through the context menu, the remove icon or the studio's Delete
// action. Every change is written into the shown widget's links, copied to
// the other selected widgets of its type and marks the page modified.

#include "DB_Address.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QFrame;
class QGridLayout;
class QPoint;
class QTreeWidgetItem;
class Widget_Base;
class Widget_Studio_Properties_Widget_Address_DropTree;

class Widget_Studio_Properties_Widget_Address : public QWidget
{
    Q_OBJECT
    friend class Widget_Studio_Properties_Widget_Address_DropTree;

public:
    enum Column {
        Col_Caption, //!< the link's caption with the link icon
        Col_Address, //!< "main/middle/sub"; empty when unlinked
        Col_Comment, //!< the linked variable's comment
        Col_Remove,  //!< the remove icon of linked rows
        ColumnCount
    };
    // Rows of a higher link index are never written back.
    static constexpr int MaxWrittenLink = 99;

    explicit Widget_Studio_Properties_Widget_Address(QWidget* parent = nullptr);
    ~Widget_Studio_Properties_Widget_Address() override;

    // Commit false: the widget's links as rows. Commit true: the rows are
    // written back into the widget's links (captions stay) and copied to the
    // other selected widgets of its type. Null empties the panel, even in
    // the middle of an update.
    void showWidget(Widget_Base* widget, bool commit);
    // No widget shown, no rows.
    void clear();

    Widget_Base* shownWidget() const;
    Widget_Studio_Properties_Widget_Address_DropTree* tree() const { return m_tree; }

public slots:
    // Only while the tree has the focus and a widget is shown: the selected
    // rows are unlinked, the page marked modified.
    void onEdit_Delete();
    // No clipboard function: with the tree focused and a widget shown each
    // only marks the page modified.
    void onEdit_Copy();
    void onEdit_Cut();
    void onEdit_Paste();

    // The variable window shows the row's variable; the remove icon unlinks.
    void onitemClicked(QTreeWidgetItem* item, int column);
    // Column 2 becomes editable; any other double click ends that.
    void onitemDoubleClicked(QTreeWidgetItem* item, int column);
    // A known address typed into column 2 links that variable; other text is dropped.
    void onitemChanged(QTreeWidgetItem* item, int column);
    // "Verknüpfung löschen" for a linked row; nothing in the operating mode.
    void oncustomContextMenuRequested(const QPoint& point);

private:
    void createLinkRow(int linkIndex, const QString& caption, DB_Address address);
    // The row's column 1 as an address: the variable's when one has it,
    // else the parsed text (0/0/0 for an empty one).
    static void readRowAddress(QTreeWidgetItem* row, DB_Address& out);
    // Every link of the widget into the same link of each other selected
    // widget of its type on its page.
    static void copyLinksToSelection(Widget_Base* widget);
    // A change the user made: written back, the page repainted and marked modified.
    void commitChange(bool reapply);
    bool treeHasFocus() const;
    void resizeColumns();

    bool m_updating = false;                                  //!< rows are being built or written back
    QPointer<Widget_Base> m_widget;                           //!< shown; null for none
    Widget_Studio_Properties_Widget_Address_DropTree* m_tree; //!< the link rows; a child
    QGridLayout* gridLayout;                                  //!< of the panel; a child
    QFrame* frame_Parent;                                     //!< holds the tree; a child
};
