// The dialogs that create main groups, middle groups and runs of variables,
// and those that rename and renumber groups: their forms, the numbers they
// propose, what OK writes into the project and the rows, and the refusal
// of a number that is taken.

#include "AddressWindowFixture.h"

#include "Address_New_MAG_Dlg.h"
#include "Address_New_MIG_Dlg.h"
#include "Address_New_SUG_Dlg.h"
#include "Address_New_SUG_Group_DlG.h"
#include "Address_Properties_MAG_Dlg.h"
#include "Address_Properties_MIG.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "DB_FB_Page.h"
#include "DialogScript.h"
#include "Item_MainGroup.h"
#include "Item_Middle_Group.h"
#include "Item_SubGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <functional>
#include <string>

namespace {

QSpinBox* spin(QDialog* dialog, const char* name) { return field<QSpinBox>(dialog, name); }
QLineEdit* line(QDialog* dialog, const char* name) { return field<QLineEdit>(dialog, name); }

// OK of a button box or of an "Ok" push button; the dialog's result after it.
int pressOk(QDialog* dialog)
{
    // The create dialogs have a button box, the properties dialogs two separate push buttons; the
    // box is tried first, and a dialog without one is asked for its "Ok" button.
    if (auto* box = dialog->findChild<QDialogButtonBox*>())
        box->button(QDialogButtonBox::Ok)->click();
    else
        field<QPushButton>(dialog, "Ok")->click();
    // exec() resets the result when it starts, so after a refused OK, which leaves the dialog
    // open, this is still something other than Accepted. Tests use that to tell a refusal from
    // success.
    return dialog->result();
}

// The same search for Cancel. It may also follow a refused pressOk() on the same dialog.
int pressCancel(QDialog* dialog)
{
    if (auto* box = dialog->findChild<QDialogButtonBox*>())
        box->button(QDialogButtonBox::Cancel)->click();
    else
        field<QPushButton>(dialog, "Cancel")->click();
    return dialog->result();
}

// Every text of every row, depth first, for "the tree is unchanged" checks.
QStringList allRowTexts(const QTreeWidget* tree)
{
    QStringList texts;
    // The iterator takes a non-const tree only; nothing is changed through it. It visits the rows
    // that exist, and a group that was never opened may not have made its variable rows yet.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it) {
        QStringList row;
        for (int column = 0; column < tree->columnCount(); ++column)
            row << (*it)->text(column);
        texts << row.join('|');
    }
    return texts;
}

// The script step for the refusal: an information box with exactly this text. A dialog that
// accepts a taken number, or words the refusal differently, fails here.
DialogScript::Step expectTaken()
{
    return DialogScript::expectBox(Dialog_Seam::Kind::Information, "Nummer bereits vergeben.");
}

} // namespace

class AddressGroupDialogsTest : public AddressWindowFixture
{
protected:
    // The project comes first, since the window shows the variables of the project that is current
    // when it is made.
    void open(const std::function<void(DB_Address_Database&)>& fill)
    {
        openProject(fill);
        makeWindow();
    }

    QTreeWidgetItem* mainRow(int main) const { return variables->findMainGroupItem(main); }
    QTreeWidgetItem* middleRow(int main, int middle) const { return variables->findMiddleGroupItem(main, middle); }
    // Moves the current row, from which the create dialogs take their starting point. Null means
    // that no row is current.
    void makeCurrent(QTreeWidgetItem* row)
    {
        tree()->clearSelection();
        tree()->setCurrentItem(row);
    }
    // Makes the first row current and then adds the rows one by one in the order given, which need
    // not be the tree's order; the rename test depends on that. The list must not be empty.
    void selectInOrder(const QList<QTreeWidgetItem*>& rows)
    {
        tree()->clearSelection();
        tree()->setCurrentItem(rows.first());
        for (QTreeWidgetItem* row : rows)
            row->setSelected(true);
    }

    // The new-group button; the script chooses the menu entry first.
    void clickNewGroup() { QTest::mouseClick(variables->findChild<QToolButton*>("newMAG"), Qt::LeftButton); }
    // Whether the project has the variable; the tree isn't asked.
    static bool holds(int main, int middle, int sub) { return project().findSubGroup(main, middle, sub); }
};

TEST_F(AddressGroupDialogsTest, FormsAsBuilt)
{
    open([](DB_Address_Database&) {});
    // One row per dialog. The lists pack object name and expected value into one text, such as
    // "valueMAG=0..32767", which the loop below takes apart again.
    struct Form {
        const char* name;
        std::function<QDialog*()> make;
        QSize size;
        const char* title;
        QStringList labels; //!< object name=text
        QStringList edits;  //!< object name=preset text
        QStringList spins;  //!< object name=minimum..maximum
    };
    // The number ranges differ on purpose of the check: the dialogs for a new main group, middle
    // group or variable go up to 32767, while the properties dialogs and the group numbers of the
    // run dialog stop at 32000.
    const Form forms[] = {
        {"new_main_group", [this] { return new Address_New_MAG_Dlg(variables); }, {449, 195}, "Hauptgruppe",
         {"label_2=Kommentar", "label_4=Hauptgruppe"}, {"comment=Bezeichnung"}, {"valueMAG=0..32767"}},
        {"new_middle_group", [this] { return new Address_New_MIG_Dlg(variables); }, {460, 209}, "Mittelgruppe",
         {"label_2=Kommentar", "label_4=Mittelgruppe"}, {"lineEdit_comment=Bezeichnung"},
         {"valueMig_Begin=0..32767"}},
        {"new_variables", [this] { return new Address_New_SUG_Dlg(variables); }, {490, 232}, "Untergruppe",
         {"label_2=Kommentar", "label_4=Untergruppe", "label=Anzahl"}, {"comment=Bezeichnung"},
         {"valueSUG=0..32767", "countSUG=1..32767"}},
        {"run_of_variables", [this] { return new Address_New_SUG_Group_DlG(variables); }, {566, 270},
         "Variablen Gruppe",
         {"label=Anzahl", "label_2=Datentyp"},
         {"magComment=Neue Hauptgruppe", "migComment=Neue Mittelgruppe", "sugComment=Kommentar"},
         {"valueMAG=0..32000", "valueMIG=0..32000", "valueSUG=0..32767", "valueSUGCount=1..32767"}},
        {"main_group_properties", [this] { return new Address_Properties_MAG_Dlg(variables); }, {462, 229},
         "Hauptgruppe", {"label_4=Hauptgruppe", "label_Comment=Kommentar"}, {"lineEdit_comment="},
         {"addressValue=0..32000"}},
        {"middle_group_properties", [this] { return new Address_Properties_MIG(variables); }, {497, 215},
         "Mittelgruppe", {"label2=Mittelgruppe", "labelC=Kommentar"}, {"lineEdit_comment="},
         {"addressValue=0..32000"}},
    };
    for (const Form& f : forms) {
        SCOPED_TRACE(f.name);
        // Deleting a child widget takes it off its parent's list, so the window won't delete it a
        // second time.
        std::unique_ptr<QDialog> dialog(f.make());
        EXPECT_EQ(dialog->parentWidget(), variables);
        EXPECT_EQ(dialog->size(), f.size);
        EXPECT_EQ(dialog->windowTitle(), f.title);
        EXPECT_FALSE(dialog->windowFlags() & Qt::WindowContextHelpButtonHint);
        for (const QString& entry : f.labels) {
            const QStringList pair = entry.split('=');
            EXPECT_EQ(field<QLabel>(dialog.get(), qPrintable(pair[0]))->text(), pair[1]);
        }
        for (const QString& entry : f.edits) {
            // An entry such as "lineEdit_comment=" still splits into two parts, the second one
            // empty, which is how an empty preset is written.
            const QStringList pair = entry.split('=');
            EXPECT_EQ(line(dialog.get(), qPrintable(pair[0]))->text(), pair[1]);
        }
        for (const QString& entry : f.spins) {
            const QStringList pair = entry.split('=');
            const QStringList range = pair[1].split("..");
            QSpinBox* box = spin(dialog.get(), qPrintable(pair[0]));
            EXPECT_EQ(box->minimum(), range[0].toInt()) << pair[0].toStdString();
            EXPECT_EQ(box->maximum(), range[1].toInt()) << pair[0].toStdString();
        }
        // The case name decides here which kind of buttons is expected, so a new properties dialog
        // in the table must keep the ending "properties".
        const bool pushButtons = QString(f.name).endsWith("properties");
        EXPECT_EQ(dialog->findChild<QDialogButtonBox*>() == nullptr, pushButtons);
        if (pushButtons) {
            EXPECT_EQ(field<QPushButton>(dialog.get(), "Ok")->text(), "Ok");
            EXPECT_EQ(field<QPushButton>(dialog.get(), "Cancel")->text(), "Abbrechen");
        }
    }

    Address_New_SUG_Dlg variablesDialog(variables);
    // Tab order: number, comment, count.
    const QList<QWidget*> fields = {spin(&variablesDialog, "valueSUG"), line(&variablesDialog, "comment"),
                                    spin(&variablesDialog, "countSUG")};
    QStringList order;
    // The focus chain is a ring that also runs through widgets other than these three. The walk
    // goes once around from the number field, notes just the fields of interest and stops on
    // coming back to the start.
    QWidget* w = fields.first();
    do {
        if (fields.contains(w))
            order << w->objectName();
        w = w->nextInFocusChain();
    } while (w != fields.first());
    EXPECT_EQ(order, QStringList({"valueSUG", "comment", "countSUG"}));

    Address_New_SUG_Group_DlG run(variables);
    EXPECT_EQ(spin(&run, "valueMAG")->value(), 100);
    EXPECT_EQ(field<QGroupBox>(&run, "groupBox")->title(), "Hautpgruppe");
    EXPECT_EQ(field<QGroupBox>(&run, "groupBox_2")->title(), "Mittelgruppe");
    EXPECT_EQ(field<QGroupBox>(&run, "groupBox_3")->title(), "Untergruppe");
    EXPECT_EQ(field<QCheckBox>(&run, "subGroupPropSigned")->text(), "Vorzeichen");
    EXPECT_NE(field<QComboBox>(&run, "subGroupPropDatatyp"), nullptr);
}

TEST_F(AddressGroupDialogsTest, NewMainGroupProposesTheNextFreeNumber)
{
    // Numbers with gaps: 402 to 404 are free between the groups, 407 is the first free one after
    // 406, and 999 has nothing above it.
    open([](DB_Address_Database& v) {
        v.addMainGroup(DB_Address_Main_Group(400, "A"));
        v.addMainGroup(DB_Address_Main_Group(401, "B"));
        v.addMainGroup(DB_Address_Main_Group(405, "C"));
        v.addMainGroup(DB_Address_Main_Group(406, "D"));
        v.addMainGroup(DB_Address_Main_Group(999, "E"));
    });
    struct Case {
        const char* name;
        int current; //!< main group row current, -1 none
        int proposed;
    };
    // Without a current row the proposal is 402, not one of the free numbers below 400. With 401
    // current the next number is free; with 405 current the taken 406 is skipped and 407 comes
    // out. From 999 the proposal simply goes on to 1000.
    const Case cases[] = {
        {"no_current_row", -1, 402},
        {"after_the_current_group", 401, 402},
        {"first_free_above_the_current_group", 405, 407},
        {"past_999_keeps_the_next_number", 999, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeCurrent(c.current < 0 ? nullptr : mainRow(c.current));
        int proposed = -1;
        DialogScript script;
        // The step runs while exec() is waiting. It reads the proposal and cancels, so no case
        // leaves a group behind that would shift the next proposal.
        script.run([&proposed](QDialog* d) {
            proposed = spin(d, "valueMAG")->value();
            return pressCancel(d);
        });
        Address_New_MAG_Dlg dialog(variables);
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
        EXPECT_EQ(proposed, c.proposed);
    }
}

TEST_F(AddressGroupDialogsTest, NewMainGroupAddsTheGroupAndItsRow)
{
    open([](DB_Address_Database& v) { v.addMainGroup(DB_Address_Main_Group(400, "A")); });
    {
        DialogScript script;
        // Two steps for one click: the button's menu comes first, then the dialog that the chosen
        // entry opens.
        script.menuEntry("Neue Hauptgruppe").run([](QDialog* d) { return pressOk(d); });
        clickNewGroup();
    }
    // OK was pressed on the untouched form, so number and name are the dialog's own: 401 follows
    // the existing 400.
    ASSERT_NE(project().findMainGroup(401), nullptr);
    EXPECT_EQ(project().findMainGroup(401)->name(), "Bezeichnung");
    ASSERT_NE(mainRow(401), nullptr);
    EXPECT_EQ(mainRow(401)->text(2), "Bezeichnung");
    EXPECT_TRUE(variables->isModified());

    // A typed name is stored as UTF-8; a bus main group is not questioned.
    {
        DialogScript script;
        script.menuEntry("Neue Hauptgruppe").run([](QDialog* d) {
            line(d, "comment")->setText("Küche");
            // Unlike the run dialog, which asks before it uses a number from 0 to 31, this one
            // takes 7 without a box; the script has no step for one.
            spin(d, "valueMAG")->setValue(7);
            return pressOk(d);
        });
        clickNewGroup();
    }
    // The literal is split because the "c" after the escape would be read as another hex digit.
    EXPECT_EQ(project().findMainGroup(7)->name(), "K\xC3\xBC" "che");
    EXPECT_EQ(mainRow(7)->text(2), "Küche");
}

TEST_F(AddressGroupDialogsTest, NewMiddleGroupGoesUnderTheCurrentMainGroup)
{
    open([](DB_Address_Database& v) {
        v.addMainGroup(DB_Address_Main_Group(1, "Licht"));
        v.addMiddleGroup(DB_Address_Middle_Group(1, 0, "Flur"));
        v.addSubGroup(DB_Address_Sub_Group(1, 0, 1, "Decke", 1, 1));
        v.addMiddleGroup(DB_Address_Middle_Group(1, 1, "Bad"));
    });
    // An address row current: nothing opens.
    makeCurrent(variables->findItem(1, 0, 1));
    {
        Address_New_MIG_Dlg dialog(variables);
        // A script without steps: exec() has to come back as rejected by itself, since nobody
        // would be there to answer a dialog.
        DialogScript nothingShown;
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    }
    // No current row is refused in the same way as a variable's row.
    makeCurrent(nullptr);
    {
        Address_New_MIG_Dlg dialog(variables);
        DialogScript nothingShown;
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    }
    // The two refused calls have left no mark.
    EXPECT_FALSE(variables->isModified());

    // The middle-group row's main group; the first free middle number.
    for (QTreeWidgetItem* current : {middleRow(1, 1), mainRow(1)}) {
        makeCurrent(current);
        // The row is made selected as well as current, as a click in the tree would do.
        current->setSelected(true);
        int proposed = -1;
        DialogScript script;
        script.run([&proposed](QDialog* d) {
            proposed = spin(d, "valueMig_Begin")->value();
            line(d, "lineEdit_comment")->setText("Neu");
            return pressOk(d);
        });
        Address_New_MIG_Dlg dialog(variables);
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
        // The rounds build on each other: 0 and 1 are taken, so the first proposes 2 and creates
        // it, and the second, starting from the main-group row, finds 3.
        EXPECT_EQ(proposed, current == mainRow(1) ? 3 : 2);
    }
    EXPECT_EQ(project().findMiddleGroup(1, 2)->name(), "Neu");
    EXPECT_EQ(project().findMiddleGroup(1, 3)->name(), "Neu");
    ASSERT_NE(middleRow(1, 2), nullptr);
    // The new row hangs under the main group even though a middle-group row was current when it
    // was made.
    EXPECT_EQ(middleRow(1, 2)->parent(), mainRow(1));

    // Through the context menu the window ends up modified.
    makeCurrent(mainRow(1));
    mainRow(1)->setSelected(true);
    {
        DialogScript script;
        script.menuEntry("Mittelgruppe einfügen").run([](QDialog* d) { return pressOk(d); });
        // The signal stands in for the right click. The position just has to lie in the tree,
        // because the row was chosen beforehand.
        emit tree()->customContextMenuRequested(QPoint(1, 1));
    }
    // With 0 to 3 in use by now, the untouched proposal is 4.
    EXPECT_NE(project().findMiddleGroup(1, 4), nullptr);
    EXPECT_TRUE(variables->isModified());
}

TEST_F(AddressGroupDialogsTest, NewVariablesFillTheMiddleGroup)
{
    open([](DB_Address_Database& v) {
        // These middle groups are added without their main groups, which is enough for the tree:
        // row 5 is used as a main group further down.
        v.addMiddleGroup(DB_Address_Middle_Group(0, 0, "Null"));
        v.addMiddleGroup(DB_Address_Middle_Group(5, 1, "Bus"));
        v.addSubGroup(DB_Address_Sub_Group(5, 1, 0, "da", 9, 1));
        v.addSubGroup(DB_Address_Sub_Group(5, 1, 2, "auch da", 9, 1));
        v.addMiddleGroup(DB_Address_Middle_Group(300, 0, "Intern"));
    });
    // `proposed` is what the form offers, `start` and `count` what is entered instead. `created`
    // and `absent` are looked up in the project afterwards.
    struct Case {
        const char* name;
        std::function<QTreeWidgetItem*()> current;
        int proposed;
        int start, count;
        std::vector<DB_Address> created;
        std::vector<DB_Address> absent;
        int dataType;
    };
    // The count spans numbers, not new variables. From 0/0/0 with count 3, 0/0/0 is left out and
    // two are made. In 5/1, where 0 and 2 exist, 1 is proposed; start 1 with count 3 covers 1 to
    // 3, makes 1 and 3 and passes over 2. The data type follows the main group: switch in 0 and 5,
    // a double in 300.
    const Case cases[] = {
        {"zero_zero_skips_0/0/0", [this] { return middleRow(0, 0); }, 1, 0, 3, {{0, 0, 1}, {0, 0, 2}}, {{0, 0, 0}},
         DataType_Switch},
        {"bus_group_skips_existing", [this] { return static_cast<QTreeWidgetItem*>(variables->findItem(5, 1, 0)); },
         1, 1, 3, {{5, 1, 1}, {5, 1, 3}}, {}, DataType_Switch},
        {"internal_group_gets_doubles", [this] { return middleRow(300, 0); }, 0, 0, 2, {{300, 0, 0}, {300, 0, 1}},
         {{300, 0, 2}}, DataType_Float64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Looked up when the case runs. The bus case starts from a variable's row and still has to
        // land in that variable's middle group.
        makeCurrent(c.current());
        int proposed = -1;
        int count = -1;
        DialogScript script;
        script.run([&](QDialog* d) {
            proposed = spin(d, "valueSUG")->value();
            count = spin(d, "countSUG")->value();
            spin(d, "valueSUG")->setValue(c.start);
            spin(d, "countSUG")->setValue(c.count);
            return pressOk(d);
        });
        Address_New_SUG_Dlg dialog(variables);
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
        EXPECT_EQ(proposed, c.proposed);
        EXPECT_EQ(count, 1);
        for (const DB_Address& a : c.created) {
            const DB_Address_Sub_Group* variable = project().findSubGroup(a.main, a.middle, a.sub);
            ASSERT_NE(variable, nullptr) << a.toString();
            EXPECT_EQ(variable->comment(), "Bezeichnung");
            EXPECT_EQ(variable->dataType(), c.dataType);
            ASSERT_NE(variables->findItem(a.main, a.middle, a.sub), nullptr) << a.toString();
            // The row must sit under its own middle group, not just exist somewhere in the tree.
            EXPECT_EQ(variables->findItem(a.main, a.middle, a.sub)->parent(), middleRow(a.main, a.middle));
        }
        for (const DB_Address& a : c.absent)
            EXPECT_FALSE(holds(a.main, a.middle, a.sub)) << a.toString();
    }
    // The existing variables kept theirs.
    EXPECT_EQ(project().findSubGroup(5, 1, 2)->comment(), "auch da");
    // Passing over an existing number leaves its type at 9; creating it anew would have made it a
    // switch.
    EXPECT_EQ(project().findSubGroup(5, 1, 2)->dataType(), 9);

    // A main-group row current: nothing opens.
    makeCurrent(mainRow(5));
    Address_New_SUG_Dlg dialog(variables);
    DialogScript nothingShown;
    // A main-group row doesn't say which middle group is meant, so the dialog gives up at once.
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
}

TEST_F(AddressGroupDialogsTest, RunOfVariablesCreatesAndRewrites)
{
    open([](DB_Address_Database& v) {
        v.addMainGroup(DB_Address_Main_Group(200, "voll"));
        v.addMiddleGroup(DB_Address_Middle_Group(201, 0, "voll"));
        v.addSubGroup(DB_Address_Sub_Group(201, 1, 0, "da", 1, 1));
    });
    // The proposal: 200 and 201 are taken (201 by its middle group).
    int proposedMain = -1, proposedMiddle = -1, proposedSub = -1;
    QStringList typeNames;
    int typeIndex = -1;
    bool signedHidden = false;
    {
        // This first run only looks: it notes the proposal and the type list and then cancels. The
        // checks follow outside, once the dialog is closed.
        DialogScript script;
        script.menuEntry("Variablen Gruppe hinzufügen").run([&](QDialog* d) {
            proposedMain = spin(d, "valueMAG")->value();
            proposedMiddle = spin(d, "valueMIG")->value();
            proposedSub = spin(d, "valueSUG")->value();
            auto* types = field<QComboBox>(d, "subGroupPropDatatyp");
            for (int i = 0; i < types->count(); ++i)
                typeNames << types->itemText(i);
            typeIndex = types->currentIndex();
            signedHidden = field<QCheckBox>(d, "subGroupPropSigned")->isHidden();
            return pressCancel(d);
        });
        clickNewGroup();
    }
    EXPECT_EQ(proposedMain, 202);
    EXPECT_EQ(proposedMiddle, 0);
    EXPECT_EQ(proposedSub, 0);
    ASSERT_EQ(typeNames.size(), 18);
    // The position in the list is the data type's code. The steps below rely on it when they pass
    // a type constant to setCurrentIndex().
    for (int code = 0; code < 18; ++code)
        EXPECT_EQ(typeNames[code].toStdString(), dataTypeName(code, false));
    EXPECT_EQ(typeIndex, 17);
    EXPECT_TRUE(signedHidden);
    EXPECT_FALSE(variables->isModified());

    // Main 10 asks about the bus range: No keeps it open with nothing made.
    const DB_Address_Database before = project();
    // Fills the number fields and the variables' comment; the middle group is 3 each time. The
    // group names stay as the dialog shows them.
    const auto fill = [](QDialog* d, int main, int first, int count, const QString& text) {
        spin(d, "valueMAG")->setValue(main);
        spin(d, "valueMIG")->setValue(3);
        spin(d, "valueSUG")->setValue(first);
        spin(d, "valueSUGCount")->setValue(count);
        line(d, "sugComment")->setText(text);
    };
    {
        DialogScript script;
        int afterNo = -1;
        script.menuEntry("Variablen Gruppe hinzufügen").run([&](QDialog* d) {
                  // 254 with count 3 gives 254, 255 and 256, so the run crosses from bus addresses
                  // to an internal one.
                  fill(d, 10, 254, 3, "Licht");
                  auto* types = field<QComboBox>(d, "subGroupPropDatatyp");
                  auto* signedBox = field<QCheckBox>(d, "subGroupPropSigned");
                  // The sign box is visible for a 16-bit counter and hidden again for a float. It
                  // is checked in between, to see what becomes of the check once the box is
                  // hidden.
                  types->setCurrentIndex(DataType_Counter16);
                  EXPECT_FALSE(signedBox->isHidden());
                  signedBox->setChecked(true);
                  types->setCurrentIndex(DataType_Float32);
                  EXPECT_TRUE(signedBox->isHidden());
                  // The first OK meets the scripted No: the dialog stays open and the project is
                  // untouched. The second OK meets the Yes and does the work. The two question
                  // steps are used in that order.
                  afterNo = pressOk(d);
                  EXPECT_TRUE(project() == before);
                  return pressOk(d);
              })
            .step(DialogScript::expectBox(Dialog_Seam::Kind::Question,
                                          "Die Hauptgruppen 0-31 sind für das KNX-Bussystem reserviert. "
                                          "Weitermachen?",
                                          QMessageBox::No))
            .step(DialogScript::expectBox(Dialog_Seam::Kind::Question,
                                          "Die Hauptgruppen 0-31 sind für das KNX-Bussystem reserviert. "
                                          "Weitermachen?",
                                          QMessageBox::Yes));
        clickNewGroup();
        EXPECT_NE(afterNo, QDialog::Accepted);
    }
    EXPECT_TRUE(variables->isModified());
    EXPECT_EQ(project().findMainGroup(10)->name(), "Neue Hauptgruppe");
    EXPECT_EQ(project().findMiddleGroup(10, 3)->name(), "Neue Mittelgruppe");
    for (int sub : {254, 255, 256}) {
        const DB_Address_Sub_Group* variable = project().findSubGroup(10, 3, sub);
        ASSERT_NE(variable, nullptr) << sub;
        // Each variable's comment is the entered text, a space and its own number, such as "Licht
        // 254".
        EXPECT_EQ(variable->comment(), "Licht " + std::to_string(sub));
        EXPECT_EQ(variable->dataType(), DataType_Float32);
        // The check mark set while the box was visible is still applied although the float type
        // hides the box.
        EXPECT_EQ(variable->signedFlag(), 1);
        EXPECT_NE(variables->findItem(10, 3, sub), nullptr);
    }
    // The run ends after three numbers, with 256.
    EXPECT_FALSE(holds(10, 3, 257));
    // The rebuild shows 256 as an internal address.
    EXPECT_TRUE(showsIcon(variables->findItem(10, 3, 256), "sub_group.png"));

    // Once more over the same numbers: the three fields change, nothing else.
    project().findSubGroup(10, 3, 255)->setReadAtStartup(1);
    // Neither this nor the startup setting is offered by the run dialog, so both must come through
    // the rewrite unchanged.
    project().findSubGroup(10, 3, 255)->setCyclicReadPeriod(30);
    const int count = project().countSubGroups();
    {
        DialogScript script;
        script.menuEntry("Variablen Gruppe hinzufügen").run([&](QDialog* d) {
                  // Covers just 254 and 255 this time, so 256 serves as the untouched neighbour.
                  fill(d, 10, 254, 2, "Licht");
                  line(d, "magComment")->setText("Haus");
                  field<QComboBox>(d, "subGroupPropDatatyp")->setCurrentIndex(DataType_Counter8);
                  return pressOk(d);
              })
            .button(QMessageBox::Yes);
        clickNewGroup();
    }
    // The same count as before: existing variables are rewritten in place, not added again.
    EXPECT_EQ(project().countSubGroups(), count);
    EXPECT_EQ(project().findMainGroup(10)->name(), "Haus");
    const DB_Address_Sub_Group* rewritten = project().findSubGroup(10, 3, 255);
    EXPECT_EQ(rewritten->comment(), "Licht 255");
    EXPECT_EQ(rewritten->dataType(), DataType_Counter8);
    // Back to 0 because the dialog is a new one, whose sign box was not checked.
    EXPECT_EQ(rewritten->signedFlag(), 0);
    EXPECT_EQ(rewritten->readAtStartup(), 1);
    EXPECT_FLOAT_EQ(rewritten->cyclicReadPeriod(), 30.0f);
    // Outside the second run, so it is still the float of the first.
    EXPECT_EQ(project().findSubGroup(10, 3, 256)->dataType(), DataType_Float32);
}

// With English chosen the run dialog is titled like the other group dialogs,
// in English, and offers the data types by their English names.
TEST_F(AddressGroupDialogsTest, RunOfVariablesInEnglish)
{
    open([](DB_Address_Database&) {});
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/translations/en.qm")));
    // Installed before the click, because the menu and the dialog take their texts when they are
    // made; the script also looks for the entry by its English name.
    QCoreApplication::installTranslator(&english);
    QString title;
    QStringList typeNames;
    {
        DialogScript script;
        script.menuEntry("Add a group of variables").run([&](QDialog* d) {
            title = d->windowTitle();
            auto* types = field<QComboBox>(d, "subGroupPropDatatyp");
            for (int i = 0; i < types->count(); ++i)
                typeNames << types->itemText(i);
            return pressCancel(d);
        });
        clickNewGroup();
    }
    // Removed again because the application object is shared with the tests that follow.
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(title, "Group of variables");
    ASSERT_EQ(typeNames.size(), DataTypeCount);
    EXPECT_EQ(typeNames[DataType_Switch], "DPT 1: Switch bit (bit)");
    EXPECT_EQ(typeNames[DataTypeCount - 1], "Floating point (8 bytes, internal only)");
    // Each name must differ from the untranslated one, which finds a type that was forgotten in
    // the translation.
    for (int code = 0; code < DataTypeCount; ++code)
        EXPECT_NE(typeNames[code].toStdString(), dataTypeName(code, false)) << "untranslated: " << code;
}

// While the numbers name a main or middle group that exists, its name field
// shows the group's name, so OK keeps it ("Geschoss 40" stays Geschoss 40);
// a free number brings the preset back. The numbers are typed as the user
// types them; a name the user typed stays whatever the numbers, and OK gives
// it to the group.
TEST_F(AddressGroupDialogsTest, RunOfVariablesShowsTheNamesOfTheGroupsItsNumbersName)
{
    open([](DB_Address_Database& v) {
        v.addMainGroup(DB_Address_Main_Group(40, "Geschoss 40"));
        v.addMiddleGroup(DB_Address_Middle_Group(40, 1, "Flur Süd"));
        v.addMainGroup(DB_Address_Main_Group(41, "Dach"));
        v.addMiddleGroup(DB_Address_Middle_Group(41, 2, "Technik"));
    });
    // Replaces the whole number by key presses. With Qt's default keyboard tracking the box
    // reports each digit, so typing 300 passes through 3 and 30 and the name fields must end up
    // right after those in-between numbers. The ASSERT leaves this lambda, not the test.
    const auto typeNumber = [](QSpinBox* box, int value) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::number(value));
        ASSERT_EQ(box->value(), value);
    };
    struct Row {
        const char* name;
        int main;
        int middle;
        const char* mainName;   //!< in `magComment` afterwards
        const char* middleName; //!< in `migComment` afterwards
    };
    // All rows run in one and the same dialog, so each starts from the numbers and names the row
    // before has left. The last one returns to the first pair, after the presets have been shown,
    // to see that the names come back.
    const Row rows[] = {
        {"both_exist", 40, 1, "Geschoss 40", "Flur Süd"},
        {"middle_free", 40, 3, "Geschoss 40", "Neue Mittelgruppe"},
        {"middle_of_another_main", 41, 2, "Dach", "Technik"},
        {"main_free", 300, 2, "Neue Hauptgruppe", "Neue Mittelgruppe"},
        {"back_to_both", 40, 1, "Geschoss 40", "Flur Süd"},
    };
    std::string typedStays;
    {
        DialogScript script;
        script.menuEntry("Variablen Gruppe hinzufügen").run([&](QDialog* d) {
            for (const Row& row : rows) {
                SCOPED_TRACE(row.name);
                // The main number is typed first, so for a moment the new main group stands with
                // the old middle number, such as 41/3; the names are compared after both are in.
                typeNumber(spin(d, "valueMAG"), row.main);
                typeNumber(spin(d, "valueMIG"), row.middle);
                EXPECT_EQ(line(d, "magComment")->text().toStdString(), row.mainName);
                EXPECT_EQ(line(d, "migComment")->text().toStdString(), row.middleName);
            }
            // The last row left 40/1 in the form, so OK creates 40/1/0 and 40/1/1 under the names
            // shown. Main group 40 lies above the bus range, so no question comes up.
            spin(d, "valueSUGCount")->setValue(2);
            return pressOk(d);
        });
        clickNewGroup();
    }
    EXPECT_EQ(project().findMainGroup(40)->name(), "Geschoss 40");
    EXPECT_EQ(project().findMiddleGroup(40, 1)->name(), "Flur Süd");
    // 41 was just passed on the way; showing its name has not changed the group.
    EXPECT_EQ(project().findMainGroup(41)->name(), "Dach");
    EXPECT_TRUE(holds(40, 1, 0) && holds(40, 1, 1));

    // Typed names stay while the numbers change, and OK gives them to the groups.
    {
        DialogScript script;
        script.menuEntry("Variablen Gruppe hinzufügen").run([&](QDialog* d) {
            typeNumber(spin(d, "valueMAG"), 41);
            typeNumber(spin(d, "valueMIG"), 2);
            QLineEdit* mainName = line(d, "magComment");
            mainName->setFocus();
            mainName->selectAll();
            // Typed by key because a line edit emits textEdited for user input but not for
            // setText(), which is how a user's name can be told from one the dialog filled in.
            QTest::keyClicks(mainName, QStringLiteral("Dachgeschoss"));
            // Away to a free number and back: the typed main name has to stay through both
            // changes, while the untouched middle name follows the number and is "Technik" again.
            typeNumber(spin(d, "valueMIG"), 7);
            typeNumber(spin(d, "valueMIG"), 2);
            typedStays = mainName->text().toStdString();
            EXPECT_EQ(line(d, "migComment")->text().toStdString(), "Technik");
            return pressOk(d);
        });
        clickNewGroup();
    }
    EXPECT_EQ(typedStays, "Dachgeschoss");
    // Here OK renames an existing group, since the name was typed.
    EXPECT_EQ(project().findMainGroup(41)->name(), "Dachgeschoss");
    EXPECT_EQ(project().findMiddleGroup(41, 2)->name(), "Technik");
}

TEST_F(AddressGroupDialogsTest, RenumberingMovesGroupsAndTheirVariables)
{
    open([](DB_Address_Database& v) {
        v.addMainGroup(DB_Address_Main_Group(5, "Licht"));
        v.addMiddleGroup(DB_Address_Middle_Group(5, 0, "Flur"));
        v.addSubGroup(DB_Address_Sub_Group(5, 0, 1, "Decke", 1, 1));
        v.addMiddleGroup(DB_Address_Middle_Group(5, 1, "Bad"));
        v.addSubGroup(DB_Address_Sub_Group(5, 1, 2, "Spiegel", 1, 1));
        // Main group 3 isn't added by itself; it is expected below all the same, after its middle
        // group has moved.
        v.addMiddleGroup(DB_Address_Middle_Group(3, 1, "Keller"));
        v.addSubGroup(DB_Address_Sub_Group(3, 1, 7, "Tür", 1, 1));
        v.addSubGroup(DB_Address_Sub_Group(3, 1, 8, "Fenster", 1, 1));
    });
    // A block bound to 5/0/1.
    DB_FB_Page page;
    page.id = "page-1";
    page.caption = "Licht";
    currentProject()->fbPages().addPage(page);
    DB_FB_Control block;
    block.id = "block-1";
    block.pageId = "page-1";
    block.typeId = 10;
    DB_FB_Control::PORT port;
    // The block stores the address itself. It is looked at again at the end, after the variable
    // has moved away from 5/0/1.
    port.variable.setAddress(DB_Address(5, 0, 1));
    block.inputs.push_back(port);
    currentProject()->fbPages().addControl(block);

    makeCurrent(mainRow(5));
    mainRow(5)->setSelected(true);
    {
        DialogScript script;
        script.run([](QDialog* d) {
            // Before anything is edited, the form has to show the group's present name and number.
            EXPECT_EQ(line(d, "lineEdit_comment")->text(), "Licht");
            EXPECT_EQ(spin(d, "addressValue")->value(), 5);
            spin(d, "addressValue")->setValue(7);
            line(d, "lineEdit_comment")->setText("Beleuchtung");
            return pressOk(d);
        });
        variables->onAddressProperties();
    }
    EXPECT_TRUE(variables->isModified());
    // The old number is gone and not left behind as an empty group, while both middle groups and
    // their variables are found under 7.
    EXPECT_EQ(project().findMainGroup(5), nullptr);
    ASSERT_NE(project().findMainGroup(7), nullptr);
    EXPECT_EQ(project().findMainGroup(7)->name(), "Beleuchtung");
    EXPECT_NE(project().findMiddleGroup(7, 0), nullptr);
    EXPECT_NE(project().findMiddleGroup(7, 1), nullptr);
    EXPECT_TRUE(holds(7, 0, 1));
    EXPECT_TRUE(holds(7, 1, 2));
    EXPECT_FALSE(holds(5, 0, 1));
    // The tree has followed: the variable is found under its new address and the old main row is
    // gone.
    EXPECT_NE(variables->findItem(7, 1, 2), nullptr);
    EXPECT_EQ(mainRow(5), nullptr);

    // Middle group 3/1 to 3/4, both fields in one OK.
    makeCurrent(middleRow(3, 1));
    middleRow(3, 1)->setSelected(true);
    {
        DialogScript script;
        script.run([](QDialog* d) {
            EXPECT_EQ(line(d, "lineEdit_comment")->text(), "Keller");
            EXPECT_EQ(spin(d, "addressValue")->value(), 1);
            spin(d, "addressValue")->setValue(4);
            line(d, "lineEdit_comment")->setText("Untergeschoss");
            return pressOk(d);
        });
        variables->onAddressProperties();
    }
    // The move stays within main group 3: both variables change their middle number and keep their
    // own, 3/1/7 becoming 3/4/7.
    EXPECT_EQ(project().findMiddleGroup(3, 1), nullptr);
    EXPECT_EQ(project().findMiddleGroup(3, 4)->name(), "Untergeschoss");
    EXPECT_TRUE(holds(3, 4, 7));
    EXPECT_TRUE(holds(3, 4, 8));
    EXPECT_FALSE(holds(3, 1, 7));
    EXPECT_NE(project().findMainGroup(3), nullptr);

    // Saved and read back: the new addresses; the block still names the old one.
    const QByteArray path = folder.filePath(QStringLiteral("anlage.zpro")).toUtf8();
    // Written to the file the fixture opened, then read again from the same path, so the checks
    // below see what was stored and not what is in memory.
    ASSERT_TRUE(currentProject()->save(false)) << currentProject()->lastError();
    ASSERT_TRUE(currentProject()->open(path.constData()));
    EXPECT_TRUE(holds(7, 0, 1));
    EXPECT_TRUE(holds(7, 1, 2));
    EXPECT_TRUE(holds(3, 4, 8));
    EXPECT_FALSE(holds(5, 0, 1));
    // These sizes are asserted because front() on an empty list is undefined.
    ASSERT_EQ(currentProject()->fbPages().pages.size(), 1u);
    ASSERT_EQ(currentProject()->fbPages().pages.front().controls.size(), 1u);
    EXPECT_EQ(currentProject()->fbPages().pages.front().controls.front().inputs.at(0).variable.address(),
              DB_Address(5, 0, 1));
}

TEST_F(AddressGroupDialogsTest, RenamingWalksTheSelectionWhileTheKindStays)
{
    open([](DB_Address_Database& v) {
        for (int main : {1, 2, 3})
            v.addMainGroup(DB_Address_Main_Group(main, "Gruppe " + std::to_string(main)));
        v.addMiddleGroup(DB_Address_Middle_Group(1, 0, "Mitte"));
        v.addSubGroup(DB_Address_Sub_Group(1, 0, 1, "Var", 1, 1));
    });
    // Opening the group makes its variable rows; without it there might be no row to put into the
    // selection.
    variables->findMiddleGroupItem(1, 0)->setExpanded(true);
    // The variable is placed between main groups 2 and 3 on purpose. In tree order it would come
    // before 2.
    selectInOrder({mainRow(1), mainRow(2), variables->findItem(1, 0, 1), mainRow(3)});
    {
        DialogScript script;
        script.run([](QDialog* d) {
            line(d, "lineEdit_comment")->setText("Neu");
            return pressOk(d);
        });
        variables->onAddressProperties();
    }
    EXPECT_EQ(project().findMainGroup(1)->name(), "Neu");
    EXPECT_EQ(project().findMainGroup(2)->name(), "Neu");
    // The walk starts at the first selected row and ends at the first row of another kind. The
    // order is 1, 2, the variable, 3, so 1 and 2 get the new name and 3 is no longer reached.
    EXPECT_EQ(project().findMainGroup(3)->name(), "Gruppe 3");
    // The row that ended the walk is not renamed either.
    EXPECT_EQ(project().findSubGroup(1, 0, 1)->comment(), "Var");

    // Cancel after editing both fields changes nothing.
    selectInOrder({mainRow(2)});
    // The rename above has set the mark; it is cleared so that the last check speaks for the
    // cancelled dialog alone.
    variables->setModified(false);
    const DB_Address_Database before = project();
    const QStringList rows = allRowTexts(tree());
    {
        DialogScript script;
        script.run([](QDialog* d) {
            line(d, "lineEdit_comment")->setText("Anders");
            spin(d, "addressValue")->setValue(9);
            return pressCancel(d);
        });
        variables->onAddressProperties();
    }
    EXPECT_TRUE(project() == before);
    EXPECT_EQ(allRowTexts(tree()), rows);
    EXPECT_FALSE(variables->isModified());
}

TEST_F(AddressGroupDialogsTest, ATakenNumberIsRefusedAndTheDialogStaysOpen)
{
    open([](DB_Address_Database& v) {
        v.addMainGroup(DB_Address_Main_Group(400, "A"));
        v.addMainGroup(DB_Address_Main_Group(401, "B"));
        v.addMiddleGroup(DB_Address_Middle_Group(400, 0, "Null"));
        v.addMiddleGroup(DB_Address_Middle_Group(400, 1, "Eins"));
        v.addSubGroup(DB_Address_Sub_Group(400, 1, 5, "Var", 1, 1));
    });
    // The same scenario for four dialogs: `taken` must be refused, and `free` must then go through
    // in the same dialog.
    struct Case {
        const char* name;
        std::function<QTreeWidgetItem*()> current;
        std::function<QDialog*()> make;
        const char* numberField;
        const char* nameField;
        int taken;
        int free;
        std::function<bool()> appliedFree; //!< what the free number did in the project
    };
    // The cases share one project and build on each other. The first creates 402, which is why the
    // third moves 401 to 403 and not to 402. The last moves middle group 400/1 to 400/6, and its
    // variable 400/1/5 has to turn up as 400/6/5.
    const Case cases[] = {
        {"new_main_group", [this] { return mainRow(400); }, [this] { return new Address_New_MAG_Dlg(variables); },
         "valueMAG", "comment", 401, 402, [] { return project().findMainGroup(402) != nullptr; }},
        {"new_middle_group", [this] { return mainRow(400); }, [this] { return new Address_New_MIG_Dlg(variables); },
         "valueMig_Begin", "lineEdit_comment", 1, 2, [] { return project().findMiddleGroup(400, 2) != nullptr; }},
        {"main_group_number", [this] { return mainRow(401); },
         [this] { return new Address_Properties_MAG_Dlg(variables); }, "addressValue", "lineEdit_comment", 400, 403,
         [] { return project().findMainGroup(403) && !project().findMainGroup(401); }},
        {"middle_group_number", [this] { return middleRow(400, 1); },
         [this] { return new Address_Properties_MIG(variables); }, "addressValue", "lineEdit_comment", 0, 6,
         [] { return project().findSubGroup(400, 6, 5) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row is looked up now and not when the table is made, because earlier cases have
        // changed the tree.
        selectInOrder({c.current()});
        variables->setModified(false);
        // Taken afresh for each case, so that the changes of the previous ones don't count.
        const DB_Address_Database before = project();
        const QStringList rows = allRowTexts(tree());
        std::unique_ptr<QDialog> dialog(c.make());
        {
            DialogScript script;
            script.run([&](QDialog* d) {
                      spin(d, c.numberField)->setValue(c.taken);
                      line(d, c.nameField)->setText("Umbenannt");
                      // The name is changed along with the number, so a dialog that wrote the name
                      // before checking the number would be caught by the comparison that follows.
                      EXPECT_NE(pressOk(d), QDialog::Accepted);
                      // Nothing changed, not even the name; the user corrects it.
                      EXPECT_TRUE(project() == before);
                      EXPECT_EQ(allRowTexts(tree()), rows);
                      // Just the number is corrected; the name typed before is still in the form
                      // and goes in with this OK.
                      spin(d, c.numberField)->setValue(c.free);
                      return pressOk(d);
                  })
                .step(expectTaken());
            EXPECT_EQ(dialog->exec(), QDialog::Accepted);
        }
        EXPECT_TRUE(c.appliedFree());
        // The dialog by itself marks nothing; the window does when it runs it.
        EXPECT_FALSE(variables->isModified());
    }

    // Taken (402 since the first case) and then cancelled through the
    // window: the window stays unmodified.
    selectInOrder({mainRow(400)});
    const DB_Address_Database before = project();
    {
        DialogScript script;
        script.run([](QDialog* d) {
                  spin(d, "addressValue")->setValue(402);
                  // Refused with the box, so its result is of no interest here; the dialog is
                  // still open for the cancel.
                  pressOk(d);
                  return pressCancel(d);
              })
            .step(expectTaken());
        variables->onAddressProperties();
    }
    EXPECT_TRUE(project() == before);
    // Running through the window sets the mark after an accepted dialog; a cancelled one must not,
    // even after a refused OK.
    EXPECT_FALSE(variables->isModified());
}

TEST_F(AddressGroupDialogsTest, AGroupTheProjectNoLongerHoldsOpensNothing)
{
    open([](DB_Address_Database& v) {
        v.addMiddleGroup(DB_Address_Middle_Group(4, 2, "Weg"));
        v.addMainGroup(DB_Address_Main_Group(6, "Bleibt"));
    });
    selectInOrder({middleRow(4, 2)});
    // Removed from the project alone, so the tree still shows the selected row of a group that no
    // longer exists. The dialogs have to look the group up in the project and not trust the row.
    project().removeMainGroup(4);
    DialogScript nothingShown;
    // Made one after another over the same stale row. Each has to return as rejected without
    // showing anything.
    for (auto make : std::vector<std::function<QDialog*()>>{
             [this] { return new Address_Properties_MIG(variables); },
             [this] { return new Address_Properties_MAG_Dlg(variables); },
             [this] { return new Address_New_MIG_Dlg(variables); },
             [this] { return new Address_New_SUG_Dlg(variables); }}) {
        std::unique_ptr<QDialog> dialog(make());
        EXPECT_EQ(dialog->exec(), QDialog::Rejected);
    }
    // A middle-group dialog over a main-group row opens nothing either.
    selectInOrder({mainRow(6)});
    // Here the group does exist, but the row is of the wrong kind.
    Address_Properties_MIG dialog(variables);
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
}
