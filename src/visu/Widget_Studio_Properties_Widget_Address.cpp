#include "Widget_Studio_Properties_Widget_Address.h"

#include "Address_Main_Window.h"
#include "DB_Address_Database.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Project_File.h"
#include "DB_Widget.h"
#include "Dialog_Seam.h"
#include "LongTextLine.h"
#include "Main_Window_Base.h"
#include "Studio_Services.h"
#include "Widget_Base.h"
#include "Widget_Page.h"
#include "Widget_Studio_Properties_Widget_Address_DropTree.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QMenu>
#include <QTreeWidgetItem>

namespace {

using Panel = Widget_Studio_Properties_Widget_Address;

enum MenuChoice { Menu_Delete = 1 };

QIcon removeIcon()
{
    return QIcon(QStringLiteral(":/icons/remove_cancel.png"));
}

QString addressText(const DB_Address& address)
{
    return QString::fromStdString(address.toString('/'));
}

// The project's variable at the address; null for none.
const DB_Address_Sub_Group* variableAt(const DB_Address& address)
{
    DB_Project_File* project = currentProject();
    if (!project)
        return nullptr;
    return project->addressDatabase().getSubGroup(address.main, address.middle, address.sub);
}

} // namespace

Widget_Studio_Properties_Widget_Address::Widget_Studio_Properties_Widget_Address(QWidget* parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Widget_Studio_Properties_Widget_Address"));
    resize(272, 320);
    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(2, 2, 2, 2);
    frame_Parent = new QFrame(this);
    frame_Parent->setObjectName(QStringLiteral("frame_Parent"));
    frame_Parent->setFrameShape(QFrame::StyledPanel);
    frame_Parent->setFrameShadow(QFrame::Raised);
    gridLayout->addWidget(frame_Parent, 0, 0, 1, 1);
    setWindowTitle(tr("Adressen"));

    m_updating = true;
    m_tree = new Widget_Studio_Properties_Widget_Address_DropTree(this);
    m_tree->setAcceptDrops(true);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tree->setAlternatingRowColors(true);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tree->setRootIsDecorated(false);
    m_tree->setColumnCount(ColumnCount);
    m_tree->setHeaderHidden(true);
    resizeColumns();

    connect(m_tree, &QTreeWidget::itemClicked, this, &Panel::onitemClicked);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, &Panel::onitemDoubleClicked);
    connect(m_tree, &QTreeWidget::itemChanged, this, &Panel::onitemChanged);
    connect(m_tree, &QWidget::customContextMenuRequested, this, &Panel::oncustomContextMenuRequested);

    auto* frameLayout = new QGridLayout(frame_Parent);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(m_tree, 0, 0);
    m_updating = false;
}

Widget_Studio_Properties_Widget_Address::~Widget_Studio_Properties_Widget_Address() = default;

Widget_Base* Widget_Studio_Properties_Widget_Address::shownWidget() const
{
    return m_widget;
}

void Widget_Studio_Properties_Widget_Address::resizeColumns()
{
    for (int column = 0; column < ColumnCount; ++column)
        m_tree->resizeColumnToContents(column);
}

bool Widget_Studio_Properties_Widget_Address::treeHasFocus() const
{
    return QApplication::focusWidget() == m_tree;
}

void Widget_Studio_Properties_Widget_Address::showWidget(Widget_Base* widget, bool commit)
{
    if (!widget) {
        m_tree->clear();
        m_widget = nullptr;
        return;
    }
    if (m_updating)
        return;
    m_updating = true;
    m_widget = widget;
    if (!commit) {
        m_tree->clear();
        const std::vector<DB_Widget::LINK>& links = widget->record.links();
        for (std::size_t i = 0; i < links.size(); ++i)
            createLinkRow(static_cast<int>(i), QString::fromStdString(links[i].caption), links[i].address);
        resizeColumns();
    } else {
        for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* row = m_tree->topLevelItem(i);
            if (row->type() > MaxWrittenLink)
                continue;
            if (DB_Widget::LINK* link = widget->record.link(row->type()))
                readRowAddress(row, link->address);
        }
        copyLinksToSelection(widget);
        widget->takeLinkValues();
    }
    m_updating = false;
    widget->update();
}

void Widget_Studio_Properties_Widget_Address::clear()
{
    showWidget(nullptr, false);
}

void Widget_Studio_Properties_Widget_Address::createLinkRow(int linkIndex, const QString& caption, DB_Address address)
{
    auto* row = new QTreeWidgetItem(m_tree, linkIndex);
    row->setIcon(Col_Caption, QIcon(QStringLiteral(":/icons/io_input_output.png")));
    row->setText(Col_Caption, caption);
    if (const DB_Address_Sub_Group* variable = variableAt(address)) {
        row->setText(Col_Address, addressText(variable->address()));
        row->setText(Col_Comment, LongTextLine::shown(variable->comment()));
        row->setIcon(Col_Remove, removeIcon());
    } else if (address.isSet()) {
        row->setText(Col_Address, addressText(address));
        row->setIcon(Col_Remove, removeIcon());
    }
}

void Widget_Studio_Properties_Widget_Address::readRowAddress(QTreeWidgetItem* row, DB_Address& out)
{
    const DB_Address parsed = parseGroupAddress(row->text(Col_Address).trimmed().toStdString());
    const DB_Address_Sub_Group* variable = variableAt(parsed);
    out = variable ? variable->address() : parsed;
}

void Widget_Studio_Properties_Widget_Address::copyLinksToSelection(Widget_Base* widget)
{
    if (!widget || !widget->page)
        return;
    for (Widget_Base* other : widget->page->selectedWidgetList()) {
        if (other == widget || other->record.typeId != widget->record.typeId)
            continue;
        for (int j = 0; j < widget->record.linkCount(); ++j) {
            if (DB_Widget::LINK* target = other->record.link(j))
                *target = widget->record.links()[static_cast<std::size_t>(j)];
        }
        other->takeLinkValues();
    }
}

void Widget_Studio_Properties_Widget_Address::commitChange(bool reapply)
{
    Widget_Base* widget = m_widget;
    if (!widget)
        return;
    showWidget(widget, true);
    if (Widget_Page* page = widget->page) {
        page->updatePage();
        page->setModified(true);
    }
    if (reapply)
        widget->applyParams();
}

void Widget_Studio_Properties_Widget_Address::onitemClicked(QTreeWidgetItem* item, int column)
{
    if (!item || !studioServices())
        return;
    const DB_Address address = parseGroupAddress(item->text(Col_Address).toStdString());
    if (address.isSet()) {
        if (Address_Main_Window* variables = studioServices()->variableWindow())
            variables->selectAddress(address.main, address.middle, address.sub);
    }
    if (column == Col_Remove)
        onEdit_Delete();
}

void Widget_Studio_Properties_Widget_Address::onitemDoubleClicked(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    if (column == Col_Comment && !(item->flags() & Qt::ItemIsEditable)) {
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        m_tree->editItem(item, Col_Comment);
    } else {
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    }
}

void Widget_Studio_Properties_Widget_Address::onitemChanged(QTreeWidgetItem* item, int column)
{
    if (column != Col_Comment || m_updating || !item)
        return;
    m_updating = true;
    const DB_Address typed = parseGroupAddress(item->text(Col_Comment).trimmed().toStdString());
    if (const DB_Address_Sub_Group* variable = typed.isSet() ? variableAt(typed) : nullptr) {
        item->setText(Col_Address, addressText(variable->address()));
        item->setText(Col_Comment, LongTextLine::shown(variable->comment()));
        item->setIcon(Col_Remove, removeIcon());
    } else {
        item->setText(Col_Comment, QString());
    }
    resizeColumns();
    m_updating = false;
    commitChange(false);
}

void Widget_Studio_Properties_Widget_Address::oncustomContextMenuRequested(const QPoint& point)
{
    Q_UNUSED(point);
    if (inOperatingMode())
        return;
    const QList<QTreeWidgetItem*> selected = m_tree->selectedItems();
    if (selected.isEmpty() || selected.first()->text(Col_Address).isEmpty())
        return;
    QMenu menu(this);
    menu.addAction(removeIcon(), tr("Verknüpfung löschen"))->setData(Menu_Delete);
    const QAction* chosen = Dialog_Seam::popup(&menu, QCursor::pos());
    if (chosen && chosen->data().toInt() == Menu_Delete)
        onEdit_Delete();
}

void Widget_Studio_Properties_Widget_Address::onEdit_Delete()
{
    if (!treeHasFocus() || !m_widget)
        return;
    m_updating = true;
    for (QTreeWidgetItem* row : m_tree->selectedItems()) {
        for (int column : {Col_Address, Col_Comment, Col_Remove})
            row->setText(column, QString());
        row->setIcon(Col_Remove, QIcon());
    }
    m_updating = false;
    commitChange(true);
}

void Widget_Studio_Properties_Widget_Address::onEdit_Copy()
{
    if (treeHasFocus() && m_widget && m_widget->page)
        m_widget->page->setModified(true);
}

void Widget_Studio_Properties_Widget_Address::onEdit_Cut()
{
    onEdit_Copy();
}

void Widget_Studio_Properties_Widget_Address::onEdit_Paste()
{
    onEdit_Copy();
}
