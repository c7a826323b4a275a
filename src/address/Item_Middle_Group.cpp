/*
 * Shows a middle group as a tree row and tracks whether the rows of its variables exist yet. A
 * group with variables starts without them and, while in the variable window's tree, is listed
 * among its waiting groups until setVariableRowsMade() takes it out for good. The listing goes by
 * the row's two numbers, so update() moves it when they change.
 */
#include "Item_Middle_Group.h"

#include "Address_Main_Window_Tree.h"
#include "DB_Address_Database.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Project_File.h"
#include "LongTextLine.h"
#include "Main_Window_Base.h"
#include "VariableRowIcons.h"
#include "VariableRowText.h"

Item_Middle_Group::Item_Middle_Group(QTreeWidgetItem* parent, int type, DB_Address_Middle_Group* record,
                                     QTreeWidget* tree)
    : QTreeWidgetItem(parent, type), m_tree(tree), m_indexed(qobject_cast<Address_Main_Window_Tree*>(tree))
{
    // Sets m_main and m_middle, which enterIndex() below uses as the key; entered earlier, the
    // group would wait under 0/0.
    update(false, record);
    updateIcon(record);
    if (record && record->variableCount() > 0) {
        m_variableRowsMade = false;
        setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        // A row made under a parent outside the tree enters when the parent is put in.
        if (m_indexed && treeWidget() == m_indexed)
            enterIndex();
    }
}

void Item_Middle_Group::setVariableRowsMade()
{
    if (m_variableRowsMade)
        return;
    // Once this is set, enterIndex() does nothing, so the row cannot become a waiting group again
    // when it re-enters the tree.
    m_variableRowsMade = true;
    leaveIndex();
    setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

Item_Middle_Group::~Item_Middle_Group()
{
    leaveIndex();
}

void Item_Middle_Group::enterIndex()
{
    if (m_indexed && !m_inIndex && !m_variableRowsMade) {
        m_indexed->addWaitingGroup(m_main, m_middle);
        m_inIndex = true;
    }
}

void Item_Middle_Group::leaveIndex()
{
    if (m_inIndex) {
        m_indexed->removeWaitingGroup(m_main, m_middle);
        m_inIndex = false;
    }
}

bool Item_Middle_Group::operator<(const QTreeWidgetItem& other) const
{
    const auto* row = dynamic_cast<const Item_Middle_Group*>(&other);
    const int column = VariableRowText::sortColumn(m_tree);
    // Column 0 shows "main/middle" or "middle"; either way the middle number
    // orders the rows. Column 6 ("Adresse") orders them the same way.
    if (!row || (column != 0 && column != 6))
        return VariableRowText::textLess(*this, other, column);
    // Siblings share the main number, so the middle one decides. Compared as unsigned, a negative
    // number sorts after the non-negative ones: -1 comes after 5.
    return static_cast<unsigned>(m_middle) < static_cast<unsigned>(row->m_middle);
}

void Item_Middle_Group::update(bool toRecord, DB_Address_Middle_Group* record)
{
    if (!record)
        return;
    if (toRecord) {
        if (VariableRowText::differs(text(2), record->name()))
            record->setName(text(2).toStdString());
        return;
    }
    // The entry has to move while the old numbers are still at hand. A row going from 1/2 to 1/5
    // removes 1/2 and adds 1/5, so that leaveIndex() later removes the entry that exists.
    if (m_inIndex && (record->main() != m_main || record->middle() != m_middle)) {
        m_indexed->removeWaitingGroup(m_main, m_middle);
        m_indexed->addWaitingGroup(record->main(), record->middle());
    }
    m_main = record->main();
    m_middle = record->middle();
    setText(0, VariableRowText::fullAddressDisplay()
                   ? QString::number(m_main) + QLatin1Char('/') + QString::number(m_middle)
                   : QString::number(m_middle));
    setText(2, LongTextLine::shown(record->name()));
}

void Item_Middle_Group::refresh(bool toRecord)
{
    DB_Project_File* project = currentProject();
    if (project)
        update(toRecord, project->addressDatabase().findMiddleGroup(m_main, m_middle));
}

void Item_Middle_Group::updateIcon(const DB_Address_Middle_Group* record)
{
    if (record)
        VariableRowIcons::apply(this, VariableRowIcons::forMiddleGroup(record->main(), record->middle()));
}
