/*
 * Imports group addresses from an *.esf file into the open project's variable tree. importFile()
 * asks for the file, remembers its folder, lets readFile() load it and then shows the dialog; the
 * rows go into the project once Start is clicked. importRow() takes them one by one in order: it
 * finds or makes the main and middle group, prepares a copy of the existing variable or a new one,
 * and gives it to the tree. The options are read from the widgets for each row, and
 * m_connectedNotTaken adds up the connected addresses that found no room, for a message at the
 * end.
 */
#include "Address_ODBC_Import_Dlg.h"
#include "ui_Address_ODBC_Import_Dlg.h"

#include "DB_Address.h"
#include "DB_Address_Database.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "DB_Project_File.h"
#include "Dialog_Seam.h"
#include "Main_Settings.h"
#include "Main_Window_Base.h"
#include "ProjectFileNames.h"
#include "StudioAssert.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Type texts give the size alone for some addresses; these take the data
// type the user chose for that size.
enum class SizeChoice { None, OneByte, TwoBytes, FourBytes };

struct TypeRule {
    const char* contained; //!< searched in the lower-cased text, blanks as "_"
    int dataType;          //!< the code, or the first choice's code
    SizeChoice choice;     //!< None: dataType as it stands
};

// Searched in this order; the first contained text decides. The two-digit
// EIS numbers come before the one-digit ones, which they contain.
const TypeRule typeRules[] = {
    {"eis_17", DataType_Float64, SizeChoice::None},
    {"eis_16", DataType_Int64, SizeChoice::None},
    {"eis_15", DataType_Text, SizeChoice::None},
    {"eis_14", DataType_Counter8, SizeChoice::None},
    {"eis_13", DataType_Char, SizeChoice::None},
    {"eis_12", DataType_Access, SizeChoice::None},
    {"eis_11", DataType_Counter32, SizeChoice::None},
    {"eis_10", DataType_Counter16, SizeChoice::None},
    {"eis_9", DataType_Float32, SizeChoice::None},
    {"eis_8", DataType_Priority, SizeChoice::None},
    {"eis_7", DataType_Drive, SizeChoice::None},
    {"eis_6", DataType_Percent, SizeChoice::None},
    {"eis_5", DataType_Float16, SizeChoice::None},
    {"eis_4", DataType_Date, SizeChoice::None},
    {"eis_3", DataType_Time, SizeChoice::None},
    {"eis_2", DataType_Dimming, SizeChoice::None},
    {"eis_1", DataType_Switch, SizeChoice::None},
    {"uncertain_(1_byte)", DataType_Percent, SizeChoice::OneByte},
    {"uncertain_(3_byte)", DataType_Time, SizeChoice::None},
    {"uncertain_(2_byte)", DataType_Float16, SizeChoice::TwoBytes},
    {"uncertain_(4_byte)", DataType_Float32, SizeChoice::FourBytes},
    {"uncertain_(14_byte)", DataType_Text, SizeChoice::None},
    {"4_bit", DataType_Dimming, SizeChoice::None},
    {"1_byte", DataType_Percent, SizeChoice::OneByte},
    {"2_byte", DataType_Float16, SizeChoice::TwoBytes},
    {"3_byte", DataType_Time, SizeChoice::None},
    {"14_byte", DataType_Text, SizeChoice::None},
    {"4_byte", DataType_Float32, SizeChoice::FourBytes},
};

// Rows from this many on show the progress of the import.
constexpr int ProgressFrom = 2000;

// The address tree's names and comments are std::string, so texts from the file are converted to
// UTF-8 bytes before they are stored or parsed.
std::string utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

// Adds the addresses of a connected-address cell ("_"-separated) that are
// set and not listed yet, while the list has room; returns how many it
// had no room for.
int mergeConnected(std::vector<DB_Address>& list, const QString& cell)
{
    int notTaken = 0;
    const QStringList parts = cell.split(QLatin1Char('_'), Qt::KeepEmptyParts);
    for (const QString& part : parts) {
        const DB_Address address = parseGroupAddress(utf8(part));
        // Duplicates are dropped before the room is checked, so an address already listed does not
        // count as not taken, even when the list is full.
        if (!address.isSet() || std::find(list.begin(), list.end(), address) != list.end())
            continue;
        // The loop goes on when the list is full, to count the rest: with room for one more, a
        // cell of two new addresses adds the first and returns 1.
        if (list.size() >= static_cast<std::size_t>(DB_Address_Sub_Group::MaxConnectedAddresses)) {
            ++notTaken;
            continue;
        }
        list.push_back(address);
    }
    return notTaken;
}

} // namespace

Address_ODBC_Import_Dlg::Address_ODBC_Import_Dlg(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::Address_ODBC_Import_Dlg)
{
    ui->setupUi(this);
    // This replaces the whole set of window flags, so buttons not named here, such as context
    // help, are gone.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    ui->progressBar->hide();
    showRowCount();
}

Address_ODBC_Import_Dlg::~Address_ODBC_Import_Dlg()
{
    delete ui;
}

bool Address_ODBC_Import_Dlg::importFile(QWidget* parent)
{
    Main_Settings* settings = mainSettings();
    const QString path = Dialog_Seam::getOpenFileName(
        parent, tr("Datei öffnen"), ProjectFileNames::dialogStartFolder(settings ? settings->esfFolder : QString()),
        tr("ODBC import Dateien (*.esf)"));
    // An empty path means that the file choice was cancelled; the remembered folder then stays as
    // it was.
    if (path.isEmpty())
        return false;
    // The folder is saved before the file is read, so it is remembered even if reading fails or
    // the import is cancelled.
    if (settings) {
        settings->esfFolder = QFileInfo(path).absolutePath();
        settings->save();
    }
    Address_ODBC_Import_Dlg dialog(parent);
    dialog.readFile(path);
    // The dialog also opens after a read error has been reported; Start then rejects it if there
    // are no rows, and the caller gets false.
    return Dialog_Seam::exec(&dialog) == QDialog::Accepted;
}

void Address_ODBC_Import_Dlg::readFile(const QString& path)
{
    pushBusyCursor();
    const EsfFile::Result result = m_file.read(path);
    // The busy cursor ends before a message can open, so the user does not meet the error box with
    // it.
    popBusyCursor(false);
    showRowCount();

    QString message;
    switch (result) {
    // Only a successful read returns here; the other results set a message and share the box below
    // the switch.
    case EsfFile::Result::Read:
        return;
    case EsfFile::Result::OpenFailed:
        message = tr("Fehler beim Öffnen der Datei") + QStringLiteral(":\n") + path;
        break;
    case EsfFile::Result::TooLarge:
        message = tr("Die Datei ist zu groß für den Import (höchstens %1 MB und %2 Adressen)")
                      .arg(EsfFile::MaxFileBytes / (1024 * 1024))
                      .arg(EsfFile::MaxRows)
                  + QStringLiteral(":\n") + path;
        break;
    case EsfFile::Result::NoLines:
    case EsfFile::Result::NoRows:
        message = tr("Fehler Import") + QStringLiteral(": ") + path;
        break;
    }
    Dialog_Seam::critical(this, Main_Window_Base::programTitle(), message, QMessageBox::Ok);
}

// Needs an open project and an index within rows(). Cells are optional: a missing name, type or
// connected cell leaves what the variable or group already has, except that replacing the
// connected addresses without a cell empties them.
void Address_ODBC_Import_Dlg::importRow(int index)
{
    DB_Project_File* project = currentProject();
    STUDIO_ASSERT(project && index >= 0 && index < static_cast<int>(rows().size()), return);
    const EsfFile::Row& row = rows()[static_cast<std::size_t>(index)];
    DB_Address_Database& tree = project->addressDatabase();

    DB_Address address;
    if (const auto& text = row[EsfFile::Cell_Address])
        address = parseGroupAddress(utf8(*text));

    // Groups are looked up first and made with an empty name only when missing. A name cell then
    // renames an existing group as well, so with several rows for one group the last name given
    // stays.
    DB_Address_Main_Group* mainGroup = tree.findMainGroup(address.main);
    if (!mainGroup)
        mainGroup = tree.addMainGroup(DB_Address_Main_Group(address.main, std::string()));
    if (const auto& name = row[EsfFile::Cell_MainName])
        mainGroup->setName(utf8(*name));
    DB_Address_Middle_Group* middleGroup = tree.findMiddleGroup(address.main, address.middle);
    if (!middleGroup)
        middleGroup = tree.addMiddleGroup(DB_Address_Middle_Group(address.main, address.middle, std::string()));
    if (const auto& name = row[EsfFile::Cell_MiddleName])
        middleGroup->setName(utf8(*name));

    const DB_Address_Sub_Group* existing = tree.findSubGroup(address.main, address.middle, address.sub);
    // This comes after the groups, so their names are taken from the row even when the variable
    // itself is skipped.
    if (existing && ui->checkBox_import_new_address_only->isChecked())
        return;
    // The changed variable goes back through addSubGroup, which keeps the
    // tree's address index in step at the cost of this one variable.
    DB_Address_Sub_Group variable = existing
        ? *existing
        : DB_Address_Sub_Group(address.main, address.middle, address.sub, std::string(), DataType_Constant, 1);

    // Skip leaves the list alone, merge starts from the present one, and the remaining choice
    // starts empty. For a variable connected to 1/1/1 and a cell with 1/1/2, merging gives both
    // and replacing gives 1/1/2 alone.
    const int connected = ui->comboBox_connected_addr->currentIndex();
    if (connected != Connected_Skip) {
        std::vector<DB_Address> list;
        if (connected == Connected_Merge)
            list = variable.connectedAddresses();
        if (const auto& cell = row[EsfFile::Cell_Connected])
            m_connectedNotTaken += mergeConnected(list, *cell);
        variable.setConnectedAddresses(list);
    }
    if (const auto& name = row[EsfFile::Cell_Name])
        variable.setComment(utf8(*name));
    // Keeping the type applies to existing variables only: a new one takes the type of the file,
    // or stays DataType_Constant when the row has no type cell.
    const bool keepType = existing && ui->checkBox_keep_typ->isChecked();
    if (!keepType && row[EsfFile::Cell_Type])
        variable.setDataType(eisTypeToDataType(*row[EsfFile::Cell_Type]));
    tree.addSubGroup(std::move(variable));
}

// "Uncertain (2 Byte)" becomes "uncertain_(2_byte)" and meets the TwoBytes rule, so the 2-byte
// combo box decides: its first entry gives DataType_Float16, another one DataType_Counter16.
int Address_ODBC_Import_Dlg::eisTypeToDataType(const QString& text) const
{
    const QByteArray normal = text.toLower().replace(QLatin1Char(' '), QLatin1Char('_')).toUtf8();
    // The order of the table matters for sizes too: "14_byte" contains "4_byte" and must be tried
    // before it, or 14-byte texts would become 4-byte numbers.
    for (const TypeRule& rule : typeRules) {
        if (!normal.contains(rule.contained))
            continue;
        switch (rule.choice) {
        case SizeChoice::None:
            return rule.dataType;
        case SizeChoice::OneByte:
            return ui->comboBox_import_1_byte_as->currentIndex() == 0 ? DataType_Percent : DataType_Counter8;
        case SizeChoice::TwoBytes:
            return ui->comboBox_import_2_byte_as->currentIndex() == 0 ? DataType_Float16 : DataType_Counter16;
        case SizeChoice::FourBytes:
            return ui->comboBox_import_4_byte_as->currentIndex() == 0 ? DataType_Float32 : DataType_Counter32;
        }
    }
    // A text that contains none of the patterns, an empty one included, is taken as a switch.
    return DataType_Switch;
}

void Address_ODBC_Import_Dlg::on_pushButton_Start_clicked()
{
    const int count = static_cast<int>(rows().size());
    // Without rows there is nothing to rebuild or to mark modified.
    if (count == 0) {
        reject();
        return;
    }
    pushBusyCursor();
    const bool progress = count >= ProgressFrom;
    if (progress) {
        ui->progressBar->setRange(0, count);
        ui->progressBar->setValue(0);
        ui->progressBar->show();
    }
    // About a hundred repaints however long the file is: 2050 rows give a step of 20 and a last
    // repaint at 2040. The lower bound of 1 keeps the remainder below from dividing by zero if
    // ProgressFrom is ever set under 100.
    const int step = std::max(1, count / 100);
    for (int row = 0; row < count; ++row) {
        importRow(row);
        // Painted at once: letting events run in between would let other
        // code meet a half-imported tree.
        if (progress && (row + 1) % step == 0) {
            ui->progressBar->setValue(row + 1);
            ui->progressBar->repaint();
        }
    }
    // Fills the bar for the rows after the last full step.
    ui->progressBar->setValue(count);
    popBusyCursor(false);
    // The total covers all rows. The variables concerned are imported all the same, just without
    // the surplus connections, so the dialog is still accepted afterwards.
    if (m_connectedNotTaken > 0) {
        Dialog_Seam::information(this, Main_Window_Base::programTitle(),
                                 tr("%1 verbundene Gruppenadressen wurden nicht übernommen: eine Variable hält "
                                    "höchstens %2 verbundene Gruppenadressen.")
                                     .arg(m_connectedNotTaken)
                                     .arg(DB_Address_Sub_Group::MaxConnectedAddresses),
                                 QMessageBox::Ok);
    }
    accept();
}

void Address_ODBC_Import_Dlg::showRowCount()
{
    ui->label_rows->setText(tr("Adressen in der Datei: %1").arg(rows().size()));
}
