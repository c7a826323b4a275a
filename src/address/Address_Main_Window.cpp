/*
 * Shows the project's variables as a tree of main groups, middle groups and variables, and turns
 * menu choices, keys, pastes and telegrams into changes of the project and its rows. The project
 * holds the data; rows are a view that fillTree rebuilds and makeVariableRows completes one middle
 * group at a time. So a variable may exist without a row: findItem makes the missing rows, while
 * existingRow only reports what is there. Deleting and pasting change the project first and then
 * the rows, and m_rebuilding silences the change handler during bulk insertions. Row pointers do
 * not survive a rebuild, which is why copies are kept as addresses or texts.
 */
#include "Address_Main_Window.h"
#include "ui_Address_Main_Window.h"

#include "Address_ChangeValue_Dlg.h"
#include "Address_Drag_Seam.h"
#include "Address_Main_Window_Tree.h"
#include "Address_New_MAG_Dlg.h"
#include "Address_New_MIG_Dlg.h"
#include "Address_New_SUG_Dlg.h"
#include "Address_New_SUG_Group_DlG.h"
#include "Address_ODBC_Import_Dlg.h"
#include "Address_Properties_MAG_Dlg.h"
#include "Address_Properties_MIG.h"
#include "Address_Properties_SUG.h"
#include "DB_Address_Database.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Project_File.h"
#include "Dialog_Seam.h"
#include "Item_MainGroup.h"
#include "Item_Middle_Group.h"
#include "Item_SubGroup.h"
#include "LiteralCode.h"
#include "LongTextLine.h"
#include "Main_Network_Client.h"
#include "Main_Settings.h"
#include "Main_Window_Base.h"
#include "Studio_Project_Senders.h"
#include "Studio_Services.h"
#include "VariableRowIcons.h"
#include "VariableUseText.h"

#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QPair>
#include <QSet>

#include <algorithm>
#include <vector>

namespace {

// False both without a client object and with one that is not connected, so callers need no null
// test of their own.
bool linkConnected()
{
    return networkClient() && networkClient()->isConnected();
}

// The title of the boxes about the persistent main group.
QString persistentBoxTitle()
{
    return QString::fromStdString(STUDIO_TEXT("Persistente Variablen"));
}

// The studio window's search for every use of a variable; nothing without
// a studio window.
void askStudioToSearch(const DB_Address& address)
{
    if (Studio_Services* studio = studioServices())
        studio->onEditSearchTriggered(address);
}

// The entry's number travels in the action's data, and whoever opens the menu reads it back from
// the chosen action. The choice therefore never depends on the translated text or on the entry's
// position. An empty icon path gives an entry without an icon.
QAction* addEntry(QMenu& menu, const QString& text, const QString& icon, int number, bool enabled = true)
{
    QAction* action = icon.isEmpty() ? menu.addAction(text) : menu.addAction(QIcon(icon), text);
    action->setData(number);
    action->setEnabled(enabled);
    return action;
}

} // namespace

// The order matters: the form comes first because the tree is placed in its frame, then the tree
// with its columns and signals, then the two lasting dialogs, and the first fill last, since it
// uses all the columns. The dialogs and the tree have Qt parents and are destroyed with the
// window.
Address_Main_Window::Address_Main_Window(QWidget* parent)
    : QWidget(parent), ui(new Ui::Address_Main_Window)
{
    ui->setupUi(this);

    m_tree = new Address_Main_Window_Tree(this, ui->frame_Background);
    auto* frameLayout = new QGridLayout(ui->frame_Background);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(m_tree, 0, 0);

    m_tree->setColumnCount(ColumnCount);
    // The header is a plain tree item that merely carries the type number of main group rows. A
    // dynamic_cast to Item_MainGroup fails on it, so code that tests the class never takes it for
    // a group. The tree owns it once it is set.
    auto* header = new QTreeWidgetItem(Item_MainGroup::ItemType);
    const QString headers[ColumnCount] = {tr("Adresse"), tr("Wert"), tr("Kommentar"), tr("Typ"), tr("L.Init"),
                                          tr("L.Zykl"), tr("Adresse"), tr("Verbundene Gruppenadressen")};
    for (int column = 0; column < ColumnCount; ++column)
        header->setText(column, headers[column]);
    m_tree->setHeaderItem(header);

    m_tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tree->setAlternatingRowColors(true);

    connect(m_tree, &QTreeWidget::customContextMenuRequested, this,
            &Address_Main_Window::onMainTree_customContextMenuRequested);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, &Address_Main_Window::onMainTree_itemDoubleClicked);
    connect(m_tree, &QTreeWidget::itemChanged, this, &Address_Main_Window::onMainTree_itemChanged);
    // A group's variable rows are made when it is first opened.
    connect(m_tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* row) { makeVariableRows(row); });
    // An emptied search line leaves no row marked as found.
    connect(ui->search, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.trimmed().isEmpty())
            m_tree->clearSelection();
    });

    // These five columns start hidden; the fill at the end of the constructor then shows those
    // that the settings ask for.
    for (int column : {Column_Type, Column_ReadInit, Column_ReadCyclic, Column_Connected, Column_FullAddress})
        m_tree->setColumnHidden(column, true);

    // Receivers of a variable drag find the tree, and read its rows, here.
    Address_Drag_Seam::setAddressTree(m_tree, [](const QTreeWidgetItem* row, DB_Address* address) {
        // The result tells whether the row is a variable's row, and the address is written only
        // when it is. A caller that only wants to know the kind of row can pass a null address.
        const auto* variableRow = dynamic_cast<const Item_SubGroup*>(row);
        if (variableRow && address)
            *address = variableRow->address();
        return variableRow != nullptr;
    });

    // Kept for the window's life, hidden and shown again.
    m_valueDialog = new Address_ChangeValue_Dlg(this);
    m_propertiesDialog = new Address_Properties_SUG(this);

    fillTree(false);
}

// The seam keeps a bare pointer to the tree, so it must be withdrawn before the tree is destroyed
// with the child widgets. The comparison leaves the entry alone if another tree has been
// registered in the meantime.
Address_Main_Window::~Address_Main_Window()
{
    if (Address_Drag_Seam::addressTree() == m_tree)
        Address_Drag_Seam::setAddressTree(nullptr, {});
    delete ui;
}

// Clearing the tree destroys each row, so pointers to rows, the selection and the opened groups
// are lost with a rebuild. Without a project the tree simply ends up empty. A true argument
// returns before anything is touched.
void Address_Main_Window::fillTree(bool commit)
{
    if (commit)
        return;
    DB_Project_File* project = currentProject();

    // The flag makes onMainTree_itemChanged ignore signals until the rebuild is over. Sorting goes
    // off before rows are inserted, because a sorted tree would order them during insertion
    // instead of once at the end.
    m_rebuilding = true;
    m_tree->setSortingEnabled(false);
    m_tree->clear();

    // The rows are made outside the tree and go in at once: one insertion,
    // and no row tells anyone of its texts while it is being filled. The
    // groups' variable rows come when a group is opened or a variable is
    // looked for (makeVariableRows): a tree of 50,000 variables shows its
    // groups collapsed, and nobody needs the rest at once.
    QList<QTreeWidgetItem*> mainRows;
    if (project) {
        DB_Address_Database& variables = project->addressDatabase();
        mainRows.reserve(variables.mainGroupCount());
        for (int m = 0; m < variables.mainGroupCount(); ++m) {
            DB_Address_Main_Group& mainGroup = variables.mainGroupAt(m);
            auto* mainRow = new Item_MainGroup(Item_MainGroup::ItemType, &mainGroup, m_tree);
            mainRows.append(mainRow);
            // The new row is not stored here because its parent row takes it. It enters the tree
            // together with the main row, and only group rows exist after this loop.
            for (int g = 0; g < mainGroup.middleGroupCount(); ++g)
                new Item_Middle_Group(mainRow, Item_Middle_Group::ItemType, &mainGroup.middleGroupAt(g), m_tree);
        }
    }
    m_tree->addTopLevelItems(mainRows);

    setColumnsBySettings();
    resizeColumns();
    // Setting the indicator first makes switching sorting on the one sort,
    // by column 0, whatever column the user sorted by before.
    m_tree->header()->setSortIndicator(Column_Address, Qt::AscendingOrder);
    m_tree->setSortingEnabled(true);
    updateToolTip();
    m_rebuilding = false;
}

// Each setting is reached through a pointer to member and counts as on when it is not zero: a
// columnType of 1 gives setColumnHidden(Column_Type, false). Without settings all five optional
// columns are hidden. Address, value and comment are not touched here and stay visible.
void Address_Main_Window::setColumnsBySettings()
{
    const Main_Settings* settings = mainSettings();
    const auto shown = [settings](unsigned Main_Settings::*field) { return settings && settings->*field != 0; };
    m_tree->setColumnHidden(Column_Type, !shown(&Main_Settings::columnType));
    m_tree->setColumnHidden(Column_Connected, !shown(&Main_Settings::columnConnected));
    m_tree->setColumnHidden(Column_ReadInit, !shown(&Main_Settings::columnLInit));
    m_tree->setColumnHidden(Column_ReadCyclic, !shown(&Main_Settings::columnLZykl));
    m_tree->setColumnHidden(Column_FullAddress, !shown(&Main_Settings::columnAddress));
}

bool Address_Main_Window::isModified()
{
    return m_modified;
}

// The star changes only when the state does, but a true value is passed to the main window on each
// call, even if this window was marked already. A main window that has cleared its own mark in
// between is thus marked again. A false value stays local, since other parts of the project may
// still be unsaved.
void Address_Main_Window::setModified(bool modified)
{
    if (modified != m_modified) {
        m_modified = modified;
        ui->label_Changed->setText(modified ? QStringLiteral("*") : QStringLiteral(" "));
    }
    if (m_modified && currentMainWindow())
        currentMainWindow()->setModified(true);
}

bool Address_Main_Window::isAddressTree(const QObject* object) const
{
    return object && object == m_tree;
}

// Completes one middle group, once. Null and rows of other kinds are ignored, so callers can pass
// in whatever row they have. It is reached by opening a group, looking up a variable, searching
// comments and pasting; after it returns, the group's children can be counted on to match the
// project's variables.
void Address_Main_Window::makeVariableRows(QTreeWidgetItem* row)
{
    auto* middleRow = dynamic_cast<Item_Middle_Group*>(row);
    if (!middleRow || middleRow->variableRowsMade())
        return;
    // The mark is set before any work, so a call that comes back here while rows are being added
    // ends at the test above. It also stays set when the project does not hold the group, and the
    // lookup is not repeated.
    middleRow->setVariableRowsMade();
    DB_Project_File* project = currentProject();
    DB_Address_Middle_Group* group =
        project ? project->addressDatabase().findMiddleGroup(middleRow->mainNumber(), middleRow->middleNumber())
                : nullptr;
    if (!group)
        return;
    // A row put under the group before (a dialog, a paste) stays the only
    // one of its variable.
    QSet<int> present;
    // With variables 0, 1 and 2 in the project and a row for 2 already present, only the rows for
    // 0 and 1 are made. Without this set the variable 2 would be shown twice.
    for (int i = 0; i < middleRow->childCount(); ++i) {
        if (const auto* variableRow = dynamic_cast<const Item_SubGroup*>(middleRow->child(i)))
            present.insert(variableRow->subNumber());
    }
    QList<QTreeWidgetItem*> rows;
    rows.reserve(group->variableCount());
    for (int v = 0; v < group->variableCount(); ++v) {
        DB_Address_Sub_Group& variable = group->variableAt(v);
        if (present.contains(variable.address().sub))
            continue;
        // Made without a parent, so that the row stays outside the tree while it gets its texts
        // and joins it with its siblings in a single insertion below.
        auto* variableRow = new Item_SubGroup(nullptr, Item_SubGroup::ItemType, &variable, m_tree);
        variableRow->setTextAlignment(Column_Value, Qt::AlignCenter);
        rows.append(variableRow);
    }
    // In the order the tree shows them, as a sort of the whole tree would
    // put them (stable, siblings only).
    if (m_tree->isSortingEnabled()) {
        // For descending order the operands are swapped instead of the sorted list being reversed.
        // Rows that compare equal therefore keep the project's order in both directions, which a
        // reversal would turn round.
        if (m_tree->header()->sortIndicatorOrder() == Qt::AscendingOrder)
            std::stable_sort(rows.begin(), rows.end(),
                             [](const QTreeWidgetItem* a, const QTreeWidgetItem* b) { return *a < *b; });
        else
            std::stable_sort(rows.begin(), rows.end(),
                             [](const QTreeWidgetItem* a, const QTreeWidgetItem* b) { return *b < *a; });
    }
    // The earlier value is saved and put back, not just set to false. If the rows are made while a
    // rebuild is running, the flag must stay on until that rebuild ends it.
    const bool rebuilding = m_rebuilding;
    m_rebuilding = true;
    middleRow->addChildren(rows);
    m_rebuilding = rebuilding;
}

// Looks only at group rows, which exist from the fill onwards, and makes no variable rows;
// findMiddleGroupItem is the variant that does. A missing main group fails the loop condition at
// once and gives null.
Item_Middle_Group* Address_Main_Window::middleGroupRow(int main, int middle) const
{
    Item_MainGroup* mainRow = findMainGroupItem(main);
    for (int i = 0; mainRow && i < mainRow->childCount(); ++i) {
        auto* row = dynamic_cast<Item_Middle_Group*>(mainRow->child(i));
        if (row && row->middleNumber() == middle)
            return row;
    }
    return nullptr;
}

// Decides whether making a group's rows would help to find an address. The project must hold the
// variable itself: a search for 1/2/99 in a group without a 99 returns null here and does not fill
// a large group for nothing. Null also means that the rows are made already or that there is no
// project.
Item_Middle_Group* Address_Main_Window::groupWaitingForRows(const DB_Address& address) const
{
    if (!m_tree->hasWaitingGroup(address.main, address.middle))
        return nullptr;
    const DB_Project_File* project = currentProject();
    if (!project || !project->addressDatabase().findSubGroup(address.main, address.middle, address.sub))
        return nullptr;
    Item_Middle_Group* row = middleGroupRow(address.main, address.middle);
    return row && !row->variableRowsMade() ? row : nullptr;
}

// Finds a row without ever making one, so null can also mean that the group has not been opened
// yet. When the index cannot name a single row for the address, the tree is walked and the first
// match in its order counts.
Item_SubGroup* Address_Main_Window::existingRow(int main, int middle, int sub) const
{
    const VariableRowIndex::Lookup lookup = m_tree->rowIndex().find(DB_Address(main, middle, sub));
    if (lookup.ambiguous)
        return walkForItem(main, middle, sub);
    // The index holds only rows that are in the tree.
    return lookup.row;
}

// May add a whole group of rows to the tree, which is why it is not const. Null means that there
// is no row and none can be made for the address. Code that only wants to refresh what is visible
// should use existingRow instead.
Item_SubGroup* Address_Main_Window::findItem(int main, int middle, int sub)
{
    if (Item_SubGroup* row = existingRow(main, middle, sub))
        return row;
    // Looked for, the variable's group makes its rows.
    Item_Middle_Group* group = groupWaitingForRows(DB_Address(main, middle, sub));
    if (!group)
        return nullptr;
    // The rows come from another method that returns nothing, so the address has to be looked up a
    // second time. Now the new row is among the group's children.
    makeVariableRows(group);
    return existingRow(main, middle, sub);
}

bool Address_Main_Window::hasRow(const DB_Address& address) const
{
    return shownVariables().contains(address);
}

ShownVariables Address_Main_Window::shownVariables() const
{
    const DB_Project_File* project = currentProject();
    return ShownVariables(*m_tree, project ? &project->addressDatabase() : nullptr);
}

// The loops go on past groups that do not match and do not stop at the first group with the right
// number, so rows are found even if a group number occurs twice. Each cast is tested, as a row of
// another class has no number to compare.
Item_SubGroup* Address_Main_Window::walkForItem(int main, int middle, int sub) const
{
    for (int m = 0; m < m_tree->topLevelItemCount(); ++m) {
        const auto* mainRow = dynamic_cast<const Item_MainGroup*>(m_tree->topLevelItem(m));
        if (!mainRow || mainRow->mainNumber() != main)
            continue;
        for (int g = 0; g < mainRow->childCount(); ++g) {
            const auto* middleRow = dynamic_cast<const Item_Middle_Group*>(mainRow->child(g));
            if (!middleRow || middleRow->middleNumber() != middle)
                continue;
            for (int v = 0; v < middleRow->childCount(); ++v) {
                auto* row = dynamic_cast<Item_SubGroup*>(middleRow->child(v));
                if (row && row->subNumber() == sub)
                    return row;
            }
        }
    }
    return nullptr;
}

// Makes the row's group first if needed, through findItem. If the address has no row even then,
// null is returned and the current row and the selection stay as they were.
Item_SubGroup* Address_Main_Window::selectAddress(int main, int middle, int sub)
{
    Item_SubGroup* row = findItem(main, middle, sub);
    if (!row)
        return nullptr;
    m_tree->setCurrentItem(row);
    row->setExpanded(true);
    row->setSelected(true);
    return row;
}

// Selects count consecutive numbers from sub on: sub 10 with count 3 gives a last number of 12, so
// 10 is made current and 11 and 12 are added. The sum is formed as long long because sub plus a
// huge count could overflow an int. The first row comes first, since making a row current can
// replace the selection.
void Address_Main_Window::selectAddressRange(int main, int middle, int sub, int count)
{
    if (Item_SubGroup* first = findItem(main, middle, sub)) {
        // Through the row above, so that the first row becomes current anew
        // even when it was current already.
        m_tree->setCurrentItem(m_tree->itemAbove(first));
        m_tree->setCurrentItem(first);
        first->setExpanded(true);
        first->setSelected(true);
    }
    if (count < 2)
        return;
    // The rest of the range is looked for among the middle group's rows, so
    // that a range far larger than the group costs no more than the group.
    const long long last = static_cast<long long>(sub) + count - 1;
    QTreeWidgetItem* middleRow = findMiddleGroupItem(main, middle);
    // Numbers without a variable are skipped, and a missing first row does not keep the others
    // from being selected. The first number is left out of the comparison because it was handled
    // above.
    for (int i = 0; middleRow && i < middleRow->childCount(); ++i) {
        auto* row = dynamic_cast<Item_SubGroup*>(middleRow->child(i));
        if (row && row->subNumber() > sub && row->subNumber() <= last)
            row->setSelected(true);
    }
}

Item_MainGroup* Address_Main_Window::findMainGroupItem(int main) const
{
    for (int m = 0; m < m_tree->topLevelItemCount(); ++m) {
        auto* row = dynamic_cast<Item_MainGroup*>(m_tree->topLevelItem(m));
        if (row && row->mainNumber() == main)
            return row;
    }
    return nullptr;
}

// Its callers go through the group's children, so they get them complete. If the group has no row,
// the null passes through makeVariableRows without effect and is returned.
QTreeWidgetItem* Address_Main_Window::findMiddleGroupItem(int main, int middle)
{
    Item_Middle_Group* row = middleGroupRow(main, middle);
    makeVariableRows(row);
    return row;
}

void Address_Main_Window::resizeColumns()
{
    for (int column = 0; column < ColumnCount; ++column)
        m_tree->resizeColumnToContents(column);
    // Must follow the loop, which would otherwise replace this fixed width with the measured one.
    m_tree->setColumnWidth(Column_Address, 180);
    // After a rebuild every group is collapsed, so the contents measured are
    // the header and the main groups, which show no value; the value column
    // is kept wide enough for a value such as -1234.56 nonetheless.
    const int valueWidth = m_tree->fontMetrics().horizontalAdvance(QStringLiteral("-1234.56")) + 16;
    // The width is only ever raised. If the sample text takes 60 pixels, the minimum is 76: a
    // column measured at 50 grows to 76, one measured at 90 stays.
    if (m_tree->columnWidth(Column_Value) < valueWidth)
        m_tree->setColumnWidth(Column_Value, valueWidth);
}

// The telegram goes into the project first, which can report several variables for it, and the
// rows only follow. Without a project there is nothing to apply it to and the telegram is dropped.
void Address_Main_Window::updateValue(DB_Address_Network_Telegram telegram)
{
    DB_Project_File* project = currentProject();
    if (!project)
        return;
    // The project hands back only variables it holds, so each one's row is
    // all that is left to find.
    // A row not made yet shows the value when it is made.
    for (const DB_Address_Sub_Group* variable : project->addressDatabase().applyTelegram(telegram)) {
        const DB_Address& a = variable->address();
        // Looked up with existingRow and not findItem, because findItem would make all the rows of
        // a closed group as soon as a telegram for one of its variables arrived.
        if (Item_SubGroup* row = existingRow(a.main, a.middle, a.sub))
            Item_SubGroup::valueText(row, variable);
    }
}

// The number is taken from the project, since the tree lacks the rows of groups that were never
// opened. It has to be called after each change in the number of variables; a window without a
// parent gets no tooltip.
void Address_Main_Window::updateToolTip()
{
    if (!parentWidget())
        return;
    const DB_Project_File* project = currentProject();
    const int count = project ? project->addressDatabase().countSubGroups() : 0;
    setToolTip(QStringLiteral("%1: %2").arg(tr("Variablen")).arg(count));
}

bool Address_Main_Window::treeHasFocus() const
{
    return m_tree->hasFocus();
}

void Address_Main_Window::on_buttonSearch_clicked()
{
    const QString text = ui->search->text().trimmed();
    if (text.isEmpty())
        return;
    m_tree->clearSelection();
    // "5" and "Licht 2" read as addresses (5/0/0, 0/2/0) and never search
    // the names; only a text that gives no address does.
    const DB_Address address = parseGroupAddress(text.toStdString());
    // A text that reads as an address is final: if no variable has that address, the search ends
    // with nothing selected and does not go on to the comments.
    if (address.isSet())
        selectAddress(address.main, address.middle, address.sub);
    else
        searchText(text);
}

// Walks the tree depth first with its own stack in place of recursion. Every match is selected,
// and each one is scrolled to in turn, so the view ends at the last match. Groups without a match
// are not filled, which keeps a search in a large project from making rows nobody asked for.
void Address_Main_Window::searchText(const QString& text)
{
    const DB_Project_File* project = currentProject();
    // The rows in the tree's order. A group whose variable rows are not made
    // yet is searched in the project; only when a comment there matches are
    // its rows made, to be selected.
    std::vector<QTreeWidgetItem*> pending;
    for (int m = m_tree->topLevelItemCount() - 1; m >= 0; --m)
        pending.push_back(m_tree->topLevelItem(m));
    // Rows are pushed in reverse so that they are popped in tree order. With main groups A and B,
    // B is pushed before A; A is popped first, and its children then lie above B and are visited
    // before it.
    while (!pending.empty()) {
        QTreeWidgetItem* row = pending.back();
        pending.pop_back();
        if (auto* middleRow = dynamic_cast<Item_Middle_Group*>(row); middleRow && !middleRow->variableRowsMade()) {
            const DB_Address_Middle_Group* group =
                project ? project->addressDatabase().findMiddleGroup(middleRow->mainNumber(),
                                                                     middleRow->middleNumber())
                        : nullptr;
            // One matching comment is enough, since the rows of a group are made all together; the
            // loop stops there. Without a group in the project the condition fails at once.
            for (int v = 0; group && v < group->variableCount(); ++v) {
                if (LongTextLine::contains(group->variableAt(v).comment(), text)) {
                    makeVariableRows(middleRow);
                    break;
                }
            }
        }
        // A variable's row may show only the head of its comment: the
        // comment itself is searched.
        const auto* variableRow = dynamic_cast<const Item_SubGroup*>(row);
        const DB_Address_Sub_Group* variable =
            variableRow && project ? project->addressDatabase().findSubGroup(variableRow->mainNumber(),
                                                                             variableRow->middleNumber(),
                                                                             variableRow->subNumber())
                                   : nullptr;
        // Group rows, and variable rows the project has no variable for, are searched by the text
        // they show, ignoring case.
        const bool found = variable ? LongTextLine::contains(variable->comment(), text)
                                    : row->text(Column_Comment).contains(text, Qt::CaseInsensitive);
        if (found) {
            row->setExpanded(true);
            row->setSelected(true);
            m_tree->scrollToItem(row);
        }
        // The children are counted only now because the steps above may have just made the group's
        // rows. Counted earlier, they would be missed by this search although a comment among them
        // matches.
        for (int c = row->childCount() - 1; c >= 0; --c)
            pending.push_back(row->child(c));
    }
}

void Address_Main_Window::on_search_returnPressed()
{
    on_buttonSearch_clicked();
}

// The persistent group is offered only while the tree has no such main group. Closing the menu
// without a choice gives a null action and changes nothing.
void Address_Main_Window::on_newMAG_clicked()
{
    if (inOperatingMode()) {
        Dialog_Seam::information(this, Main_Window_Base::programTitle(),
                                 tr("Nicht möglich, wenn der Bedienmodus aktiv ist!"), QMessageBox::Ok);
        return;
    }
    const QString plus = QStringLiteral(":/icons/plus_white.png");
    QMenu menu(this);
    addEntry(menu, tr("Neue Hauptgruppe"), plus, Entry_NewMainGroup);
    if (!findMainGroupItem(VariableRowIcons::PersistentMain))
        addEntry(menu, tr("Neue Hauptgruppe für persistente Daten"), plus, Entry_NewPersistentGroup);
    menu.addSeparator();
    addEntry(menu, tr("Variablen Gruppe hinzufügen"), plus, Entry_NewVariableGroup);

    QAction* chosen = Dialog_Seam::popup(&menu, QCursor::pos());
    if (!chosen)
        return;
    // The persistent group is made without a dialog and has no case in newGroup, which would
    // ignore its number.
    const int entry = chosen->data().toInt();
    if (entry == Entry_NewPersistentGroup)
        addPersistentGroup();
    else
        newGroup(entry);
}

// Tests for the group itself, so it can also be called without the menu that hides the entry. It
// creates the main group together with a middle group 0, giving new variables a place at once.
void Address_Main_Window::addPersistentGroup()
{
    if (findMainGroupItem(VariableRowIcons::PersistentMain)) {
        Dialog_Seam::information(this, persistentBoxTitle(), tr("Hauptgruppe bereits vorhanden"), QMessageBox::Ok);
        return;
    }
    DB_Project_File* project = currentProject();
    if (!project)
        return;
    DB_Address_Database& variables = project->addressDatabase();
    variables.addMainGroup(DB_Address_Main_Group(VariableRowIcons::PersistentMain,
                                                 tr("Persistente Daten").toStdString()));
    variables.addMiddleGroup(DB_Address_Middle_Group(VariableRowIcons::PersistentMain, 0, tr("Daten").toStdString()));
    // The new groups were written to the project only; their rows appear through this rebuild,
    // which also closes opened groups.
    fillTree(false);
    setModified(true);
    Dialog_Seam::information(this, persistentBoxTitle(),
                             tr("Hauptgruppe für persistente Daten hinzugefügt. Alle Variablen die unter dieser "
                                "Hauptgruppe angelegt werden, werden persistent an der Steuerung gespeichert."),
                             QMessageBox::Ok);
}

// Repeats the test for operating mode, so that no caller has to rely on a disabled menu entry.
// Numbers that stand for no group dialog are ignored.
void Address_Main_Window::newGroup(int entry)
{
    if (inOperatingMode())
        return;
    switch (entry) {
    case Entry_NewMainGroup:
        runGroupDialog<Address_New_MAG_Dlg>();
        break;
    case Entry_NewVariableGroup:
        runGroupDialog<Address_New_SUG_Group_DlG>();
        break;
    case Entry_NewMiddleGroup:
        runGroupDialog<Address_New_MIG_Dlg>();
        break;
    case Entry_NewSubGroup:
        runGroupDialog<Address_New_SUG_Dlg>();
        break;
    default:
        break;
    }
}

// Works for a dialog class that can be built with this window as its argument and has exec(). Only
// an accepted dialog marks the variables as changed; a cancelled one leaves the mark as it was.
// The definition is in this source file, so the template can be used only here.
template <class Dialog>
void Address_Main_Window::runGroupDialog()
{
    // One dialog per use; it writes into the project and the rows itself.
    Dialog dialog(this);
    if (dialog.exec() == QDialog::Accepted)
        setModified(true);
}

// Which entries appear depends on the first row of the selection alone, even if rows of other
// kinds are selected too. Opening the menu empties the copy list, so onEdit_Paste has nothing to
// insert until the next onEdit_Copy. The given position is not used; the menu opens at the mouse
// pointer.
void Address_Main_Window::onMainTree_customContextMenuRequested(QPoint position)
{
    Q_UNUSED(position);
    m_copyList.clear();
    const QList<QTreeWidgetItem*> selection = m_tree->selectedItems();
    if (selection.isEmpty())
        return;
    const int kind = selection.first()->type();
    const bool addressRow = kind == Item_SubGroup::ItemType;
    const bool mainRow = kind == Item_MainGroup::ItemType;
    const bool editable = !inOperatingMode();
    const QString plus = QStringLiteral(":/icons/plus_white.png");

    QMenu menu(this);
    if (addressRow) {
        // Shown without a connection too, but disabled then, as neither sending nor reading is
        // possible.
        addEntry(menu, tr("Wert senden/lesen"), QStringLiteral(":/icons/number.png"), Entry_ValueChange,
                 linkConnected());
        menu.addSeparator();
    }
    if (mainRow)
        addEntry(menu, tr("Mittelgruppe einfügen"), plus, Entry_NewMiddleGroup, editable);
    // Offered on middle groups and on variables alike; a main group has to get a middle group
    // first.
    if (!mainRow) {
        addEntry(menu, tr("Untergruppe einfügen"), plus, Entry_NewSubGroup, editable);
        menu.addSeparator();
    }
    if (mainRow)
        menu.addSeparator();
    addEntry(menu, tr("Wert kopieren"), QString(), Entry_CopyValue);
    addEntry(menu, tr("Adresse kopieren"), QString(), Entry_CopyAddress);
    menu.addSeparator();
    if (addressRow)
        addEntry(menu, tr("Suchen"), QStringLiteral(":/icons/search.png"), Entry_Search);
    addEntry(menu, tr("Löschen (ENTF)"), QStringLiteral(":/icons/remove_cancel.png"), Entry_Delete, editable);
    addEntry(menu, tr("Eigenschaften"), QString(), Entry_Properties, editable);

    if (QAction* chosen = Dialog_Seam::popup(&menu, QCursor::pos()))
        runContextEntry(chosen->data().toInt());
}

void Address_Main_Window::runContextEntry(int entry)
{
    switch (entry) {
    case Entry_ValueChange:
        onValueChange();
        break;
    case Entry_NewMiddleGroup:
    case Entry_NewSubGroup:
        newGroup(entry);
        break;
    case Entry_CopyValue:
        onCopyCurrentValue();
        break;
    case Entry_CopyAddress:
        onCopyCurrentAddress();
        break;
    case Entry_Search: {
        // The current row, which need not be the first selected one; the
        // studio's search looks the variable up itself.
        const auto* row = dynamic_cast<const Item_SubGroup*>(m_tree->currentItem());
        if (row)
            askStudioToSearch(row->address());
        break;
    }
    case Entry_Delete:
        onEdit_Delete();
        break;
    case Entry_Properties:
        onAddressProperties();
        break;
    default:
        break;
    }
}

// Qt emits this signal before the view tries to open an editor. Taking the editable flag away here
// makes the double click open the properties and not an edit field in the row.
void Address_Main_Window::onMainTree_itemDoubleClicked(QTreeWidgetItem* row, int column)
{
    Q_UNUSED(column);
    if (row)
        row->setFlags(row->flags() & ~Qt::ItemIsEditable);
    onAddressProperties();
    m_copyList.clear();
}

// Qt raises this signal for changes made by code as well as by the user. The flag keeps bulk
// insertions out, and the column test limits the work to changed values.
void Address_Main_Window::onMainTree_itemChanged(QTreeWidgetItem* row, int column)
{
    if (m_rebuilding || !row || column != Column_Value)
        return;
    if (auto* variableRow = dynamic_cast<Item_SubGroup*>(row))
        variableRow->refresh(true);
    else if (auto* middleRow = dynamic_cast<Item_Middle_Group*>(row))
        middleRow->refresh(true);
    else if (auto* mainRow = dynamic_cast<Item_MainGroup*>(row))
        mainRow->refresh(true);
}

// The kind of the current row picks the dialog, while the test for the persistent group looks at
// the first selected row. With a main group current but nothing selected, no dialog opens.
void Address_Main_Window::onAddressProperties()
{
    QTreeWidgetItem* row = m_tree->currentItem();
    if (inOperatingMode() || !row)
        return;
    if (row->type() == Item_MainGroup::ItemType) {
        // The persistent main group keeps its number and name.
        const QList<QTreeWidgetItem*> selection = m_tree->selectedItems();
        const auto* first = selection.isEmpty() ? nullptr : dynamic_cast<const Item_MainGroup*>(selection.first());
        if (!first || first->mainNumber() == VariableRowIcons::PersistentMain)
            return;
        runGroupDialog<Address_Properties_MAG_Dlg>();
    } else if (row->type() == Item_Middle_Group::ItemType) {
        runGroupDialog<Address_Properties_MIG>();
    } else if (row->type() == Item_SubGroup::ItemType) {
        // This dialog is kept for the window's life and is not run through runGroupDialog, so the
        // change mark is not set here.
        m_propertiesDialog->showForSelection();
    }
}

// The import reports whether it went through. If it did not, the tree keeps its opened groups and
// selection, and no change is marked.
void Address_Main_Window::onODBCImport()
{
    if (!Address_ODBC_Import_Dlg::importFile(this))
        return;
    fillTree(false);
    setModified(true);
}

// The result tells the caller whether the key was taken here; false leaves it to whoever else can
// handle it.
bool Address_Main_Window::onContextHelp()
{
    if (!treeHasFocus())
        return false;
    openContextHelp(QStringLiteral("allgemein/variablen.html"));
    return true;
}

// Runs in a fixed order: find the uses, ask, reduce the selection to its topmost rows, remove
// these from the project and only then delete the rows. True means that the action is used up,
// which includes an empty selection and an answer of No.
bool Address_Main_Window::onEdit_Delete()
{
    // In operating mode the window keeps the action from everyone else.
    if (!treeHasFocus())
        return inOperatingMode();
    if (inOperatingMode()) {
        // Said as "+" says it, rather than a key that seems dead.
        Dialog_Seam::information(this, Main_Window_Base::programTitle(),
                                 tr("Nicht möglich, wenn der Bedienmodus aktiv ist!"), QMessageBox::Ok);
        return true;
    }
    const QList<QTreeWidgetItem*> selection = m_tree->selectedItems();
    if (selection.isEmpty())
        return true;
    // Ports, widgets and slave registers keep the address of a deleted
    // variable: the installer learns of them before saying Yes.
    const VariableUses uses = usesOf(selection);
    const bool used = uses.total() > 0;
    // A single group row counts as several, because the variables below it are deleted with it.
    const bool several = selection.size() > 1 || !dynamic_cast<const Item_SubGroup*>(selection.first());
    // If the variables are in use, No is passed as the default button, so that pressing Enter
    // without reading deletes nothing.
    if (Dialog_Seam::question(this, Main_Window_Base::programTitle(),
                              used ? VariableUseText::question(uses, several) : tr("Variable löschen?"),
                              QMessageBox::Yes | QMessageBox::No, used ? QMessageBox::No : QMessageBox::NoButton)
        != QMessageBox::Yes)
        return true;

    setModified(true);
    // A row below a selected row goes with it; visiting it on its own would
    // reach a freed row, whatever the order of the selection.
    const QSet<QTreeWidgetItem*> selected(selection.begin(), selection.end());
    // Follows the parents up to the top. With main group 1 and variable 1/2/3 selected, the walk
    // from the variable passes group 1/2 and reaches main group 1, which is in the set, so the
    // variable is left out. The const_cast serves only the lookup, as the set holds non-const
    // pointers.
    const auto belowSelected = [&selected](const QTreeWidgetItem* row) {
        for (const QTreeWidgetItem* up = row->parent(); up; up = up->parent()) {
            if (selected.contains(const_cast<QTreeWidgetItem*>(up)))
                return true;
        }
        return false;
    };
    QList<QTreeWidgetItem*> doomed;
    for (QTreeWidgetItem* row : selection) {
        if (!belowSelected(row))
            doomed.append(row);
    }
    // Must come before the rows are deleted, because the numbers of what is to be removed are read
    // from them.
    if (DB_Project_File* project = currentProject()) {
        for (const QTreeWidgetItem* row : doomed)
            removeFromProject(project->addressDatabase(), row);
    }
    m_tree->deleteRows(doomed);
    updateToolTip();
    m_copyList.clear();
    return true;
}

// Collects numbers instead of listing the variables below each group. With main group 1 and
// variable 2/0/5 selected, 1/3/7 matches through its main number and 2/0/5 as a variable, but
// 2/0/6 does not match. An address covered twice still gets one answer. Without a studio window
// the result is empty and the plain question is asked.
VariableUses Address_Main_Window::usesOf(const QList<QTreeWidgetItem*>& rows)
{
    Studio_Services* studio = studioServices();
    if (!studio)
        return VariableUses();
    // Whole groups by their numbers, so a large group costs no more than one variable.
    QSet<int> mains;
    QSet<QPair<int, int>> middles;
    QSet<QPair<QPair<int, int>, int>> variables;
    for (const QTreeWidgetItem* row : rows) {
        if (const auto* mainRow = dynamic_cast<const Item_MainGroup*>(row))
            mains.insert(mainRow->mainNumber());
        else if (const auto* middleRow = dynamic_cast<const Item_Middle_Group*>(row))
            middles.insert({middleRow->mainNumber(), middleRow->middleNumber()});
        else if (const auto* variableRow = dynamic_cast<const Item_SubGroup*>(row))
            variables.insert({{variableRow->mainNumber(), variableRow->middleNumber()}, variableRow->subNumber()});
    }
    return studio->variableUses([&](const DB_Address& address) {
        return mains.contains(address.main) || middles.contains({address.main, address.middle})
            || variables.contains({{address.main, address.middle}, address.sub});
    });
}

// Removing a group takes only its numbers, so its variable rows need not have been made. A row of
// another class changes nothing.
void Address_Main_Window::removeFromProject(DB_Address_Database& variables, const QTreeWidgetItem* row)
{
    if (const auto* mainRow = dynamic_cast<const Item_MainGroup*>(row))
        variables.removeMainGroup(mainRow->mainNumber());
    else if (const auto* middleRow = dynamic_cast<const Item_Middle_Group*>(row))
        variables.removeMiddleGroup(middleRow->mainNumber(), middleRow->middleNumber());
    else if (const auto* variableRow = dynamic_cast<const Item_SubGroup*>(row))
        variables.removeSubGroup(variableRow->address());
}

// Group rows in the selection are skipped. The address text is read from its column even when that
// column is hidden. If no variable is selected, both the copy list and the clipboard end up empty.
bool Address_Main_Window::onEdit_Copy()
{
    if (!treeHasFocus())
        return false;
    m_copyList.clear();
    QStringList lines;
    for (const QTreeWidgetItem* row : m_tree->selectedItems()) {
        const auto* variableRow = dynamic_cast<const Item_SubGroup*>(row);
        if (!variableRow)
            continue;
        m_copyList.push_back(variableRow->address());
        lines << variableRow->text(Column_FullAddress);
    }
    // For other programs and text fields; paste reads the copy list.
    putOnClipboard(lines.join(QLatin1Char('\n')));
    return true;
}

bool Address_Main_Window::onEdit_Cut()
{
    // Variables are never cut; the focused tree only keeps the action from others.
    return treeHasFocus();
}

bool Address_Main_Window::onEdit_Paste()
{
    if (m_copyList.empty() || !treeHasFocus())
        return false;
    DB_Project_File* project = currentProject();
    if (!project)
        return false;
    setModified(true);

    QTreeWidgetItem* target = pasteTarget();
    if (!target)
        return true;
    // The numbers taken are found among the group's rows, all of them made.
    makeVariableRows(target);
    const auto* targetRow = dynamic_cast<const Item_Middle_Group*>(target);
    // New variables are numbered after the highest number present, and gaps are not filled: rows
    // 0, 1 and 5 give 6, so three pasted variables become 6, 7 and 8. An empty group starts at 0.
    int next = 0;
    for (int i = 0; i < target->childCount(); ++i) {
        if (const auto* row = dynamic_cast<const Item_SubGroup*>(target->child(i)))
            next = std::max(next, row->subNumber() + 1);
    }

    DB_Address_Database& variables = project->addressDatabase();
    // The copy list holds addresses, not rows: a rebuild since the copy
    // replaced every row, and a variable deleted since then is simply gone.
    const std::vector<DB_Address> copied = m_copyList;
    for (const DB_Address& source : copied) {
        const DB_Address_Sub_Group* original = variables.findSubGroup(source.main, source.middle, source.sub);
        if (!original)
            return true;
        DB_Address_Sub_Group copy(*original);
        // The project has the last word on a number. This steps over one that is taken there even
        // if no row showed it.
        while (variables.findSubGroup(targetRow->mainNumber(), targetRow->middleNumber(), next))
            ++next;
        copy.setAddress(DB_Address(targetRow->mainNumber(), targetRow->middleNumber(), next));
        // The row is built from the variable that the project hands back, since the local copy has
        // been moved from and must not be used any more.
        DB_Address_Sub_Group* added = variables.addSubGroup(std::move(copy));
        new Item_SubGroup(target, Item_SubGroup::ItemType, added, m_tree);
        ++next;
    }
    updateToolTip();
    return true;
}

// A current middle group is the target itself, and a current variable stands for its group.
// Otherwise, with a main group or nothing current, the group of the first copied address is used,
// which is null if it has no row. The copy list must not be empty, because front() would then be
// undefined; onEdit_Paste tests that first.
QTreeWidgetItem* Address_Main_Window::pasteTarget()
{
    QTreeWidgetItem* current = m_tree->currentItem();
    if (current && current->type() == Item_Middle_Group::ItemType)
        return current;
    if (current && current->type() == Item_SubGroup::ItemType)
        return current->parent();
    const DB_Address& first = m_copyList.front();
    return findMiddleGroupItem(first.main, first.middle);
}

// Works on the current row only and asks the project first, so that a row whose variable is no
// longer there starts no search.
void Address_Main_Window::onSearchCurrent()
{
    const auto* row = dynamic_cast<const Item_SubGroup*>(m_tree->currentItem());
    DB_Project_File* project = currentProject();
    if (!treeHasFocus() || !row || !project)
        return;
    const DB_Address& a = row->address();
    if (project->addressDatabase().findSubGroup(a.main, a.middle, a.sub))
        askStudioToSearch(a);
}

void Address_Main_Window::onValueChange()
{
    // The controller learns every variable before a value is sent to one.
    // Without a link nothing goes out, so the tree stays marked for sending.
    if (m_modified && linkConnected()) {
        // Sent before the mark is removed. Only this window's mark goes away: the main window
        // still counts the project as changed, because sending does not save it.
        sendAddressDatabase();
        setModified(false);
    }
    const DB_Project_File* project = currentProject();
    if (!project)
        return;
    for (const QTreeWidgetItem* row : m_tree->selectedItems()) {
        const auto* variableRow = dynamic_cast<const Item_SubGroup*>(row);
        if (!variableRow)
            continue;
        const DB_Address& a = variableRow->address();
        const DB_Address_Sub_Group* variable = project->addressDatabase().findSubGroup(a.main, a.middle, a.sub);
        if (!variable)
            continue;
        // The variable is set before the dialog is shown, so its show handler does not meet the
        // previous one. Loading is called explicitly because show() on a dialog that is still open
        // raises no show event, and the old variable would stay on display. Only the first
        // selected variable is handled.
        m_valueDialog->setVariable(*variable);
        m_valueDialog->show();
        m_valueDialog->loadVariable();
        return;
    }
}

// Copies the value as the row displays it. Without a current row the clipboard keeps its content.
void Address_Main_Window::onCopyCurrentValue()
{
    if (const QTreeWidgetItem* row = m_tree->currentItem())
        putOnClipboard(row->text(Column_Value));
}

// Fills a list of its own for onPasteAddress, separate from the one that onEdit_Copy fills: these
// addresses are later connected to other variables, not used to duplicate them.
void Address_Main_Window::onCopyCurrentAddress()
{
    m_addressTexts.clear();
    QString text;
    const QList<QTreeWidgetItem*> selection = m_tree->selectedItems();
    for (int i = 0; i < selection.size(); ++i) {
        const auto* row = dynamic_cast<const Item_SubGroup*>(selection.at(i));
        if (!row)
            continue;
        const QString address = QString::fromStdString(row->address().toString());
        m_addressTexts << address;
        text += address;
        // Only the last row of the selection goes without: a selection
        // ending with a group row leaves a line feed at the end.
        if (i != selection.size() - 1)
            text += QLatin1Char('\n');
    }
    putOnClipboard(text);
}

// Connects the copied addresses to the selected variables. The selection is counted by position,
// and the first row that is not a variable, or has none in the project, ends the run; variables
// before it keep what they were given.
void Address_Main_Window::onPasteAddress()
{
    DB_Project_File* project = currentProject();
    if (m_addressTexts.isEmpty() || !project)
        return;
    setModified(true);
    DB_Address_Database& variables = project->addressDatabase();
    const QList<QTreeWidgetItem*> selection = m_tree->selectedItems();
    for (int i = 0; i < selection.size(); ++i) {
        auto* row = dynamic_cast<Item_SubGroup*>(selection.at(i));
        if (!row)
            break;
        if (m_addressTexts.size() > 1 && i >= m_addressTexts.size())
            break;
        // A single copied address goes to every variable handled. Several are paired by position:
        // with three addresses and two selected variables, the first two are used; with four
        // variables, the fourth gets none, as the test above ends the loop.
        const QString& text = m_addressTexts.at(m_addressTexts.size() == 1 ? 0 : i);
        const DB_Address& a = row->address();
        DB_Address_Sub_Group* variable = variables.findSubGroup(a.main, a.middle, a.sub);
        if (!variable)
            break;
        // An address listed already would only take the room of another:
        // the project file reads back a limited number of them.
        const DB_Address connected = parseGroupAddress(text.toStdString());
        if (!variable->hasConnectedAddress(connected.main, connected.middle, connected.sub))
            variable->addConnectedAddress(connected);
        row->update(false, variable);
    }
    updateToolTip();
}

// The three copy actions end here. An empty text is put in as well and replaces what the clipboard
// held.
void Address_Main_Window::putOnClipboard(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}
