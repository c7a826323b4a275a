/*
 * Builds a searchable two-level tree and runs the search on it. The controls come first, then
 * categories are added to the tree and element types to the item each category call returned. Qt
 * parents own the widgets and items, so the returned pointers are only borrowed.
 */
#include "PaletteTree.h"

#include <QGridLayout>
#include <QIcon>
#include <QLineEdit>
#include <QString>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItem>

PaletteControls buildPaletteControls(QWidget* palette)
{
    PaletteControls controls;
    auto* grid = new QGridLayout(palette);

    controls.searchButton = new QToolButton(palette);
    controls.searchButton->setIcon(QIcon(QStringLiteral(":/icons/search.png")));
    grid->addWidget(controls.searchButton, 0, 0);

    controls.searchField = new QLineEdit(palette);
    grid->addWidget(controls.searchField, 0, 1, 1, 3);

    QTreeWidget* tree = new QTreeWidget(palette);
    controls.tree = tree;
    // Four columns wide: the button's one plus the field's three.
    grid->addWidget(tree, 1, 0, 10, 4);
    tree->setDragEnabled(true);
    tree->setAlternatingRowColors(true);
    tree->setSortingEnabled(false);
    tree->setIndentation(10);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    // An empty header item takes the columns away: the one column comes after it.
    tree->setHeaderItem(new QTreeWidgetItem());
    tree->setColumnCount(1);
    tree->setHeaderHidden(true);
    return controls;
}

QTreeWidgetItem* addPaletteCategory(QTreeWidget* tree, const QString& icon, const QString& caption)
{
    auto* item = new QTreeWidgetItem(tree, -1);
    item->setIcon(0, QIcon(icon));
    item->setText(0, caption);
    return item;
}

QTreeWidgetItem* addPaletteType(QTreeWidgetItem* category, int typeId, const QString& text)
{
    // Qt takes an item's type only in the constructor, so the id has to be passed here.
    auto* item = new QTreeWidgetItem(category, typeId);
    item->setIcon(0, QIcon(QStringLiteral(":/icons/plus_white.png")));
    item->setText(0, text);
    return item;
}

void searchPaletteTree(QTreeWidget* tree, const QString& text)
{
    const QString wanted = text.trimmed();
    tree->clearSelection();
    tree->collapseAll();
    // Every caption contains the empty text, so going on would select and open the whole tree.
    if (wanted.isEmpty())
        return;
    const QList<QTreeWidgetItem*> found = tree->findItems(wanted, Qt::MatchContains | Qt::MatchRecursive, 0);
    for (QTreeWidgetItem* item : found) {
        item->setSelected(true);
        item->setExpanded(true);
        tree->expandItem(item);
        // Expanding a match opens only its own children; scrolling to it also opens the collapsed
        // category above. With several matches, the last one decides the final scroll position.
        tree->scrollToItem(item);
    }
}
