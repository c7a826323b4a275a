// Every edit of a setup page marks the project, whatever made it: the keys
// and buttons of the slave's register list, its file import, a value typed
// into a field of any page, the setup dialogs. The window shows "*" at once
// and closing the project asks about the change. A value still being typed
// when the project closes is committed before the question, and a
// renumbered variable stays renumbered in the slave's register map whatever
// the page holds uncommitted.

#include "ModbusSlavePageHarness.h"

#include "Address_Main_Window.h"
#include "Address_Main_Window_Tree.h"
#include "Address_Properties_SUG.h"
#include "DB_Korra.h"
#include "DB_Setup_Modbus_MA.h"
#include "Item_SubGroup.h"
#include "KorraPageHarness.h"
#include "Main_Window_Studio_UI.h"
#include "Service_Setup_Korra.h"
#include "Service_Setup_Modbus_Master.h"
#include "Studio_Services.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include <functional>
#include <string>

namespace {

// Adds to the slave page's fixture a project that fills all four setup pages, and helpers to type
// into a field, find a widget on a page and work a modal dialog. The edits in the table are
// lambdas outside the class, so the inherited members they use are made public here.
class SetupPageMarksTest : public ModbusSlavePageTest
{
public:
    // For the rows of the table below.
    using ModbusSlavePageTest::click;
    using ModbusSlavePageTest::field;
    using ModbusSlavePageTest::focusTree;
    using ModbusSlavePageTest::page;
    using ModbusSlavePageTest::row;
    using ModbusSlavePageTest::tree;
    using StudioWindowHarness::studio;
    using StudioWindowHarness::ui;

    // A project with a setup on every page and two connections, opened in
    // the studio and not modified.
    void openFullProject()
    {
        // Written anew for every case: a project file is added to, not replaced.
        QFile::remove(path(QStringLiteral("Anlage.zpro")));
        // The cases count on these three rows: deleting two leaves 1, deleting one leaves 2,
        // pasting or importing one gives 4. Only the first is bound to a variable, 1/2/3, the one
        // renumberVariable() moves.
        openWith({makeRegister(10, groupAddress(1, 2, 3)), makeRegister(20), makeRegister(30)}, true,
                 [](DB_Project_File& file) {
                     file.knx().active = 1;
                     // The typed value must differ from this one to be a change; the cases type
                     // 25.
                     file.knx().telegramPause = 10;
                     DB_Setup_Modbus_MA::REGISTER polled;
                     polled.active = 1;
                     polled.functionCode = 3;
                     polled.registerAddress = 100;
                     polled.registersPerVariable = 1;
                     polled.variablesPerRequest = 1;
                     polled.factor = 1.0f;
                     polled.comment = "Strom";
                     DB_Setup_Modbus_MA::DEVICE pump;
                     pump.modbusId = 7;
                     pump.name = "Pumpe";
                     pump.registers.add(polled);
                     file.modbusMaster().active = 1;
                     file.modbusMaster().devices.add(pump);
                     // The tests rely on the shape of this record: three interfaces, the first of
                     // them with three modules, so that one pasted module makes four.
                     file.korra() = sampleRecord();
                     for (const char* address : {"192.168.0.10", "192.168.0.11"}) {
                         DB_Connections::ITEM connection;
                         connection.address = address;
                         file.connections().addItem(connection);
                     }
                     // The first connection is current, so that choosing the second one, index 1,
                     // is a real change.
                     file.connections().setCurrent(0);
                 });
        // The starting point for each case: a mark found later comes from what the case did, not
        // from opening the project.
        studio->setModified(false);
    }

    // Replaces the content of a field by key strokes and leaves the focus in it, with no Return or
    // Tab at the end. The value is therefore still being typed when the caller goes on, which the
    // test of the commit before closing depends on. Setting the value by code would skip that
    // state.
    static void typeInto(QWidget* field, const QString& text)
    {
        ASSERT_NE(field, nullptr);
        // A widget gets the keyboard focus only in the active window, so the window is activated
        // before setFocus().
        QApplication::setActiveWindow(field->window());
        field->setFocus();
        if (auto* box = qobject_cast<QAbstractSpinBox*>(field))
            box->selectAll();
        else if (auto* line = qobject_cast<QLineEdit*>(field))
            line->selectAll();
        QTest::keyClicks(field, text);
    }

    // Looks below the page widget of that type only, since names such as "treeWidget" occur on
    // more than one page. A missing page or widget is recorded as a failure under its name and
    // returned as null, which typeInto() then refuses.
    template <class W>
    W* onPage(int type, const char* name) const
    {
        W* found = setup().pageWidget(type) ? setup().pageWidget(type)->findChild<W*>(QLatin1String(name)) : nullptr;
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QTreeWidget* masterTree() const { return onPage<QTreeWidget>(1, "treeWidget"); }
    QTreeWidget* korraTree() const { return onPage<QTreeWidget>(3, "treeWidget"); }

    // The register list file with one register more.
    QString registerListFile() const
    {
        const QString file = path(QStringLiteral("register.csv"));
        // The file is closed when this object goes out of scope on return, so its content is
        // written out before the import opens it.
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        // The heading line is followed by a single register at address 50, which makes four rows
        // out of the project's three.
        out.write("Register Address;Register Number;Internal Address;Comment;FC;Factor;Type\n"
                  "50;1;0/0/0;;3;1;int\n");
        return file;
    }

    // A modal dialog of the studio, worked by `fill` and left with OK.
    static DialogScript::Step okAfter(std::function<void(QDialog*)> fill, const char* okButton)
    {
        // Both arguments are captured by value because the step runs later, when the dialog comes
        // up, long after okAfter() has returned. The name is looked up first as a button box and
        // then as a plain push button, as the dialogs differ in this; if neither is found, the
        // dialog is accepted directly.
        return [fill, okButton](const Dialog_Seam::Request& request) {
            Dialog_Seam::Answer answer;
            request.dialog->show();
            fill(request.dialog);
            if (auto* buttons = request.dialog->findChild<QDialogButtonBox*>(QLatin1String(okButton)))
                QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            else if (auto* button = request.dialog->findChild<QPushButton*>(QLatin1String(okButton)))
                QTest::mouseClick(button, Qt::LeftButton);
            else
                request.dialog->accept();
            request.dialog->hide();
            // The click on OK sets the dialog's result, and handing it on lets the calling code
            // see what the user's choice would have given. A dialog that did not close on OK is
            // hidden all the same and reports the result it has.
            answer.dialogResult = request.dialog->result();
            return answer;
        };
    }

    // The variable 1/2/3 renumbered to 1/2/30 in its properties dialog,
    // answering that its uses follow it.
    void renumberVariable()
    {
        // Needs the project of openFullProject(), where 1/2/3 exists. An ASSERT here leaves only
        // this method, so the calling test goes on and fails at its own checks.
        Address_Main_Window* variables = studioServices()->variableWindow();
        Item_SubGroup* item = variables->findItem(1, 2, 3);
        ASSERT_NE(item, nullptr);
        variables->tree()->clearSelection();
        variables->tree()->setCurrentItem(item);
        item->setSelected(true);
        variables->onAddressProperties();
        Address_Properties_SUG* dialog = variables->propertiesDialog();
        ASSERT_TRUE(dialog->isVisible());
        dialog->findChild<QSpinBox*>(QStringLiteral("addressValue"))->setValue(30);
        // The question comes up while OK is being clicked, so its answer has to be queued before
        // the click.
        DialogScript script;
        script.button(QMessageBox::Yes);
        dialog->findChild<QDialogButtonBox*>(QStringLiteral("OkCacel"))->button(QDialogButtonBox::Ok)->click();
        // The new address must be in the project's address database before the callers look at the
        // registers that follow it.
        ASSERT_NE(project().addressDatabase().getSubGroup(1, 2, 30), nullptr);
    }
};

// One row of the table: an edit made the way a user makes it. The edit gets the script because a
// dialog opens and is answered inside the call that triggers it, so answers are queued first.
struct MarkingEdit {
    const char* name;
    int page; //!< the setup page shown first, -1 for none
    std::function<void(SetupPageMarksTest&, DialogScript&)> edit;
};

// Each edit starts from a newly written project and checks only its own effect, such as the number
// of rows. The mark, the window title and the question on closing are checked for all of them in
// the test's loop.
const MarkingEdit markingEdits[] = {
    {"slave_entf_deletes_two_rows", 2,
     [](SetupPageMarksTest& t, DialogScript& script) {
         t.focusTree();
         t.click(t.row(0));
         // Adds the second row to the selection the click made. Deleting two slave rows asks
         // first, hence the queued Yes; the cases that delete a single slave row queue no answer.
         t.row(1)->setSelected(true);
         script.button(QMessageBox::Yes);
         t.ui().actionEditDelete->trigger();
         EXPECT_EQ(t.tree()->topLevelItemCount(), 1);
     }},
    {"slave_minus_button_deletes_a_row", 2,
     [](SetupPageMarksTest& t, DialogScript&) {
         t.focusTree();
         t.click(t.row(1));
         t.field<QToolButton>("Delete")->click();
         EXPECT_EQ(t.tree()->topLevelItemCount(), 2);
     }},
    {"slave_cut", 2,
     [](SetupPageMarksTest& t, DialogScript&) {
         t.focusTree();
         t.click(t.row(2));
         t.ui().actionEditCut->trigger();
         EXPECT_EQ(t.tree()->topLevelItemCount(), 2);
     }},
    {"slave_paste", 2,
     [](SetupPageMarksTest& t, DialogScript&) {
         t.focusTree();
         t.click(t.row(0));
         t.ui().actionEditCopy->trigger();
         // Copying changed nothing; the paste is what is asked about.
         t.studio->setModified(false);
         // The page keeps a modified flag of its own besides the studio's, so both are cleared
         // before the paste.
         t.page()->setModified(false);
         t.ui().actionEditPaste->trigger();
         EXPECT_EQ(t.tree()->topLevelItemCount(), 4);
     }},
    {"slave_register_list_import", 2,
     [](SetupPageMarksTest& t, DialogScript& script) {
         // The answers are used in the order the import asks: first the file name, then OK for the
         // message box.
         script.text(t.registerListFile());
         script.button(QMessageBox::Ok);
         t.field<QToolButton>("Import")->click();
         EXPECT_EQ(t.tree()->topLevelItemCount(), 4);
     }},
    {"slave_register_address_typed", 2,
     [](SetupPageMarksTest& t, DialogScript&) {
         t.click(t.row(1));
         t.typeInto(t.field<QSpinBox>("Address"), QStringLiteral("77"));
         // The row shows the number at once, padded to five digits, although the field has not
         // been left.
         EXPECT_EQ(t.row(1)->text(Page::Col_Address), "00077");
     }},
    {"slave_id_typed", 2,
     [](SetupPageMarksTest& t, DialogScript&) { t.typeInto(t.field<QSpinBox>("spinBoxID"), "9"); }},
    {"slave_protocol_chosen", 2,
     [](SetupPageMarksTest& t, DialogScript&) {
         auto* protocol = t.field<QComboBox>("mProtocoll");
         protocol->setFocus();
         // One step down from the first protocol, index 0, gives index 1.
         QTest::keyClick(protocol, Qt::Key_Down);
         EXPECT_EQ(protocol->currentIndex(), 1);
     }},
    {"slave_serial_port_dialog", 2,
     [](SetupPageMarksTest& t, DialogScript& script) {
         t.field<QComboBox>("mProtocoll")->setCurrentIndex(1);
         // Choosing the protocol is an edit in itself, as the case before shows. Its mark is
         // cleared so that only the dialog can set it again.
         t.studio->setModified(false);
         script.step(SetupPageMarksTest::okAfter(
             [](QDialog* dialog) {
                 auto* baud = dialog->findChild<QComboBox*>(QStringLiteral("Baudrate"));
                 // Picks an entry other than the loaded one whatever that is; OK on an unchanged
                 // dialog would prove nothing.
                 baud->setCurrentIndex(baud->currentIndex() == 0 ? 1 : 0);
             },
             "buttonBox"));
         t.field<QPushButton>("mpushButtonSerial")->click();
     }},
    {"knx_telegram_pause_typed", 0,
     [](SetupPageMarksTest& t, DialogScript&) {
         t.typeInto(t.onPage<QSpinBox>(0, "spinbox_TelegramPause"), "25");
     }},
    {"knx_physical_address_typed", 0,
     [](SetupPageMarksTest& t, DialogScript&) {
         t.typeInto(t.onPage<QSpinBox>(0, "spinBox_PhysicalAddr_SubGroup"), "7");
     }},
    {"knx_active_clicked", 0,
     [](SetupPageMarksTest& t, DialogScript&) {
         t.onPage<QCheckBox>(0, "Active")->click();
     }},
    {"master_device_name_typed", 1,
     [](SetupPageMarksTest& t, DialogScript&) {
         t.masterTree()->setCurrentItem(t.masterTree()->topLevelItem(0));
         t.typeInto(t.onPage<QLineEdit>(1, "SlaveName"), " Nord");
     }},
    {"master_register_factor_typed", 1,
     [](SetupPageMarksTest& t, DialogScript&) {
         // The child of the device is its polled register, which selects the register's fields.
         // The factor goes from 1 to 2.
         t.masterTree()->setCurrentItem(t.masterTree()->topLevelItem(0)->child(0));
         t.typeInto(t.onPage<QDoubleSpinBox>(1, "RegisterFactor"), "2");
     }},
    {"korra_poll_cycle_typed", 3,
     [](SetupPageMarksTest& t, DialogScript&) {
         t.korraTree()->setCurrentItem(t.korraTree()->topLevelItem(0));
         t.typeInto(t.onPage<QSpinBox>(3, "BusmasterZyclCount"), "8");
     }},
    {"korra_telegram_pause_typed", 3,
     [](SetupPageMarksTest& t, DialogScript&) {
         t.korraTree()->setCurrentItem(t.korraTree()->topLevelItem(0));
         t.typeInto(t.onPage<QSpinBox>(3, "spinBox_Telegram_Sleeptime"), "35");
     }},
    {"korra_module_pasted", 3,
     [](SetupPageMarksTest& t, DialogScript&) {
         QTreeWidget* tree = t.korraTree();
         QApplication::setActiveWindow(t.studio.get());
         tree->setFocus();
         // A child of the first interface is copied, and the paste adds its copy under the same
         // interface.
         tree->setCurrentItem(tree->topLevelItem(0)->child(0));
         t.ui().actionEditCopy->trigger();
         // Clears the flag between copy and paste, so the mark checked afterwards must come from
         // the paste.
         t.studio->setModified(false);
         t.ui().actionEditPaste->trigger();
         EXPECT_EQ(tree->topLevelItem(0)->childCount(), 4);
     }},
    {"mail_server_sender_typed", -1,
     [](SetupPageMarksTest& t, DialogScript& script) {
         script.step(SetupPageMarksTest::okAfter(
             [](QDialog* dialog) {
                 dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_Sender"))->setText("anlage@example.org");
             },
             "buttonBox"));
         t.ui().actionEditMailserver->trigger();
     }},
    {"connection_chosen", -1,
     [](SetupPageMarksTest& t, DialogScript& script) {
         script.step(SetupPageMarksTest::okAfter(
             [](QDialog* dialog) {
                 auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
                 // The second address of the project; the first one is current until OK is
                 // clicked.
                 list->setCurrentItem(list->topLevelItem(1));
             },
             "Ok"));
         t.ui().actionControlSelectConnection->trigger();
         EXPECT_EQ(currentProject()->connections().current(), 1);
     }},
};

TEST_F(SetupPageMarksTest, EveryEditOfASetupMarksTheProjectAndTheCloseAsks)
{
    for (const MarkingEdit& row : markingEdits) {
        SCOPED_TRACE(row.name);
        openFullProject();
        if (row.page >= 0)
            choose(row.page);
        // Cleared once more after the page is shown, so that the edit alone accounts for the mark.
        studio->setModified(false);
        {
            // The edit's script ends with this block, before the one for the close is created, so
            // the two never overlap.
            DialogScript script;
            row.edit(*this, script);
        }
        EXPECT_TRUE(studio->isModified());
        EXPECT_TRUE(studio->windowTitle().contains(QLatin1Char('*'))) << studio->windowTitle().toStdString();

        DialogScript close;
        // No discards the change and lets the close go on, so the project must be shut afterwards.
        // The next row writes its file anew.
        close.step(DialogScript::expectBox(Dialog_Seam::Kind::Question, "Datei speichern?", QMessageBox::No));
        ui().actionFileClose->trigger();
        EXPECT_FALSE(project().isOpen());
    }
}

// Copy changes nothing: it leaves no "*" and keeps the selection, so a Cut
// or Delete after it takes the same items. A Cut or Delete answered Nein
// leaves the project as it was; the one answered Ja removes the items and
// marks the project.
TEST_F(SetupPageMarksTest, CopyAndADeclinedCutLeaveTheProjectAndTheSelection)
{
    // Three ways to the same removal: the Cut action, the Delete action and the button on the page
    // itself.
    enum class Action { Cut, Entf, MinusButton };
    struct Case {
        const char* name;
        int page;
        Action declined; //!< answered Nein
        Action taken;    //!< answered Ja
    };
    // Each case first declines one way and then takes another on the same selection, without
    // selecting again in between. This shows that neither Copy nor the declined question disturbed
    // it.
    const Case cases[] = {
        {"master_cut_declined_then_entf", 1, Action::Cut, Action::Entf},
        {"master_cut_declined_then_cut", 1, Action::Cut, Action::Cut},
        {"slave_cut_declined_then_entf", 2, Action::Cut, Action::Entf},
        {"slave_cut_declined_then_cut", 2, Action::Cut, Action::Cut},
        {"slave_minus_button_declined_then_cut", 2, Action::MinusButton, Action::Cut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openFullProject();
        choose(c.page);
        const bool master = c.page == 1;
        QTreeWidget* list = master ? masterTree() : tree();
        ASSERT_NE(list, nullptr);
        // The master's device with its register and the slave's three rows.
        const auto items = [list] {
            // The iterator goes through the whole tree, parents before children, so the list holds
            // the master's registers as well as its devices.
            QStringList texts;
            for (QTreeWidgetItemIterator it(list); *it; ++it)
                texts << (*it)->text(0);
            return texts;
        };
        const QStringList before = items();
        QApplication::setActiveWindow(studio.get());
        list->setFocus();
        // The actions belong to the window and are not told which list is meant, so the list must
        // really hold the focus before they are triggered.
        ASSERT_TRUE(list->hasFocus());
        if (master) {
            list->setCurrentItem(list->topLevelItem(0)->child(0));
        } else {
            // Two rows are selected because the slave page deletes a single one without asking,
            // and this test needs a question to decline. On the master page one register is
            // enough.
            list->setCurrentItem(list->topLevelItem(0));
            list->topLevelItem(1)->setSelected(true);
        }
        // The later comparisons are of item pointers, so the very same items must stay selected. A
        // list rebuilt with equal texts would fail them.
        const QList<QTreeWidgetItem*> selected = list->selectedItems();
        ASSERT_EQ(selected.size(), master ? 1 : 2);
        studio->setModified(false);

        ui().actionEditCopy->trigger();
        // The copy list has to match the selection: one entry on the master page, two on the slave
        // page.
        const auto* masterPage = qobject_cast<Service_Setup_Modbus_Master*>(setup().pageWidget(1));
        EXPECT_EQ(master ? masterPage->copyList().size() : page()->copyList().size(), selected.size());
        EXPECT_FALSE(studio->isModified()) << "copying changes nothing";
        EXPECT_FALSE(studio->windowTitle().contains(QLatin1Char('*'))) << studio->windowTitle().toStdString();
        EXPECT_EQ(list->selectedItems(), selected) << "Copy keeps the selection";

        const QString question = master ? QStringLiteral("Wirklich löschen?") : QStringLiteral("Einträge wirklich löschen?");
        // Each run has its own script with exactly one expected question, created before the
        // action because the question is answered while the action runs.
        const auto run = [&](Action action, QMessageBox::StandardButton answer) {
            DialogScript script;
            script.step(DialogScript::expectBox(Dialog_Seam::Kind::Question, question, answer));
            if (action == Action::Cut)
                ui().actionEditCut->trigger();
            else if (action == Action::Entf)
                ui().actionEditDelete->trigger();
            else
                onPage<QToolButton>(c.page, "Delete")->click();
        };
        run(c.declined, QMessageBox::No);
        EXPECT_FALSE(studio->isModified()) << "answered Nein, nothing changed";
        EXPECT_FALSE(studio->windowTitle().contains(QLatin1Char('*'))) << studio->windowTitle().toStdString();
        EXPECT_EQ(items(), before);
        EXPECT_EQ(list->selectedItems(), selected) << "answered Nein, the selection stays";

        run(c.taken, QMessageBox::Yes);
        // The expected rest is worked out from the list before: the master had the device at 0 and
        // its register at 1, so only the device remains; of the slave's three rows the first two
        // go and the third remains.
        QStringList left = before;
        if (master)
            left.removeAt(1); // the register under the device
        else
            left.erase(left.begin(), left.begin() + 2);
        EXPECT_EQ(items(), left) << "the selected items went";
        EXPECT_TRUE(studio->isModified());
        EXPECT_TRUE(studio->windowTitle().contains(QLatin1Char('*'))) << studio->windowTitle().toStdString();

        DialogScript close;
        close.step(DialogScript::expectBox(Dialog_Seam::Kind::Question, "Datei speichern?", QMessageBox::No));
        ui().actionFileClose->trigger();
    }
}

// Loading a page, showing its entries and choosing them again changes
// nothing and marks nothing.
TEST_F(SetupPageMarksTest, PagesOnlyLookedAtMarkNothing)
{
    openFullProject();
    // Covers all four pages and comes back to two of them, so leaving a page and showing it a
    // second time are included.
    for (int type : {0, 1, 2, 3, 2, 0}) {
        SCOPED_TRACE(type);
        choose(type);
    }
    for (int i = 0; i < tree()->topLevelItemCount(); ++i)
        click(row(i));
    choose(1);
    // Goes from the device's register back to the device, so the fields are loaded for both kinds
    // of entry.
    masterTree()->setCurrentItem(masterTree()->topLevelItem(0)->child(0));
    masterTree()->setCurrentItem(masterTree()->topLevelItem(0));
    // Leaves the master page before the check, so that a change made on leaving it would show up
    // too.
    choose(0);
    EXPECT_FALSE(studio->isModified());
}

// A value typed into a field and not yet left (no Return, no Tab) is in the
// project the close asks about: saved on Ja, in the file afterwards. The
// address of a module-system interface reaches its entry only when left, so
// nothing but the close's commit brings it into the project.
TEST_F(SetupPageMarksTest, ATypedValueIsCommittedBeforeTheCloseAsks)
{
    // The first function types into the open project's page; the second looks at the file after it
    // was saved, closed and read again.
    struct Case {
        const char* name;
        int page;
        std::function<void(SetupPageMarksTest&)> type;
        std::function<void(const DB_Project_File&)> check;
    };
    const Case cases[] = {
        {"knx_telegram_pause", 0,
         [](SetupPageMarksTest& t) { t.typeInto(t.onPage<QSpinBox>(0, "spinbox_TelegramPause"), "25"); },
         [](const DB_Project_File& file) { EXPECT_EQ(file.knx().telegramPause, 25); }},
        {"korra_interface_address", 3,
         [](SetupPageMarksTest& t) {
             // The second interface is chosen here, and the check reads the same one back as index
             // 1 of the three.
             t.korraTree()->setCurrentItem(t.korraTree()->topLevelItem(1));
             t.typeInto(t.onPage<QLineEdit>(3, "lineEdit_IPAddress_addr"), "10.0.0.5");
         },
         [](const DB_Project_File& file) {
             ASSERT_EQ(file.korra().interfaces.size(), 3u);
             EXPECT_EQ(file.korra().interfaces.at(1)->ipAddress, "10.0.0.5");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openFullProject();
        const QString file = path(QStringLiteral("Anlage.zpro"));
        choose(c.page);
        // Only the typing that follows can make the close ask. If the value were not committed
        // before the question, the expected box would not come or the file would keep the old
        // value.
        studio->setModified(false);
        c.type(*this);
        {
            DialogScript close;
            close.step(DialogScript::expectBox(Dialog_Seam::Kind::Question, "Datei speichern?", QMessageBox::Yes));
            ui().actionFileClose->trigger();
        }
        EXPECT_FALSE(project().isOpen());
        // A separate object reads the file from disk, so the check sees what was stored and not
        // what the studio held in memory.
        DB_Project_File reopened;
        ASSERT_TRUE(reopened.open(file.toUtf8().constData())) << reopened.lastError();
        c.check(reopened);
        // Closed again at the end of the round, because the next one removes and rewrites this
        // same file.
        ASSERT_TRUE(reopened.close());
    }
}

// Renumbering a variable moves the slave registers bound to it; rows the
// page shows, edited or not yet, follow, so a later commit keeps the new
// address, and so does the file.
TEST_F(SetupPageMarksTest, ARenumberedVariableStaysRenumberedWhateverThePageHolds)
{
    // The two cases differ only in whether the edit of the factor comes before or after the
    // renumbering; the result must be the same.
    struct Case {
        const char* name;
        bool editBefore; //!< the page holds an uncommitted edit when the variable is renumbered
    };
    for (const Case& c : {Case{"edited_before_renumbering", true}, Case{"edited_after_renumbering", false}}) {
        SCOPED_TRACE(c.name);
        openFullProject();
        const QString file = path(QStringLiteral("Anlage.zpro"));
        choose(2);
        // Edits the second row, while the renumbered variable belongs to the first. A page that
        // later writes all its rows must bring in the new factor without putting 1/2/3 back into
        // the first register.
        const auto editFactor = [this] {
            click(row(1));
            field<QDoubleSpinBox>("Factor")->setValue(2.5);
        };
        if (c.editBefore)
            editFactor();
        renumberVariable();
        // The row on the page already shows the new address, before anything is committed.
        EXPECT_EQ(row(0)->text(Page::Col_Variable), "1/2/30");
        if (!c.editBefore)
            editFactor();

        // Going to another page commits what the slave page holds, so the record now has both
        // changes: the address from the renumbering and the factor from the edit.
        choose(0);
        ASSERT_EQ(record().registers.size(), 3u);
        EXPECT_EQ(record().registers.at(0)->variable.address(), groupAddress(1, 2, 30));
        EXPECT_EQ(record().registers.at(1)->factor, 2.5);

        // Saved explicitly, so the close that follows has nothing to ask and no answer is queued
        // for it.
        ui().actionFileSave->trigger();
        {
            const auto none = scriptUnlessOneRuns();
            ui().actionFileClose->trigger();
        }
        DB_Project_File reopened;
        ASSERT_TRUE(reopened.open(file.toUtf8().constData())) << reopened.lastError();
        // Repeats the checks on the stored file: still three registers, with the first at 1/2/30
        // and the second with factor 2.5.
        ASSERT_EQ(reopened.modbusSlave().registers.size(), 3u);
        EXPECT_EQ(reopened.modbusSlave().registers.at(0)->variable.address(), groupAddress(1, 2, 30));
        EXPECT_EQ(reopened.modbusSlave().registers.at(1)->factor, 2.5);
        ASSERT_TRUE(reopened.close());
    }
}

} // namespace
