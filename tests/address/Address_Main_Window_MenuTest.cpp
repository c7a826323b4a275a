// The variable window's menus, read through the dialog seam: the context
// menu of the rows by the kind of the first selected row, the operating mode
// and the link; the new-group button with its refusal, its menu and the
// persistent main group; double-clicks.

#include "AddressWindowFixture.h"

#include "Controller_Simulator.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Sub_Group.h"
#include "DialogScript.h"
#include "Item_MainGroup.h"
#include "Item_SubGroup.h"
#include "LinkTestSupport.h"
#include "Main_Network_Client.h"
#include "StudioServicesFake.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <string>

namespace {

// What a menu offered: each entry's text, "~" before a disabled one, "-"
// for a separator.
struct MenuSeen {
    QStringList entries;
    // Holds the bare text without the "~" mark, so a disabled entry with an icon is listed here
    // under its plain name.
    QStringList withIcon;
    // The number each entry carries as its data, separators left out. An entry without data would
    // read as 0, just like one numbered 0.
    QList<int> numbers;
};

// The step fills the caller's struct by reference while the request is answered, so the struct
// must outlive the script. contextMenu() and newGroupMenu() declare it before the script, which
// destroys it afterwards.
DialogScript::Step readMenu(MenuSeen& seen)
{
    return [&seen](const Dialog_Seam::Request& r) {
        EXPECT_EQ(static_cast<int>(r.kind), static_cast<int>(Dialog_Seam::Kind::PopupMenu));
        if (r.menu) {
            for (QAction* action : r.menu->actions()) {
                if (action->isSeparator()) {
                    seen.entries << QStringLiteral("-");
                    continue;
                }
                seen.entries << (action->isEnabled() ? QString() : QStringLiteral("~")) + action->text();
                if (!action->icon().isNull())
                    seen.withIcon << action->text();
                seen.numbers << action->data().toInt();
            }
        }
        // The default answer picks no entry, so reading a menu triggers none of its actions.
        return Dialog_Seam::Answer();
    };
}

// Expects an information box with exactly this text and a lone Ok button, and presses Ok. The
// title is not checked here but handed out through the pointer, whose string must still exist when
// the step runs.
DialogScript::Step box(const QString& text, QString* title = nullptr)
{
    return [text, title](const Dialog_Seam::Request& r) {
        EXPECT_EQ(static_cast<int>(r.kind), static_cast<int>(Dialog_Seam::Kind::Information));
        EXPECT_EQ(r.text.toStdString(), text.toStdString());
        EXPECT_EQ(r.buttons, QMessageBox::Ok);
        if (title)
            *title = r.title;
        Dialog_Seam::Answer a;
        a.button = QMessageBox::Ok;
        return a;
    };
}

} // namespace

// Every test starts with one variable, 1/2/3, under main group 1 and with the persistent main
// group 1068 already present. No link exists until a test calls connectLink().
class AddressMenuTest : public AddressWindowFixture
{
protected:
    void SetUp() override
    {
        AddressWindowFixture::SetUp();
        openProject([](DB_Address_Database& v) {
            v.addMainGroup(DB_Address_Main_Group(1, "Licht"));
            v.addMiddleGroup(DB_Address_Middle_Group(1, 2, "Flur"));
            v.addSubGroup(DB_Address_Sub_Group(1, 2, 3, "Decke", 1, 1));
            v.addMainGroup(DB_Address_Main_Group(1068, "Persistente Daten"));
        });
        // The project has to be filled first: the tests look up rows right after this, without a
        // fillTree() of their own.
        makeWindow();
    }
    void TearDown() override
    {
        // The client lets go of the link while the simulator still exists; only then is the
        // simulator destroyed, and the window fixture last.
        if (networkClient())
            networkClient()->disconnectFromRuntime();
        simulator.reset();
        AddressWindowFixture::TearDown();
    }

    // The link of the main window connected to a simulator on loopback.
    void connectLink()
    {
        Simulator_Config config;
        // Port 0 lets the system pick a free port, so the address below is built from directPort()
        // after the start, not from this value.
        config.directPort = 0;
        config.relayPort = -1;
        config.discoveryPort = -1;
        simulator = std::make_unique<Controller_Simulator>(config);
        // An ASSERT in a helper leaves the helper alone. The calling test runs on after a failure
        // here, and its own expectations then fail as well.
        ASSERT_TRUE(simulator->start()) << simulator->errorText().toStdString();
        DB_Connections::ITEM entry = linktest::directEntry("127.0.0.1:" + std::to_string(simulator->directPort()));
        networkClient()->connectToRuntime(&entry);
        ASSERT_TRUE(linktest::waitFor([] { return networkClient()->isConnected(); }));
    }

    // Emits the tree's signal directly instead of clicking, so the selection stays as the test
    // made it. The point is the same for each case: the menu follows the selection, not the row
    // under the mouse.
    MenuSeen contextMenu()
    {
        MenuSeen seen;
        DialogScript script;
        script.step(readMenu(seen));
        emit tree()->customContextMenuRequested(QPoint(5, 5));
        return seen;
    }
    MenuSeen newGroupMenu()
    {
        MenuSeen seen;
        DialogScript script;
        script.step(readMenu(seen));
        QTest::mouseClick(variables->findChild<QToolButton*>("newMAG"), Qt::LeftButton);
        return seen;
    }

    // Null until connectLink() runs; a later call replaces the simulator of an earlier one.
    std::unique_ptr<Controller_Simulator> simulator;
};

TEST_F(AddressMenuTest, ContextMenuByFirstRowModeAndLink)
{
    QTreeWidgetItem* mainRow = variables->findMainGroupItem(1);
    QTreeWidgetItem* middleRow = mainRow->child(0);
    QTreeWidgetItem* addressRow = variables->findItem(1, 2, 3);
    // The block common to the three kinds of row. It stays enabled in operating mode, where
    // inserting, deleting and the properties are greyed out.
    const QStringList copyAndDelete = {"Wert kopieren", "Adresse kopieren", "-"};

    struct Case {
        const char* name;
        // The row that must come first in selectedItems() and so decides the menu.
        QTreeWidgetItem* first;
        // A second selected row of another kind, or null. Its entries must not show up in the
        // menu.
        QTreeWidgetItem* also;
        bool operatingMode;
        bool link;
        QStringList entries;
    };
    const Case cases[] = {
        {"address_row", addressRow, nullptr, false, true,
         QStringList{"Wert senden/lesen", "-", "Untergruppe einfügen", "-"} + copyAndDelete
             + QStringList{"Suchen", "Löschen (ENTF)", "Eigenschaften"}},
        {"address_row_without_link", addressRow, nullptr, false, false,
         QStringList{"~Wert senden/lesen", "-", "Untergruppe einfügen", "-"} + copyAndDelete
             + QStringList{"Suchen", "Löschen (ENTF)", "Eigenschaften"}},
        {"address_row_in_operating_mode", addressRow, nullptr, true, true,
         QStringList{"Wert senden/lesen", "-", "~Untergruppe einfügen", "-"} + copyAndDelete
             + QStringList{"Suchen", "~Löschen (ENTF)", "~Eigenschaften"}},
        {"main_row_whatever_else_is_selected", mainRow, addressRow, false, true,
         QStringList{"Mittelgruppe einfügen", "-"} + copyAndDelete + QStringList{"Löschen (ENTF)", "Eigenschaften"}},
        {"main_row_in_operating_mode_without_link", mainRow, nullptr, true, false,
         QStringList{"~Mittelgruppe einfügen", "-"} + copyAndDelete
             + QStringList{"~Löschen (ENTF)", "~Eigenschaften"}},
        {"middle_row", middleRow, addressRow, false, false,
         QStringList{"Untergruppe einfügen", "-"} + copyAndDelete + QStringList{"Löschen (ENTF)", "Eigenschaften"}},
        {"middle_row_in_operating_mode", middleRow, nullptr, true, true,
         QStringList{"~Untergruppe einfügen", "-"} + copyAndDelete
             + QStringList{"~Löschen (ENTF)", "~Eigenschaften"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The link is changed only when a case needs the other state. Going down the table it is
        // connected for the first, third and seventh case and cut for the second and fifth.
        if (c.link && !networkClient()->isConnected())
            connectLink();
        if (!c.link && networkClient()->isConnected()) {
            networkClient()->disconnectFromRuntime();
            // No waiting here, unlike when connecting: the client must report the link as gone as
            // soon as the call returns.
            ASSERT_FALSE(networkClient()->isConnected());
        }
        window->operatingMode = c.operatingMode;
        tree()->clearSelection();
        c.first->setSelected(true);
        if (c.also)
            c.also->setSelected(true);
        // Guards the premise of the case. If the tree listed the other row first, the expected
        // entries would be those of the wrong kind.
        ASSERT_EQ(tree()->selectedItems().first(), c.first);
        const MenuSeen seen = contextMenu();
        EXPECT_EQ(seen.entries, c.entries);
    }

    // Icons and numbers of the entries.
    window->operatingMode = false;
    tree()->clearSelection();
    addressRow->setSelected(true);
    const MenuSeen seen = contextMenu();
    EXPECT_EQ(seen.withIcon, QStringList({"Wert senden/lesen", "Untergruppe einfügen", "Suchen", "Löschen (ENTF)"}));
    // In menu order without the separators: sending is 1, inserting a sub group 12, the two copy
    // entries 3 and 200, searching 204, deleting 202, the properties 100.
    EXPECT_EQ(seen.numbers, QList<int>({1, 12, 3, 200, 204, 202, 100}));
    tree()->clearSelection();
    mainRow->setSelected(true);
    const MenuSeen mainSeen = contextMenu();
    EXPECT_EQ(mainSeen.withIcon, QStringList({"Mittelgruppe einfügen", "Löschen (ENTF)"}));
    // Inserting below a main group has its own number, 11, where the variable row's insert entry
    // has 12.
    EXPECT_EQ(mainSeen.numbers.first(), 11);
}

TEST_F(AddressMenuTest, NoSelectionNoMenu)
{
    DialogScript script; // any menu would be unscripted
    tree()->clearSelection();
    emit tree()->customContextMenuRequested(QPoint(1, 1));
    EXPECT_TRUE(script.requests().empty());
}

// The selection stays on the variable, so the menu offers the search both times; what changes is
// the current row, and that is the one the search goes by.
TEST_F(AddressMenuTest, SearchEntryAsksTheStudioForTheCurrentRow)
{
    StudioServicesFake studio;
    tree()->clearSelection();
    variables->findItem(1, 2, 3)->setSelected(true);
    for (QTreeWidgetItem* current : {static_cast<QTreeWidgetItem*>(variables->findMainGroupItem(1)),
                                     static_cast<QTreeWidgetItem*>(variables->findItem(1, 2, 3))}) {
        // NoUpdate moves the current row without touching the selection. Otherwise the main group
        // could become the selected row, and its menu has no search entry.
        tree()->setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
        DialogScript script;
        script.menuEntry(QStringLiteral("Suchen"));
        emit tree()->customContextMenuRequested(QPoint(1, 1));
    }
    // The group row current asked nothing; the variable row its address.
    EXPECT_EQ(studio.asked, QStringList{"onEditSearchTriggered(1/2/3)"});
}

TEST_F(AddressMenuTest, NewGroupButtonRefusesInOperatingMode)
{
    window->operatingMode = true;
    DialogScript script;
    QString title;
    script.step(box(QStringLiteral("Nicht möglich, wenn der Bedienmodus aktiv ist!"), &title));
    QTest::mouseClick(variables->findChild<QToolButton*>("newMAG"), Qt::LeftButton);
    // The refusal is the sole request, so no menu opens after it.
    EXPECT_EQ(script.requests().size(), 1u);
    EXPECT_EQ(title, Main_Window_Base::programTitle());
}

TEST_F(AddressMenuTest, PersistentMainGroupIsAddedOnce)
{
    // With row 1068 present the menu lacks the persistent entry.
    EXPECT_EQ(newGroupMenu().entries,
              QStringList({"Neue Hauptgruppe", "-", "Variablen Gruppe hinzufügen"}));

    project().removeMainGroup(1068);
    // The group was removed from the project behind the window's back, so the rows have to be
    // built anew.
    variables->fillTree(false);
    const MenuSeen seen = newGroupMenu();
    EXPECT_EQ(seen.entries, QStringList({"Neue Hauptgruppe", "Neue Hauptgruppe für persistente Daten", "-",
                                         "Variablen Gruppe hinzufügen"}));
    EXPECT_EQ(seen.numbers, QList<int>({0, 10, 20}));
    EXPECT_EQ(seen.withIcon.size(), 3);

    // Cleared so that the flags checked below can come only from adding the group.
    window->setModified(false);
    {
        // The block ends this script before newGroupMenu() sets up one of its own. The steps run
        // in order: first the menu choice, then the notice.
        DialogScript script;
        QString title;
        script.menuEntry(QStringLiteral("Neue Hauptgruppe für persistente Daten"));
        script.step(box(QStringLiteral("Hauptgruppe für persistente Daten hinzugefügt. Alle Variablen die unter "
                                       "dieser Hauptgruppe angelegt werden, werden persistent an der Steuerung "
                                       "gespeichert."),
                        &title));
        QTest::mouseClick(variables->findChild<QToolButton*>("newMAG"), Qt::LeftButton);
        EXPECT_FALSE(title.isEmpty());
        // The notice carries a title of its own, unlike the refusal in operating mode, which uses
        // the program title.
        EXPECT_NE(title, Main_Window_Base::programTitle());
    }
    ASSERT_NE(project().findMainGroup(1068), nullptr);
    EXPECT_EQ(project().findMainGroup(1068)->name(), "Persistente Daten");
    ASSERT_NE(project().findMiddleGroup(1068, 0), nullptr);
    EXPECT_EQ(project().findMiddleGroup(1068, 0)->name(), "Daten");
    EXPECT_EQ(project().findMainGroup(1068)->middleGroupCount(), 1);
    // Still just 1/2/3: the new group brings the middle group 1068/0 but no variable.
    EXPECT_EQ(project().countSubGroups(), 1);
    QTreeWidgetItem* persistent = variables->findMainGroupItem(1068);
    ASSERT_NE(persistent, nullptr);
    EXPECT_EQ(persistent->childCount(), 1);
    EXPECT_TRUE(variables->isModified());
    EXPECT_TRUE(window->isModified());
    EXPECT_EQ(variables->findChild<QLabel*>("label_Changed")->text(), "*");

    EXPECT_EQ(newGroupMenu().entries, QStringList({"Neue Hauptgruppe", "-", "Variablen Gruppe hinzufügen"}));
}

TEST_F(AddressMenuTest, ClosedMenuChangesNothing)
{
    DialogScript script;
    script.step([](const Dialog_Seam::Request&) { return Dialog_Seam::Answer(); });
    QTest::mouseClick(variables->findChild<QToolButton*>("newMAG"), Qt::LeftButton);
    EXPECT_FALSE(variables->isModified());
    // The groups 1 and 1068 from SetUp().
    EXPECT_EQ(project().mainGroupCount(), 2);
}

TEST_F(AddressMenuTest, DoubleClickOnThePersistentGroupOpensNothing)
{
    DialogScript script; // any dialog would be unscripted
    QTreeWidgetItem* persistent = variables->findMainGroupItem(1068);
    // Made editable on purpose, so that the check below proves the double-click took the flag away
    // and not that it was missing from the start.
    persistent->setFlags(persistent->flags() | Qt::ItemIsEditable);
    tree()->setCurrentItem(persistent);
    emit tree()->itemDoubleClicked(persistent, 0);
    EXPECT_FALSE(persistent->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(script.requests().empty());
    EXPECT_FALSE(variables->isModified());
}
