/*
 * Writes a main group, a middle group and a run of numbered variables to the database in one OK.
 * prepare() proposes the numbers and fills the list of data types; from then on each change of the
 * main or middle number runs showGroupNames(), which keeps the two name fields in step with the
 * groups in the database. This matters because OK writes whatever the name fields hold, also to
 * groups that exist. The tree is brought up to date once at the end.
 */
#include "Address_New_SUG_Group_DlG.h"
#include "ui_Address_New_SUG_Group_DlG.h"

#include "Address_Main_Window.h"
#include "DB_Address_Database.h"
#include "DB_Data_Type.h"
#include "Dialog_Seam.h"
#include "Main_Window_Base.h"
#include "VariableNumbers.h"
#include "VariableRowText.h"

#include <QLineEdit>
#include <QSpinBox>

namespace {

// Where the searches go on when a range is full.
constexpr int OverflowGroup = 255;

// `name` into the field, unless it holds a text the installer typed there
// (anything but what it was last given).
void showName(QLineEdit* field, QString& shown, const QString& name)
{
    // A typed text differs from the one last shown, so it stays. Once the field holds the shown
    // text again, it follows the numbers again.
    if (field->text() != shown)
        return;
    field->setText(name);
    shown = name;
}

} // namespace

Address_New_SUG_Group_DlG::Address_New_SUG_Group_DlG(Address_Main_Window* parent)
    : VariableTreeDialog(parent), ui(new Ui::Address_New_SUG_Group_DlG)
{
    ui->setupUi(this);
    // The presets are read here, before a change of number can overwrite the fields. Preset and
    // shown text start out equal, so the first showName() takes the field for untouched.
    m_mainPreset = m_mainShown = ui->magComment->text();
    m_middlePreset = m_middleShown = ui->migComment->text();
    connect(ui->valueMAG, qOverload<int>(&QSpinBox::valueChanged), this, &Address_New_SUG_Group_DlG::showGroupNames);
    connect(ui->valueMIG, qOverload<int>(&QSpinBox::valueChanged), this, &Address_New_SUG_Group_DlG::showGroupNames);
}

Address_New_SUG_Group_DlG::~Address_New_SUG_Group_DlG()
{
    delete ui;
}

bool Address_New_SUG_Group_DlG::prepare()
{
    const DB_Address_Database* project = variables();
    if (!project)
        return false;
    // With 200 and 201 taken this gives 202. When setValue() changes the number, the connection
    // made in the constructor runs showGroupNames() as well.
    int main = VariableNumbers::firstFreeMain(*project, 200, 254);
    if (main >= 0)
        ui->valueMAG->setValue(main);
    else
        main = OverflowGroup;
    int middle = VariableNumbers::firstFreeMiddle(*project, main, 0, 254);
    if (middle >= 0)
        ui->valueMIG->setValue(middle);
    else
        middle = OverflowGroup;
    const int sub = VariableNumbers::firstFreeSub(*project, main, middle, 0, 254);
    if (sub >= 0)
        ui->valueSUG->setValue(sub);

    ui->subGroupPropSigned->hide();
    // Emptied first, so that preparing the dialog again does not list the types twice.
    ui->subGroupPropDatatyp->clear();
    // The index of an entry is its data-type code.
    for (int code = 0; code < DataTypeCount; ++code)
        ui->subGroupPropDatatyp->addItem(VariableRowText::typeLongName(code));
    ui->subGroupPropDatatyp->setCurrentIndex(DataTypeCount - 1);
    // A full range leaves numbers that may be taken.
    showGroupNames();
    return true;
}

void Address_New_SUG_Group_DlG::showGroupNames()
{
    const DB_Address_Database* project = variables();
    const int main = ui->valueMAG->value();
    // Without a project both groups are null and the fields fall back to the presets.
    const DB_Address_Main_Group* mainGroup = project ? project->findMainGroup(main) : nullptr;
    const DB_Address_Middle_Group* middleGroup = project ? project->findMiddleGroup(main, ui->valueMIG->value()) : nullptr;
    showName(ui->magComment, m_mainShown, mainGroup ? QString::fromStdString(mainGroup->name()) : m_mainPreset);
    showName(ui->migComment, m_middleShown, middleGroup ? QString::fromStdString(middleGroup->name()) : m_middlePreset);
}

void Address_New_SUG_Group_DlG::on_buttonBox_accepted()
{
    DB_Address_Database* project = variables();
    if (!project)
        return reject();
    const int main = ui->valueMAG->value();
    const int middle = ui->valueMIG->value();
    const int first = ui->valueSUG->value();
    const int count = ui->valueSUGCount->value();
    // Any answer but Yes returns before the first write and leaves the dialog open with its
    // entries.
    if (main < 32
        && Dialog_Seam::question(this, Main_Window_Base::programTitle(),
                                 tr("Die Hauptgruppen 0-31 sind für das KNX-Bussystem reserviert. Weitermachen?"),
                                 QMessageBox::Yes | QMessageBox::No)
               != QMessageBox::Yes)
        return;

    project->addMainGroup(DB_Address_Main_Group(main, ui->magComment->text().toStdString()));
    project->addMiddleGroup(DB_Address_Middle_Group(main, middle, ui->migComment->text().toStdString()));
    const QString comment = ui->sugComment->text();
    const int dataType = ui->subGroupPropDatatyp->currentIndex();
    // The box counts while hidden: a type chosen after ticking it keeps it.
    const int signedFlag = ui->subGroupPropSigned->isChecked() ? 1 : 0;
    // With first 5, count 3 and the comment "Lampe" this writes "Lampe 5", "Lampe 6" and "Lampe
    // 7": the number in the comment is the sub number, not the position in the run.
    for (int k = 0; k < count; ++k) {
        const int sub = first + k;
        DB_Address_Sub_Group* variable = project->createSubGroup(main, middle, sub);
        variable->setComment(QStringLiteral("%1 %2").arg(comment).arg(sub).toStdString());
        variable->setDataType(dataType);
        variable->setSignedFlag(signedFlag);
    }
    // No rows are made one by one here, since existing groups and variables may have changed too;
    // showing the result is left to fillTree().
    variableWindow()->fillTree(false);
    accept();
}

void Address_New_SUG_Group_DlG::on_buttonBox_rejected()
{
    reject();
}

void Address_New_SUG_Group_DlG::on_subGroupPropDatatyp_currentIndexChanged(int index)
{
    // The index can be compared with data-type codes because prepare() adds the types in the order
    // of their codes.
    const bool counter = index == DataType_Counter16 || index == DataType_Counter32 || index == DataType_Counter8;
    ui->subGroupPropSigned->setVisible(counter);
}
