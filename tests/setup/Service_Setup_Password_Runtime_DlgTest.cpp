// The runtime password dialog in the studio against the simulator: the
// refusals, the change sent lower-cased (324), the confirmation (325) that
// stores the digest of exactly what was sent in the current connection and
// saves the project, and a confirmation nobody asked for that changes
// nothing.

#include "Service_Setup_Password_Runtime_Dlg.h"

#include "ControllerDialogHarness.h"
#include "LinkCrypto.h"
#include "Main_Window_Studio_UI.h"
#include "PasswordDigest.h"
#include "Simulator_Frame.h"

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using linktest::spin;
using linktest::waitFor;
using Command = Network_Command;

namespace {

// The digest a connection carries as long as no password change was confirmed. The tests compare
// against it to prove that a refused, stray or lost change left the stored password alone.
const std::string HarnessDigest = passwordDigest(QString::fromLatin1(StudioHarness::Password));

// Works on the dialog instance that the studio itself opened, so a click takes the same route to
// the link as in use. The tests compare two places after a change: storedDigest() reads the
// project in memory, savedDigest() reads the file on disk.
class PasswordDialogTest : public ControllerDialogHarness
{
protected:
    void SetUp() override
    {
        // The base class has to be set up first, because project() and ui() are used right below.
        ControllerDialogHarness::SetUp();
        ASSERT_TRUE(project().save(false)) << project().lastError(); // the file holds the connection
        DialogScript script;
        // The script must be queued before trigger(), which opens the dialog and gets its result
        // from this function. Rejecting at once ends that first showing without any input, and the
        // instance stays behind for studioDialog() to find.
        script.run([](QDialog*) { return int(QDialog::Rejected); });
        ui().actionControlPassword->trigger();
        dialog = studioDialog<Service_Setup_Password_Runtime_Dlg>();
        ASSERT_NE(dialog, nullptr);
    }

    QLineEdit* newField() const { return control<QLineEdit>(dialog, "lineEdit_password_new"); }
    QLineEdit* repeatField() const { return control<QLineEdit>(dialog, "lineEdit_password_new_repeat"); }
    QFrame* group() const { return control<QFrame>(dialog, "frame_Background"); }
    // Fills both fields and presses the save button; the link's events wait.
    void save(const QString& typed, const QString& repeated)
    {
        // setText() accepts any text without a check, so the refusals are left entirely to the
        // save button.
        newField()->setText(typed);
        repeatField()->setText(repeated);
        // click() runs the connected slots before it returns. A refusal box has therefore come and
        // gone by the end of save(), while a confirmation still needs the event loop.
        control<QToolButton>(dialog, "toolButton_save_password")->click();
    }
    // There must be a current connection, since the pointer is used without a check. The refusal
    // test calls this only after putting its entry back.
    static std::string storedDigest() { return project().connections().currentItem()->passwordDigest; }
    // The digest of the current connection as the project file holds it.
    static std::string savedDigest()
    {
        // A second project object opened from the same path sees only what was written to disk, so
        // a change that was made in memory but not saved shows up as a difference.
        DB_Project_File reopened;
        EXPECT_TRUE(reopened.open(project().filePath())) << reopened.lastError();
        // The item belongs to the local project object, so the digest is returned as a string of
        // its own. A file without a current connection gives "(none)", which equals no digest and
        // fails the comparison.
        const DB_Connections::ITEM* item = reopened.connections().currentItem();
        return item ? item->passwordDigest : std::string("(none)");
    }
    static Dialog_Seam::Answer changed(const Dialog_Seam::Request& request)
    {
        // expectBox() returns a function, which is called at once with the request. That gives
        // this helper the form script.step() takes.
        return DialogScript::expectBox(Dialog_Seam::Kind::Information, QStringLiteral("Passwort geändert"))(request);
    }

    // Fetched from the studio in SetUp(); the fixture does not delete it.
    Service_Setup_Password_Runtime_Dlg* dialog = nullptr;
};

} // namespace

TEST_F(PasswordDialogTest, FormMasksBothFields)
{
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Passwort"));
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_EQ(newField()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(repeatField()->echoMode(), QLineEdit::Password);
}

TEST_F(PasswordDialogTest, RefusesWithoutSendingAnything)
{
    // With the link up, a missing command is the work of the refusal and not of a missing
    // connection.
    connectController();
    struct Row {
        const char* name;
        bool withConnection;
        QString typed;
        QString repeated;
        QString box;
    };
    // The rows also pin the order of the checks. With "abc" and "" the texts differ too, yet the
    // box must complain about the empty one. The Cyrillic pair differs only in case, so it counts
    // as equal and gets as far as the check of the letters.
    const Row rows[] = {
        {"no_connection_entry", false, "abc", "abc", "Keine Verbindungen konfiguriert"},
        {"empty_confirmation", true, "abc", "", "Passwort darf nicht leer sein."},
        {"empty_password", true, "", "abc", "Passwort darf nicht leer sein."},
        {"different_texts", true, "abc", "abd", "Passwörter sind nicht gleich."},
        {"cyrillic_letter", true, QString::fromUtf8("abж"), QString::fromUtf8("ABЖ"),
         "Das Passwort darf nur westeuropäische Zeichen enthalten."},
    };
    // A copy, because clearItems() below removes the item that the pointer refers to.
    const DB_Connections::ITEM entry = *project().connections().currentItem();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts without connections, so an entry from the row before cannot help the one
        // that is to have none.
        project().connections().clearItems();
        if (row.withConnection)
            useConnection(entry);
        // Cleared only after the connections were rearranged, so that isModified() further down
        // speaks for save() alone.
        studio->setModified(false);
        {
            DialogScript script;
            script.step(DialogScript::expectBox(Dialog_Seam::Kind::Information, row.box));
            save(row.typed, row.repeated);
            // Checked directly after save(), without running events: the box must come from the
            // click itself.
            EXPECT_EQ(script.remaining(), 0u);
        }
        spin(100);
        // The simulator's record is not cleared between rows, so the count of 0 covers the rows
        // before as well.
        EXPECT_EQ(simulator->countReceived(Command::Password_Change), 0);
        EXPECT_FALSE(studio->isModified());
        // Nothing is pending: the controller's word alone changes nothing.
        ASSERT_EQ(simulator->sendFrameToAll(Command::Password_Changed, QByteArray()), 1);
        spin(100);
    }
    useConnection(entry);
    EXPECT_EQ(storedDigest(), HarnessDigest);
    // The file was last written in SetUp(). A save triggered by one of the rows would have had to
    // keep this same digest to pass.
    EXPECT_EQ(savedDigest(), HarnessDigest);
}

TEST_F(PasswordDialogTest, ConfirmedChangeStoresTheDigestOfWhatWasSentAndSavesIt)
{
    connectController();
    studio->setModified(false);
    DialogScript script;
    // The two texts differ only in case and must still count as the same password.
    save(QStringLiteral("AbC"), QStringLiteral("abc"));
    // Marked unsaved at once, before the controller answers.
    EXPECT_TRUE(studio->isModified());
    // Queuing the answer after save() is early enough, because the confirmation cannot be handled
    // before waitFor() runs events.
    script.step(changed);
    ASSERT_TRUE(waitFor([&] { return script.remaining() == 0; }));

    int frames = 0;
    for (const Simulator_Frame& frame : simulator->received()) {
        if (frame.command() != Command::Password_Change)
            continue;
        ++frames;
        // Only the first dataLength() bytes of the payload count. The explicit length of 4 makes
        // QByteArray take the literal's terminator as well.
        EXPECT_EQ(frame.payload.left(frame.header.dataLength()), QByteArray("abc", 4)); // with its NUL
    }
    EXPECT_EQ(frames, 1);
    // Typed was "AbC", so a digest of the field's text instead of the sent text would fail here.
    EXPECT_EQ(storedDigest(), Crypto_Md5_Hex("abc"));
    EXPECT_EQ(savedDigest(), Crypto_Md5_Hex("abc"));
    EXPECT_TRUE(newField()->text().isEmpty());
    EXPECT_TRUE(repeatField()->text().isEmpty());
    EXPECT_TRUE(client().isConnected());

    // The next login uses the new password: a refused one would ask.
    client().disconnectFromRuntime();
    // The old link must be down before the new login starts, otherwise the check of the login
    // below could pass on the old session.
    ASSERT_TRUE(waitFor([] { return !client().isConnected(); }));
    matchControllerProject(); // the save gave the project a new time stamp
    logInAndSynchronise();
    EXPECT_TRUE(studio->loggedIn);
}

TEST_F(PasswordDialogTest, EditingTheFieldBeforeTheConfirmationDoesNotChangeWhatIsStored)
{
    connectController();
    DialogScript script;
    save(QStringLiteral("Sommer"), QStringLiteral("sommer"));
    // The confirmation cannot arrive before the test lets the link's events in.
    newField()->setText(QStringLiteral("winter"));
    repeatField()->setText(QStringLiteral("winter"));
    script.step(changed);
    ASSERT_TRUE(waitFor([&] { return script.remaining() == 0; }));
    // The fields already say "winter" when the confirmation comes, so the dialog must have kept
    // the text it sent and not read the fields again.
    EXPECT_EQ(storedDigest(), Crypto_Md5_Hex("sommer"));
    EXPECT_EQ(savedDigest(), Crypto_Md5_Hex("sommer"));
}

TEST_F(PasswordDialogTest, StrayConfirmationStoresNothing)
{
    connectController();
    DialogScript script; // no box may come
    newField()->setText(QStringLiteral("nie"));
    repeatField()->setText(QStringLiteral("nie"));
    ASSERT_EQ(simulator->sendFrameToAll(Command::Password_Changed, QByteArray()), 1);
    // There is no condition to wait for when nothing is supposed to happen, so events simply run
    // for a while before the checks.
    spin(200);
    EXPECT_EQ(storedDigest(), HarnessDigest);
    EXPECT_EQ(savedDigest(), HarnessDigest);
    // A confirmed change empties the fields. Text that is still there shows that the dialog
    // ignored the command.
    EXPECT_EQ(newField()->text(), QStringLiteral("nie"));
    EXPECT_TRUE(client().isConnected());
    EXPECT_TRUE(studio->loggedIn);
}

TEST_F(PasswordDialogTest, ChangeLostWithTheLinkIsNotConfirmedLater)
{
    connectController();
    DialogScript script;
    save(QStringLiteral("verloren"), QStringLiteral("verloren"));
    // Follows the click without running events in between, so the confirmation cannot have been
    // handled when the link goes.
    client().disconnectFromRuntime();
    ASSERT_TRUE(waitFor([] { return !client().isConnected(); }));
    // Before a login the same number is the relay's report; the studio says so, the dialog stays out of it.
    script.step(DialogScript::expectBox(Dialog_Seam::Kind::Information,
                                        QStringLiteral("Steuerung nicht mit VPN Server verbunden.")));
    deliver(Command::Password_Changed);
    // The dialog must drop the waiting change together with the link. Otherwise this late command
    // would store the digest of "verloren".
    EXPECT_EQ(storedDigest(), HarnessDigest);
}

TEST_F(PasswordDialogTest, GroupFollowsTheLinkAndClosingEmptiesTheFields)
{
    struct Row {
        const char* name;
        bool connected;
    };
    // The offline row has to come first, because nothing in the loop takes the connection down
    // again.
    for (const Row& row : {Row{"offline", false}, Row{"connected", true}}) {
        SCOPED_TRACE(row.name);
        if (row.connected)
            connectController();
        DialogScript script;
        script.run([&](QDialog* shown) {
            shown->show();
            EXPECT_EQ(group()->isEnabled(), row.connected);
            newField()->setText(QStringLiteral("halb"));
            repeatField()->setText(QStringLiteral("getippt"));
            // The fields hold two different texts at this point. Closing must not check them, and
            // since no step for a box is queued, none may appear.
            control<QPushButton>(shown, "pushButton_Close")->click();
            EXPECT_TRUE(shown->isHidden());
            return shown->result();
        });
        ui().actionControlPassword->trigger();
        // The close button ends the dialog as accepted, although nothing was saved.
        EXPECT_EQ(dialog->result(), int(QDialog::Accepted));
        EXPECT_TRUE(newField()->text().isEmpty());
        EXPECT_TRUE(repeatField()->text().isEmpty());
    }
    // Called directly while the controller is still connected: the group follows this call, not a
    // look at the link.
    dialog->setOnline(false);
    EXPECT_FALSE(group()->isEnabled());
    dialog->setOnline(true);
    EXPECT_TRUE(group()->isEnabled());
}
