// The serial port dialog: its lists and defaults, showing a stored text,
// the text it writes back for every choice, and the round a page makes with
// it (OK takes the new text, Cancel keeps the old one).

#include "Service_Setup_Serial_Port_Dlg.h"

#include "DialogScript.h"
#include "StudioHarness.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The dialog is a member, so every test starts with a new one. Its text has six fields, each
// closed by a semicolon: the list positions of port type, baud rate, data bits, parity and stop
// bits, with the port name in second place. The numbers are positions and not values.
class SerialPortDialogTest : public BareWindowHarness
{
protected:
    template <class Control>
    Control* control(const char* name) const
    {
        // Only EXPECT can be used here, because ASSERT needs a function that returns void. A wrong
        // name is reported, but the caller still gets the null pointer.
        auto* found = dialog.findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QComboBox* list(const char* name) const { return control<QComboBox>(name); }
    QLineEdit* portName() const { return control<QLineEdit>("PortManual"); }
    QStringList entries(const char* name) const
    {
        QStringList texts;
        for (int i = 0; i < list(name)->count(); ++i)
            texts << list(name)->itemText(i);
        return texts;
    }

    Service_Setup_Serial_Port_Dlg dialog;
};

} // namespace

TEST_F(SerialPortDialogTest, FormOffersTheListsWithTheirDefaults)
{
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Parameter serielle Schnittstelle"));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_EQ(entries("TypeCommPort"), QStringList{QStringLiteral("Onboard")});
    // The order matters as much as the entries. Stored texts hold positions, so an entry inserted
    // before "9600" would turn every stored 6 into another rate.
    EXPECT_EQ(entries("Baudrate"), (QStringList{"110", "300", "600", "1200", "2400", "4800", "9600", "19200", "38400",
                                                "57600", "115200"}));
    EXPECT_EQ(entries("Databits"), (QStringList{"7", "8"}));
    EXPECT_EQ(entries("Stopbits"), (QStringList{"1", "2"}));
    EXPECT_EQ(entries("Parity"), (QStringList{"keine", "gerade", "ungerade"}));
    for (const char* disabled : {"TypeCommPort", "Databits"}) {
        SCOPED_TRACE(disabled);
        EXPECT_FALSE(list(disabled)->isEnabled());
        // The colour is set per group, so the disabled one is checked along with the two others.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            EXPECT_EQ(list(disabled)->palette().color(group, QPalette::ButtonText), QColor(Qt::darkGray));
    }
    // isHidden() and not isVisible(), because this dialog is never shown and isVisible() would be
    // false for everything in it.
    EXPECT_TRUE(portName()->isHidden());

    dialog.setSettings(QString());
    // Position 8 is 38400 baud, 1 is 8 data bits, 1 is "gerade" and 0 is 1 stop bit.
    EXPECT_EQ(dialog.getSettings(), QStringLiteral("0;;8;1;1;0;"));
    EXPECT_EQ(list("Baudrate")->currentText(), QStringLiteral("38400"));
    EXPECT_EQ(list("Parity")->currentText(), QStringLiteral("gerade"));
}

TEST_F(SerialPortDialogTest, EveryWrittenTextReadsBackToTheSameChoices)
{
    // Runs through 11 * 2 * 3 * 2 = 132 combinations. "Databits" is disabled for the user but can
    // still be set from code.
    for (int baud = 0; baud < 11; ++baud)
        for (int dataBits = 0; dataBits < 2; ++dataBits)
            for (int parity = 0; parity < 3; ++parity)
                for (int stopBits = 0; stopBits < 2; ++stopBits) {
                    list("Baudrate")->setCurrentIndex(baud);
                    list("Databits")->setCurrentIndex(dataBits);
                    list("Parity")->setCurrentIndex(parity);
                    list("Stopbits")->setCurrentIndex(stopBits);
                    portName()->setText(QStringLiteral("tty%1").arg(baud));
                    const QString written = dialog.getSettings();

                    // A new dialog, so that a field which setSettings() skipped would show its
                    // default and not the right value from before.
                    Service_Setup_Serial_Port_Dlg other;
                    other.setSettings(written);
                    ASSERT_EQ(other.getSettings(), written);
                    auto* otherBaud = other.findChild<QComboBox*>(QStringLiteral("Baudrate"));
                    auto* otherParity = other.findChild<QComboBox*>(QStringLiteral("Parity"));
                    auto* otherStop = other.findChild<QComboBox*>(QStringLiteral("Stopbits"));
                    // The text alone would also match if writing and reading swapped two fields in
                    // the same way. The positions in the lists rule that out.
                    ASSERT_EQ(otherBaud->currentIndex(), baud);
                    ASSERT_EQ(otherParity->currentIndex(), parity);
                    ASSERT_EQ(otherStop->currentIndex(), stopBits);
                }
}

TEST_F(SerialPortDialogTest, StoredTextsShowAsFarAsTheListsReach)
{
    struct Row {
        const char* name;
        const char* stored;
        const char* writtenBack;
    };
    // The list of port types has only position 0, so a stored 1 selects nothing and is written
    // back as -1, while a stored -1 becomes 0. In the third row each number is one past the end of
    // its list, for example 11 where the baud rates end at 10.
    const Row rows[] = {
        // Only "Onboard" can be chosen: a named port ends without a selection and keeps its name.
        {"named_port_has_no_entry", "1;COM3;5;0;2;1;", "-1;COM3;5;0;2;1;"},
        {"no_selection_selects_the_first_entry", "-1;COM3;5;0;2;1;", "0;COM3;5;0;2;1;"},
        {"positions_beyond_a_list_leave_it_empty", "0;;11;2;3;2;", "0;;-1;-1;-1;-1;"},
        {"five_fields_with_end_give_stop_bits_0", "0;;3;1;2;", "0;;3;1;2;0;"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The same dialog takes all rows. The last row follows one that left the stop bits at -1,
        // so its 0 is really set and not a leftover.
        dialog.setSettings(QString::fromLatin1(row.stored));
        EXPECT_EQ(dialog.getSettings().toStdString(), row.writtenBack);
        EXPECT_TRUE(portName()->isHidden());
    }
}

TEST_F(SerialPortDialogTest, TooFewFieldsChangeNothing)
{
    // Values that differ from the defaults, so that a reset to the defaults would not pass for an
    // unchanged dialog.
    dialog.setSettings(QStringLiteral("0;ttyS1;6;0;2;1;"));
    // The second text has five fields like the accepted "0;;3;1;2;" of the test above, but lacks
    // the closing semicolon, and that alone gets it refused.
    for (const char* text : {"", "0;ttyS2;5;1;1", "0;;;", "garbage"}) {
        SCOPED_TRACE(text);
        dialog.setSettings(QString::fromLatin1(text));
        EXPECT_EQ(dialog.getSettings(), QStringLiteral("0;ttyS1;6;0;2;1;"));
    }
}

TEST_F(SerialPortDialogTest, PortNameRefusesTheSeparator)
{
    // Typed key by key, because setText() would bypass a check on the input. A semicolon in the
    // name would shift all fields after it when the text is read back.
    QTest::keyClicks(portName(), QStringLiteral("CO;M3;"));
    EXPECT_EQ(portName()->text(), QStringLiteral("COM3"));
    EXPECT_EQ(dialog.getSettings(), QStringLiteral("0;COM3;8;1;1;0;"));
}

TEST_F(SerialPortDialogTest, PortNameShowsOnlyForANamedPort)
{
    // The form offers only "Onboard", so the test adds a second entry to reach the position that
    // asks for a name.
    list("TypeCommPort")->addItem(QStringLiteral("COM"));
    list("TypeCommPort")->setCurrentIndex(1);
    EXPECT_FALSE(portName()->isHidden());
    list("TypeCommPort")->setCurrentIndex(0);
    EXPECT_TRUE(portName()->isHidden());
}

TEST_F(SerialPortDialogTest, PageRoundTakesTheTextOnOkAndKeepsItOnCancel)
{
    Serial_Port_Settings stored = "0;;6;1;2;0;";
    {
        DialogScript script;
        script.run([this](QDialog* shown) {
            EXPECT_EQ(shown->parent(), window.get());
            // Changed before cancelling, so the test proves that an edit is dropped and not just
            // that nothing happened.
            shown->findChild<QComboBox*>(QStringLiteral("Baudrate"))->setCurrentIndex(10);
            return int(QDialog::Rejected);
        });
        EXPECT_FALSE(Service_Setup_Serial_Port_Dlg::editSettings(window.get(), stored));
    }
    EXPECT_EQ(stored, "0;;6;1;2;0;");
    {
        DialogScript script;
        script.run([](QDialog* shown) {
            // The stored text is shown when the dialog runs.
            EXPECT_EQ(shown->findChild<QComboBox*>(QStringLiteral("Baudrate"))->currentText(), QStringLiteral("9600"));
            shown->findChild<QComboBox*>(QStringLiteral("Baudrate"))->setCurrentIndex(10);
            shown->findChild<QComboBox*>(QStringLiteral("Stopbits"))->setCurrentIndex(1);
            // The click below is a real mouse event on the OK button, so the dialog has to be on
            // screen first.
            shown->show();
            QTest::mouseClick(shown->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
            EXPECT_TRUE(shown->isHidden());
            return shown->result();
        });
        EXPECT_TRUE(Service_Setup_Serial_Port_Dlg::editSettings(window.get(), stored));
    }
    // Only the edited fields differ: baud rate 6 became 10 and stop bits 0 became 1, while data
    // bits and parity came through unchanged.
    EXPECT_EQ(stored, "0;;10;1;2;1;");
}
