/*
 * Shows the project's connections as a tree and lets the user pick, edit, add or delete one. The
 * project's list is the master copy, and syncList carries data both ways between it and the tree.
 * Rows and list entries are matched by index alone, so both must keep the same order. Picking and
 * editing change the project in memory; this dialog does not save the project file itself.
 */
#include "Dev_Select_Connection.h"
#include "ui_Dev_Select_Connection.h"

#include "Conection_Assistant.h"
#include "DB_Connections.h"
#include "DB_Project_File.h"
#include "Dialog_Seam.h"
#include "Main_Window_Base.h"

#include <QShowEvent>
#include <QTreeWidgetItem>

#include <algorithm>

Dev_Select_Connection::Dev_Select_Connection(QWidget* parent)
    : QDialog(parent)
    , m_project(currentProject())
    , ui(new Ui::Dev_Select_Connection)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    QTreeWidget* tree = ui->treeWidget;
    tree->setColumnCount(Column_Count);
    // Sorting would move rows away from their index in the project's list, by which syncList and
    // setCurrent find the entry.
    tree->setSortingEnabled(false);
    QTreeWidgetItem* header = tree->headerItem();
    for (int column = 0; column < Column_Count; ++column)
        header->setText(column, QString());
    header->setText(Column_Address, tr("IP-Adresse"));
    header->setText(Column_RelayAccount, tr("E-Mail-Adresse"));
    tree->hideColumn(Column_Password);
    tree->hideColumn(Column_RelayPassword);
    // Hidden but filled: on_Delete_clicked reads the type from here.
    tree->hideColumn(Column_Type);
    tree->hideColumn(Column_Unused);
    // A double click accepts the dialog, so editing in place is started with
    // the platform's edit key.
    tree->setEditTriggers(QAbstractItemView::EditKeyPressed);

    syncList(false);
}

Dev_Select_Connection::~Dev_Select_Connection()
{
    delete ui;
}

void Dev_Select_Connection::setProject(DB_Project_File* project)
{
    m_project = project;
    syncList(false);
}

// The list is read again because the project may have changed since the dialog was built.
void Dev_Select_Connection::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    syncList(false);
}

void Dev_Select_Connection::resizeColumns()
{
    for (int column = 0; column < ui->treeWidget->columnCount(); ++column)
        ui->treeWidget->resizeColumnToContents(column);
}

// With store false the tree is rebuilt from the project, which drops edits not yet written back.
// With store true the selection and the two visible columns go into the project; type, user and
// password digests of an entry stay untouched.
void Dev_Select_Connection::syncList(bool store)
{
    QTreeWidget* tree = ui->treeWidget;
    if (!store) {
        tree->clear();
        if (!m_project || m_project->connections().count() == 0) {
            resizeColumns();
            return;
        }
        const DB_Connections& list = m_project->connections();
        QTreeWidgetItem* currentRow = nullptr;
        for (int n = 0; n < list.count(); ++n) {
            const DB_Connections::ITEM& entry = list.items()[static_cast<std::size_t>(n)];
            auto* row = new QTreeWidgetItem(tree);
            row->setText(Column_Address, QString::fromStdString(entry.address));
            row->setText(Column_RelayAccount, QString::fromStdString(entry.relayAccount));
            row->setText(Column_Type, QString::number(entry.type));
            row->setFlags(row->flags() | Qt::ItemIsEditable);
            if (n == list.current())
                currentRow = row;
        }
        resizeColumns();
        // Without a valid current index no row is preselected, and on_Ok_clicked asks for a
        // choice.
        if (currentRow)
            tree->setCurrentItem(currentRow);
        return;
    }

    if (!m_project)
        return;
    DB_Connections& list = m_project->connections();
    if (QTreeWidgetItem* row = tree->currentItem())
        list.setCurrent(tree->indexOfTopLevelItem(row));
    // The smaller count keeps both index accesses in range if tree and list differ in length.
    const int common = std::min(tree->topLevelItemCount(), list.count());
    for (int n = 0; n < common; ++n) {
        const QTreeWidgetItem* row = tree->topLevelItem(n);
        DB_Connections::ITEM* entry = list.item(n);
        entry->relayAccount = row->text(Column_RelayAccount).toUtf8().toStdString();
        entry->address = row->text(Column_Address).toUtf8().toStdString();
    }
}

void Dev_Select_Connection::on_Ok_clicked()
{
    if (!ui->treeWidget->currentItem()) {
        Dialog_Seam::information(this, Main_Window_Base::programTitle(),
                                 tr("Bitte wählen Sie eine bestehende Verbindung oder fügen eine neue hinzu"));
        return;
    }
    syncList(true);
    accept();
}

void Dev_Select_Connection::on_treeWidget_itemDoubleClicked(QTreeWidgetItem*, int)
{
    on_Ok_clicked();
}

// Makes the activated row current in the project right away, without closing the dialog or storing
// edited text.
void Dev_Select_Connection::on_treeWidget_itemActivated(QTreeWidgetItem* item, int)
{
    if (!item || !m_project)
        return;
    m_project->connections().setCurrent(ui->treeWidget->indexOfTopLevelItem(ui->treeWidget->currentItem()));
}

void Dev_Select_Connection::on_Cancel_clicked()
{
    reject();
}

void Dev_Select_Connection::on_New_clicked()
{
    Conection_Assistant assistant(this);
    assistant.setProject(m_project);
    // The assistant has already added its entry and made it current, so the tree only has to be
    // read again.
    if (Dialog_Seam::exec(&assistant) == QDialog::Accepted)
        syncList(false);
}

void Dev_Select_Connection::on_Delete_clicked()
{
    if (Dialog_Seam::question(this, Main_Window_Base::programTitle(), tr("Verbindung löschen?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    QTreeWidgetItem* row = ui->treeWidget->currentItem();
    if (!row || !m_project)
        return;
    // Deleting goes by the shown name, so every connection of the same relay
    // account goes with it.
    const bool relay = row->text(Column_Type).toUInt() != 0;
    // Picks the text the entry is shown by: the mail address for type 1, the IP address for type
    // 0.
    const QString name = row->text(relay ? Column_RelayAccount : Column_Address);
    m_project->connections().removeItem(name.toUtf8().toStdString());
    delete row;
    // Rebuilds the whole tree, since more than the deleted row may have left the list and the
    // indexes have shifted.
    syncList(false);
}
