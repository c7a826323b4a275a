// The mail server dialog as the studio's mail action runs it: the editors
// filled from the project's mail record, the custom server frame, OK storing
// the record and sending it to the simulator (210, then 211), Cancel keeping
// the record byte for byte.

#include "Service_Setup_Mail_Dlg.h"

#include "ControllerDialogHarness.h"
#include "DB_SMTP_Mail.h"
#include "Main_Window_Studio_UI.h"
#include "Simulator_Runtime.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

using linktest::spin;
using linktest::waitFor;
using Command = Network_Command;

namespace {

// Each test hands runMailAction a function that plays the user. It runs while the dialog is open,
// and the checks on the stored record and the sent frames follow once the action has returned. The
// controls are looked up by object name, so renaming one in the form breaks these tests.
class MailDialogTest : public ControllerDialogHarness
{
protected:
    // Runs the studio's mail action; `act` works the dialog while it is shown
    // and returns how it ended.
    void runMailAction(const std::function<void(QDialog*)>& act)
    {
        // The script must exist before the trigger below, because the action opens the dialog and
        // the script is what works it.
        DialogScript script;
        script.run([&](QDialog* dialog) {
            EXPECT_NE(qobject_cast<Service_Setup_Mail_Dlg*>(dialog), nullptr);
            // Shown for real, since Qt reports a child as invisible as long as its window is
            // hidden, and the tests ask whether the custom frame is visible.
            dialog->show();
            act(dialog);
            dialog->hide();
            return dialog->result();
        });
        ui().actionEditMailserver->trigger();
    }

    static QLineEdit* edit(QDialog* dialog, const char* name) { return control<QLineEdit>(dialog, name); }
    static QComboBox* list(QDialog* dialog, const char* name) { return control<QComboBox>(dialog, name); }
    static QFrame* customFrame(QDialog* dialog) { return control<QFrame>(dialog, "frame_Background_mailsvr_extern"); }
    static void press(QDialog* dialog, QDialogButtonBox::StandardButton which)
    {
        // A click on the button itself also covers the way from the button box to the dialog's OK
        // and Cancel handling, which calling accept() or reject() would skip.
        QTest::mouseClick(control<QDialogButtonBox>(dialog, "buttonBox")->button(which), Qt::LeftButton);
    }

    // A reference into the open project: a test that writes through it changes the record itself,
    // as the Cancel test does to prepare it.
    static DB_SMTP_Mail& mail() { return project().smtpMail(); }

    // Type entry 1 is the custom server, and security entry 2 is stored as the number 2. User name
    // and password carry umlauts, a space, a semicolon, a quote and angle brackets, so a record
    // that cut or altered such characters would fail the comparison.
    void fillCustomServer(QDialog* dialog)
    {
        list(dialog, "comboBox_typ")->setCurrentIndex(1);
        edit(dialog, "lineEdit_SMTP_SVR")->setText(QStringLiteral("smtp.example.org"));
        list(dialog, "comboBox_styp")->setCurrentIndex(2);
        edit(dialog, "lineEdit_SMTP_Portnumber")->setText(QStringLiteral("587"));
        edit(dialog, "lineEdit_SMTP_Username")->setText(QStringLiteral("Jürgen Weiß"));
        edit(dialog, "lineEdit_SMTP_Password")->setText(QStringLiteral("Pa ss;wörd\"<x>"));
        edit(dialog, "lineEdit_Sender")->setText(QStringLiteral("anlage@example.org"));
    }
};

} // namespace

TEST_F(MailDialogTest, NewProjectOpensWithTheInternalServer)
{
    runMailAction([&](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Mail EInstellungen"));
        EXPECT_FALSE(dialog->windowFlags() & Qt::WindowContextHelpButtonHint);
        EXPECT_EQ(dialog->parent(), studio.get());
        EXPECT_EQ(list(dialog, "comboBox_typ")->currentText(), QStringLiteral("Interner Mailserver"));
        EXPECT_FALSE(customFrame(dialog)->isVisible());
        EXPECT_EQ(edit(dialog, "lineEdit_SMTP_Portnumber")->text(), QStringLiteral("25"));
        EXPECT_EQ(list(dialog, "comboBox_styp")->currentText(), QStringLiteral("No security"));
        EXPECT_EQ(edit(dialog, "lineEdit_SMTP_Password")->echoMode(), QLineEdit::Password);
        press(dialog, QDialogButtonBox::Cancel);
    });
}

TEST_F(MailDialogTest, ChoosingTheServerTypeShowsOrHidesTheCustomFrameAtOnce)
{
    runMailAction([&](QDialog* dialog) {
        QComboBox* type = list(dialog, "comboBox_typ");
        type->setFocus();
        // One key press goes from entry 0 to entry 1, and the frame has to follow without OK.
        QTest::keyClick(type, Qt::Key_Down);
        EXPECT_EQ(type->currentText(), QStringLiteral("Benutzerdefiniert"));
        EXPECT_TRUE(customFrame(dialog)->isVisible());
        edit(dialog, "lineEdit_SMTP_SVR")->setText(QStringLiteral("smtp.example.org"));
        QTest::keyClick(type, Qt::Key_Up);
        EXPECT_FALSE(customFrame(dialog)->isVisible());
        // The custom values stay and are stored with the record anyway.
        press(dialog, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(mail().serverType, 0);
    EXPECT_EQ(mail().smtpServer, "smtp.example.org");
}

TEST_F(MailDialogTest, OkWhileConnectedStoresAndSendsTheWholeRecord)
{
    connectController();
    // What the connection itself sent is dropped, so the list compared below holds the dialog's
    // frames alone.
    simulator->clearReceived();
    runMailAction([&](QDialog* dialog) {
        fillCustomServer(dialog);
        press(dialog, QDialogButtonBox::Ok);
    });
    EXPECT_TRUE(studio->isModified());
    EXPECT_EQ(mail().serverType, 1);
    EXPECT_EQ(mail().smtpServer, "smtp.example.org");
    EXPECT_EQ(mail().security, 2);
    EXPECT_EQ(mail().port, 587);
    EXPECT_EQ(mail().userName, "Jürgen Weiß");
    EXPECT_EQ(mail().password, "Pa ss;wörd\"<x>");
    EXPECT_EQ(mail().senderAddress, "anlage@example.org");

    // Setup_Mail_Sent comes last, so once it is in, the record sent before it is in too.
    ASSERT_TRUE(waitFor([&] { return simulator->countReceived(Command::Setup_Mail_Sent) == 1; }));
    EXPECT_EQ(receivedCommands(), (std::vector<int>{Command::Setup_Mail, Command::Setup_Mail_Sent}));
    DB_SMTP_Mail sent = mail();
    EXPECT_EQ(receivedText(Command::Setup_Mail), sent.serialize());
    EXPECT_EQ(simulator->project().smtpMail().serialize(), sent.serialize());
    EXPECT_EQ(simulator->project().smtpMail().userName, "Jürgen Weiß");

    // Unchanged, OK sends the whole record again.
    simulator->clearReceived();
    runMailAction([&](QDialog* dialog) {
        EXPECT_EQ(edit(dialog, "lineEdit_SMTP_Username")->text(), QStringLiteral("Jürgen Weiß"));
        EXPECT_TRUE(customFrame(dialog)->isVisible());
        press(dialog, QDialogButtonBox::Ok);
    });
    ASSERT_TRUE(waitFor([&] { return simulator->countReceived(Command::Setup_Mail_Sent) == 1; }));
    EXPECT_EQ(receivedCommands(), (std::vector<int>{Command::Setup_Mail, Command::Setup_Mail_Sent}));
    EXPECT_EQ(receivedText(Command::Setup_Mail), sent.serialize());
}

TEST_F(MailDialogTest, OkOfflineOnlyStores)
{
    runMailAction([&](QDialog* dialog) {
        fillCustomServer(dialog);
        // Replaces the 587 filled in just before; a port that is no number is stored as 0.
        edit(dialog, "lineEdit_SMTP_Portnumber")->setText(QStringLiteral("abc"));
        press(dialog, QDialogButtonBox::Ok);
    });
    // Nothing is expected to arrive, so there is no event to wait for: the pause gives a wrongly
    // sent frame time to show.
    spin(100);
    EXPECT_TRUE(studio->isModified());
    EXPECT_EQ(mail().port, 0);
    EXPECT_EQ(mail().userName, "Jürgen Weiß");
    EXPECT_TRUE(simulator->received().empty());
}

TEST_F(MailDialogTest, CancelLeavesTheRecordByteForByte)
{
    connectController();
    mail().serverType = 1;
    mail().userName = "Jürgen";
    mail().port = 465;
    mail().security = 1;
    const std::string before = mail().serialize();
    const bool modified = studio->isModified();
    simulator->clearReceived();

    runMailAction([&](QDialog* dialog) {
        EXPECT_EQ(list(dialog, "comboBox_styp")->currentText(), QStringLiteral("SSL"));
        EXPECT_EQ(edit(dialog, "lineEdit_SMTP_Portnumber")->text(), QStringLiteral("465"));
        // Security, port and user name now differ from the record, so a dialog that wrote while it
        // was edited would change the text compared below.
        fillCustomServer(dialog);
        press(dialog, QDialogButtonBox::Cancel);
    });
    spin(100);
    EXPECT_EQ(mail().recordText(), before);
    EXPECT_EQ(studio->isModified(), modified);
    EXPECT_TRUE(simulator->received().empty());
}

TEST(MailPortTest, PortReadsAsUnsignedDecimal)
{
    struct Row {
        const char* text;
        int port;
    };
    // The whole text has to be a plain decimal number that fits a signed int, otherwise the port
    // is 0: "12abc" is not read as 12, "0x19" not as 25, and 4294967295 is above 2147483647. The
    // leading zero of "025" does not make it octal: 25, not 21.
    const Row rows[] = {{"25", 25},   {"587", 587}, {"0", 0},         {"abc", 0},        {"", 0},
                        {"-25", 0},   {"0x19", 0},  {"2147483647", 2147483647}, {"4294967295", 0},
                        {"12abc", 0}, {"025", 25}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(Service_Setup_Mail_Dlg::portFromText(QString::fromLatin1(row.text)), row.port);
    }
}
