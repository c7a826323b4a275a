// The module system page's own editing: the add menu, the context menu with
// its family rules, deleting, copy and paste of modules, moving entries and
// the comparison against the previous one. The page sits in a setup
// container beside a bare main window; no link.

#include "Dialog_Seam.h"
#include "KorraPageHarness.h"
#include "Main_Window_Base.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "Service_Setup_Korra_Param.h"

#include <QAction>
#include <QMenu>
#include <QSpinBox>
#include <QToolButton>

#include <functional>
#include <memory>
#include <vector>

namespace {

using Col = KorraTreeColumn;
using Kind = Dialog_Seam::Kind;

// Each test changes either the tree or the project's record and then checks the other.
// updateData(false) fills the tree from the record and updateData(true) writes the tree back.
// Dialogs and menus open while the click or signal is still being handled, so a test queues its
// DialogScript steps before it triggers them.
class KorraEditingTest : public KorraPageHarness
{
protected:
    void load(const DB_Korra& korra)
    {
        // The record has to be in place before updateData(false), because the page builds its
        // entries from it.
        project().korra() = korra;
        page->updateData(false);
    }
    QToolButton* button(const char* name) const { return editor<QToolButton>(name); }
    // The point is arbitrary: the page builds the menu for the current entry, not for the one
    // under the point. Tests therefore choose the entry with setCurrentItem first.
    void openContextMenu() { emit tree()->customContextMenuRequested(QPoint(5, 5)); }
    // The numbers of the interfaces, then those of each interface's modules, as "0:1,2|1:".
    QString numbers() const
    {
        QStringList parts;
        for (int i = 0; i < tree()->topLevelItemCount(); ++i) {
            QTreeWidgetItem* interfaceItem = tree()->topLevelItem(i);
            QStringList modules;
            for (int j = 0; j < interfaceItem->childCount(); ++j)
                modules << interfaceItem->child(j)->text(Col::Number);
            // The colon is written even without modules, so an empty interface 1 reads "1:" and
            // stays distinct from a missing one.
            parts << interfaceItem->text(Col::Number) + ":" + modules.join(',');
        }
        return parts.join('|');
    }
    QStringList names(const QTreeWidgetItem* interfaceItem) const
    {
        QStringList all;
        for (int j = 0; j < interfaceItem->childCount(); ++j)
            all << interfaceItem->child(j)->text(Col::Name);
        return all;
    }
};

// A menu step that keeps the menu's texts and chooses the entry of that text.
DialogScript::Step chooseEntry(const QString& entry, QStringList* shown)
{
    // The entry text is captured by value because the step runs after chooseEntry has returned.
    // The list behind shown belongs to the caller and must live until the step has run.
    return [entry, shown](const Dialog_Seam::Request& request) {
        EXPECT_EQ(static_cast<int>(request.kind), static_cast<int>(Kind::PopupMenu));
        Dialog_Seam::Answer answer;
        if (!request.menu)
            return answer;
        // The texts are taken before the search, so they are there for the checks even if the
        // entry is not found. A list shared by several steps holds the texts of the last menu
        // only.
        if (shown)
            *shown = DialogScript::menuTexts(request.menu);
        // The lambda calls itself for submenus, so it needs a named std::function with a
        // spelled-out return type; an auto variable could not be used in its own initialiser.
        std::function<QAction*(const QMenu*)> find = [&](const QMenu* menu) -> QAction* {
            for (QAction* action : menu->actions()) {
                // An action with a submenu is only descended into and its own title is not
                // compared. The first match in depth-first order wins.
                if (action->menu()) {
                    if (QAction* inner = find(action->menu()))
                        return inner;
                } else if (action->text() == entry) {
                    return action;
                }
            }
            return nullptr;
        };
        answer.action = find(request.menu);
        // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda must
        // return an Answer. If the entry is missing the test is marked failed and the menu is
        // answered without a choice.
        EXPECT_NE(answer.action, nullptr) << entry.toStdString();
        return answer;
    };
}

// The entries of a menu's first level, submenus by their titles.
QStringList topLevelTexts(const QMenu* menu)
{
    QStringList texts;
    // Submenus are not entered. Their titles come without the ">" that DialogScript::menuTexts
    // appends, so the two kinds of list cannot be compared with each other.
    for (QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

} // namespace

// ---------------------------------------------------------------------------
// Comparison

TEST_F(KorraEditingTest, TwoComparisonsAfterOneChangeReportItOnceAndLeaveTheOtherFlagsAlone)
{
    DB_Korra::INTERFACE added;
    added.type = 0;
    // The interface goes straight into the record, past the page, so no editing step sets a flag
    // and only the comparison can find the change.
    ASSERT_TRUE(project().korra().interfaces.add(added));
    window->setModified(false);
    container->modified = false;

    // The record's text differs from the page's snapshot, so the call returns true and raises the
    // flags of the page, the container and the window. It also has to renew the snapshot, or the
    // next call would report the same change again.
    EXPECT_TRUE(page->checkModified());
    EXPECT_TRUE(page->isModified());
    EXPECT_TRUE(container->modified);
    EXPECT_TRUE(window->isModified());

    // Nothing has changed since the first call, so the result is false and the page's own flag is
    // taken back. The container and the window keep theirs, since they may stand for changes made
    // elsewhere.
    EXPECT_FALSE(page->checkModified());
    EXPECT_FALSE(page->isModified());
    EXPECT_TRUE(container->modified) << "only the page's flag goes";
    EXPECT_TRUE(window->isModified());
    EXPECT_EQ(page->snapshot, project().korra().serialize());
}

// ---------------------------------------------------------------------------
// Add menu

TEST_F(KorraEditingTest, TheAddMenuOffersTheInterfaceKindsThenTheModulesOfTheCurrentInterface)
{
    DialogScript script;
    QStringList shown;
    script.step(chooseEntry(QStringLiteral("KMI51: BUSSCHNITTSTELLE RTU"), &shown));
    QTest::mouseClick(button("AddPort"), Qt::LeftButton);
    // With an empty tree the menu holds only the interface submenu and its five kinds, in this
    // order.
    EXPECT_EQ(shown, (QStringList{"Schnittstelle>", "KMI52: REGELGERÄT KMI52", "KMI51: BUSSCHNITTSTELLE RTU",
                                  "KMI53: BUSSCHNITTSTELLE TCP", "KMI54: BUSSCHNITTSTELLE TCP",
                                  "KMI55: FELDBUS IO SCHNITTSTELLE"}))
        << "no modules without an interface";
    ASSERT_EQ(tree()->topLevelItemCount(), 1);
    // The type column holds the number of the type, not its title: KMI51 is type 0.
    EXPECT_EQ(tree()->topLevelItem(0)->text(Col::Type), "0");
    EXPECT_TRUE(page->isModified());

    // With the bus interface current: its Korra modules, no field-bus modules.
    for (int i = 0; i < 3; ++i)
        script.step(chooseEntry(QStringLiteral("KMD51: 16 DIGITALEINGÄNGE 24V"), &shown));
    // Every pass overwrites shown, so the checks below see the third menu. The same module type
    // may be added repeatedly to one interface.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(button("AddPort"), Qt::LeftButton);
    EXPECT_TRUE(shown.contains("IO-Module hinzufügen>"));
    EXPECT_TRUE(shown.contains("Modul Korra>"));
    EXPECT_FALSE(shown.contains("Feldbusmodule>"));

    // A module current: the interfaces go after the last one.
    ASSERT_EQ(tree()->currentItem()->type(), KorraTreeItem::Module);
    script.step(chooseEntry(QStringLiteral("KMI53: BUSSCHNITTSTELLE TCP"), nullptr))
        .step(chooseEntry(QStringLiteral("KMI55: FELDBUS IO SCHNITTSTELLE"), nullptr));
    QTest::mouseClick(button("AddPort"), Qt::LeftButton);
    tree()->setCurrentItem(tree()->topLevelItem(0)->child(1));
    QTest::mouseClick(button("AddPort"), Qt::LeftButton);
    // Interfaces are numbered from 0 and modules from 1 within their interface: three modules
    // under interface 0, then two empty interfaces 1 and 2.
    EXPECT_EQ(numbers(), "0:1,2,3|1:|2:");

    // Closed without a choice: nothing.
    page->setModified(false);
    script.cancel();
    QTest::mouseClick(button("AddPort"), Qt::LeftButton);
    EXPECT_EQ(tree()->topLevelItemCount(), 3);
    EXPECT_FALSE(page->isModified());
}

// ---------------------------------------------------------------------------
// Context menu

TEST_F(KorraEditingTest, TheContextMenuFollowsTheTypeOfTheInterface)
{
    struct Row {
        const char* name;
        int interfaceType;
        bool onModule; //!< a module of the interface is current
        QStringList entries;
        QStringList families;
    };
    const QStringList withDetection{"Parameter", "Variablen erzeugen", "Vorhandene IO-Module erkennen", "-",
                                    "IO-Module hinzufügen", "-", "Löschen"};
    // Compared with the list above, the detection entry and the separator after it are missing. Of
    // the types tested here, only the field bus master, type 31, has this shorter menu.
    const QStringList withoutDetection{"Parameter", "Variablen erzeugen", "IO-Module hinzufügen", "-", "Löschen"};
    const Row rows[] = {
        {"bus_interface", 0, false, withDetection, {"Modul Korra"}},
        {"module_of_a_bus_interface", 0, true, withDetection, {"Modul Korra"}},
        {"tcp_interface_takes_both", 29, false, withDetection, {"Modul Korra", "Feldbusmodule"}},
        {"field_bus_master", 31, false, withoutDetection, {"Feldbusmodule"}},
        {"module_of_a_field_bus_master", 31, true, withoutDetection, {"Feldbusmodule"}},
        {"gateway", 32, false, withDetection, {"Feldbusmodule"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        tree()->clear();
        // The new entry becomes the current one, which is what openContextMenu works on. The same
        // holds for the module added below.
        QTreeWidgetItem* interfaceItem = page->addInterfaceItem(row.interfaceType);
        ASSERT_NE(interfaceItem, nullptr);
        if (row.onModule) {
            // The module has to fit its interface: 104 is a field bus module for the master of
            // type 31, 2 is a Korra module for the bus interface.
            ASSERT_NE(page->addModuleItem(interfaceItem, row.interfaceType == 31 ? 104 : 2), nullptr);
        }

        DialogScript script;
        QStringList entries;
        QStringList families;
        // The menu is read inside the step, while it is open. The empty answer closes it without a
        // choice, so the tree stays as it was.
        script.step([&](const Dialog_Seam::Request& request) {
            entries = topLevelTexts(request.menu);
            for (QAction* action : request.menu->actions()) {
                // The first level has a single submenu, the one for adding modules, so families
                // ends up with the titles found in it.
                if (action->menu())
                    families = topLevelTexts(action->menu());
            }
            return Dialog_Seam::Answer();
        });
        openContextMenu();
        EXPECT_EQ(entries, row.entries);
        EXPECT_EQ(families, row.families);
    }

    // Nothing current: no menu at all (the script would fail on one).
    tree()->setCurrentItem(nullptr);
    DialogScript none;
    openContextMenu();
    EXPECT_TRUE(none.requests().empty());
}

// The menu leaves out modules that do not fit, but the page checks the family again when the
// choice comes back. The test goes past the menu's own selection to reach that second check.
TEST_F(KorraEditingTest, AModuleOfTheWrongFamilyIsRefusedWithItsBox)
{
    const QString korraOnlyText = QStringLiteral(
        "Korra IO Module können nur KMI51/KMI53 hinzugefügt werden, bitte Fügen Sie zuerst eine Schnittstelle vom "
        "Typ KMI51/KMI53 ein.");
    const QString fieldBusText = QStringLiteral(
        "Feldbusmodule können nur Feldbus Master oder TCP Gateway hinzugefügt werden, bitte Fügen Sie zuerst eine "
        "Schnittstelle vom Typ Feldbus Master oder KMI53 ein.");
    struct Row {
        const char* name;
        int interfaceType;
        int moduleType;
        QString box; //!< empty: the module is added
    };
    // Types 0 and 1 refuse field bus modules, type 31 refuses Korra modules, and types 29 and 30
    // take the field bus or Korra module tried on them. Module types 100, 104 and 153 count as
    // field bus modules, 2 and 28 as Korra modules.
    const Row rows[] = {
        {"field_bus_module_under_a_bus_interface", 0, 104, fieldBusText},
        {"field_bus_module_under_the_controller_unit", 1, 153, fieldBusText},
        {"korra_module_under_a_field_bus_master", 31, 2, korraOnlyText},
        {"energy_meter_under_a_field_bus_master", 31, 28, korraOnlyText},
        {"field_bus_module_under_a_field_bus_master", 31, 100, QString()},
        {"field_bus_module_under_a_tcp_interface", 30, 104, QString()},
        {"korra_module_under_a_tcp_interface", 29, 2, QString()},
        {"field_bus_module_under_a_gateway", 32, 104, QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        tree()->clear();
        QTreeWidgetItem* interfaceItem = page->addInterfaceItem(row.interfaceType);
        ASSERT_NE(interfaceItem, nullptr);
        // Adding the interface is itself an edit. The flag is cleared so that the checks below
        // speak for the module alone.
        page->setModified(false);

        // The choice as a menu hands it over, whether or not this menu offers it.
        QAction chosen;
        // The page takes the module type from the action's data, so an action without any text
        // serves as a choice. It lives on the stack of this pass and outlasts the menu call that
        // uses it.
        chosen.setData(row.moduleType);
        DialogScript script;
        script.step([&](const Dialog_Seam::Request&) {
            Dialog_Seam::Answer answer;
            answer.action = &chosen;
            return answer;
        });
        // The box is queued only for the refused rows. A box in one of the other rows would find
        // no step and fail the test.
        if (!row.box.isEmpty())
            script.step(DialogScript::expectBox(Kind::Information, row.box));
        openContextMenu();

        if (row.box.isEmpty()) {
            ASSERT_EQ(interfaceItem->childCount(), 1);
            EXPECT_EQ(interfaceItem->child(0)->text(Col::Type), QString::number(row.moduleType));
            EXPECT_TRUE(page->isModified());
        } else {
            EXPECT_EQ(interfaceItem->childCount(), 0);
            EXPECT_FALSE(page->isModified());
            EXPECT_EQ(script.requests().back().title, Main_Window_Base::programTitle());
        }
    }
}

TEST_F(KorraEditingTest, DeletingAsksFirstAndTakesAnInterfaceWithAllItsModules)
{
    load(sampleRecord());
    page->setModified(false);
    tree()->setCurrentItem(tree()->topLevelItem(0));

    DialogScript script;
    script.menuEntry(QStringLiteral("Löschen")).button(QMessageBox::No);
    openContextMenu();
    // One request is the menu, the other the question. ASSERT stops here if the question did not
    // come, since the next line reads the element at index 1.
    ASSERT_EQ(script.requests().size(), 2u);
    const Dialog_Seam::Request& question = script.requests().at(1);
    EXPECT_EQ(static_cast<int>(question.kind), static_cast<int>(Kind::Question));
    EXPECT_EQ(question.text, "Modul löschen?");
    // Enter alone must not delete, so the preselected button is No.
    EXPECT_EQ(question.defaultButton, QMessageBox::No);
    EXPECT_EQ(tree()->topLevelItemCount(), 3);

    script.menuEntry(QStringLiteral("Löschen")).button(QMessageBox::Yes);
    openContextMenu();
    // The first interface is gone with its three modules, and the former second one, "Halle", has
    // moved up to index 0.
    ASSERT_EQ(tree()->topLevelItemCount(), 2);
    EXPECT_EQ(tree()->topLevelItem(0)->text(Col::Name), "Halle");
    EXPECT_TRUE(page->isModified()) << "the deletion marks at once";
    page->setModified(false);
    // Until now the deletion stood in the tree only. Writing the tree back removes the interface
    // from the record, and the comparison made with it raises the flag cleared just before.
    page->updateData(true);
    EXPECT_EQ(project().korra().interfaces.size(), 2u);
    EXPECT_TRUE(page->isModified());

    // The delete button asks the same for a module and marks the change.
    page->setModified(false);
    // After the deletion index 0 is "Halle", which has a single module, so its child count must
    // drop to 0.
    tree()->setCurrentItem(tree()->topLevelItem(0)->child(0));
    script.button(QMessageBox::Yes);
    QTest::mouseClick(button("Delete"), Qt::LeftButton);
    EXPECT_EQ(script.requests().back().text, "Modul löschen?");
    EXPECT_EQ(tree()->topLevelItem(0)->childCount(), 0);
    EXPECT_TRUE(page->isModified());

    // Nothing current: it asks, and deletes nothing.
    tree()->setCurrentItem(nullptr);
    script.button(QMessageBox::Yes);
    QTest::mouseClick(button("Delete"), Qt::LeftButton);
    EXPECT_EQ(tree()->topLevelItemCount(), 2);
}

// ---------------------------------------------------------------------------
// Copy and paste

TEST_F(KorraEditingTest, ModulesAreCopiedAndPastedWithTheirTextsInterfacesNot)
{
    load(sampleRecord());
    QTreeWidgetItem* first = tree()->topLevelItem(0);
    // The sample has interfaces 0, 1 and 2 with three, one and one modules. Both item pointers
    // stay usable through updateData(true) below, which reads the tree without rebuilding it.
    QTreeWidgetItem* gateway = tree()->topLevelItem(2);

    // An interface is not copied, so nothing is pasted.
    tree()->setCurrentItem(first);
    page->onEdit_Copy();
    tree()->setCurrentItem(gateway);
    // The paste follows the refused copy directly. Had the interface been taken, the gateway would
    // now have more than its one module.
    page->onEdit_Paste();
    EXPECT_EQ(gateway->childCount(), 1);

    // A module: every column; pasted under a module, it goes to the end of
    // that module's interface with the number it had.
    QTreeWidgetItem* copied = first->child(1);
    const QStringList copiedTexts = texts(copied);
    tree()->setCurrentItem(copied);
    page->onEdit_Copy();
    QTreeWidgetItem* meter = gateway->child(0);
    tree()->setCurrentItem(meter);
    page->setModified(false);
    page->onEdit_Paste();
    ASSERT_EQ(gateway->childCount(), 2);
    // All columns are compared, the number included. The copied module was number 2 and lands in
    // second place, so renumbering afterwards changes nothing.
    EXPECT_EQ(texts(gateway->child(1)), copiedTexts);
    EXPECT_EQ(gateway->child(1)->text(Col::Number), "2") << "the copied number";
    // The paste leaves the selection on the meter and does not move it to the new module, unlike
    // adding from the menu.
    EXPECT_EQ(tree()->currentItem(), meter);
    EXPECT_TRUE(page->isModified()) << "the pasted module is an edit like any other";
    page->renumberItems();
    EXPECT_EQ(gateway->child(1)->text(Col::Number), "2");
    EXPECT_EQ(numbers(), "0:1,2,3|1:1|2:1,2");

    // The next save takes it into the record.
    page->updateData(true);
    // The record sees the pasted module only after updateData(true). Type 3 is that of the copied
    // module.
    ASSERT_EQ(project().korra().interfaces.at(2)->modules.size(), 2u);
    EXPECT_EQ(project().korra().interfaces.at(2)->modules.at(1)->type, 3);

    // Hidden, the page neither copies nor pastes.
    page->hide();
    tree()->setCurrentItem(first->child(0));
    page->onEdit_Copy();
    tree()->setCurrentItem(gateway);
    page->onEdit_Paste();
    EXPECT_EQ(gateway->childCount(), 2);
}

// The limit on modules per interface applies to pasting as well, with the same kind of information
// box and no change to the tree.
TEST_F(KorraEditingTest, PastingIntoAFullInterfaceIsRefusedLikeAnAdd)
{
    DB_Korra korra;
    korra.active = 1;
    DB_Korra::INTERFACE full;
    full.type = 0;
    DB_Korra::MODULE module;
    module.type = 2;
    // Fills the interface exactly to the limit. Each add must succeed, the 1024th included, so
    // that the paste below is the first one too many.
    for (std::size_t i = 0; i < DB_Korra::MaxModules; ++i)
        ASSERT_TRUE(full.modules.add(module));
    ASSERT_TRUE(korra.interfaces.add(full));
    load(korra);

    QTreeWidgetItem* interfaceItem = tree()->topLevelItem(0);
    // The current entry is a module of the full interface. It is the source of the copy, and its
    // interface is also the target of the paste.
    tree()->setCurrentItem(interfaceItem->child(0));
    page->onEdit_Copy();
    DialogScript script;
    script.step(DialogScript::expectBox(Kind::Information, QStringLiteral("Höchstens 1024 Module je Schnittstelle möglich.")));
    page->onEdit_Paste();
    EXPECT_EQ(interfaceItem->childCount(), 1024);
}

// ---------------------------------------------------------------------------
// Moving

TEST_F(KorraEditingTest, UpAndDownMoveAnEntryAmongItsSiblingsAndRenumber)
{
    load(sampleRecord());
    QToolButton* up = button("Up");
    QToolButton* down = button("Down");
    // The buttons are hidden in the page, so the steps below use click(), which works without the
    // button being shown.
    EXPECT_TRUE(up->isHidden());
    EXPECT_TRUE(down->isHidden());
    QTreeWidgetItem* first = tree()->topLevelItem(0);
    // Distinct names make the order readable, since the number column is rewritten after a move
    // and cannot tell the modules apart.
    first->child(0)->setText(Col::Name, "a");
    first->child(1)->setText(Col::Name, "b");
    first->child(2)->setText(Col::Name, "c");

    struct Step {
        const char* name;
        QToolButton* button;
        const char* current;
        QStringList order;
        bool moved;
    };
    // The steps build on each other. From a, b, c, moving b up gives b, a, c; a further move up
    // has no room and changes nothing; moving b down restores a, b, c; c is last and stays.
    const Step steps[] = {
        {"middle_up", up, "b", {"b", "a", "c"}, true},
        {"first_up_stays", up, "b", {"b", "a", "c"}, false},
        {"first_down", down, "b", {"a", "b", "c"}, true},
        {"last_down_stays", down, "c", {"a", "b", "c"}, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // The entry is looked up by name because its position changes from step to step.
        for (int j = 0; j < first->childCount(); ++j) {
            if (first->child(j)->text(Col::Name) == step.current)
                tree()->setCurrentItem(first->child(j));
        }
        page->setModified(false);
        step.button->click();
        EXPECT_EQ(names(first), step.order);
        EXPECT_EQ(tree()->currentItem()->text(Col::Name), step.current);
        // A move that has no room must not mark the page as modified.
        EXPECT_EQ(page->isModified(), step.moved);
        // The numbers belong to the places and not to the entries, so this text is the same after
        // every step.
        EXPECT_EQ(numbers(), "0:1,2,3|1:1|2:1");
    }

    // An interface moves among the interfaces and stays open.
    tree()->setCurrentItem(tree()->topLevelItem(2));
    up->click();
    EXPECT_EQ(tree()->topLevelItem(1)->text(Col::Type), "32");
    // QTreeWidget forgets the open state of an item that is taken out and inserted again, so a
    // move done that way has to open the interface once more.
    EXPECT_TRUE(tree()->topLevelItem(1)->isExpanded());
    EXPECT_EQ(tree()->currentItem(), tree()->topLevelItem(1));
    // The two interfaces that changed places have one module each, so the text reads as before the
    // move.
    EXPECT_EQ(numbers(), "0:1,2,3|1:1|2:1");
}

// ---------------------------------------------------------------------------
// Parameters

TEST_F(KorraEditingTest, AcceptedParametersGoIntoTheEntryCancelledOnesDoNot)
{
    load(sampleRecord());
    QTreeWidgetItem* module = tree()->topLevelItem(0)->child(1);
    tree()->setCurrentItem(module);
    const QString before = module->text(Col::Parameters);

    struct Row {
        const char* name;
        int result;
    };
    // The cancelled pass comes first because it leaves the entry unchanged, so the text in before
    // still holds for the accepted pass.
    for (const Row& row : {Row{"cancelled", QDialog::Rejected}, Row{"accepted", QDialog::Accepted}}) {
        SCOPED_TRACE(row.name);
        page->setModified(false);
        QString fromDialog;
        DialogScript script;
        // The first step chooses the menu entry, the second runs inside the open dialog. The
        // number it returns becomes the dialog's result.
        script.menuEntry(QStringLiteral("Parameter")).run([&](QDialog* dialog) {
            auto* parameters = qobject_cast<Service_Setup_Korra_Param*>(dialog);
            EXPECT_NE(parameters, nullptr);
            // EXPECT lets the lambda go on, so the null case needs its own return. The int cast
            // makes both returns the same type, as the deduced return type requires.
            if (!parameters)
                return int(QDialog::Rejected);
            EXPECT_EQ(parameters->moduleType, 3);
            EXPECT_EQ(parameters->paramText, before);
            EXPECT_EQ(parameters->interfaceItem, tree()->topLevelItem(0));
            EXPECT_EQ(parameters->moduleItem, tree()->currentItem());
            EXPECT_TRUE(changeFirstEditor(*parameters));
            // The text is taken while the dialog is open, for comparison after it has closed.
            fromDialog = parameters->parameterText();
            return row.result;
        });
        openContextMenu();
        // Fails if the dialog step did not run or the editor change had no effect, as the checks
        // below would then prove nothing.
        ASSERT_FALSE(fromDialog.isEmpty());
        ASSERT_NE(fromDialog, before);
        if (row.result == QDialog::Accepted) {
            EXPECT_EQ(module->text(Col::Parameters), fromDialog);
            // The test does not call updateData(true) here: accepting the dialog writes the record
            // by itself.
            EXPECT_EQ(QString::fromStdString(project().korra().interfaces.at(0)->modules.at(1)->parameters),
                      fromDialog)
                << "saved at once";
            EXPECT_TRUE(page->isModified());
        } else {
            EXPECT_EQ(module->text(Col::Parameters), before);
            EXPECT_FALSE(page->isModified());
        }
    }
}

// The parameter dialog belongs to an entry that can vanish while it is open. An accepted result
// must then be dropped, neither written to an entry of the new tree nor saved over the
// controller's record.
TEST_F(KorraEditingTest, ParametersOfAnEntryThatASetupFromTheControllerReplacedAreDropped)
{
    load(sampleRecord());
    tree()->setCurrentItem(tree()->topLevelItem(0)->child(1));

    DB_Korra controller;
    DB_Korra::INTERFACE unit;
    // A single interface of type 1 without modules, so the module the dialog was opened for has no
    // counterpart in the new tree.
    unit.type = 1;
    ASSERT_TRUE(controller.interfaces.add(unit));
    DialogScript script;
    script.menuEntry(QStringLiteral("Parameter")).run([&](QDialog*) {
        // The controller's setup arrives while the dialog is open.
        // As the link takes it in: the record reads the controller's text.
        project().korra().setText(controller.serialize());
        Network_Message header;
        header.init(Network_Command::Setup_Korra, 0);
        // The message goes in without a payload. The page rebuilds from the project's record,
        // which is why the record is replaced before this call.
        page->onNetworkRead(&header, nullptr);
        return int(QDialog::Accepted);
    });
    openContextMenu();
    // The tree is refilled from the event loop, so its contents can be checked only once no items
    // are pending.
    ASSERT_TRUE(linktest::waitFor([&] { return !page->itemsPending(); }));
    ASSERT_EQ(tree()->topLevelItemCount(), 1);
    EXPECT_EQ(tree()->topLevelItem(0)->text(Col::Parameters), "");
    // If the accepted parameters had been saved, the record would differ from the controller's
    // here.
    EXPECT_EQ(project().korra(), controller);
    EXPECT_FALSE(page->isModified());
}
