#pragma once

// The setup page of the controller as Modbus slave: whether it answers, the
// protocol (TCP or RTU), its slave id, the TCP port or the serial port
// parameters, and the register map that binds project variables to
// registers. The register tree beside the entry editor is the page's working
// copy of the map: every commit rebuilds the record's map from its rows in
// row order, every load rebuilds the rows. A changed record goes to the
// controller as command 172, followed by 173.
//
// A map of tens of thousands of registers must not hold the window: a page
// that is not shown builds no rows until it is, and a large map goes into
// the tree in slices from the event loop, the tree and the entry editor
// disabled until the last row is in. Commits meanwhile leave the map as the
// record holds it (the rows are untouched).

#include "DB_Setup_Modbus_SL.h"
#include "ModbusSlaveEditorPass.h"
#include "SetupRecordPage.h"
#include "SlicedFill.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <cstddef>
#include <vector>

class SlicedItemDelete;

namespace Ui {
class Service_Setup_Modbus_Slave;
}

class QHideEvent;
class QShowEvent;
class QTreeWidgetItem;
class Service_Setup_Modbus_Slave_DropTree;

class Service_Setup_Modbus_Slave : public QWidget, public SetupRecordPage
{
    Q_OBJECT
public:
    // The row columns; 3, 4, 6 and 7 are hidden.
    enum Column {
        Col_Address = 0,  //!< register address, 5 digits
        Col_Variable = 1, //!< group address main/middle/sub, "0/0/0" for none
        Col_Comment = 2,  //!< comment of the bound variable, shown only
        Col_Type = 3,     //!< 0 Integer, 1 Float
        Col_Count = 4,    //!< registers per variable: "1", "2" or "4"
        Col_Function = 5, //!< name of the function code
        Col_Code = 6,     //!< function code: 3, 4, 6 or 16
        Col_Factor = 7,
        Column_Count = 8
    };

    explicit Service_Setup_Modbus_Slave(QWidget* container);
    ~Service_Setup_Modbus_Slave() override;

    // Only while the register tree holds the page's focus and the page is visible.
    void onEdit_Delete() override;
    void onEdit_Copy() override;
    void onEdit_Cut() override;
    void onEdit_Paste() override;
    void setActive(bool on) override;
    // The rows, the registers of rows still to be built and the copied rows
    // bound to `from` are bound to `to`, as the record's registers are.
    void moveVariable(const DB_Address& from, const DB_Address& to) override;

    void storeFormToItem(QTreeWidgetItem* row);
    void loadItemToForm(QTreeWidgetItem* row);
    // The comment of the project variable with that group address; empty for none.
    static QString variableComment(int main, int middle, int sub);
    // What a row shows of that comment: its head on one line, as a comment
    // of megabytes (a damaged file) is bound to thousands of rows.
    static QString shownVariableComment(int main, int middle, int sub);
    // "READ HOLDING REGISTERS" for 3 and so on; empty for a code Modbus does not have.
    static QString functionCodeName(int code);

    Service_Setup_Modbus_Slave_DropTree* registerTree() const { return m_tree; }
    // The rows the last Copy took, each as its column texts.
    const QList<QStringList>& copyList() const { return m_copyList; }
    // The copy text of a row: columns 0 to 7, each followed by ";".
    static QString rowText(const QStringList& columns);
    // A register address as the rows show it: at least five digits.
    static QString addressText(qint64 address);
    // A column read as a record field: never negative, 0 for no number.
    static int columnNumber(const QTreeWidgetItem* row, int column);
    // True when `more` rows still fit into the record; otherwise says why not.
    bool roomFor(int more);
    // The header of the register list file, in file order.
    static QStringList registerListHeader();
    // Rows of the last load that are not in the tree yet, or a
    // received record the page has still to load.
    bool rowsPending() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    DB_Data_Base* setupRecord() override;
    int setupCommand() const override;
    int followUpCommand() const override;
    void saveEditors() override;
    void loadEditors() override;
    bool editorsRewroteRecord() const override { return m_recordRewritten; }
    bool comparesSnapshotFields() const override { return true; }
    bool recordStoresSnapshot() override;
    void snapshotTaken() override;
    void takeSnapshotFields(DB_Data_Base& fields) override;
    void updateEnabled() override;

private slots:
    void on_Active_clicked();
    void onTreecurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void onTreeitemClicked(QTreeWidgetItem* item, int column);
    void onTreeitemSelectionChanged();
    void on_Add_clicked();
    void on_Delete_clicked();
    void on_Export_clicked();
    void on_Sort_clicked();
    void on_SlavePort_valueChanged(int value);
    void on_FunctionCode_currentIndexChanged(int index);
    void on_Datatyp_currentIndexChanged(int index);
    void on_Address_valueChanged(int value);
    void on_Factor_valueChanged(double value);
    void on_mProtocoll_currentIndexChanged(int index);
    void on_mpushButtonSerial_clicked();
    void on_Import_clicked();
    void on_comboBox_Register_Count_currentIndexChanged(const QString& text);

private:
    // Connected by hand: the slave id box has another name.
    void on_SlaveId_valueChanged(int value);
    // The project's Modbus slave record; null without a project.
    static DB_Setup_Modbus_SL* record();
    using EditorPass = ModbusSlaveEditorPass;
    // The entry editor's ranges and lists, read from the form.
    EditorPass::Limits editorLimits() const;
    // Register count editor and factor label for a function code.
    void showCodeEditors(int code);
    // Writes a text into a column of every selected row; false while the
    // page writes its own editors.
    bool editSelected(int column, const QString& text);
    // Where a new row goes: the first of an empty tree, after the one
    // selected row, otherwise after the last.
    int insertPosition() const;
    // One row of Add, made current: from the editor without a selection,
    // else after the anchor row with its settings.
    QTreeWidgetItem* addRow();
    // A new row after `anchor`: its address plus its count (1 for none), its
    // settings, no variable.
    static QTreeWidgetItem* followingRow(const QTreeWidgetItem* anchor);
    // A new row at that position made current (and so the only selected one).
    void insertRow(int position, QTreeWidgetItem* row);
    bool treeHasFocus() const;
    void copySelection();
    // The settings' project folder, ending with a path separator.
    static QString projectFolder();
    // The rows of a register list file (after its header) as tree rows;
    // `columns` tells the tree column of each field, -1 for none.
    static QList<QTreeWidgetItem*> importedRows(const QList<QStringList>& rows, const QVector<int>& columns);
    // Why the fields of a register list file cannot become registers, naming
    // the line and the field of the first that cannot; empty when all can.
    // `rows` follow the header (line 1); `columns` as for importedRows.
    static QString refusedField(const QList<QStringList>& rows, const QStringList& header,
                                const QVector<int>& columns);
    // The register a row stands for, read as a commit reads it.
    static DB_Setup_Modbus_SL::REGISTER registerOfRow(const QTreeWidgetItem* row);
    // Puts the record's registers in the order the tree shows them; true
    // when that changed their order.
    static bool sortRegistersAsShown(DB_Setup_Modbus_SL& slave);

    // A register as the row the load makes of it reads back (registerOfRow),
    // but for the factor, whose row text is that of the register's own.
    static DB_Setup_Modbus_SL::REGISTER readBack(DB_Setup_Modbus_SL::REGISTER entry);
    // Builds a slice of rows from `from` on into the tree; returns the next.
    std::size_t buildRows(std::size_t from);
    // The last row is in: the editors come back.
    void rowsFinished();
    // Disables the rows and their editors while a fill runs.
    void showFilling(bool filling);

    Ui::Service_Setup_Modbus_Slave* ui = nullptr;  //!< the form, owned
    // The registers the rows stand for, in row order, while the rows are
    // untouched (m_treeEdited clear): those of the last load (each read back
    // once its row is built) or those the last commit read from the rows.
    std::vector<DB_Setup_Modbus_SL::REGISTER> m_rowRegisters;
    SlicedFill m_fill;                             //!< puts m_rowRegisters into the tree
    SlicedItemDelete* m_oldItems;                  //!< the items of the last load, deleted in slices
    Service_Setup_Modbus_Slave_DropTree* m_tree = nullptr; //!< child of the page
    QList<QStringList> m_copyList;                 //!< filled by Copy, read by Paste
    EditorPass::Limits m_editorLimits;             //!< the form's editor, for the rows pasted past it
    double m_shownFactor = 1;                      //!< the factor editor's value as loadItemToForm set it
    QString m_shownFactorText = QStringLiteral("1"); //!< the full factor text of that row
    bool m_treeEdited = true;                      //!< the rows changed since they were last loaded or stored
    bool m_recordAsLoaded = false;                 //!< the record's registers not stored from the tree since the load
    bool m_recordRewritten = true;                 //!< the last saveEditors() wrote the registers anew
    bool m_snapshotFieldsTaken = false;            //!< m_snapshotFields holds what `snapshot` stores
    // The editors' fields a commit wrote when it last sorted the loaded map
    // for the base's comparison; valid until a load or a new snapshot.
    struct EditorFields {
        int active = 0;
        int tcpPort = 0;
        int slaveId = 0;
        int protocol = 0;
        bool operator==(const EditorFields& other) const
        {
            return active == other.active && tcpPort == other.tcpPort && slaveId == other.slaveId
                && protocol == other.protocol;
        }
    };
    EditorFields m_sortedWith;
    bool m_sortedForCommit = false;                //!< m_sortedWith holds the fields of that commit
    DB_Setup_Modbus_SL m_snapshotFields;           //!< the record's stored fields at the snapshot, no text
};
