#pragma once

// The import of an ESF file into the project's variable tree. importFile()
// asks for the file, reads it and shows the options; Start merges every row
// into the project in file order: missing main groups, middle groups and
// variables are created, groups take the names of the rows, and variables
// their comment, data type and connected addresses as the options say.
// Nothing in the project changes before Start; closing the dialog otherwise
// imports nothing.

#include "EsfFile.h"

#include <QDialog>
#include <QString>

namespace Ui {
class Address_ODBC_Import_Dlg;
}

class Address_ODBC_Import_Dlg : public QDialog
{
    Q_OBJECT

public:
    // The choices of comboBox_connected_addr.
    enum ConnectedAddresses {
        Connected_Skip = 0,    //!< connected addresses are not imported
        Connected_Merge = 1,   //!< appended to the variable's own, each once
        Connected_Replace = 2, //!< the variable's list becomes the row's
    };

    explicit Address_ODBC_Import_Dlg(QWidget* parent = nullptr);
    ~Address_ODBC_Import_Dlg() override;

    // Asks for an ESF file (its folder becomes the import folder setting),
    // reads it and runs the dialog; true when rows were imported, so the
    // caller rebuilds its tree and marks the variables modified.
    static bool importFile(QWidget* parent);

    // Reads the rows of the file; a file that gives none is reported in a
    // message box and leaves the dialog without rows.
    void readFile(const QString& path);
    const std::vector<EsfFile::Row>& rows() const { return m_file.rows(); }

    // Merges one row into the project's variable tree.
    void importRow(int row);
    // The data type code of an ESF type text, by the conversion choices.
    int eisTypeToDataType(const QString& text) const;
    // Connected addresses a row named that its variable could not hold
    // (MaxConnectedAddresses) since the dialog was made.
    int connectedNotTaken() const { return m_connectedNotTaken; }

public slots:
    void on_pushButton_Start_clicked();

private:
    void showRowCount();

    Ui::Address_ODBC_Import_Dlg* ui = nullptr; //!< the form, owned
    EsfFile m_file;                             //!< rows of the last good read
    int m_connectedNotTaken = 0;                //!< see connectedNotTaken()
};
