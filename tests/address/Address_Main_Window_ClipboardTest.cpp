// Copy, paste, delete and cut of variables in the variable window, and the
// copying of a value or of addresses from its context menu, on a project
// read from a file and the real clipboard.

#include "AddressWindowFixture.h"

#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Sub_Group.h"
#include "DialogScript.h"
#include "Item_MainGroup.h"
#include "Item_Middle_Group.h"
#include "Item_SubGroup.h"
#include "StudioServicesFake.h"
#include "VariableUseText.h"

#include <QApplication>
#include <QClipboard>

#include <string>
#include <vector>

namespace {

QString clipboardText()
{
    return QApplication::clipboard()->text();
}

// The record text a variable would have at another address.
std::string textAt(const DB_Address_Sub_Group& variable, const DB_Address& address)
{
    // Moves a copy, so the variable passed in keeps its address. Comparing the returned text with
    // a pasted variable's serialize() checks the whole record in one step, with the address as the
    // one intended difference.
    DB_Address_Sub_Group moved(variable);
    moved.setAddress(address);
    return moved.serialize();
}

} // namespace

// Gives the tests below a project file, a shown variable window with the focus in its tree, and
// helpers that name rows by address text. The project is reached directly through project() and
// the rows through the window, so a test can change one behind the back of the other. Tests that
// run a table of cases call startOverWithSameProject() where a case must not see what the one
// before it pasted or deleted.
class AddressClipboardTest : public AddressWindowFixture
{
protected:
    void SetUp() override
    {
        AddressWindowFixture::SetUp();
        // The layout decides the numbers the tests expect. There are six variables: 1/2/3 and
        // 1/2/4, then 1/3/0 and 1/3/7 with a gap between them, 1/6/255 at the top of the ordinary
        // range, and 2/0/1 as the one left once main group 1 is gone. 1/5 stays empty. A variable
        // added here shifts the counts and the next free numbers below.
        openProject([](DB_Address_Database& v) {
            v.addMainGroup(DB_Address_Main_Group(1, "Licht"));
            v.addMiddleGroup(DB_Address_Middle_Group(1, 2, "Flur"));
            // This variable carries flags, a period, an initial value and two connections, so that
            // a paste has more to carry over than address and comment.
            DB_Address_Sub_Group ceiling(1, 2, 3, "Decke", 5, 2);
            ceiling.setValue(21.5);
            ceiling.setSignedFlag(1);
            ceiling.setReadAtStartup(1);
            ceiling.setCyclicReadPeriod(2.5f);
            ceiling.setInitialValueFlag(1);
            ceiling.setInitialValueText("7");
            ceiling.setConnectedAddresses({DB_Address(4, 5, 6), DB_Address(4, 5, 7)});
            v.addSubGroup(ceiling);
            v.addSubGroup(DB_Address_Sub_Group(1, 2, 4, "Wand", 1, 1));
            v.addMiddleGroup(DB_Address_Middle_Group(1, 3, "Küche"));
            v.addSubGroup(DB_Address_Sub_Group(1, 3, 0, "Herd", 1, 1));
            v.addSubGroup(DB_Address_Sub_Group(1, 3, 7, "Spüle", 1, 1));
            v.addMiddleGroup(DB_Address_Middle_Group(1, 5, "Leer"));
            v.addMiddleGroup(DB_Address_Middle_Group(1, 6, "Voll"));
            v.addSubGroup(DB_Address_Sub_Group(1, 6, 255, "Letzte", 1, 1));
            v.addMainGroup(DB_Address_Main_Group(2, "Heizung"));
            v.addMiddleGroup(DB_Address_Middle_Group(2, 0, "Kessel"));
            v.addSubGroup(DB_Address_Sub_Group(2, 0, 1, "Vorlauf", 9, 1));
        });
        showWindow();
    }

    void showWindow()
    {
        makeWindow();
        // The main window takes ownership of its central widget, so the fixture's pointer is for
        // access and the window decides how long the widget lives.
        window->setCentralWidget(variables);
        window->show();
        focusTree(true);
    }
    // The window anew on the project as its file holds it, for the next
    // case of a table.
    void startOverWithSameProject()
    {
        // Setting another central widget makes Qt hide the old variable window and schedule its
        // deletion. The pointer is cleared at once, so that nothing reaches the old widget before
        // showWindow() has a new one.
        window->setCentralWidget(new QWidget);
        variables = nullptr;
        // The named byte array keeps the path's bytes alive for as long as open() reads them
        // through constData().
        const QByteArray path = folder.filePath(QStringLiteral("anlage.zpro")).toUtf8();
        ASSERT_TRUE(currentProject()->open(path.constData()));
        showWindow();
    }

    void focusTree(bool on)
    {
        // A widget reports hasFocus() only inside the active window, so the window is activated
        // before the focus is set. The check at the end stops a test setup where the focus did not
        // arrive, since copy, paste, cut and delete all depend on it.
        QApplication::setActiveWindow(window.get());
        if (on)
            tree()->setFocus();
        else
            variables->findChild<QWidget*>("search")->setFocus();
        ASSERT_EQ(tree()->hasFocus(), on);
    }

    QTreeWidgetItem* row(const QString& address) const
    {
        // The number of parts picks the lookup: "1" gives one part and a main group, "1/2" a
        // middle group, "1/2/3" a variable. Variables are found in groups no test has expanded,
        // too. A missing row is reported with its address and returned as null, which select()
        // would then use, so the rows named must exist.
        const QStringList n = address.split('/');
        QTreeWidgetItem* found = nullptr;
        if (n.size() == 1)
            found = variables->findMainGroupItem(n[0].toInt());
        else if (n.size() == 2)
            found = variables->findMiddleGroupItem(n[0].toInt(), n[1].toInt());
        else
            found = variables->findItem(n[0].toInt(), n[1].toInt(), n[2].toInt());
        EXPECT_NE(found, nullptr) << address.toStdString();
        return found;
    }
    // Selects the rows in this order ("1" main group, "1/2" middle group,
    // "1/2/3" variable).
    void select(const QStringList& rows)
    {
        // The order of the calls becomes the order of the selection, which copy and paste follow.
        // Selecting a row this way does not make it the current row; tests that need a paste
        // target or a value set that separately.
        tree()->clearSelection();
        for (const QString& address : rows)
            row(address)->setSelected(true);
    }
    static bool holds(int main, int middle, int sub) { return project().findSubGroup(main, middle, sub); }
};

TEST_F(AddressClipboardTest, CopyPutsTheSelectedVariablesOnTheClipboard)
{
    struct Case {
        const char* name;
        QStringList selection;
        QString text;
        bool pasteTakes;
    };
    const Case cases[] = {
        {"group_and_two_variables", {"1", "1/2/3", "1/2/4"}, "1/2/3\n1/2/4", true},
        {"groups_above_a_variable", {"1", "1/2", "1/2/3"}, "1/2/3", true},
        {"selection_order_is_kept", {"1/2/4", "2/0/1", "1/2/3"}, "1/2/4\n2/0/1\n1/2/3", true},
        {"only_groups", {"1", "1/3"}, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A known text goes in first, so that the empty text expected for "only_groups" shows that
        // copy wrote to the clipboard and did not just leave it alone.
        QApplication::clipboard()->setText(QStringLiteral("vorher"));
        select(c.selection);
        EXPECT_TRUE(variables->onEdit_Copy());
        EXPECT_EQ(clipboardText(), c.text);
        // Without a current row the paste goes to the group of the first copied variable, so no
        // case needs a target of its own.
        tree()->setCurrentItem(nullptr);
        // Counted anew for each case, because the project is not reopened here and the variables
        // pasted by earlier cases stay in it.
        const int before = project().countSubGroups();
        EXPECT_EQ(variables->onEdit_Paste(), c.pasteTakes);
        EXPECT_EQ(project().countSubGroups() > before, c.pasteTakes);
    }
}

TEST_F(AddressClipboardTest, WithoutTheFocusTheActionsGoOn)
{
    // A variable stays selected and copied throughout, so copy, paste, cut and delete would each
    // have something to work on. When they return false below, the missing focus is the reason.
    select({"1/2/3"});
    ASSERT_TRUE(variables->onEdit_Copy());
    focusTree(false);
    QApplication::clipboard()->setText(QStringLiteral("vorher"));
    // A full copy of the project, compared by value later, so that a change to any field its
    // comparison covers would show and not just a different count.
    const DB_Address_Database before = project();
    EXPECT_FALSE(variables->onEdit_Copy());
    EXPECT_FALSE(variables->onEdit_Paste());
    EXPECT_FALSE(variables->onEdit_Cut());
    EXPECT_FALSE(variables->onEdit_Delete());
    EXPECT_EQ(clipboardText(), "vorher");
    EXPECT_TRUE(project() == before);
    EXPECT_FALSE(variables->isModified());

    // With the focus cut is taken and changes nothing.
    focusTree(true);
    EXPECT_TRUE(variables->onEdit_Cut());
    EXPECT_TRUE(project() == before);
    EXPECT_FALSE(variables->isModified());
}

TEST_F(AddressClipboardTest, PasteNumbersTheCopiesIntoTheTargetMiddleGroup)
{
    struct Case {
        const char* name;
        QString current;                            //!< empty: no current row
        std::function<void(DB_Address_Database&)> before; //!< a change the rows do not show
        // In the order of the selection: first the copy of 1/2/3, then that of 1/2/4.
        std::vector<DB_Address> created;
        bool opened = true; //!< every group opened before the change, so its rows exist
    };
    // Numbering starts one above the highest row of the target group and passes over numbers the
    // project already holds. 1/3 shows 0 and 7, so the copies become 8 and 9. With a 9 added
    // behind the opened rows, 8 is free and 9 is taken, which gives 8 and 10. If the rows are made
    // at the paste, 9 is already the highest, which gives 10 and 11. An empty group starts at 0,
    // and 1/6 with its 255 goes on at 256.
    const Case cases[] = {
        {"middle_group_after_its_highest", "1/3", {}, {{1, 3, 8}, {1, 3, 9}}},
        {"variable_row_means_its_middle_group", "1/3/0", {}, {{1, 3, 8}, {1, 3, 9}}},
        {"empty_middle_group", "1/5", {}, {{1, 5, 0}, {1, 5, 1}}},
        {"main_group_row_means_the_first_copy's_group", "2", {}, {{1, 2, 5}, {1, 2, 6}}},
        {"no_current_row_likewise", "", {}, {{1, 2, 5}, {1, 2, 6}}},
        {"past_255_makes_internal_addresses", "1/6", {}, {{1, 6, 256}, {1, 6, 257}}},
        {"taken_numbers_are_skipped",
         "1/3",
         [](DB_Address_Database& v) { v.addSubGroup(DB_Address_Sub_Group(1, 3, 9, "ohne Zeile", 1, 1)); },
         {{1, 3, 8}, {1, 3, 10}}},
        // A group that has not made its rows yet makes them from the project
        // as it is at the paste: the change shows there.
        {"group_not_opened_makes_its_rows_with_the_change",
         "1/3",
         [](DB_Address_Database& v) { v.addSubGroup(DB_Address_Sub_Group(1, 3, 9, "ohne Zeile", 1, 1)); },
         {{1, 3, 10}, {1, 3, 11}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOverWithSameProject();
        // Expanding makes the rows now, before the case's change to the project. A group left
        // closed makes them during the paste and so shows the change.
        if (c.opened)
            tree()->expandAll();
        select({"1/2/3", "1/2/4"});
        ASSERT_TRUE(variables->onEdit_Copy());
        // Runs between copy and paste, straight on the project, so that rows already made are not
        // told of it.
        if (c.before)
            c.before(project());
        // Moving the current row after the copy is harmless, because the copied variables are
        // already noted and the selection is not read again by the paste.
        tree()->setCurrentItem(c.current.isEmpty() ? nullptr : row(c.current));
        // Counted after the case's own change, so that an added 1/3/9 is not taken for a pasted
        // variable: 6 become 7 by the change and 9 by the paste.
        const int before = project().countSubGroups();
        // Taken by value before the paste, so the comparison below neither relies on pointers into
        // a project that is being added to nor follows a change to the sources.
        const DB_Address_Sub_Group first = *project().findSubGroup(1, 2, 3);
        const DB_Address_Sub_Group second = *project().findSubGroup(1, 2, 4);

        ASSERT_TRUE(variables->onEdit_Paste());
        EXPECT_TRUE(variables->isModified());
        EXPECT_EQ(project().countSubGroups(), before + 2);
        const DB_Address_Sub_Group* sources[] = {&first, &second};
        for (std::size_t i = 0; i < 2; ++i) {
            const DB_Address& a = c.created[i];
            DB_Address_Sub_Group* pasted = project().findSubGroup(a.main, a.middle, a.sub);
            ASSERT_NE(pasted, nullptr) << a.toString();
            // Everything but the address is the source's.
            EXPECT_EQ(pasted->serialize(), textAt(*sources[i], a));
            Item_SubGroup* pastedRow = variables->findItem(a.main, a.middle, a.sub);
            ASSERT_NE(pastedRow, nullptr);
            // The new row must hang under its own middle group and be in the address lookup as
            // well, since a row could be right in one and wrong in the other.
            EXPECT_EQ(pastedRow->parent(), variables->findMiddleGroupItem(a.main, a.middle));
            EXPECT_EQ(pastedRow->text(2), QString::fromStdString(sources[i]->comment()));
        }
        EXPECT_EQ(variables->toolTip(), QStringLiteral("Variablen: %1").arg(before + 2));
    }
    // An internal address carries the internal icon.
    EXPECT_TRUE(showsIcon(variables->findItem(1, 3, 10), nullptr));
}

TEST_F(AddressClipboardTest, ACommentOfMegabytesIsCopiedFromTheRecordWhole)
{
    const std::string huge = "Decke " + std::string(4 * 1024 * 1024, 'x');
    project().findSubGroup(1, 2, 3)->setComment(huge);
    // The comment was set on the project directly, so the rows are rebuilt to show it before the
    // copy is made.
    variables->fillTree(false);
    select({"1/2/3"});
    ASSERT_TRUE(variables->onEdit_Copy());
    EXPECT_EQ(clipboardText(), "1/2/3");
    tree()->setCurrentItem(row("1/3"));
    ASSERT_TRUE(variables->onEdit_Paste());
    ASSERT_TRUE(holds(1, 3, 8));
    // The pasted variable has the full 4194310 characters while its row shows at most 1001 of
    // them. Paste therefore has to read the comment from the project's record and cannot take it
    // from the row's text.
    EXPECT_EQ(project().findSubGroup(1, 3, 8)->comment(), huge);
    EXPECT_TRUE(row("1/3/8")->text(2).startsWith("Decke xxx"));
    EXPECT_LE(row("1/3/8")->text(2).size(), 1001);
}

TEST_F(AddressClipboardTest, PasteAfterARebuildOrAfterAVariableHasGone)
{
    select({"1/2/3", "1/2/4", "2/0/1"});
    ASSERT_TRUE(variables->onEdit_Copy());
    // The rebuild replaces the rows that were selected at the copy. The paste still works
    // afterwards, so the copy list must not depend on those rows.
    variables->fillTree(false);
    // Set again after the rebuild, because a paste without the focus in the tree is not taken.
    focusTree(true);
    tree()->setCurrentItem(row("1/5"));
    ASSERT_TRUE(variables->onEdit_Paste());
    EXPECT_TRUE(holds(1, 5, 0));
    EXPECT_TRUE(holds(1, 5, 1));
    EXPECT_TRUE(holds(1, 5, 2));

    // The second copied variable leaves the project another way: the paste
    // stops there, with the first pasted.
    select({"1/2/3", "1/2/4", "2/0/1"});
    ASSERT_TRUE(variables->onEdit_Copy());
    // Removed on the project itself and not through the window's delete, which would have emptied
    // the copy list.
    project().removeSubGroup(1, 2, 4);
    variables->fillTree(false);
    focusTree(true);
    tree()->setCurrentItem(row("1/3"));
    const QString toolTip = variables->toolTip();
    ASSERT_TRUE(variables->onEdit_Paste());
    EXPECT_TRUE(holds(1, 3, 8));
    // The list is walked in the order 1/2/3, 1/2/4, 2/0/1. The first becomes 1/3/8, the second is
    // no longer found and ends the walk, so 2/0/1 is not reached and 1/3/9 stays free.
    EXPECT_FALSE(holds(1, 3, 9));
    EXPECT_NE(variables->findItem(1, 3, 8), nullptr);
    EXPECT_EQ(variables->toolTip(), toolTip);
}

TEST_F(AddressClipboardTest, DeleteRemovesEachSelectedGroupOrVariableOnce)
{
    // The selections overlap: a group is selected together with variables or groups inside it,
    // before or after them. Whichever row is met first, the outcome has to be the same: main group
    // 1 goes with its five variables and 2/0/1 remains.
    const QStringList orders[] = {{"1", "1/2/3"}, {"1/2/3", "1"}, {"1/2", "1/2/4", "1"}};
    for (const QStringList& order : orders) {
        SCOPED_TRACE(order.join(' ').toStdString());
        startOverWithSameProject();
        select(order);
        DialogScript script;
        script.button(QMessageBox::Yes);
        EXPECT_TRUE(variables->onEdit_Delete());
        // One question for the whole selection, however many rows it has. The assertion also
        // guards the front() that follows against an empty list.
        ASSERT_EQ(script.requests().size(), 1u);
        const Dialog_Seam::Request& question = script.requests().front();
        EXPECT_EQ(static_cast<int>(question.kind), static_cast<int>(Dialog_Seam::Kind::Question));
        EXPECT_EQ(question.text, "Variable löschen?");
        EXPECT_EQ(question.buttons, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(question.defaultButton, QMessageBox::No); // Enter keeps the variables
        EXPECT_EQ(project().findMainGroup(1), nullptr);
        EXPECT_EQ(variables->findMainGroupItem(1), nullptr);
        EXPECT_EQ(variables->findItem(1, 2, 3), nullptr);
        EXPECT_NE(variables->findItem(2, 0, 1), nullptr);
        EXPECT_EQ(project().countSubGroups(), 1);
        EXPECT_EQ(variables->toolTip(), "Variablen: 1");
        EXPECT_TRUE(variables->isModified());
    }
}

TEST_F(AddressClipboardTest, DeleteOfVariablesInUseNamesTheUsesAndNoKeepsThem)
{
    StudioServicesFake studio;
    // Two inputs use 1/2/3, a widget 1/3/7, a slave register 9/9/9.
    const std::vector<std::pair<DB_Address, int>> bindings = {
        {DB_Address(1, 2, 3), 0}, {DB_Address(1, 2, 3), 0}, {DB_Address(1, 3, 7), 2}, {DB_Address(9, 9, 9), 3}};
    // Delete hands in a test for the addresses about to go, and the fake counts the bindings it
    // matches. 9/9/9 is not in the project, so the slave register must not turn up in the
    // questions below.
    studio.countUses = [&](const std::function<bool(const DB_Address&)>& matches) {
        VariableUses uses;
        for (const auto& binding : bindings) {
            if (!matches(binding.first))
                continue;
            // The number in a binding is the position in this array: 0 inputs, 1 outputs, 2
            // widgets, 3 slave registers. Deleting 1/2/3 matches two bindings with 0, so inputs
            // becomes 2 and the text says "2 Bausteineingängen".
            int* counts[] = {&uses.inputs, &uses.outputs, &uses.widgets, &uses.slaveRegisters};
            ++*counts[binding.second];
        }
        return uses;
    };
    struct Row {
        const char* name;
        QStringList selection;
        const char* text;
    };
    // The sentence opens in the singular for a single variable row and in the plural for a group,
    // and each count picks its own noun form. Main group 1 covers both 1/2/3 bindings and the one
    // of 1/3/7, hence two inputs and one widget. Without a use the plain question is asked.
    const Row rows[] = {
        {"one_variable", {"1/2/3"}, "Die Variable wird von 2 Bausteineingängen verwendet. Trotzdem löschen?"},
        {"a_middle_group", {"1/3"}, "Die Variablen werden von 1 Bedienelement verwendet. Trotzdem löschen?"},
        {"the_main_group", {"1"},
         "Die Variablen werden von 2 Bausteineingängen und 1 Bedienelement verwendet. Trotzdem löschen?"},
        {"unused_variable", {"1/2/4"}, "Variable löschen?"},
    };
    // Inside this loop "row" is the table entry and hides the fixture's row() helper.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        startOverWithSameProject();
        select(row.selection);
        const DB_Address_Database before = project();
        {
            DialogScript script;
            script.button(QMessageBox::No);
            EXPECT_TRUE(variables->onEdit_Delete());
            ASSERT_EQ(script.requests().size(), 1u);
            EXPECT_EQ(script.requests()[0].text, QString::fromUtf8(row.text));
            EXPECT_EQ(script.requests()[0].buttons, QMessageBox::Yes | QMessageBox::No);
            EXPECT_EQ(script.requests()[0].defaultButton, QMessageBox::No);
        }
        EXPECT_TRUE(project() == before) << "No keeps every variable";
        EXPECT_FALSE(variables->isModified());
    }

    // Every kind of use, in one sentence.
    VariableUses all;
    all.inputs = 1;
    all.outputs = 3;
    all.widgets = 2;
    all.slaveRegisters = 1;
    // The counts 1, 3, 2 and 1 bring out both singular and plural nouns, with commas between the
    // kinds and "und" before the last. The false selects the wording for one variable.
    EXPECT_EQ(VariableUseText::question(all, false),
              "Die Variable wird von 1 Bausteineingang, 3 Bausteinausgängen, 2 Bedienelementen und 1 "
              "Modbus-Slave-Register verwendet. Trotzdem löschen?");
}

TEST_F(AddressClipboardTest, DeleteOfSingleRowsKeepsTheRest)
{
    row("1/3")->setExpanded(true);
    select({"1/2/4", "1/3/7", "1/5"});
    DialogScript script;
    script.button(QMessageBox::Yes);
    ASSERT_TRUE(variables->onEdit_Delete());
    EXPECT_FALSE(holds(1, 2, 4));
    EXPECT_FALSE(holds(1, 3, 7));
    EXPECT_EQ(project().findMiddleGroup(1, 5), nullptr);
    EXPECT_TRUE(holds(1, 2, 3));
    EXPECT_TRUE(holds(1, 3, 0));
    EXPECT_EQ(row("1/2")->childCount(), 1);
    // Row by row: what was expanded stays so.
    EXPECT_TRUE(row("1/3")->isExpanded());
}

// Many rows at once: runs of neighbours, whole groups, rows beside their
// group's row. What is left is the project minus exactly the selected rows
// (with what they hold), shown in order, each row found by its address, and
// what was open stays open.
TEST_F(AddressClipboardTest, DeleteOfManyRowsTakesOutExactlyTheSelectedOnes)
{
    constexpr int Subs = 30;
    // Adds two main groups of four middle groups with 30 variables each, 240 in all, to the open
    // project but not to its file. Each case therefore has to call it again after starting over,
    // and to rebuild the rows afterwards.
    const auto fillMore = [] {
        for (int main : {3, 4}) {
            project().addMainGroup(DB_Address_Main_Group(main, "Geschoss"));
            for (int middle = 0; middle < 4; ++middle) {
                project().addMiddleGroup(DB_Address_Middle_Group(main, middle, "Raum"));
                for (int sub = 0; sub < Subs; ++sub)
                    project().addSubGroup(DB_Address_Sub_Group(main, middle, sub, "Licht", 1, 1));
            }
        }
    };
    // Variable rows by "main/middle/from-to[/step]", group rows by "main" or "main/middle".
    // The current row before, and the one current after: the nearest that
    // stays beside the outermost row that goes with it (the one before
    // first), else that row's group.
    struct Case {
        const char* name;
        QStringList rows;
        QString current;
        QString currentAfter;
    };
    // Examples of the current row: in "every_other_row_of_four_groups" 3/0/4 goes and 3/0/3 before
    // it stays, so that one is next. In "runs_at_both_ends" nothing stays before 3/1/0, and the
    // nearest after it is 3/1/5. 4/1/3 goes with the whole of main group 4, so the row beside that
    // group counts, which is main group 3. A current row that is not deleted, such as 3/2/7, stays
    // current.
    const Case cases[] = {
        {"every_row_of_a_group", {"3/0/0-29"}, "3/0/5", "3/0"},
        {"every_other_row_of_four_groups", {"3/0/0-29/2", "3/1/1-29/2", "3/2/0-29/2", "3/3/5-29/3"}, "3/0/4", "3/0/3"},
        {"runs_at_both_ends", {"3/1/0-4", "3/1/25-29"}, "3/1/0", "3/1/5"},
        {"one_row_in_the_middle", {"3/2/15-15"}, "3/2/7", "3/2/7"},
        {"all_but_the_last_row", {"3/1/0-28"}, "3/1/29", "3/1/29"},
        {"all_but_the_first_row", {"3/1/1-29"}, "3/1/29", "3/1/0"},
        {"rows_groups_and_a_main_group", {"3/2/3-20", "3/3", "4", "4/1/0-29", "3/0/29-29", "1/2"}, "4/1/3", "3"},
        {"every_middle_group_of_a_main_group", {"3/0", "3/1", "3/2", "3/3"}, "3/2", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOverWithSameProject();
        fillMore();
        variables->fillTree(false);
        for (int main : {3, 4}) {
            for (int middle = 0; middle < 4; ++middle)
                row(QStringLiteral("%1/%2").arg(main).arg(middle))->setExpanded(true);
        }
        // What the project holds afterwards, made by the project's own removals.
        DB_Address_Database expected = project();
        tree()->clearSelection();
        // NoUpdate makes the row current without selecting it. Otherwise a current row that is
        // meant to stay, such as 3/2/7, would be deleted along with the selected ones.
        tree()->setCurrentItem(row(c.current), 0, QItemSelectionModel::NoUpdate);
        for (const QString& text : c.rows) {
            const QStringList n = text.split('/');
            if (n.size() < 3) {
                row(text)->setSelected(true);
                if (n.size() == 1)
                    expected.removeMainGroup(n[0].toInt());
                else
                    expected.removeMiddleGroup(n[0].toInt(), n[1].toInt());
                continue;
            }
            // "3/0/0-29/2" splits into main 3, middle 0, the range 0 to 29 with both ends
            // included, and step 2, which selects the 15 rows 0, 2 up to 28. Without a fourth part
            // the step is 1.
            const QStringList range = n[2].split('-');
            const int step = n.size() > 3 ? n[3].toInt() : 1;
            for (int sub = range[0].toInt(); sub <= range[1].toInt(); sub += step) {
                row(QStringLiteral("%1/%2/%3").arg(n[0], n[1]).arg(sub))->setSelected(true);
                // One case names main group 4 first and then rows inside it, so the expected
                // project is asked to remove variables that are already gone. The case relies on
                // that leaving it as it is.
                expected.removeSubGroup(n[0].toInt(), n[1].toInt(), sub);
            }
        }
        // Makes sure the case removes something; otherwise a delete that did nothing would pass
        // the comparison below.
        ASSERT_FALSE(project() == expected);
        {
            DialogScript script;
            script.button(QMessageBox::Yes);
            ASSERT_TRUE(variables->onEdit_Delete());
            EXPECT_EQ(script.requests().size(), 1u);
        }
        EXPECT_TRUE(project() == expected);
        EXPECT_TRUE(variables->isModified());
        EXPECT_EQ(variables->toolTip(), QStringLiteral("Variablen: %1").arg(expected.countSubGroups()));
        EXPECT_TRUE(tree()->selectedItems().isEmpty());
        EXPECT_EQ(tree()->currentItem(), row(c.currentAfter));
        // Every group row left shows its group's variables in order, each
        // found by its address; what was open stays open.
        QStringList mainRows;
        for (int m = 0; m < expected.mainGroupCount(); ++m)
            mainRows << QString::number(expected.mainGroupAt(m).main());
        // A null parent stands for the top level, so this compares the numbers and the order of
        // the main group rows with the expected project.
        EXPECT_EQ(texts(nullptr, 0), mainRows);
        for (int main : {3, 4}) {
            const DB_Address_Main_Group* mainGroup = expected.findMainGroup(main);
            if (!mainGroup)
                continue;
            QStringList middleRows;
            for (int g = 0; g < mainGroup->middleGroupCount(); ++g) {
                const DB_Address_Middle_Group& group = mainGroup->middleGroupAt(g);
                middleRows << QString::number(group.middle());
                QTreeWidgetItem* groupRow = variables->findMiddleGroupItem(main, group.middle());
                ASSERT_TRUE(groupRow);
                EXPECT_TRUE(groupRow->isExpanded()) << main << "/" << group.middle();
                QStringList subs;
                for (int v = 0; v < group.variableCount(); ++v) {
                    const DB_Address& a = group.variableAt(v).address();
                    subs << QString::number(a.sub);
                    const Item_SubGroup* found = variables->findItem(a.main, a.middle, a.sub);
                    // The lookup by address must lead to a row under the right group that also
                    // carries that address itself. The null check comes first, so a missing row
                    // fails the expectation without being used.
                    EXPECT_TRUE(found && found->parent() == groupRow && found->address() == a)
                        << a.toString();
                }
                EXPECT_EQ(texts(groupRow, 0), subs) << main << "/" << group.middle();
            }
            EXPECT_EQ(texts(variables->findMainGroupItem(main), 0), middleRows);
        }
        // A deleted variable has no row, nor a place in the tree's index.
        for (int main : {3, 4}) {
            for (int middle = 0; middle < 4; ++middle) {
                for (int sub = 0; sub < Subs; ++sub) {
                    if (!expected.findSubGroup(main, middle, sub)) {
                        EXPECT_EQ(variables->findItem(main, middle, sub), nullptr);
                        EXPECT_FALSE(tree()->rowIndex().contains(DB_Address(main, middle, sub)));
                    }
                }
            }
        }
    }
}

TEST_F(AddressClipboardTest, DeleteAnsweredNoOrInOperatingModeChangesNothing)
{
    select({"1/2/3"});
    // Fills the copy list that the rest of the test follows through a refused delete, a delete in
    // operating mode, one with nothing selected, and finally one that goes through.
    ASSERT_TRUE(variables->onEdit_Copy());
    const DB_Address_Database before = project();
    {
        DialogScript script;
        script.button(QMessageBox::No);
        EXPECT_TRUE(variables->onEdit_Delete());
    }
    EXPECT_TRUE(project() == before);
    EXPECT_NE(variables->findItem(1, 2, 3), nullptr);
    EXPECT_FALSE(variables->isModified());

    // In the operating mode the key is refused, and says so as "+" does.
    currentMainWindow()->operatingMode = true;
    {
        QString said;
        DialogScript refusal;
        // Stores the message and answers it with OK. If no message came, "said" would stay empty
        // and the comparison below would fail.
        refusal.step([&said](const Dialog_Seam::Request& request) {
            said = request.text;
            Dialog_Seam::Answer answer;
            answer.button = QMessageBox::Ok;
            return answer;
        });
        EXPECT_TRUE(variables->onEdit_Delete());
        EXPECT_EQ(said, QStringLiteral("Nicht möglich, wenn der Bedienmodus aktiv ist!"));
    }
    // Switched back before the later steps, which need a delete that is allowed.
    currentMainWindow()->operatingMode = false;
    EXPECT_TRUE(project() == before);

    // Nothing selected: taken, nothing asked.
    tree()->clearSelection();
    {
        DialogScript nothingAsked;
        EXPECT_TRUE(variables->onEdit_Delete());
    }

    // The copy list outlived the No.
    tree()->setCurrentItem(row("1/5"));
    EXPECT_TRUE(variables->onEdit_Paste());
    EXPECT_TRUE(holds(1, 5, 0));

    // A delete empties it.
    select({"1/5/0"});
    {
        DialogScript script;
        script.button(QMessageBox::Yes);
        EXPECT_TRUE(variables->onEdit_Delete());
    }
    tree()->setCurrentItem(row("1/5"));
    // 1/2/3 is still in the project and 1/5 is a valid target, so the refusal comes from the
    // emptied copy list. Deleting 1/5/0 was enough for that, although it was not itself on the
    // list.
    EXPECT_FALSE(variables->onEdit_Paste());
}

TEST_F(AddressClipboardTest, CopyValueAndCopyAddress)
{
    select({"1/2/3", "1"});
    variables->onCopyCurrentAddress();
    // An address is followed by a line break when another selected row comes after it, even a
    // group row, which adds no text itself. That gives the break at the end here, and none in the
    // next check, where the group row comes first.
    EXPECT_EQ(clipboardText(), "1/2/3\n");
    select({"1", "1/2/3", "1/2/4"});
    variables->onCopyCurrentAddress();
    EXPECT_EQ(clipboardText(), "1/2/3\n1/2/4");

    // The value is taken from the current row and not from the selection, unlike the addresses
    // above.
    tree()->setCurrentItem(row("1/2/3"));
    variables->onCopyCurrentValue();
    // The initial value 7, read when the project opened, in two decimals.
    EXPECT_EQ(clipboardText(), "7.00");
    tree()->setCurrentItem(row("1/2"));
    variables->onCopyCurrentValue();
    // A group row has no value, yet it counts as a current row, so the clipboard is overwritten
    // with an empty text.
    EXPECT_EQ(clipboardText(), "");
    // Without a current row the clipboard keeps what it has.
    QApplication::clipboard()->setText(QStringLiteral("vorher"));
    tree()->setCurrentItem(nullptr);
    variables->onCopyCurrentValue();
    EXPECT_EQ(clipboardText(), "vorher");
}

TEST_F(AddressClipboardTest, PasteAddressConnectsTheCopiedAddressesOnce)
{
    select({"2/0/1"});
    variables->onCopyCurrentAddress();
    select({"1/2/4", "1/3/0"});
    variables->onPasteAddress();
    // The second paste of the same address must add nothing, which is why one connection is
    // expected below.
    variables->onPasteAddress();
    EXPECT_TRUE(variables->isModified());
    for (const DB_Address& a : {DB_Address(1, 2, 4), DB_Address(1, 3, 0)}) {
        const DB_Address_Sub_Group* variable = project().findSubGroup(a.main, a.middle, a.sub);
        ASSERT_EQ(variable->connectedAddresses().size(), 1u) << a.toString();
        EXPECT_EQ(variable->connectedAddresses().front(), DB_Address(2, 0, 1));
        // Column 7 lists the connected addresses, with a semicolon after the last one too.
        EXPECT_EQ(variables->findItem(a.main, a.middle, a.sub)->text(7), "2/0/1;");
    }

    // Several texts go one to one, and the walk ends at the first group row.
    select({"2/0/1", "1/3/7"});
    variables->onCopyCurrentAddress();
    // 1/2/4 is offered 2/0/1, which it already has, so its count stays 1. The group row then ends
    // the walk before 1/3/0 gets the second address.
    select({"1/2/4", "1", "1/3/0"});
    variables->onPasteAddress();
    EXPECT_EQ(project().findSubGroup(1, 2, 4)->connectedAddresses().size(), 1u);
    EXPECT_EQ(project().findSubGroup(1, 3, 0)->connectedAddresses().size(), 1u);
    // With no group row in between, the second address reaches the second variable, and 1/3/7 is
    // appended behind the 2/0/1 that 1/3/0 already has.
    select({"1/2/4", "1/3/0"});
    variables->onPasteAddress();
    EXPECT_EQ(project().findSubGroup(1, 3, 0)->connectedAddresses().back(), DB_Address(1, 3, 7));
}

TEST_F(AddressClipboardTest, ContextMenuCopiesAndDeletes)
{
    select({"1/2/3"});
    // Both are needed: copying the address works on the selection, copying the value on the
    // current row.
    tree()->setCurrentItem(row("1/2/3"));
    {
        DialogScript script;
        script.menuEntry("Adresse kopieren");
        // The signal is emitted directly in place of a real right click, and the script picks the
        // entry by its text.
        emit tree()->customContextMenuRequested(QPoint(1, 1));
    }
    EXPECT_EQ(clipboardText(), "1/2/3");
    {
        DialogScript script;
        script.menuEntry("Wert kopieren");
        emit tree()->customContextMenuRequested(QPoint(1, 1));
    }
    EXPECT_EQ(clipboardText(), "7.00");
    {
        DialogScript script;
        // The menu entry leads to the same question as the key, so the script needs a second
        // answer for it.
        script.menuEntry("Löschen (ENTF)").button(QMessageBox::Yes);
        emit tree()->customContextMenuRequested(QPoint(1, 1));
    }
    EXPECT_FALSE(holds(1, 2, 3));

    // A double-click empties the copy list.
    select({"1/2/4"});
    ASSERT_TRUE(variables->onEdit_Copy());
    // Any copied variable would do here; what matters is that the list is filled just before, so
    // that the paste below can fail only because the double-click cleared it.
    emit tree()->itemDoubleClicked(row("1/3"), 0);
    tree()->setCurrentItem(row("1/5"));
    EXPECT_FALSE(variables->onEdit_Paste());
}
