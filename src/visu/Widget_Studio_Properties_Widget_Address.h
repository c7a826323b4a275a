#pragma once

// The designer's "Adressen" panel: one row per link slot of the widget shown
// in the widget properties panel, with the linked variable's address and
// comment. Slots are linked by dropping a variable from the variable window
// onto a row or by typing a group address into the comment column, and
// unlinked through the context menu, the remove icon or the studio's Delete
// action. Every change is written into the shown widget's links, copied to
// the other selected widgets of its type and marks the page modified. The
// rows' handling is AddressPanel's, shared with the block port list.

#include "AddressPanel.h"
#include "DB_Address.h"

#include <QPointer>

class QTreeWidgetItem;
class Widget_Base;

class Widget_Studio_Properties_Widget_Address : public AddressPanel
{
    Q_OBJECT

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

public slots:
    // No clipboard function: with the tree focused and a widget shown each
    // only marks the page modified.
    void onEdit_Copy();
    void onEdit_Cut();
    void onEdit_Paste();

protected:
    bool showsItem() const override;
    // Written back, the page repainted and marked modified; removed links
    // also reach the widget's parameters.
    void takeRows(bool removed) override;
    // Only in the studio with a widget shown.
    bool acceptsDrag() const override;
    // The variable window's current variable onto the row under the cursor.
    void dropVariables(QDropEvent* event) override;
    // Only a linked row offers "Verknüpfung löschen".
    bool offersMenu(const QTreeWidgetItem* row) const override;

private:
    void createLinkRow(int linkIndex, const QString& caption, DB_Address address);
    // The row's column 1 as an address: the variable's when one has it,
    // else the parsed text (0/0/0 for an empty one).
    static void readRowAddress(QTreeWidgetItem* row, DB_Address& out);
    // Every link of the widget into the same link of each other selected
    // widget of its type on its page.
    static void copyLinksToSelection(Widget_Base* widget);

    QPointer<Widget_Base> m_widget; //!< shown; null for none
};
