#pragma once

// The setup page of the controller's Modbus master: whether the controller
// polls at all, and the slave devices it polls, each with its register
// definitions. The page shows them as a two-level tree beside an editor of
// the current entry. The tree items are the page's working copy: every field
// is the text of one item column, the editors write into the items, and a
// commit writes the fields of the edited items into the project's record
// (the whole record from the tree, renumbered, once rows were added,
// removed or moved). A changed record goes to the controller as command
// 170, followed by 171.
//
// A setup of hundreds of devices must not hold the window: a page that is
// not shown builds no items until it is, and a large setup goes into the
// tree in slices from the event loop, the tree and its editors disabled
// until the last device is in. Commits meanwhile leave the devices as the
// record holds them.

#include "DB_Setup_Modbus_MA.h"
#include "ModbusMasterEditorPass.h"
#include "SetupRecordPage.h"
#include "SlicedFill.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

class SlicedItemDelete;

namespace Ui {
class Service_Setup_Modbus_Master;
}

class QHideEvent;
class QModelIndex;
class QPoint;
class QShowEvent;
class QTreeWidgetItem;

class Service_Setup_Modbus_Master : public QWidget, public SetupRecordPage
{
    Q_OBJECT
public:
    // The item types of the tree: devices are top-level items, registers
    // their children.
    enum ItemType { Device_Item = 0, Register_Item = 1 };
    // The item columns. Only Col_Name, Col_ModbusId, Col_Position and
    // Col_Address are shown; the others hold the fields.
    enum Column {
        Col_Name = 0,           //!< device name / register comment
        Col_DeviceActive = 1,   //!< "1" or "0"
        Col_ModbusId = 2,
        Col_Position = 3,       //!< the device's row among the devices
        Col_Protocol = 4,       //!< 0 RTU, 1 TCP
        Col_Serial = 5,         //!< serial settings text
        Col_IpAddress = 6,
        Col_TcpPort = 7,
        Col_Timeout = 8,        //!< ms
        Col_Addressing = 9,     //!< 0 registers count from 0, 1 from 1
        Col_Queue = 10,         //!< "1" or "0"
        Col_RegisterActive = 11,
        Col_Address = 12,
        Col_PerVariable = 13,   //!< "1", "2" or "4"
        Col_PerRequest = 14,
        Col_DataType = 15,      //!< 0 Integer, 1 Float
        Col_InternalType = 16,  //!< data type code of the variables
        Col_ByteOrder = 17,     //!< 0 ABCD, 1 CDAB
        Col_Signed = 18,
        Col_ChangeOnly = 19,
        Col_Function = 20,      //!< the function code itself
        Col_Factor = 21,
        Col_Polling = 22,       //!< ms
        Column_Count = 23
    };

    explicit Service_Setup_Modbus_Master(QWidget* parent);
    ~Service_Setup_Modbus_Master() override;

    // Only while the tree has the focus and the page is visible.
    void onEdit_Delete() override;
    void onEdit_Copy() override;
    void onEdit_Cut() override;
    void onEdit_Paste() override;
    void setActive(bool on) override;

    // The conversions between tree items and record entries.
    void deviceToItem(QTreeWidgetItem* item, const DB_Setup_Modbus_MA::DEVICE& device);
    // Also corrects the entry to one variable per request where its
    // function code demands it.
    static void registerToItem(QTreeWidgetItem* item, DB_Setup_Modbus_MA::REGISTER& entry);
    static void deviceFromItem(QTreeWidgetItem* item, DB_Setup_Modbus_MA::DEVICE& device);
    static void registerFromItem(QTreeWidgetItem* item, DB_Setup_Modbus_MA::REGISTER& entry);

    // The variables of one device inside the project's record: its middle
    // group of main group 1200 (numbered by the device's position) made anew,
    // one variable per polled value. A register with fewer than one variable
    // per request is corrected to one.
    void generateDeviceVariables(DB_Setup_Modbus_MA::DEVICE& device);

    // The copy text of one item: its type, then columns 0 to 22, each part
    // followed by a tab.
    static QString itemText(const QTreeWidgetItem* item);
    // The texts of the items the last Copy took, in order.
    QStringList copyList() const;
    // Devices of the last load that are not in the tree yet, or a
    // received record the page has still to load.
    bool devicesPending() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    DB_Data_Base* setupRecord() override;
    int setupCommand() const override;
    int followUpCommand() const override;
    void saveEditors() override;
    void loadEditors() override;
    void updateEnabled() override;
    bool editorsRewroteRecord() const override { return m_recordRewritten; }
    const std::string& serializedRecord(DB_Data_Base& record) override;
    bool recordStoresSnapshot() override;
    void snapshotTaken() override;
    void takeSnapshotFields(DB_Data_Base& fields) override;
    bool comparesSnapshotFields() const override { return true; }

private slots:
    void on_Active_clicked();
    void on_genVariable_clicked();
    void on_treeWidget_itemClicked(QTreeWidgetItem* item, int column);
    void on_addID_clicked();
    void on_Delete_clicked();
    void on_treeWidget_currentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void on_treeWidget_customContextMenuRequested(const QPoint& point);
    void on_SlaveCommport_clicked();
    void on_ShowHexValue_clicked();

    void on_SlaveAktiv_clicked();
    void on_SlaveName_textChanged(const QString& text);
    void on_SlaveID_valueChanged(int value);
    void on_Protocol_currentIndexChanged(int index);
    void on_SlaveIP_textChanged(const QString& text);
    void on_SlavePort_valueChanged(int value);
    void on_SlaveTimeoutRead_valueChanged(int value);
    void on_RegAddrOffset_currentIndexChanged(int index);
    void on_RegisterComment_textChanged(const QString& text);
    void on_RegisterActive_clicked();
    void on_RegisterAddress_valueChanged(int value);
    void on_RegisterBlock_valueChanged(int value);
    void on_RegisterDatatyp_currentIndexChanged(int index);
    void on_RegisterDatatypIntern_currentIndexChanged(int index);
    void on_RegisterByteOrder_currentIndexChanged(int index);
    void on_RegisterSigned_clicked();
    void on_RegisterChangeOnly_clicked();
    void on_RegisterFC_currentIndexChanged(int index);
    void on_RegisterFactor_valueChanged(double value);
    void on_SlaveIntervalPolling_valueChanged(int value);

private:
    // Connected by hand: their widgets have no signal of that name.
    void on_slave_Queue_valueChanged();
    void on_RegisterCount_valueChanged();

    // The project's Modbus master record; null without a project.
    static DB_Setup_Modbus_MA* record();

    using EditorPass = ModbusMasterEditorPass;
    // The editors' ranges and lists, read from the form.
    EditorPass::Limits editorLimits() const;

    void loadItemToForm(QTreeWidgetItem* item);
    void storeFormToItem(QTreeWidgetItem* item);
    void renumberDevices();
    void updateRegisterForm();
    void addDevice();
    void addRegister_clicked();
    void deleteSelected();
    // Copy; returns the items it took.
    QList<QTreeWidgetItem*> copySelection();
    // What Copy keeps of the items it took: each item's type and texts, as
    // they stood then, in an item out of any tree. Taken whole, the texts
    // are shared with the items they came from, not copied: a copy of
    // 130,560 rows made a text of each and held the window for the
    // conversions. They go in slices, as the tree's own items do.
    using CopiedItems = QList<QTreeWidgetItem*>;
    // Items like `copied`, put where pasting them one by one, each made
    // current in turn, puts them; a paste of more than a slice goes on from
    // the event loop.
    void pasteItems(std::shared_ptr<const CopiedItems> copied);
    // Makes the items of a slice of the pasted ones from `from` on and puts
    // them into the tree; returns the next.
    std::size_t pasteSlice(std::size_t from);
    // The last item made is made current.
    void pasteFinished();

    // A field handler's write into every selected item of that kind; false,
    // and nothing written, while the page writes its own editors.
    bool editSelected(int kind, int column, const QString& value);
    // The device an item belongs to: itself or its parent; null for none.
    static QTreeWidgetItem* deviceOf(QTreeWidgetItem* item);
    // The question before deleting; true for Yes.
    bool confirmDelete();
    // Registers first, then devices with their remaining registers.
    void removeItems(const QList<QTreeWidgetItem*>& items);
    // True when the copy list fits into the record's limits where Paste
    // would put it; otherwise tells the user why not.
    bool pasteFits();
    // The box of a refused addition.
    void refuse(const QString& text);
    // The edit actions work only while the tree has the focus and the page is visible.
    bool treeHasFocus() const;
    void setDeviceDecoration(QTreeWidgetItem* item, bool active);
    // The context menu's generation for the current device.
    void generateCurrentDevice();
    // After a generation: the variable window rebuilt and marked, the page
    // marked, the user told.
    void finishGeneration();
    // Builds the items of a slice of devices from `from` on; returns the next.
    std::size_t buildDevices(std::size_t from);
    // The last device is in: the tree and its editors come back.
    void devicesFinished();
    // Disables the tree and its editors while a fill runs.
    void showFilling(bool filling);
    // Writes the tree into the record from what changed since the last load
    // or commit: a device whose registers kept their rows keeps its entry
    // (as stored or as pasted) and takes the changed fields of its edited
    // items, each field only where its column shows otherwise than the
    // entry; a device whose registers changed rows, or that is new, is read
    // from its items.
    void writeChangedRows(DB_Setup_Modbus_MA& master);
    // A device and its registers read from its items.
    static void readDevice(QTreeWidgetItem* deviceItem, DB_Setup_Modbus_MA::DEVICE& device);
    // Rows were inserted, removed or moved under `parent`.
    void rowsChangedUnder(const QModelIndex& parent);
    // The device's entry no longer stands for its items.
    void forgetEntry(QTreeWidgetItem* deviceItem);
    void forgetEntries();
    // Items going out of the tree: nothing kept about them outlives them.
    void forgetItems(const QList<QTreeWidgetItem*>& items);
    // The tree stands in the record: no item or row counts as changed.
    void forgetItemChanges();

    Ui::Service_Setup_Modbus_Master* ui = nullptr; //!< the form, owned
    std::shared_ptr<const CopiedItems> m_copied; //!< filled by Copy, read by Paste
    unsigned m_treeLoads = 0;    //!< counts the rebuilds of the tree, so an action that waited for the user sees whether its items are still there
    bool m_removingItems = false; //!< items are being deleted or pasted: the current-item handler stores into none of them
    bool m_treeEdited = true;     //!< the tree's items changed since they were last loaded or stored
    bool m_recordRewritten = true; //!< the last saveEditors() wrote the devices anew
    EditorPass::Limits m_editorLimits; //!< the form's editors, for the items pasted past them
    double m_shownFactor = 0;    //!< the factor editor's value as loadItemToForm set it
    RowFingerprint m_snapshotPrint;      //!< of the record's stored fields when the snapshot was taken
    bool m_snapshotPrintTaken = false;   //!< m_snapshotPrint stands for the snapshot
    QIcon m_activeIcon;          //!< decoration of an active device
    QIcon m_inactiveIcon;        //!< decoration of an inactive device
    SlicedFill m_fill;           //!< puts the record's devices into the tree
    SlicedFill m_paste;          //!< puts pasted items into the tree
    std::shared_ptr<const CopiedItems> m_pasteItems; //!< the items of the paste going on
    QTreeWidgetItem* m_pasteDevice = nullptr; //!< where the paste's next register goes
    QTreeWidgetItem* m_pasteLast = nullptr;   //!< the paste's last item so far
    std::vector<QString> m_pasteLastTexts;     //!< its texts as made, before the editor's pass
    QString m_pasteCount;           //!< the count the editor shows after the items pasted so far
    QString m_pasteCountBeforeLast; //!< the same before the last of them
    bool m_pasteHadFocus = false;   //!< the tree had the focus when the paste began
    SlicedItemDelete* m_oldItems; //!< the items of the last load, deleted in slices
    QSet<QTreeWidgetItem*> m_editedItems; //!< items whose texts changed since the last load or commit
    QHash<QTreeWidgetItem*, int> m_recordRows; //!< device items whose registers stand in the record's entry at that row
    std::size_t m_entriesOfRecord = 0; //!< the record's devices when m_recordRows were taken
    std::unordered_map<QTreeWidgetItem*, DB_Setup_Modbus_MA::DEVICE> m_madeDevices; //!< pasted device items and the entries made with them
    bool m_pastingRows = false; //!< the paste inserts rows whose entries it makes itself
    bool m_rowsChanged = false;   //!< rows were added, removed or moved since the last load or commit
};
