/*
 * Keeps a tree of rows that tie slots to project variables and turns what the user does to a row
 * into new cell contents. A typed address, a click on the remove column, the Delete action and the
 * menu's delete entry all end in takeRows(), where the derived panel stores the rows. Writing a
 * cell makes the tree report a change just as typing does, so the handlers write cells with
 * m_updating set and call takeRows() once that guard has ended.
 */
#include "AddressPanel.h"

#include "AddressPanelTree.h"
#include "Address_Main_Window.h"
#include "DB_Address.h"
#include "DB_Address_Database.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Project_File.h"
#include "Dialog_Seam.h"
#include "LongTextLine.h"
#include "Main_Window_Base.h"
#include "Studio_Services.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTreeWidgetItem>

AddressPanel::AddressPanel(const Columns& columns, QWidget* parent)
    : QWidget(parent)
    , m_columns(columns)
{
    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(2, 2, 2, 2);
    frame_Parent = new QFrame(this);
    frame_Parent->setObjectName(QStringLiteral("frame_Parent"));
    frame_Parent->setFrameShape(QFrame::StyledPanel);
    frame_Parent->setFrameShadow(QFrame::Raised);
    gridLayout->addWidget(frame_Parent, 0, 0, 1, 1);

    m_tree = new AddressPanelTree(this);
    m_tree->setColumnCount(columns.count);
    m_tree->setAcceptDrops(true);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tree->setAlternatingRowColors(true);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tree->setRootIsDecorated(false);
    if (columns.internal >= 0)
        m_tree->setColumnHidden(columns.internal, true);
    m_tree->setHeaderHidden(true);
    resizeColumns();

    connect(m_tree, &QTreeWidget::itemClicked, this, &AddressPanel::onitemClicked);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, &AddressPanel::onitemDoubleClicked);
    connect(m_tree, &QTreeWidget::itemChanged, this, &AddressPanel::onitemChanged);
    connect(m_tree, &QWidget::customContextMenuRequested, this, &AddressPanel::oncustomContextMenuRequested);

    // Adding the tree to this layout makes frame_Parent its Qt parent, so the tree reaches its
    // panel through its own pointer and not through parentWidget().
    auto* frameLayout = new QGridLayout(frame_Parent);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(m_tree, 0, 0);
}

AddressPanel::~AddressPanel() = default;

QIcon AddressPanel::removeIcon()
{
    return QIcon(QStringLiteral(":/icons/remove_cancel.png"));
}

const DB_Address_Sub_Group* AddressPanel::variableNamed(const QString& text)
{
    // Blanks around the text are dropped, so " 1/2/3 " finds the same variable as "1/2/3".
    const DB_Address address = parseGroupAddress(text.trimmed().toStdString());
    DB_Project_File* project = currentProject();
    if (!address.isSet() || !project)
        return nullptr;
    return project->addressDatabase().getSubGroup(address.main, address.middle, address.sub);
}

// Callers must set m_updating first: where the address column is also the typed one, the new text
// would otherwise reach onitemChanged() as if the user had entered it.
void AddressPanel::showVariable(QTreeWidgetItem* row, const DB_Address_Sub_Group& variable) const
{
    row->setText(m_columns.address, QString::fromStdString(variable.address().toString('/')));
    // A comment of megabytes shows by its head.
    row->setText(m_columns.comment, LongTextLine::shown(variable.comment()));
    row->setIcon(m_columns.remove, removeIcon());
}

// While a cell is being edited the focus is on its editor and not on the tree, so this is false
// and onEdit_Delete() leaves the bindings alone.
bool AddressPanel::treeHasFocus() const
{
    return QApplication::focusWidget() == m_tree;
}

void AddressPanel::resizeColumns()
{
    for (int column = 0; column < m_columns.count; ++column)
        m_tree->resizeColumnToContents(column);
}

bool AddressPanel::offersMenu(const QTreeWidgetItem*) const
{
    return true;
}

// A panel without menu entries of its own overrides neither this nor menuChosen().
void AddressPanel::addMenuEntries(QMenu&, const QTreeWidgetItem*)
{
}

void AddressPanel::menuChosen(const QAction*)
{
}

void AddressPanel::onEdit_Delete()
{
    if (!treeHasFocus() || !showsItem())
        return;
    {
        // The inner block ends the guard before takeRows(), so the derived panel runs with
        // m_updating back at its earlier value.
        const QScopedValueRollback<bool> updating(m_updating, true);
        for (QTreeWidgetItem* row : m_tree->selectedItems()) {
            row->setIcon(m_columns.address, QIcon());
            row->setIcon(m_columns.remove, QIcon());
            // The internal column may be -1 and is then skipped: with the columns {4, 1, 2, 3, 1,
            // -1} the cells 1, 2 and 3 are emptied.
            for (int column : {m_columns.address, m_columns.comment, m_columns.remove, m_columns.internal}) {
                if (column >= 0)
                    row->setText(column, QString());
            }
        }
    }
    // Removing is what was asked for: no question.
    takeRows(true);
}

void AddressPanel::onitemClicked(QTreeWidgetItem* row, int column)
{
    if (!row)
        return;
    // Read before a click on the remove column empties the row, so the variable window still moves
    // to the variable that is being unbound.
    const DB_Address address = parseGroupAddress(row->text(m_columns.address).toStdString());
    if (address.isSet()) {
        if (Address_Main_Window* variables = studioServices() ? studioServices()->variableWindow() : nullptr)
            variables->selectAddress(address.main, address.middle, address.sub);
    }
    // Unbinds the selected rows, not just the clicked one, and only under the conditions
    // onEdit_Delete() checks.
    if (column == m_columns.remove)
        onEdit_Delete();
}

void AddressPanel::onitemDoubleClicked(QTreeWidgetItem* row, int column)
{
    if (!row)
        return;
    if (column == m_columns.typed && !(row->flags() & Qt::ItemIsEditable)) {
        // Qt opens no editor on an item that is not editable, so the flag has to be set before
        // editItem().
        row->setFlags(row->flags() | Qt::ItemIsEditable);
        m_tree->editItem(row, m_columns.typed);
    } else {
        // The flag holds for the whole row, not for one column; left on, it would let the other
        // cells be edited as well.
        row->setFlags(row->flags() & ~Qt::ItemIsEditable);
    }
}

void AddressPanel::onitemChanged(QTreeWidgetItem* row, int column)
{
    if (column != m_columns.typed || m_updating || !row)
        return;
    {
        // showVariable() and the lines below write cells of this same row, which would call this
        // slot again without the guard.
        const QScopedValueRollback<bool> updating(m_updating, true);
        // A typed address replaces an internal connection.
        row->setIcon(m_columns.address, QIcon());
        if (const DB_Address_Sub_Group* variable = variableNamed(row->text(column))) {
            showVariable(row, *variable);
        } else {
            row->setText(m_columns.comment, QString());
            // Typed over the address, the text stays so the user sees what
            // found nothing, and the row is bound to nothing; typed beside
            // it, the text goes and the row keeps what it was bound to.
            if (column == m_columns.address) {
                if (m_columns.internal >= 0)
                    row->setText(m_columns.internal, QString());
                row->setIcon(m_columns.remove, QIcon());
            }
        }
    }
    // Called when nothing was found too, so that a row which has just lost its binding is stored
    // that way.
    takeRows(false);
    resizeColumns();
}

void AddressPanel::oncustomContextMenuRequested(const QPoint& position)
{
    // The first selected row alone decides whether there is a menu and which entries it gets,
    // while deleting applies to the whole selection.
    const QList<QTreeWidgetItem*> selected = m_tree->selectedItems();
    if (inOperatingMode() || selected.isEmpty() || !offersMenu(selected.first()))
        return;
    QMenu menu(this);
    const QAction* remove = menu.addAction(removeIcon(), tr("Verknüpfung löschen"));
    addMenuEntries(menu, selected.first());
    // The position comes in the coordinates of the tree's viewport, so it is mapped from there.
    // Null means the menu was closed without a choice.
    const QAction* chosen = Dialog_Seam::popup(&menu, m_tree->viewport()->mapToGlobal(position));
    if (!chosen)
        return;
    if (chosen == remove)
        onEdit_Delete();
    else
        menuChosen(chosen);
}
