// The studio's connection chooser over a real project: in-place edits, OK
// and Cancel, deletion by shown name, and a new connection through the
// assistant.
#include "LinkDialogFixture.h"

#include "Dev_Select_Connection.h"
#include "Main_Window_Base.h"

#include <QHeaderView>
#include <QTreeWidget>

using namespace linktest;

namespace {

// Positions in the seven-column tree. The type column is hidden, but its cells still hold text
// that the tests read.
enum { ColAddress = 0, ColMail = 3, ColType = 5 };

// Tests fill the project's list first and then call open(). Two paths lead back to the project:
// cell edits wait in the tree until Ok, while deletion, activating a row and the assistant change
// the list at once.
class SelectTest : public LinkDialogTest
{
protected:
    // Not part of SetUp(), because the connections have to be in the project before the dialog
    // reads them. Calling it again replaces the dialog, which lets a table test reopen it for each
    // row. A failed ASSERT leaves only this helper, not the calling test.
    void open()
    {
        m_dialog = std::make_unique<Dev_Select_Connection>();
        m_dialog->setProject(&m_project);
        m_dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
    }

    // The dialog points to the project, so it has to go before the base closes that project.
    void TearDown() override
    {
        m_dialog.reset();
        LinkDialogTest::TearDown();
    }

    QTreeWidget* tree() { return child<QTreeWidget>(m_dialog.get(), "treeWidget"); }

    std::vector<std::string> column(int col)
    {
        std::vector<std::string> texts;
        for (int n = 0; n < tree()->topLevelItemCount(); ++n)
            texts.push_back(tree()->topLevelItem(n)->text(col).toStdString());
        return texts;
    }

    // Edits a shown cell in place the way a user does: the edit key, typing,
    // Return.
    void editCell(int row, int col, const QString& value)
    {
        QTreeWidget* t = tree();
        t->setFocus();
        // The edit key works on the current cell, so the column has to be set together with the
        // row.
        t->setCurrentItem(t->topLevelItem(row), col);
        QTest::keyClick(t, Qt::Key_F2);
        // Item views create their editor as a child of the viewport, and it exists only while the
        // cell is being edited.
        auto* editor = t->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr) << "no editor opened";
        editor->selectAll();
        QTest::keyClicks(editor, value);
        QTest::keyClick(editor, Qt::Key_Return);
        // Qt deletes a closed editor later, from the event loop. Without this pause the next
        // editCell() could find the old editor instead of the new one.
        QTest::qWait(10);
        EXPECT_EQ(t->topLevelItem(row)->text(col), value);
    }

    std::unique_ptr<Dev_Select_Connection> m_dialog;
};

} // namespace

TEST_F(SelectTest, TreeShowsAddressAndMailButNeverADigest)
{
    // The digests are long, distinctive strings, so a match in any cell can't be a coincidence.
    // direct() writes its one digest into both digest fields.
    DB_Connections::ITEM first = direct("10.0.0.1", "aaaabbbbccccddddeeeeffff00001111");
    DB_Connections::ITEM second = relay("max@example.de");
    second.passwordDigest = "22223333444455556666777788889999";
    second.relayPasswordDigest = "9999aaaabbbbccccddddeeeeffff0000";
    setConnections({first, second}, 1);
    open();

    QDialog& d = *m_dialog;
    EXPECT_EQ(d.objectName(), "Dev_Select_Connection");
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Verbindung auswählen"));
    EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    EXPECT_EQ(child<QAbstractButton>(&d, "New")->toolTip(), QString::fromUtf8("Neue Verbindung hinzufügen"));
    EXPECT_EQ(child<QAbstractButton>(&d, "Delete")->toolTip(), QString::fromUtf8("Verbindung löschen"));

    QTreeWidget* t = tree();
    ASSERT_EQ(t->columnCount(), 7);
    EXPECT_FALSE(t->isSortingEnabled());
    EXPECT_EQ(t->headerItem()->text(ColAddress), "IP-Adresse");
    EXPECT_EQ(t->headerItem()->text(ColMail), "E-Mail-Adresse");
    for (int col = 0; col < 7; ++col) {
        // Leaves columns 0, 3 and 6 visible.
        const bool hidden = col == 1 || col == 2 || col == 4 || col == 5;
        EXPECT_EQ(t->isColumnHidden(col), hidden) << col;
    }
    EXPECT_EQ(column(ColAddress), (std::vector<std::string>{"10.0.0.1", "127.0.0.1"}));
    EXPECT_EQ(column(ColMail), (std::vector<std::string>{"", "max@example.de"}));
    EXPECT_EQ(column(ColType), (std::vector<std::string>{"0", "1"}));
    // The row of the current connection is preselected, here position 1 as set above.
    EXPECT_EQ(t->indexOfTopLevelItem(t->currentItem()), 1);

    for (int row = 0; row < t->topLevelItemCount(); ++row) {
        EXPECT_TRUE(t->topLevelItem(row)->flags().testFlag(Qt::ItemIsEditable));
        for (int col = 0; col < 7; ++col) {
            const QString cell = t->topLevelItem(row)->text(col);
            for (const DB_Connections::ITEM& it : {first, second}) {
                // All four digests must be non-empty for this check, because contains() is true
                // for an empty string in every cell. Hidden columns are searched too.
                EXPECT_FALSE(cell.contains(QString::fromStdString(it.passwordDigest))) << row << "/" << col;
                EXPECT_FALSE(cell.contains(QString::fromStdString(it.relayPasswordDigest))) << row << "/" << col;
            }
        }
    }
}

TEST_F(SelectTest, OkWithoutAConnectionAsksForOne)
{
    // No setConnections() before this: the freshly created project has an empty list.
    open();
    EXPECT_EQ(tree()->topLevelItemCount(), 0);
    DialogScript script;
    script.button(QMessageBox::Ok);
    click(m_dialog.get(), "Ok");
    ASSERT_EQ(script.requests().size(), 1u);
    EXPECT_EQ(script.requests()[0].kind, Dialog_Seam::Kind::Information);
    EXPECT_EQ(script.requests()[0].title, Main_Window_Base::programTitle());
    EXPECT_EQ(script.requests()[0].text,
              QString::fromUtf8("Bitte wählen Sie eine bestehende Verbindung oder fügen eine neue hinzu"));
    // The message does not close the dialog, so the user can go on and add a connection.
    EXPECT_TRUE(m_dialog->isVisible());
}

TEST_F(SelectTest, EditedAddressAndChosenRowAreStoredByOk)
{
    setConnections({direct("10.0.0.1", "d1"), relay("max@example.de"), direct("10.0.0.3", "d3")}, 0);
    open();
    editCell(0, ColAddress, "10.0.0.42");
    // A relay entry is shown by its mail, so editing this cell changes its shown name, while for a
    // direct entry the address does.
    editCell(1, ColMail, "eva@example.de");
    // Ok takes the current row as the current connection, so position 2 replaces the 0 set at the
    // start.
    tree()->setCurrentItem(tree()->topLevelItem(2));
    click(m_dialog.get(), "Ok");

    EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
    const DB_Connections& list = m_project.connections();
    EXPECT_EQ(shownNames(list), (std::vector<std::string>{"10.0.0.42", "eva@example.de", "10.0.0.3"}));
    EXPECT_EQ(list.current(), 2);
    // Digests and types are not touched by the tree.
    EXPECT_EQ(list.items()[0].passwordDigest, "d1");
    // "r1" is what relay() filled in; it has to survive the edit of the same entry's mail.
    EXPECT_EQ(list.items()[1].relayPasswordDigest, "r1");
    EXPECT_EQ(list.items()[1].type, 1);
}

TEST_F(SelectTest, CancelDropsEditsButNotDeletions)
{
    setConnections({direct("10.0.0.1"), direct("10.0.0.2"), direct("10.0.0.3")}, 0);
    open();
    tree()->setCurrentItem(tree()->topLevelItem(1));
    {
        // The block ends the script right after the question, so its handler is gone before the
        // edit and Cancel.
        DialogScript script;
        script.button(QMessageBox::Yes);
        click(m_dialog.get(), "Delete");
    }
    editCell(0, ColAddress, "10.0.0.99");
    click(m_dialog.get(), "Cancel");

    EXPECT_EQ(m_dialog->result(), QDialog::Rejected);
    EXPECT_EQ(shownNames(m_project.connections()), (std::vector<std::string>{"10.0.0.1", "10.0.0.3"}));
}

TEST_F(SelectTest, DeleteGoesByTheShownName)
{
    // One case: the list before, the tree row to delete, the answer to the question, and the shown
    // names expected after it.
    struct Row {
        const char* name;
        std::vector<DB_Connections::ITEM> before;
        int row;
        QMessageBox::StandardButton answer;
        std::vector<std::string> after;
    };
    const std::vector<Row> rows = {
        {"relay_removes_every_entry_of_that_mail",
         {relay("a@x.de", "h1"), direct("10.0.0.1"), relay("a@x.de", "h2"), relay("b@x.de")},
         0,
         QMessageBox::Yes,
         {"10.0.0.1", "b@x.de"}},
        {"direct_removes_same_address_but_not_a_relay_with_that_address",
         {direct("10.0.0.1"), relay("c@x.de", "10.0.0.1"), direct("10.0.0.1"), direct("10.0.0.2")},
         2,
         QMessageBox::Yes,
         {"c@x.de", "10.0.0.2"}},
        {"answer_no_keeps_everything",
         {direct("10.0.0.1"), relay("a@x.de")},
         1,
         QMessageBox::No,
         {"10.0.0.1", "a@x.de"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        setConnections(row.before, 0);
        open();
        tree()->setCurrentItem(tree()->topLevelItem(row.row));
        DialogScript script;
        script.button(row.answer);
        click(m_dialog.get(), "Delete");
        ASSERT_EQ(script.requests().size(), 1u);
        EXPECT_EQ(script.requests()[0].kind, Dialog_Seam::Kind::Question);
        EXPECT_EQ(script.requests()[0].text, QString::fromUtf8("Verbindung löschen?"));
        EXPECT_EQ(shownNames(m_project.connections()), row.after);
        // The tree has to follow the list, since Ok later matches rows and entries by position.
        EXPECT_EQ(tree()->topLevelItemCount(), static_cast<int>(row.after.size()));
    }
}

TEST_F(SelectTest, ActivatingARowMakesItCurrentAtOnce)
{
    setConnections({direct("10.0.0.1"), direct("10.0.0.2")}, 0);
    open();
    QTreeWidgetItem* second = tree()->topLevelItem(1);
    tree()->setCurrentItem(second);
    // Emitted by hand because the gesture that activates an item (single click, double click,
    // Enter) depends on the platform's style. No Ok follows: the project has the new current
    // position already.
    emit tree()->itemActivated(second, 0);
    EXPECT_EQ(m_project.connections().current(), 1);
}

TEST_F(SelectTest, OnlyPositionsInBothTreeAndListAreStored)
{
    setConnections({direct("10.0.0.1"), direct("10.0.0.2"), direct("10.0.0.3")}, 0);
    open();
    editCell(0, ColAddress, "10.0.0.11");
    // This edit is meant to be lost: row 2 will have no entry to go to once the list has shrunk.
    editCell(2, ColAddress, "10.0.0.33");
    // The list shrinks behind the dialog's back.
    m_project.connections().removeItem("10.0.0.3");
    tree()->setCurrentItem(tree()->topLevelItem(0));
    click(m_dialog.get(), "Ok");
    EXPECT_EQ(shownNames(m_project.connections()), (std::vector<std::string>{"10.0.0.11", "10.0.0.2"}));
}

TEST_F(SelectTest, NewConnectionThroughTheAssistantAppearsInTheTree)
{
    setConnections({direct("10.0.0.1")}, 0);
    open();
    // A port without a listener lets the assistant's connection test end quickly, without any
    // controller.
    const QString address = QStringLiteral("127.0.0.1:%1").arg(closedTcpPort());
    DialogScript script;
    // This function stands in for the modal run: it operates the assistant as a user would and
    // returns the result that the chooser then sees.
    script.run([&](QDialog* dialog) {
        auto* assistant = qobject_cast<Conection_Assistant*>(dialog);
        EXPECT_NE(assistant, nullptr);
        // An ASSERT can't be used in a function that returns a value, so a wrong dialog type is
        // reported above and left here. Both returns are int, as the lambda's deduced type
        // requires.
        if (!assistant)
            return int(QDialog::Rejected);
        EXPECT_EQ(assistant->parentWidget(), m_dialog.get());
        assistant->show();
        click(assistant, "Manual");
        type(assistant, "editIPAddress", address);
        click(assistant, "PageNext"); // test
        click(assistant, "PageNext"); // save
        return assistant->result();
    });
    click(m_dialog.get(), "New");
    EXPECT_EQ(column(ColAddress), (std::vector<std::string>{"10.0.0.1", address.toStdString()}));
    // The new connection also becomes the current row.
    EXPECT_EQ(tree()->indexOfTopLevelItem(tree()->currentItem()), 1);
    // Read from the file, not from memory: the new entry is saved although Ok was not pressed in
    // the chooser.
    EXPECT_EQ(storedConnections().count(), 2);
}
