/*
 * Shows a main group as a tree row and carries an edited name back into its record. The row holds
 * the group's number instead of a pointer to the record, so refresh() looks the record up each
 * time and hands it to update(), which copies in the direction asked.
 */
#include "Item_MainGroup.h"

#include "DB_Address_Database.h"
#include "DB_Address_Main_Group.h"
#include "DB_Project_File.h"
#include "LongTextLine.h"
#include "Main_Window_Base.h"
#include "VariableRowIcons.h"
#include "VariableRowText.h"

Item_MainGroup::Item_MainGroup(QTreeWidget* tree, int type, DB_Address_Main_Group* record)
    : QTreeWidgetItem(tree, type), m_tree(tree)
{
    update(false, record);
    updateIcon(record);
}

Item_MainGroup::Item_MainGroup(int type, DB_Address_Main_Group* record, QTreeWidget* tree)
    : QTreeWidgetItem(type), m_tree(tree)
{
    update(false, record);
    updateIcon(record);
}

Item_MainGroup::~Item_MainGroup() = default;

bool Item_MainGroup::operator<(const QTreeWidgetItem& other) const
{
    const auto* row = dynamic_cast<const Item_MainGroup*>(&other);
    const int column = VariableRowText::sortColumn(m_tree);
    // A row of another kind has no main number to compare, so text decides there too. By number 9
    // comes before 10; as text it would come after.
    if (!row || column != 0)
        return VariableRowText::textLess(*this, other, column);
    // Column 0 holds the number as text, read as an unsigned number.
    return VariableRowText::unsignedNumber(m_main) < VariableRowText::unsignedNumber(row->m_main);
}

void Item_MainGroup::update(bool toRecord, DB_Address_Main_Group* record)
{
    if (!record)
        return;
    if (toRecord) {
        // A long name may be shown by its head only; writing the cell back without this test would
        // replace the full name with the cut one.
        if (VariableRowText::differs(text(2), record->name()))
            record->setName(text(2).toStdString());
        return;
    }
    m_main = record->main();
    setText(0, QString::number(m_main));
    setText(2, LongTextLine::shown(record->name()));
}

void Item_MainGroup::refresh(bool toRecord)
{
    DB_Project_File* project = currentProject();
    // The lookup goes by the number the row holds, so after a renumbering update() has to be given
    // the record itself.
    if (project)
        update(toRecord, project->addressDatabase().findMainGroup(m_main));
}

void Item_MainGroup::updateIcon(const DB_Address_Main_Group* record)
{
    if (!record)
        return;
    VariableRowIcons::apply(this, VariableRowIcons::forMainGroup(record->main()));
}
