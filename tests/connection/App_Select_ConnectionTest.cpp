// The operating client's connection chooser over the program settings.
#include "LinkDialogFixture.h"

#include "App_Select_Connection.h"

#include <QListWidget>
#include <QPushButton>

using namespace linktest;

namespace {

// Gives an entry in the text form the settings keep, so stored strings and entries can be compared
// directly.
QString textOf(const DB_Connections::ITEM& it)
{
    return QString::fromStdString(DB_Connections::itemToText(it));
}

class AppSelectTest : public LinkDialogTest
{
protected:
    void SetUp() override
    {
        LinkDialogTest::SetUp();
        // Rows 0 and 2 hold the same text on purpose: a lookup by text then has two candidates.
        m_texts = QStringList{textOf(direct("10.0.0.1")), textOf(relay("max@example.de")), textOf(direct("10.0.0.1"))};
    }

    // Fills the settings before the dialog is constructed, so they are in place whenever it reads
    // them. A failed assertion here returns only from open(), not from the calling test.
    void open(const QString& last)
    {
        m_settings->clientConnections = m_texts;
        m_settings->clientLastConnection = last;
        m_dialog = std::make_unique<App_Select_Connection>();
        m_dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
    }

    void TearDown() override
    {
        m_dialog.reset();
        LinkDialogTest::TearDown();
    }

    QListWidget* list() { return child<QListWidget>(m_dialog.get(), "listW"); }
    QPushButton* ok() { return child<QPushButton>(m_dialog.get(), "Ok"); }

    // An item view takes its mouse events on the viewport, and visualItemRect() is in viewport
    // coordinates. The row must exist.
    void clickRow(int row)
    {
        QListWidget* l = list();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, l->visualItemRect(l->item(row)).center());
    }

    QStringList m_texts;
    std::unique_ptr<App_Select_Connection> m_dialog;
};

} // namespace

TEST_F(AppSelectTest, ListsShownNamesAndPreselectsTheLaterEqualText)
{
    open(m_texts[0]); // equal to rows 0 and 2
    QDialog& d = *m_dialog;
    EXPECT_EQ(d.objectName(), "App_Select_Connection");
    EXPECT_EQ(d.windowTitle(), "Verbindung");
    EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    EXPECT_FALSE(list()->isSortingEnabled());
    EXPECT_TRUE(d.styleSheet().contains("background-color: black"));

    ASSERT_EQ(list()->count(), 3);
    EXPECT_EQ(list()->item(0)->text(), "10.0.0.1");
    EXPECT_EQ(list()->item(1)->text(), "max@example.de");
    EXPECT_EQ(list()->currentRow(), 2);
    EXPECT_TRUE(ok()->isEnabled());
    EXPECT_EQ(m_dialog->entry().address, "10.0.0.1");
}

TEST_F(AppSelectTest, WithoutALastConnectionOkWaitsForAClick)
{
    // An empty last connection matches none of the three texts, so no row is preselected and Ok
    // stays disabled.
    open(QString());
    EXPECT_FALSE(ok()->isEnabled());
    clickRow(1);
    EXPECT_TRUE(ok()->isEnabled());
    click(m_dialog.get(), "Ok");

    EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
    EXPECT_EQ(m_settings->clientLastConnection, m_texts[1]);
    EXPECT_EQ(m_dialog->entry().relayAccount, "max@example.de");
    // A newly constructed settings object has the choice too, so it was stored and not just set on
    // m_settings.
    Main_Settings reread;
    EXPECT_EQ(reread.clientLastConnection, m_texts[1]);
}

TEST_F(AppSelectTest, DoubleClickChoosesLikeOk)
{
    open(m_texts[1]);
    QListWidget* l = list();
    // Taken once, before the clicks, so both hit row 0 whatever the dialog does in between.
    const QPoint at = l->visualItemRect(l->item(0)).center();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
    EXPECT_EQ(m_settings->clientLastConnection, m_texts[0]);
}

TEST_F(AppSelectTest, CancelOnlyHides)
{
    open(m_texts[1]);
    // Row 0 differs from the stored row 1, so a click that was saved despite Cancel would show
    // below.
    clickRow(0);
    click(m_dialog.get(), "Cancel");
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_EQ(m_dialog->result(), 0);
    EXPECT_EQ(m_settings->clientLastConnection, m_texts[1]);
}

TEST_F(AppSelectTest, OkWithoutARowDoesNothing)
{
    open(QString());
    list()->setCurrentRow(-1);
    // Without a row Ok is disabled and would swallow the click. Enabling it by hand lets the click
    // reach the handler, which has to cope with row -1.
    ok()->setEnabled(true);
    click(m_dialog.get(), "Ok");
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_EQ(m_settings->clientLastConnection, QString());
}
