#include "Item_SubGroup.h"

#include "Address_Main_Window_Tree.h"
#include "DB_Address_Database.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Project_File.h"
#include "LongTextLine.h"
#include "Main_Window_Base.h"
#include "VariableRowIcons.h"
#include "VariableRowText.h"

#include <QTreeWidget>

Item_SubGroup::Item_SubGroup(QTreeWidgetItem* parent, int type, DB_Address_Sub_Group* variable, QTreeWidget* tree)
    : QTreeWidgetItem(parent, type), m_tree(tree), m_indexed(qobject_cast<Address_Main_Window_Tree*>(tree))
{
    fill(variable);
}

Item_SubGroup::Item_SubGroup(QTreeWidget* tree, int type, DB_Address_Sub_Group* variable)
    : QTreeWidgetItem(tree, type), m_tree(tree), m_indexed(qobject_cast<Address_Main_Window_Tree*>(tree))
{
    fill(variable);
}

void Item_SubGroup::fill(DB_Address_Sub_Group* variable)
{
    if (variable)
        m_address = variable->address();
    // A row made under a parent outside the tree enters the index when the
    // parent is put into the tree.
    if (m_indexed && treeWidget() == m_indexed)
        enterIndex();
    update(false, variable);
    updateIcon(variable);
}

Item_SubGroup::~Item_SubGroup()
{
    leaveIndex();
}

void Item_SubGroup::enterIndex()
{
    if (m_indexed && !m_inIndex) {
        m_indexed->rowIndex().add(this, m_address);
        m_inIndex = true;
    }
}

void Item_SubGroup::leaveIndex()
{
    if (m_inIndex) {
        m_indexed->rowIndex().remove(this, m_address);
        m_inIndex = false;
    }
}

bool Item_SubGroup::operator<(const QTreeWidgetItem& other) const
{
    const auto* row = dynamic_cast<const Item_SubGroup*>(&other);
    const int column = VariableRowText::sortColumn(m_tree);
    if (!row || (column != 0 && column != 6))
        return VariableRowText::textLess(*this, other, column);
    // Column 6 ("Adresse") orders siblings by address, which for siblings is
    // the sub number, as column 0 does.
    if (column == 6)
        return static_cast<unsigned>(m_address.sub) < static_cast<unsigned>(row->m_address.sub);
    return m_sortKey < row->m_sortKey;
}

void Item_SubGroup::update(bool toRecord, DB_Address_Sub_Group* variable)
{
    if (!variable)
        return;
    if (toRecord) {
        if (VariableRowText::differs(text(2), variable->comment()))
            variable->setComment(text(2).toStdString());
        return;
    }
    const DB_Address& a = variable->address();
    setAddress(a);
    // Column 0 read back as the sort compares it: the whole address read as
    // an address gives the sub number as it is; the plain number reads as an
    // unsigned number, which a negative one is not.
    if (VariableRowText::fullAddressDisplay()) {
        setText(0, VariableRowText::address(a.main, a.middle, a.sub) + QLatin1Char(' '));
        m_sortKey = static_cast<unsigned>(a.sub);
    } else {
        setText(0, QString::number(a.sub));
        m_sortKey = VariableRowText::unsignedNumber(a.sub);
    }
    // Column 2 before column 1: a change of column 1 stores column 2 into
    // the record, which must be the new comment by then.
    // A comment of megabytes shows by its head; update(true) keeps the
    // stored comment while the cell still shows that head.
    setText(2, LongTextLine::shown(variable->comment()));
    valueText(this, variable);
    setText(5, QString::number(static_cast<double>(variable->cyclicReadPeriod()), 'g', 6));
    setText(6, VariableRowText::address(a.main, a.middle, a.sub));
    setText(3, VariableRowText::typeName(variable->dataType()));
    setText(4, variable->readAtStartup() ? QStringLiteral("Y") : QStringLiteral("N"));
    setText(7, VariableRowText::connectedAddresses(*variable));
    const Qt::ItemFlags wanted = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    if ((flags() & wanted) != wanted)
        setFlags(flags() | wanted);
}

void Item_SubGroup::refresh(bool toRecord)
{
    DB_Project_File* project = currentProject();
    if (project)
        update(toRecord, project->addressDatabase().findSubGroup(m_address.main, m_address.middle, m_address.sub));
}

void Item_SubGroup::updateIcon(const DB_Address_Sub_Group* variable)
{
    if (!variable)
        return;
    const DB_Address& a = variable->address();
    VariableRowIcons::apply(this, VariableRowIcons::forAddress(a.main, a.middle, a.sub));
}

void Item_SubGroup::valueText(QTreeWidgetItem* row, const DB_Address_Sub_Group* variable)
{
    if (row && variable)
        row->setText(1, VariableRowText::valueText(*variable));
}

void Item_SubGroup::setAddress(const DB_Address& address)
{
    if (address == m_address)
        return;
    if (m_inIndex) {
        m_indexed->rowIndex().remove(this, m_address);
        m_indexed->rowIndex().add(this, address);
    }
    m_address = address;
}
