#pragma once

// The setup page of the module system: the project's module-system record as
// a tree of interfaces (top level) and their modules (children), every value
// held as text in the columns of KorraTree.h, and two editor panels for the
// current interface or module. The tree is the page's only working copy of
// the setup between a load and the next save: a load builds it from the
// project's record, a save rebuilds the record's interface list from it.
//
// The page keeps the contract of every setup page: the snapshot on load, the
// comparison on commit, 350 and then 351 when the record changed, a reload
// when 350 arrives. Only a 350 that was written counts as delivered: a commit
// in the operating mode while the link is down leaves the page modified.
//
// Message boxes, questions, menus and the parameter dialog run nested event
// loops; a 350 arriving meanwhile rebuilds the tree. Items are therefore
// looked up again after each of them, never kept across one.
//
// A setup of thousands of modules must not hold the window: a page that is
// not shown builds no items until it is, and a large setup goes into the
// tree in slices from the event loop, the tree and its editors disabled
// until the last interface is in. A commit rebuilds the record only when the
// items changed since the load, so a tree still filling (or not built) never
// stands for the record.

#include "DB_Korra.h"
#include "SetupRecordPage.h"
#include "SlicedFill.h"

#include <QIcon>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <cstddef>

class SlicedItemDelete;

namespace Ui {
class Service_Setup_Korra;
}

class DB_Address_Sub_Group;
class Dev_Service_Setup_Main_Ui;
class QHideEvent;
class QPoint;
class QShowEvent;
class QTreeWidget;
class QTreeWidgetItem;

class Service_Setup_Korra : public QWidget, public SetupRecordPage
{
    Q_OBJECT
public:
    explicit Service_Setup_Korra(Dev_Service_Setup_Main_Ui* container);
    ~Service_Setup_Korra() override;

    void onEdit_Copy() override;
    void onEdit_Paste() override;
    void sendToRuntime() override;
    void setActive(bool on) override;
    void onNetworkRead(Network_Message* header, unsigned char* payload) override;

    // Appends an interface of `type` with its creation defaults as the last
    // top-level item and makes it current. Null, with an information box,
    // for a second controller unit or beyond the interfaces the record
    // holds. Neither renumbers nor marks the page modified.
    QTreeWidgetItem* addInterfaceItem(int type);
    // Appends a module of `type` with its creation defaults to an interface,
    // makes it current, renumbers and marks the page modified. Null, with an
    // information box, for a negative type or beyond the modules the record
    // holds per interface. Does not check that the interface takes the type.
    QTreeWidgetItem* addModuleItem(QTreeWidgetItem* interfaceItem, int type);

    // Record to item and item to record. Reading is lenient: a column that is
    // no unsigned number reads as 0; the code columns are not read.
    void fillInterfaceItem(QTreeWidgetItem* item, const DB_Korra::INTERFACE& entry);
    void fillModuleItem(QTreeWidgetItem* item, const DB_Korra::MODULE& entry);
    void interfaceFromItem(QTreeWidgetItem* item, DB_Korra::INTERFACE& entry);
    void moduleFromItem(QTreeWidgetItem* item, DB_Korra::MODULE& entry);

    // Editors to item (every column, hidden editors included) and item to
    // editors (nothing while the page is updating).
    void storeEditors(QTreeWidgetItem* item);
    void showEditors(QTreeWidgetItem* item);

    // Number column: interfaces from 0, the modules of each from 1.
    void renumberItems();
    void renumberModuleItems(QTreeWidgetItem* interfaceItem);

    QTreeWidget* treeWidget() const;
    // Interfaces of the last load that are not in the tree yet, or a
    // received record the page has still to load.
    bool itemsPending() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    DB_Data_Base* setupRecord() override;
    int setupCommand() const override;
    int followUpCommand() const override;
    void saveEditors() override;
    void loadEditors() override;
    void updateEnabled() override;
    bool changeDelivered() const override;
    bool editorsRewroteRecord() const override { return m_recordRewritten; }
    bool comparesSnapshotFields() const override { return true; }
    bool recordStoresSnapshot() override;
    void snapshotTaken() override;
    void takeSnapshotFields(DB_Data_Base& fields) override;

private slots:
    void on_Active_clicked();
    void on_AddPort_clicked();
    void on_treeWidget_customContextMenuRequested(const QPoint& point);
    void on_Delete_clicked();
    void on_GenerateVar_clicked();
    void on_Up_clicked();
    void on_Down_clicked();

    void on_BusmasterName_textChanged(const QString& text);
    void on_lineEdit_IPAddress_addr_editingFinished();
    void on_comboBox_Baudrate_currentIndexChanged(int index);
    void on_spinBoxTCPPort_valueChanged(int value);
    void on_Parity_currentIndexChanged(int index);
    void on_BusmasterUpdateOutputsZycl_valueChanged(int value);
    void on_BusmasterZyclCount_valueChanged(int value);
    void on_spinBox_Telegram_Sleeptime_valueChanged(int value);
    void on_spinBox_timeout_read_valueChanged(int value);
    void on_BusmasterId_valueChanged(int value);
    void on_BusmasterActive_clicked();
    void on_IOName_textChanged(const QString& text);
    void on_IOZyclCount_valueChanged(int value);
    void on_IOActive_clicked();
    void on_BusmasterTCP_clicked();
    void on_BusmasterRTU_clicked();

    void on_treeWidget_itemClicked(QTreeWidgetItem* item, int column);
    void on_treeWidget_currentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);

private:
    // The project's module-system record; null without a project.
    static DB_Korra* record();

    // Builds the 18 columns, the header and the hidden parts of the form.
    void prepareTree();
    // Writes `text` into `column` of every selected item of `itemType` and
    // marks the page modified when something is selected; nothing while the
    // page is updating.
    void writeSelected(int itemType, int column, const QString& text);
    // The same for an active box, then the item's active mark.
    void writeSelectedActive(int itemType, bool on);
    // Column 16 of the current item after a click on a kind button.
    void storeKind(bool tcp);
    // The check-box mark of an item from its active column.
    void refreshActiveIcon(QTreeWidgetItem* item);
    // The interface panel's editors follow the interface's type.
    void adaptInterfacePanel(int type);
    // An information box under the common title.
    void inform(const QString& text);
    // The boxes that answer the controller, one of each kind at a time.
    enum AnswerBox { Box_Bus_Scan_Failed, Box_Counter_Cleared, Box_Counter_Clear_Failed, AnswerBoxCount };
    // The box of `kind` once the current link handler has returned, so the
    // link goes on reading while it is shown; nothing while one of the kind
    // is shown or about to be.
    void informAfterHandler(AnswerBox kind, const QString& text);
    // An answer nobody here asked for goes to the trace log, never into a box.
    static void traceUnasked(int command);
    // "Modul löschen?" with No as the default; true on Yes.
    bool confirmDelete();
    // False, with the box of a full interface, when `interfaceItem` holds
    // as many modules as the record keeps.
    bool hasRoomForModule(QTreeWidgetItem* interfaceItem);

    // The context menu's entries.
    void openParameters();
    void detectModules();
    // A module type chosen in the context menu, under the family rules.
    void addChosenModule(int type);
    // The channel variables of every entry (null) or of one entry: an
    // interface with its modules, or a single module. Asks first whether
    // existing variables go; nothing happens when that is cancelled.
    void generateVariables(QTreeWidgetItem* only);
    // Asks whether existing variables go first; false when cancelled.
    bool askDeleteFirst(bool& deleteFirst);
    // The current entry one place up (-1) or down (+1) among its siblings.
    void moveCurrent(int step);

    // ---- bus scan ----
    // A 354 from the controller: the reply to a pending detection, shown
    // once the link handler has returned; any other 354 opens nothing.
    void onBusScanReply(Network_Message* header, unsigned char* payload);
    // The found modules for the interface `mark` names: the message of an
    // empty bus, or the list, then the take-over of the checked modules.
    void showBusScan(const QString& reply, int mark);
    void takeOverModules(const QList<int>& types, int mark);
    // The interface entry that carries `mark`; null when it is gone.
    QTreeWidgetItem* markedInterface(int mark) const;
    int markInterface(QTreeWidgetItem* interfaceItem);
    // Builds the items of a slice of interfaces from `from` on; returns the next.
    std::size_t buildInterfaces(std::size_t from);
    // The last interface is in: the tree and its editors come back.
    void itemsFinished();
    // Disables the tree and its editors while a fill runs.
    void showFilling(bool filling);

    int m_scanMark = 0;         //!< mark of the interface a detection waits for; 0: none pending
    int m_counterClears = 0;    //!< 357 sent whose answer (358/359) has not come yet
    bool m_boxShown[AnswerBoxCount] = {}; //!< a box of the kind is shown or about to be
    int m_lastMark = 0;         //!< the last mark given to an interface entry

    QStringList m_copyBuffer;   //!< column texts of the copied module; empty: nothing copied
    bool m_setupSent = false;   //!< the last send wrote the setup (350) in full
    int m_loads = 0;            //!< counts loads: every load replaces all items

    Ui::Service_Setup_Korra* ui = nullptr; //!< the form, owned
    QIcon m_checkedIcon;                    //!< active mark, loaded once
    QIcon m_uncheckedIcon;                  //!< inactive mark, loaded once
    bool m_treeEdited = true;               //!< the items changed since they were last loaded or stored
    bool m_recordRewritten = true;          //!< the last saveEditors() wrote the interfaces anew
    SlicedFill m_fill;                      //!< puts the record's interfaces into the tree
    SlicedItemDelete* m_oldItems;           //!< the items of the last load, deleted in slices
    bool m_snapshotFieldsTaken = false;     //!< m_snapshotFields holds what `snapshot` stores
    DB_Korra m_snapshotFields;              //!< the record's stored fields at the snapshot, no text

    // ---- channel variables ----
public:
    // Makes the variables of `row` (an interface row when it is
    // `interfaceRow` itself) with the channel layout of `type` in the
    // project's variable tree; the tree must be renumbered. With
    // `deleteFirst` the row's middle group goes first with all its
    // variables. Marks the page modified on every path.
    void generateModuleVariables(int type, QTreeWidgetItem* interfaceRow, QTreeWidgetItem* row, bool deleteFirst);
    // Stores a generated variable: one at its address keeps everything but
    // data type and decimals, a missing one is added. The stored variable,
    // or null without a project.
    DB_Address_Sub_Group* mergeGeneratedVariable(const DB_Address_Sub_Group& record);
};
