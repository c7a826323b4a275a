#include "FB_Studio_Properties_Address.h"

#include "Address_Main_Window.h"
#include "DB_Address.h"
#include "DB_Address_Database.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Project_File.h"
#include "Dialog_Seam.h"
#include "FB_Base.h"
#include "FB_Page.h"
#include "FB_Page_Undo.h"
#include "FB_Studio_Properties_Address_TreeWidget.h"
#include "LinkEdit.h"
#include "LongTextLine.h"
#include "Main_Window_Base.h"
#include "Studio_Services.h"
#include "ValueEncoding.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QMenu>
#include <QTreeWidgetItem>

namespace {

QIcon portIcon(bool output)
{
    return QIcon(output ? QStringLiteral(":/icons/io_output.png") : QStringLiteral(":/icons/io_input.png"));
}

QIcon removeIcon()
{
    return QIcon(QStringLiteral(":/icons/remove_cancel.png"));
}

QString fromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

enum MenuChoice { Menu_Delete = 1, Menu_Search = 2 };

} // namespace

FB_Studio_Properties_Address::FB_Studio_Properties_Address(QWidget* parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FB_Studio_Properties_Address"));
    resize(311, 367);
    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(2, 2, 2, 2);
    frame_Parent = new QFrame(this);
    frame_Parent->setObjectName(QStringLiteral("frame_Parent"));
    frame_Parent->setFrameShape(QFrame::StyledPanel);
    frame_Parent->setFrameShadow(QFrame::Raised);
    gridLayout->addWidget(frame_Parent, 0, 0, 1, 2);
    setWindowTitle(tr("Eigenschaften"));

    m_block = nullptr;
    m_updating = true;

    m_tree = new FB_Studio_Properties_Address_TreeWidget(this);
    m_tree->setColumnCount(ColumnCount);
    m_tree->setAcceptDrops(true);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tree->setAlternatingRowColors(true);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tree->setRootIsDecorated(false);
    m_tree->setColumnHidden(Col_Internal, true);
    m_tree->setHeaderHidden(true);
    resizeColumns();

    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, &FB_Studio_Properties_Address::on_itemDoubleClicked);
    connect(m_tree, &QTreeWidget::itemClicked, this, &FB_Studio_Properties_Address::on_itemClicked);
    connect(m_tree, &QTreeWidget::itemChanged, this, &FB_Studio_Properties_Address::on_itemChanged);
    connect(m_tree, &QWidget::customContextMenuRequested, this,
            &FB_Studio_Properties_Address::on_customContextMenuRequested);

    auto* frameLayout = new QGridLayout(frame_Parent);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(m_tree, 0, 0);
    m_updating = false;
}

FB_Studio_Properties_Address::~FB_Studio_Properties_Address() = default;

FB_Base* FB_Studio_Properties_Address::shownBlock() const
{
    return m_block;
}

void FB_Studio_Properties_Address::resizeColumns()
{
    for (int column = 0; column < ColumnCount; ++column)
        m_tree->resizeColumnToContents(column);
}

bool FB_Studio_Properties_Address::rowIsOutput(const QTreeWidgetItem* row)
{
    return row->data(Col_Port, Role_Output).toBool();
}

DB_FB_Control::PORT* FB_Studio_Properties_Address::portOf(const QTreeWidgetItem* row) const
{
    if (!m_block || !row)
        return nullptr;
    std::vector<DB_FB_Control::PORT>& ports = rowIsOutput(row) ? m_block->control().outputs : m_block->control().inputs;
    bool ok = false;
    const int index = row->data(Col_Port, Role_Port).toInt(&ok);
    if (!ok || index < 0 || static_cast<std::size_t>(index) >= ports.size())
        return nullptr;
    return &ports[static_cast<std::size_t>(index)];
}

const DB_Address_Sub_Group* FB_Studio_Properties_Address::variableNamed(const QString& text)
{
    const DB_Address address = parseGroupAddress(text.toStdString());
    DB_Project_File* project = currentProject();
    if (!address.isSet() || !project)
        return nullptr;
    return project->addressDatabase().getSubGroup(address.main, address.middle, address.sub);
}

void FB_Studio_Properties_Address::addRow(bool output, int index)
{
    DB_FB_Control::PORT& port = output ? m_block->control().outputs[static_cast<std::size_t>(index)]
                                       : m_block->control().inputs[static_cast<std::size_t>(index)];
    // The port follows later changes of its variable (comment, type,
    // connected addresses); this is no change of the block.
    const DB_Address& bound = port.variable.address();
    if (DB_Project_File* project = bound.isSet() ? currentProject() : nullptr) {
        if (const DB_Address_Sub_Group* variable =
                project->addressDatabase().getSubGroup(bound.main, bound.middle, bound.sub))
            port.variable = *variable;
    }

    auto* row = new QTreeWidgetItem(m_tree);
    row->setData(Col_Port, Role_Output, output);
    row->setData(Col_Port, Role_Port, index);
    row->setText(Col_Port, QStringLiteral("[%1]").arg(fromUtf8(port.shortName)));
    row->setIcon(Col_Port, portIcon(output));
    row->setText(Col_Label, fromUtf8(port.label));
    showBinding(row, port);
}

void FB_Studio_Properties_Address::showBinding(QTreeWidgetItem* row, const DB_FB_Control::PORT& port)
{
    row->setIcon(Col_Address, QIcon());
    row->setIcon(Col_Remove, QIcon());
    row->setText(Col_Address, QString());
    row->setText(Col_Comment, QString());
    LongTextLine::showInCell(row, Col_Internal, std::string());
    // A comment of megabytes shows by its head; the internal connection's
    // cell keeps its whole name, which binding the rows reads back.
    const QString comment = LongTextLine::shown(port.variable.comment());
    if (port.variable.address().isSet()) {
        row->setText(Col_Address, fromUtf8(port.variable.address().toString('/')));
        row->setText(Col_Comment, comment);
        row->setIcon(Col_Remove, removeIcon());
    } else if (isInternalConnection(port.variable.comment())) {
        row->setIcon(Col_Address, QIcon(QStringLiteral(":/icons/io_internal_connection.png")));
        row->setIcon(Col_Remove, removeIcon());
        LongTextLine::showInCell(row, Col_Internal, port.variable.comment());
    } else {
        row->setText(Col_Address, comment);
        row->setText(Col_Comment, comment);
    }
}

void FB_Studio_Properties_Address::showBlock(FB_Base* block, bool refresh)
{
    if (m_updating)
        return;
    // The ports of a block kept as read are not known.
    if (block && block->control().keepsStoredText())
        block = nullptr;
    m_updating = true;
    m_block = block;
    if (!block) {
        m_tree->clear();
        m_updating = false;
        return;
    }

    if (!refresh) {
        m_tree->clear();
        for (std::size_t i = 0; i < block->control().inputs.size(); ++i)
            addRow(false, static_cast<int>(i));
        for (std::size_t i = 0; i < block->control().outputs.size(); ++i)
            addRow(true, static_cast<int>(i));
        resizeColumns();
    } else {
        m_updating = false;
        rebindFromRows(block, true);
        return;
    }
    m_updating = false;
    block->update();
}

bool FB_Studio_Properties_Address::rebindFromRows(FB_Base* block, bool ask, const std::map<int, DB_Address>& dropped)
{
    m_updating = true;
    LinkEdit edit(block->page());
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = m_tree->topLevelItem(i);
        const DB_FB_Control::PORT* port = portOf(row);
        if (!port)
            continue;
        const auto drop = dropped.find(i);
        const QString named = drop != dropped.end() ? fromUtf8(drop->second.toString('/')) : row->text(Col_Address);
        DB_Address_Sub_Group wanted;
        if (const DB_Address_Sub_Group* variable = variableNamed(named)) {
            wanted = *variable;
        } else {
            // Keeps an internal connection by its name, unbinds every other port.
            wanted.setComment(LongTextLine::cellText(row, Col_Internal));
        }
        const DB_Address_Sub_Group& bound = port->variable;
        if (wanted.address() != bound.address() || (!wanted.address().isSet() && wanted.comment() != bound.comment()))
            edit.bind(block, rowIsOutput(row), row->data(Col_Port, Role_Port).toInt(), wanted);
    }
    // A replaced wire or variable is asked about; Nein shows the ports as they stay.
    if (ask && !edit.confirm(this, tr("Trotzdem zuordnen?"), false)) {
        m_updating = false;
        showBlock(block, false);
        return false;
    }
    edit.apply();
    // The dropped rows show what their ports took.
    for (const auto& drop : dropped) {
        QTreeWidgetItem* row = m_tree->topLevelItem(drop.first);
        if (const DB_FB_Control::PORT* port = portOf(row))
            showBinding(row, *port);
    }
    m_updating = false;
    block->update();
    return true;
}

void FB_Studio_Properties_Address::clear()
{
    m_updating = true;
    m_tree->clear();
    m_block = nullptr;
    m_updating = false;
}

void FB_Studio_Properties_Address::selectPort(bool output, int port)
{
    m_tree->clearSelection();
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_tree->topLevelItem(i);
        if (rowIsOutput(row) == output && row->data(Col_Port, Role_Port).toInt() == port) {
            m_tree->setCurrentItem(row);
            row->setSelected(true);
            on_itemClicked(row, Col_Port);
            return;
        }
    }
}

void FB_Studio_Properties_Address::on_customContextMenuRequested(const QPoint& position)
{
    const QList<QTreeWidgetItem*> selected = m_tree->selectedItems();
    if (inOperatingMode() || selected.isEmpty())
        return;
    const QString name = QString::fromStdString(LongTextLine::cellText(selected.first(), Col_Internal));
    QMenu menu(this);
    menu.addAction(removeIcon(), tr("Verknüpfung löschen"))->setData(Menu_Delete);
    if (!name.isEmpty())
        menu.addAction(QIcon(QStringLiteral(":/icons/search.png")), tr("Verbindung verfolgen/suchen"))
            ->setData(Menu_Search);
    const QAction* chosen = Dialog_Seam::popup(&menu, m_tree->viewport()->mapToGlobal(position));
    if (!chosen)
        return;
    if (chosen->data().toInt() == Menu_Search) {
        if (Studio_Services* studio = studioServices(); studio && !name.isEmpty())
            studio->searchConnection(name);
    } else if (chosen->data().toInt() == Menu_Delete) {
        onEdit_Delete();
    }
}

void FB_Studio_Properties_Address::on_itemDoubleClicked(QTreeWidgetItem* row, int column)
{
    if (!row)
        return;
    if (column == Col_Address && !(row->flags() & Qt::ItemIsEditable)) {
        row->setFlags(row->flags() | Qt::ItemIsEditable);
        m_tree->editItem(row, Col_Address);
    } else {
        row->setFlags(row->flags() & ~Qt::ItemIsEditable);
    }
}

void FB_Studio_Properties_Address::on_itemClicked(QTreeWidgetItem* row, int column)
{
    if (!row)
        return;
    const DB_Address address = parseGroupAddress(row->text(Col_Address).toStdString());
    if (address.isSet()) {
        if (Address_Main_Window* variables = studioServices() ? studioServices()->variableWindow() : nullptr)
            variables->selectAddress(address.main, address.middle, address.sub);
    }
    if (column == Col_Remove)
        onEdit_Delete();
}

void FB_Studio_Properties_Address::on_itemChanged(QTreeWidgetItem* row, int column)
{
    if (column != Col_Address || m_updating || !row)
        return;
    m_updating = true;
    const DB_Address_Sub_Group* variable = variableNamed(row->text(Col_Address));
    // The row's icons follow the binding at once: a bound port can be
    // removed, the typed text replaces an internal connection.
    row->setIcon(Col_Address, QIcon());
    if (variable) {
        row->setText(Col_Address, fromUtf8(variable->address().toString('/')));
        row->setText(Col_Comment, LongTextLine::shown(variable->comment()));
        row->setIcon(Col_Remove, removeIcon());
    } else {
        // The typed text stays, so the user sees what found nothing.
        row->setText(Col_Comment, QString());
        row->setText(Col_Internal, QString());
        row->setIcon(Col_Remove, QIcon());
    }
    m_updating = false;
    if (FB_Base* block = m_block) {
        showBlock(block, true);
        if (FB_Page* page = block->page()) {
            page->setModified(true);
            page->updatePage();
        }
    }
    resizeColumns();
}

void FB_Studio_Properties_Address::onEdit_Delete()
{
    if (QApplication::focusWidget() != m_tree || !m_block)
        return;
    FB_Base* block = m_block;
    m_updating = true;
    for (QTreeWidgetItem* row : m_tree->selectedItems()) {
        row->setIcon(Col_Address, QIcon());
        row->setIcon(Col_Remove, QIcon());
        for (int column : {Col_Address, Col_Comment, Col_Remove, Col_Internal})
            row->setText(column, QString());
        row->setIcon(Col_Port, portIcon(rowIsOutput(row)));
    }
    m_updating = false;
    // Removing is what was asked for: no question.
    rebindFromRows(block, false);
    if (FB_Page* page = block->page())
        page->updatePage();
}
