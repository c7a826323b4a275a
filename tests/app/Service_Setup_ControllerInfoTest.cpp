// The controller information dialog against the simulator as controller:
// the question 29 on every showing, the fields from the answer, the runtime
// kinds, plain texts, and the service rows behind the service password.

#include "Service_Setup_ControllerInfo.h"

#include "DB_Control_Information.h"
#include "Network_Message.h"
#include "PasswordDigest.h"
#include "StudioHarness.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSettings>

#include <cstring>
#include <memory>

using namespace linktest;
using Command = Network_Command;

namespace {

// Logs in like the studio and, like its message switch, stores the
// controller information before it hands the message to the dialog.
class InfoWindow : public Main_Window_Base
{
public:
    // Runs for the loss of a link as well; only a made connection sends the login, with the
    // connection entry turned into text as its payload.
    void onNetworkConnect(bool connected, DB_Connections::ITEM entry) override
    {
        if (connected)
            networkClient()->sendString(Command::Login_Studio, DB_Connections::itemToText(entry).c_str());
    }
    // The order matters because the dialog fills its fields from the project and not from the
    // payload. Forwarding first would show the values of the previous answer.
    void onNetworkMessage(Network_Message* header, unsigned char* payload) override
    {
        if (header->command == Command::Login_Accepted)
            loggedIn = true;
        // The length search stops at dataLength, so a payload without a terminating zero is not
        // read past its end. With a null payload the stored information stays as it is, yet the
        // dialog still gets the message.
        if (header->command == Command::Control_Information && payload)
            currentProject()->controlInformation() = DB_Control_Information(
                std::string(reinterpret_cast<const char*>(payload), strnlen(reinterpret_cast<const char*>(payload),
                                                                              std::size_t(header->dataLength()))));
        // Null before SetUp has attached a dialog, during TearDown and while a test swaps the
        // dialog; messages arriving then are only evaluated by the window itself.
        if (dialog)
            dialog->onNetworkRead(header, payload);
    }
    Service_Setup_ControllerInfo* dialog = nullptr;
};

// The fixture owns the dialog, while the window holds just a plain pointer to it. Whoever replaces
// or destroys the dialog must therefore update host->dialog as well.
class ControllerInfoTest : public StudioHarness
{
protected:
    void SetUp() override
    {
        // The base comes first, since the window and the simulator configuration used below belong
        // to the harness.
        StudioHarness::SetUp();
        host = &createWindow<InfoWindow>();
        dialog = std::make_unique<Service_Setup_ControllerInfo>(host);
        host->dialog = dialog.get();
        simulatorConfig.relayPort = -1;
    }
    void TearDown() override
    {
        // The window's pointer is cleared before the dialog dies, so a message delivered while the
        // harness shuts down cannot reach a deleted dialog. The dialog also goes before the window
        // it was built with.
        host->dialog = nullptr;
        dialog.reset();
        StudioHarness::TearDown();
    }

    // The kind must be in the configuration before the simulator starts. The login flag is reset
    // because the window outlives the call: left true by an earlier row, it would end the wait
    // before the new login was accepted.
    void connectController(int runtimeKind)
    {
        simulatorConfig.runtimeKind = runtimeKind;
        host->loggedIn = false;
        startSimulator();
        entry = directEntry();
        networkClient()->connectToRuntime(&entry);
        ASSERT_TRUE(waitFor([this] { return host->loggedIn; }));
    }

    // An unknown name is reported as a failure but null is still returned, so text() and the row
    // checks need names that exist in the form.
    QLineEdit* field(const char* name) const
    {
        auto* edit = dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
        EXPECT_NE(edit, nullptr) << name;
        return edit;
    }
    QString text(const char* name) const { return field(name)->text(); }

    // isVisibleTo tells whether a widget would show if the dialog did, so this works on a dialog
    // that was never opened.
    bool serviceRowsVisible() const
    {
        bool all = true;
        for (const char* name : {"label_Version_image", "label_plattform", "label_project_name"})
            all = all && dialog->findChild<QLabel*>(QString::fromLatin1(name))->isVisibleTo(dialog.get());
        for (const char* name : {"lineEdit_version_image", "lineEdit_plattform", "lineEdit_project_name"})
            all = all && field(name)->isVisibleTo(dialog.get());
        return all;
    }
    // Not the opposite of serviceRowsVisible: with some rows shown and others hidden both return
    // false. Tests that compare both therefore catch a partly unlocked form.
    bool serviceRowsHidden() const
    {
        bool none = true;
        for (const char* name : {"label_Version_image", "label_plattform", "label_project_name"})
            none = none && !dialog->findChild<QLabel*>(QString::fromLatin1(name))->isVisibleTo(dialog.get());
        for (const char* name : {"lineEdit_version_image", "lineEdit_plattform", "lineEdit_project_name"})
            none = none && !field(name)->isVisibleTo(dialog.get());
        return none;
    }

    // sendEvent delivers at once, so the dialog's handler, with any password prompt in it, has
    // finished on return. A script that answers the prompt must therefore exist before the call.
    void doubleClick(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
    {
        QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(10, 10), button, button, modifiers);
        QCoreApplication::sendEvent(dialog.get(), &event);
    }

    InfoWindow* host = nullptr; //!< the harness's window
    std::unique_ptr<Service_Setup_ControllerInfo> dialog;
    // A member and not a local, so that the address given to connectToRuntime stays valid after
    // connectController has returned.
    DB_Connections::ITEM entry;
};

} // namespace

// Kinds 1 to 4 have a name; any other tested number is shown as part of the text. The rows 0 and 5
// check both edges of the named range, and -3 checks that the sign is kept.
TEST(ControllerInfoKinds, RuntimeKindTexts)
{
    struct Row {
        const char* name;
        int kind;
        const char* text;
    };
    const Row rows[] = {
        {"zero_is_unknown", 0, "Unbekannt: 0"},
        {"qla", 1, "Runtime QLA"},
        {"kmi52", 2, "Runtime KMI52"},
        {"qlb", 3, "Runtime QLB"},
        {"sorvan", 4, "Runtime Sorvan"},
        {"five_is_unknown", 5, "Unbekannt: 5"},
        {"negative_is_unknown", -3, "Unbekannt: -3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Service_Setup_ControllerInfo::runtimeKindText(row.kind), QString::fromLatin1(row.text));
    }
}

TEST_F(ControllerInfoTest, ShowingAsksTheControllerAndTheAnswerFillsEveryField)
{
    struct Row {
        const char* name;
        int kind;
        const char* text;
    };
    const Row rows[] = {
        {"unknown_kind_seven", 7, "Unbekannt: 7"},
        {"kind_one", 1, "Runtime QLA"},
        {"kind_two", 2, "Runtime KMI52"},
        {"kind_three", 3, "Runtime QLB"},
        {"kind_four", 4, "Runtime Sorvan"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        connectController(row.kind);
        dialog->show();
        // From the second row on, this relies on the showing having emptied the field. A text left
        // from the row before would end the wait at once, and the comparison below would see the
        // old kind.
        ASSERT_TRUE(waitFor([this] { return !text("lineEdit_typ_board").isEmpty(); }));
        // One showing must send exactly one request, even though the same dialog is shown again
        // for each row.
        EXPECT_EQ(simulator->countReceived(Command::Control_Information), 1);
        EXPECT_EQ(text("lineEdit_typ_board"), QString::fromLatin1(row.text));
        EXPECT_EQ(text("lineEdit_version_rt"), QStringLiteral("1.278"));
        EXPECT_EQ(text("lineEdit_vpn_user"), QStringLiteral("SIM-0001"));
        EXPECT_EQ(text("lineEdit_IP_Address"), QStringLiteral("127.0.0.1"));
        // Hidden rows are filled too.
        EXPECT_EQ(text("lineEdit_version_image"), QStringLiteral("Simulator 1"));
        EXPECT_EQ(text("lineEdit_plattform"), QStringLiteral("Simulator"));
        EXPECT_FALSE(text("lineEdit_project_name").isEmpty());
        dialog->hide();
    }
}

TEST_F(ControllerInfoTest, ReopeningOfflineEmptiesTheFieldsButTheSerialNumber)
{
    connectController(1);
    dialog->show();
    ASSERT_TRUE(waitFor([this] { return !text("lineEdit_typ_board").isEmpty(); }));
    dialog->hide();

    networkClient()->disconnectFromRuntime();
    dialog->show();
    // Gives the event loop time to run, so that a request sent by mistake could still show up in
    // the count below.
    spin(50);
    for (const char* name : {"lineEdit_typ_board", "lineEdit_version_rt", "lineEdit_version_image",
                             "lineEdit_IP_Address", "lineEdit_plattform", "lineEdit_project_name"})
        EXPECT_TRUE(text(name).isEmpty()) << name;
    EXPECT_EQ(text("lineEdit_vpn_user"), QStringLiteral("SIM-0001"));
    // The single request is the one from the first showing, made while the link was up.
    EXPECT_EQ(simulator->countReceived(Command::Control_Information), 1) << "nothing is sent while offline";
    dialog->hide();
}

TEST_F(ControllerInfoTest, ControllerTextsAreShownAsPlainText)
{
    // The values go straight into the project and the dialog is called without the window. The
    // null payload thus proves that the fields are filled from the project.
    DB_Control_Information& info = currentProject()->controlInformation();
    info.runtimeVersion = "<b>2.0</b>";
    // The entity must come back as typed; a field that interpreted markup would show a bare
    // ampersand instead.
    info.serialNumber = "<i>S&amp;N</i>";
    info.projectName = "<a href='x'>Anlage</a>";
    info.runtimeKind = 9;
    Network_Message header;
    header.init(Command::Control_Information, 0);
    dialog->onNetworkRead(&header, nullptr);
    EXPECT_EQ(text("lineEdit_version_rt"), QStringLiteral("<b>2.0</b>"));
    EXPECT_EQ(text("lineEdit_vpn_user"), QStringLiteral("<i>S&amp;N</i>"));
    EXPECT_EQ(text("lineEdit_project_name"), QStringLiteral("<a href='x'>Anlage</a>"));
    EXPECT_EQ(text("lineEdit_typ_board"), QStringLiteral("Unbekannt: 9"));

    auto* version = dialog->findChild<QLabel*>(QStringLiteral("label_Version_Studio"));
    ASSERT_NE(version, nullptr);
    // A QLabel guesses by default whether its text is rich text, so the format has to be set
    // explicitly. A QLineEdit needs no such setting.
    EXPECT_EQ(version->textFormat(), Qt::PlainText);
    EXPECT_EQ(version->text(), Main_Window_Base::programTitle() + QStringLiteral(": 1.278"));

    // Other messages change nothing.
    info.runtimeVersion = "3.0";
    header.init(Command::Heartbeat, 0);
    dialog->onNetworkRead(&header, nullptr);
    // The project already holds 3.0, so the old text shows that a heartbeat does not refresh the
    // fields.
    EXPECT_EQ(text("lineEdit_version_rt"), QStringLiteral("<b>2.0</b>"));
}

TEST_F(ControllerInfoTest, OnlyCtrlShiftRightDoubleClickAsksForThePassword)
{
    struct Row {
        const char* name;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        bool asks;
    };
    const Row rows[] = {
        {"right_ctrl_shift_asks", Qt::RightButton, Qt::ControlModifier | Qt::ShiftModifier, true},
        {"further_modifiers_do_not_matter", Qt::RightButton, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier,
         true},
        {"left_button_does_not", Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, false},
        {"middle_button_does_not", Qt::MiddleButton, Qt::ControlModifier | Qt::ShiftModifier, false},
        {"ctrl_only_does_not", Qt::RightButton, Qt::ControlModifier, false},
        {"shift_only_does_not", Qt::RightButton, Qt::ShiftModifier, false},
        {"no_modifier_does_not", Qt::RightButton, Qt::NoModifier, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new script for each row starts with no requests, so the count below belongs to this
        // one double click.
        DialogScript script;
        if (row.asks)
            script.cancel();
        doubleClick(row.button, row.modifiers);
        ASSERT_EQ(script.requests().size(), row.asks ? 1u : 0u);
        if (row.asks) {
            const Dialog_Seam::Request& r = script.requests().front();
            EXPECT_EQ(r.kind, Dialog_Seam::Kind::InputText);
            EXPECT_EQ(r.title, QStringLiteral("Passwort"));
            EXPECT_EQ(r.text, QStringLiteral("Passwort"));
            // The integer of the request carries the echo mode, which keeps the typed password
            // masked.
            EXPECT_EQ(r.intValue, int(QLineEdit::Password));
            EXPECT_TRUE(r.value.isEmpty());
        }
        EXPECT_TRUE(serviceRowsHidden()) << "a cancelled prompt unlocks nothing";
    }
}

TEST_F(ControllerInfoTest, ServicePasswordUnlocksTheRowsForTheRestOfTheRun)
{
    // Only digests are stored. The rows below type WARTUNG7 and zweites against digests made from
    // Wartung7 and Zweites, so a match must not depend on letter case.
    settings->serviceDigest1 = QString::fromStdString(passwordDigest(QStringLiteral("Wartung7")));
    settings->serviceDigest2 = QString::fromStdString(passwordDigest(QStringLiteral("Zweites")));
    struct Row {
        const char* name;
        const char* typed; // null: the prompt is cancelled
        bool unlocks;
    };
    const Row rows[] = {
        {"first_password", "Wartung7", true},
        {"any_letter_case", "WARTUNG7", true},
        {"second_password", "zweites", true},
        {"wrong_password", "Wartung8", false},
        {"empty_password", "", false},
        {"cancelled_prompt", nullptr, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row needs a new dialog, because an unlocked one keeps its rows visible. The
        // assignment destroys the old dialog, so the window's pointer is cleared first and set
        // again afterwards.
        host->dialog = nullptr;
        dialog = std::make_unique<Service_Setup_ControllerInfo>(host);
        host->dialog = dialog.get();
        ASSERT_TRUE(serviceRowsHidden()) << "hidden when made";
        // No controller is connected here, so this address can reach the field only if unlocking
        // itself fills the form. After a wrong, empty or cancelled password the field stays empty.
        currentProject()->controlInformation().address = "127.0.0.9";
        {
            // The block ends the script right after the double click, before the dialog is shown
            // further down.
            DialogScript script;
            if (row.typed)
                script.text(QString::fromUtf8(row.typed));
            else
                script.cancel();
            doubleClick(Qt::RightButton, Qt::ControlModifier | Qt::ShiftModifier);
        }
        EXPECT_EQ(serviceRowsVisible(), row.unlocks);
        EXPECT_EQ(serviceRowsHidden(), !row.unlocks);
        EXPECT_EQ(text("lineEdit_IP_Address"), row.unlocks ? QStringLiteral("127.0.0.9") : QString());
        if (!row.unlocks)
            continue;
        // Closing and opening again keeps them (the link is down: nothing to ask).
        dialog->show();
        dialog->hide();
        dialog->show();
        // Unlike isVisibleTo, isVisible also requires the dialog itself to be on screen, hence the
        // check between show and hide.
        EXPECT_TRUE(field("lineEdit_project_name")->isVisible());
        EXPECT_TRUE(field("lineEdit_plattform")->isVisible());
        EXPECT_TRUE(field("lineEdit_version_image")->isVisible());
        dialog->hide();
    }
}

TEST_F(ControllerInfoTest, FormCarriesItsNamesAndTexts)
{
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Runtime Systeminformationen"));
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowContextHelpButtonHint);
    struct Row {
        const char* label;
        const char* text;
        const char* field;
    };
    const Row rows[] = {
        {"label_21", "Typ", "lineEdit_typ_board"},
        {"label_17", "Version RT", "lineEdit_version_rt"},
        {"label_Version_image", "Version Image", "lineEdit_version_image"},
        {"label_22", "Seriennummer", "lineEdit_vpn_user"},
        {"label_12", "IP-Adresse", "lineEdit_IP_Address"},
        {"label_plattform", "OS", "lineEdit_plattform"},
        {"label_project_name", "Projekt", "lineEdit_project_name"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        auto* label = dialog->findChild<QLabel*>(QString::fromLatin1(row.label));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromLatin1(row.text));
        EXPECT_TRUE(field(row.field)->isReadOnly());
    }
    // Ends the dialog with 0.
    dialog->setResult(5);
    // The result is 0 in a new dialog anyway; setting 5 beforehand proves that the exit button
    // writes it.
    dialog->on_pushButtonExit_clicked();
    EXPECT_EQ(dialog->result(), 0);
}
