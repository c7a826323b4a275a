// The control, function and network blocks beyond what the class table shows:
// ports that follow a count, editors that show something else than the
// stored text, hidden secrets, the once-per-project weather block, the menu
// of linked widgets on a right press and the offer to generate variables.

#include "BlockLinkFixture.h"
#include "BlockPanelFixture.h"

#include "DB_Address_Sub_Group.h"
#include "DB_Widget.h"
#include "DialogScript.h"
#include "FB_Clock.h"
#include "FB_Heat_Cruve.h"
#include "FB_Networking_Output.h"
#include "FB_OpenWeatherMap.h"
#include "FB_PID_Regulator.h"
#include "FB_Scene_Basic.h"
#include "FB_Sendmail.h"
#include "FB_Studio_Properties.h"
#include "FB_Type_Id.h"
#include "StandInCalls.h"
#include "StudioServicesFake.h"
#include "TestWidget.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTranslator>

#include <memory>

namespace {

namespace Id = FB_Type_Id;

// Short name and label of each port.
using PortTexts = std::vector<std::pair<std::string, std::string>>;

// Reduces each port to its short name and label, so one comparison covers the number, the order
// and the texts of a whole side. Bindings and inversion are left out and need checks of their own.
PortTexts ports(const std::vector<DB_FB_Control::PORT>& list)
{
    PortTexts texts;
    for (const DB_FB_Control::PORT& port : list)
        texts.emplace_back(port.shortName, port.label);
    return texts;
}

} // namespace

// Adds two helpers to the panel fixture: one loads a block from a record with a chosen parameter
// text, the other reads back the captions the panel shows. The press tests below derive from it
// and rely on its TearDown to stop the recording.
class ControlBlocksTest : public BlockPanelFixture
{
protected:
    void TearDown() override
    {
        // Recording is switched through a free function and not held by the fixture, so it is
        // turned off after each test here, also after those that did not turn it on. It goes
        // first, while the base fixture is still set up.
        setStandInRecording(false);
        BlockPanelFixture::TearDown();
    }

    // A stored block of that type whose parameter `index` holds the text.
    FB_Base* stored(int typeId, int index, const std::string& text)
    {
        DB_FB_Control record;
        record.typeId = typeId;
        record.id = "{gespeichert}";
        // Parameters are stored by position, so the ones before the index need filling. The first
        // gets "1" and later ones "0": index 2 gives "1", "0", text. For index 0 the loop does not
        // run and the text is the first parameter.
        for (int i = 0; i < index; ++i)
            record.addParameter({"", i == 0 ? "1" : "0", ""});
        record.addParameter({"", text, ""});
        return place(record);
    }

    // The captions of the "Parameter" group's rows in order; a separator row reads "---".
    std::vector<std::string> rowCaptions()
    {
        // Separator rows stay in the list as "---", so a comparison also notices a separator that
        // moved or went missing.
        std::vector<std::string> rows;
        for (const PanelRow& row : parameterRows(panel))
            rows.push_back(row.separator() ? std::string("---") : row.caption.toStdString());
        return rows;
    }
};

// ---- Ports that follow a count ----

TEST_F(ControlBlocksTest, MailInputsFollowTheCountAndKeepTheirBindings)
{
    FB_Base* block = page->createNewBlock(Id::Sendmail, 0, 0);
    // With no values asked for, only the trigger is left. It is not part of the count, which is
    // why the input totals below are one higher than the count.
    EXPECT_EQ(ports(block->control().inputs), (PortTexts{{"TR", "Trigger"}}));
    show(block);
    QDoubleSpinBox* count = editor<QDoubleSpinBox>(FB_Sendmail::Param_Value_Count);
    ASSERT_TRUE(count);

    // Setting the value from code signals the change just as typing does, so the block stores the
    // count and rebuilds its inputs before the next line runs.
    count->setValue(3);
    EXPECT_EQ(ports(block->control().inputs), (PortTexts{{"TR", "Trigger"},
                                                                   {"W1", "Wert Email 1"},
                                                                   {"W2", "Wert Email 2"},
                                                                   {"W3", "Wert Email 3"}}));
    // Two units of frame plus one for each input: the trigger and three values make 4, so 6 units
    // in all.
    EXPECT_EQ(block->height(), 2 * block->unit() + 4 * block->unit());
    // Each input gets a different address, so a binding that slid to a neighbouring port would
    // show. The trigger gets 10, W1 gets 1 and is also inverted, W2 gets 2, and W3 stays unbound.
    block->control().inputs[0].variable = variableAt(10);
    block->control().inputs[1].variable = variableAt(1);
    block->control().inputs[1].inverted = true;
    block->control().inputs[2].variable = variableAt(2);

    // Going from 3 to 1 drops W2 and W3 from the end. The trigger and W1 must come through with
    // their addresses, and W1 also with its inversion.
    count->setValue(1);
    ASSERT_EQ(block->control().inputs.size(), 2u);
    EXPECT_EQ(block->control().inputs[0].variable.address(), DB_Address(1, 2, 10));
    EXPECT_EQ(block->control().inputs[1].variable.address(), DB_Address(1, 2, 1));
    EXPECT_TRUE(block->control().inputs[1].inverted);

    // W2 comes back as a fresh port. The address 1/2/2 it had before the count was lowered must
    // not reappear.
    count->setValue(2);
    ASSERT_EQ(block->control().inputs.size(), 3u);
    EXPECT_FALSE(block->control().inputs[2].variable.address().isSet());

    // The editor offers any count; more than the block takes is stored as its limit.
    count->setValue(500);
    // The limit is 128 values, so with the trigger the block ends at 129 inputs, the last one
    // being W128.
    EXPECT_EQ(block->control().inputs.size(), 1u + FB_Sendmail::MostValueInputs);
    EXPECT_EQ(block->paramText(FB_Sendmail::Param_Value_Count), "128");
    EXPECT_EQ(block->control().inputs.back().shortName, "W128");
}

// Stored count texts, also damaged ones: how many ports a block builds and
// what text it keeps.
struct StoredCountRow {
    // Shown by SCOPED_TRACE when a row fails, since all rows run within one test.
    const char* name;
    int typeId;
    int parameter;
    const char* text;
    std::size_t ports;  //!< mail: value inputs; time switch, scene: outputs
    const char* kept;   //!< the parameter text afterwards
};

// The classes treat a count outside their range differently. Mail cuts "500" to 128 and stores
// "128" back, but builds no value input for text without a usable number and leaves that text
// alone. Time switch and scene keep the stored text in each row and only bound what they build:
// "300" gives 255 time switch outputs, "100" gives 64 scene outputs, and zero, letters or empty
// text give one. 3000000000 no longer fits a signed 32-bit number and 99999999999 not even an
// unsigned one; the time switch builds one output for both, while mail takes the larger as above
// its limit.
const StoredCountRow storedCountRows[] = {
    {"mail_empty_only_trigger", Id::Sendmail, FB_Sendmail::Param_Value_Count, "", 0, ""},
    {"mail_negative_only_trigger", Id::Sendmail, FB_Sendmail::Param_Value_Count, "-3", 0, "-3"},
    {"mail_letters_only_trigger", Id::Sendmail, FB_Sendmail::Param_Value_Count, "x5", 0, "x5"},
    {"mail_leading_number_read", Id::Sendmail, FB_Sendmail::Param_Value_Count, " 4 Werte", 4, " 4 Werte"},
    {"mail_at_limit_kept", Id::Sendmail, FB_Sendmail::Param_Value_Count, "128", 128, "128"},
    {"mail_above_limit_stored_back", Id::Sendmail, FB_Sendmail::Param_Value_Count, "500", 128, "128"},
    {"mail_beyond_int_stored_back", Id::Sendmail, FB_Sendmail::Param_Value_Count, "99999999999", 128, "128"},
    {"clock_twelve", Id::Clock, FB_Clock::Param_Count, "12", 12, "12"},
    {"clock_above_editor_kept", Id::Clock, FB_Clock::Param_Count, "200", 200, "200"},
    {"clock_above_limit_255", Id::Clock, FB_Clock::Param_Count, "300", 255, "300"},
    {"clock_zero_one", Id::Clock, FB_Clock::Param_Count, "0", 1, "0"},
    {"clock_letter_one", Id::Clock, FB_Clock::Param_Count, "x", 1, "x"},
    {"clock_negative_one", Id::Clock, FB_Clock::Param_Count, "-5", 1, "-5"},
    {"clock_beyond_signed_one", Id::Clock, FB_Clock::Param_Count, "3000000000", 1, "3000000000"},
    {"clock_beyond_unsigned_one", Id::Clock, FB_Clock::Param_Count, "99999999999", 1, "99999999999"},
    {"scene_ten", Id::Scene_Basic, FB_Scene_Basic::Param_Count, "10", 10, "10"},
    {"scene_above_limit_64", Id::Scene_Basic, FB_Scene_Basic::Param_Count, "100", 64, "100"},
    {"scene_empty_one", Id::Scene_Basic, FB_Scene_Basic::Param_Count, "", 1, ""},
};

TEST_F(ControlBlocksTest, StoredCountsBuildBoundedPorts)
{
    for (const StoredCountRow& row : storedCountRows) {
        SCOPED_TRACE(row.name);
        FB_Base* block = stored(row.typeId, row.parameter, row.text);
        ASSERT_TRUE(block);
        // This refers into the block and is no copy, so the block has to live until the last
        // comparison with the reloaded one.
        const DB_FB_Control& control = block->control();
        if (row.typeId == Id::Sendmail) {
            // Mail counts its value inputs after the trigger, so a row with 4 values expects 5
            // inputs, and a row with 0 still expects the trigger.
            EXPECT_EQ(control.inputs.size(), row.ports + 1);
            EXPECT_EQ(control.inputs[0].shortName, "TR");
        } else {
            EXPECT_EQ(control.outputs.size(), row.ports);
        }
        EXPECT_EQ(block->paramText(row.parameter).toStdString(), row.kept);
        // What is stored builds the same block again.
        DB_FB_Control again(DB_FB_Control(control).serialize());
        // The second block is built from the serialized form of the first, after its count was
        // bounded. For mail "500" it therefore reads "128", for the time switch it reads "300"
        // again and has to arrive at the same 255 outputs.
        FB_Base* reloaded = place(again);
        EXPECT_EQ(reloaded->control().inputs.size(), control.inputs.size());
        EXPECT_EQ(reloaded->control().outputs.size(), control.outputs.size());
        // Every row uses the same block id, so both blocks are removed before the next row places
        // its own.
        delete reloaded;
        delete block;
    }
}

TEST_F(ControlBlocksTest, TimeSwitchAndSceneNameTheirOutputs)
{
    FB_Base* clock = stored(Id::Clock, FB_Clock::Param_Count, "12");
    // Short names count from one and labels from zero, so A1 carries "Wert 0". From the tenth
    // output on the letter is dropped and the name is the bare number: "10" carries "Wert 9".
    EXPECT_EQ(ports(clock->control().outputs),
              (PortTexts{{"A1", "Wert 0"},
                                   {"A2", "Wert 1"},
                                   {"A3", "Wert 2"},
                                   {"A4", "Wert 3"},
                                   {"A5", "Wert 4"},
                                   {"A6", "Wert 5"},
                                   {"A7", "Wert 6"},
                                   {"A8", "Wert 7"},
                                   {"A9", "Wert 8"},
                                   {"10", "Wert 9"},
                                   {"11", "Wert 10"},
                                   {"12", "Wert 11"}}));
    // Twelve outputs and two units of frame give 14 units; here the output side sets the height.
    EXPECT_EQ(clock->height(), 2 * clock->unit() + 12 * clock->unit());

    FB_Base* scene = stored(Id::Scene_Basic, FB_Scene_Basic::Param_Count, "10");
    const auto sceneOutputs = ports(scene->control().outputs);
    ASSERT_EQ(sceneOutputs.size(), 10u);
    EXPECT_EQ(sceneOutputs[0], std::make_pair(std::string("A1"), std::string("Ausgang 0")));
    EXPECT_EQ(sceneOutputs[8], std::make_pair(std::string("A9"), std::string("Ausgang 8")));
    // The tenth scene output changes not only its short name but also its label, from "Ausgang" to
    // "Wert". A loop that builds all labels alike would break this.
    EXPECT_EQ(sceneOutputs[9], std::make_pair(std::string("10"), std::string("Wert 9")));
}

TEST_F(ControlBlocksTest, FewerTimeSwitchOutputsTakeTheirBindingsAlong)
{
    FB_Base* block = page->createNewBlock(Id::Clock, 0, 0);
    show(block);
    QDoubleSpinBox* count = editor<QDoubleSpinBox>(FB_Clock::Param_Count);
    ASSERT_TRUE(count);
    count->setValue(4);
    ASSERT_EQ(block->control().outputs.size(), 4u);
    // Output k gets address k + 1, so after the count changes an address tells which output it was
    // bound to first.
    for (int k = 0; k < 4; ++k)
        block->control().outputs[static_cast<std::size_t>(k)].variable = variableAt(k + 1);

    // The third and fourth output go together with their addresses 3 and 4; the second keeps
    // 1/2/2.
    count->setValue(2);
    ASSERT_EQ(block->control().outputs.size(), 2u);
    EXPECT_EQ(block->control().outputs[1].variable.address(), DB_Address(1, 2, 2));

    // Raising the count again must not bring the old bindings back: outputs 3 and 4 return with
    // their labels but without an address, while output 2 has kept its own through both changes.
    count->setValue(4);
    ASSERT_EQ(block->control().outputs.size(), 4u);
    EXPECT_EQ(block->control().outputs[1].variable.address(), DB_Address(1, 2, 2));
    EXPECT_FALSE(block->control().outputs[2].variable.address().isSet());
    EXPECT_FALSE(block->control().outputs[3].variable.address().isSet());
    EXPECT_EQ(block->control().outputs[3].label, "Wert 3");
}

TEST_F(ControlBlocksTest, NumberedLabelsInEnglishKeepTheUntranslatedOnes)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("en.qm"), QStringLiteral(":/translations/")));
    // The labels are fixed when a block is built, so the translator has to be installed before the
    // three blocks are placed. It can be removed again before the checks, which then read the
    // stored label texts.
    QCoreApplication::installTranslator(&english);
    FB_Base* clock = stored(Id::Clock, FB_Clock::Param_Count, "11");
    FB_Base* scene = stored(Id::Scene_Basic, FB_Scene_Basic::Param_Count, "11");
    FB_Base* mail = stored(Id::Sendmail, FB_Sendmail::Param_Value_Count, "2");
    // The translator is a local object and is taken out here, ahead of the checks, so that a
    // failing one cannot leave English active for later tests.
    QCoreApplication::removeTranslator(&english);

    EXPECT_EQ(clock->control().outputs[0].label, "Value 0");
    // Output 11 is past the point where the short name loses its letter, yet the time switch label
    // is still translated there.
    EXPECT_EQ(clock->control().outputs[10].label, "Value 10");
    EXPECT_EQ(scene->control().outputs[8].label, "Output 8");
    // The scene translates its first nine labels, up to index 8, and leaves those from the tenth
    // on in German. The mail value labels below stay German as well.
    EXPECT_EQ(scene->control().outputs[9].label, "Wert 9");
    EXPECT_EQ(mail->control().inputs[0].label, "Trigger");
    EXPECT_EQ(mail->control().inputs[2].label, "Wert Email 2");
}

// ---- Editors ----

TEST_F(ControlBlocksTest, NetworkOutputSelectsItsProtocolFromTheStoredText)
{
    // The stored text is read as an index into the protocol list: "1" is UDP and "3" is HTTP-POST.
    // Letters and negative numbers fall back to the first entry, TCP, but a number past the end
    // selects nothing, so the box shows an empty text.
    const struct {
        const char* name;
        const char* text;
        const char* shown;
    } rows[] = {
        {"post", "3", "HTTP-POST"},
        {"udp", "1", "UDP"},
        {"no_number_tcp", "x", "TCP"},
        {"out_of_list_shows_no_entry", "7", ""},
        {"negative_tcp", "-1", "TCP"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        FB_Base* block = stored(Id::Networking_Output, FB_Networking_Output::Param_Protocol, row.text);
        show(block);
        QComboBox* protocol = editor<QComboBox>(FB_Networking_Output::Param_Protocol);
        ASSERT_TRUE(protocol);
        EXPECT_EQ(protocol->currentText().toStdString(), row.shown);
        // Showing stores nothing.
        EXPECT_EQ(block->paramText(FB_Networking_Output::Param_Protocol).toStdString(), row.text);
        // The panel is emptied while the block still exists, so its editors do not stay tied to a
        // block that the next line deletes.
        panel->rebuildParameters(nullptr, true);
        delete block;
    }
}

TEST_F(ControlBlocksTest, SpinBoxMinimumShowsAboveTheStoredZero)
{
    FB_Base* block = page->createNewBlock(Id::Networking_Output, 0, 0);
    show(block);
    // Both parameters are stored as "0" while their editors begin at 1. The spin box raises what
    // it shows to its minimum, and building the editor must not write that 1 back.
    for (int parameter : {FB_Networking_Output::Param_Repetitions, FB_Networking_Output::Param_Answer_Count}) {
        SCOPED_TRACE(parameter);
        QDoubleSpinBox* spin = editor<QDoubleSpinBox>(parameter);
        ASSERT_TRUE(spin);
        EXPECT_EQ(spin->value(), 1);
        EXPECT_EQ(block->paramText(parameter), "0");
    }
    // Until that editor itself is written back.
    editor<QDoubleSpinBox>(FB_Networking_Output::Param_Repetitions)->setValue(3);
    EXPECT_EQ(block->paramText(FB_Networking_Output::Param_Repetitions), "3");
    EXPECT_EQ(block->paramText(FB_Networking_Output::Param_Answer_Count), "0");
}

TEST_F(ControlBlocksTest, PasswordAndKeyAreTypedHiddenAndStoredAsTyped)
{
    // Both classes with a secret are run through the same steps, so hiding is checked per
    // parameter and not just for one block type.
    const struct {
        int typeId;
        int parameter;
    } secrets[] = {
        {Id::Networking_Output, FB_Networking_Output::Param_Http_Password},
        {Id::OpenWeatherMap, FB_OpenWeatherMap::Param_Api_Key},
    };
    for (const auto& secret : secrets) {
        SCOPED_TRACE(secret.typeId);
        FB_Base* block = page->createNewBlock(secret.typeId, 0, 0);
        show(block);
        QLineEdit* line = editor<QLineEdit>(secret.parameter);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->echoMode(), QLineEdit::Password);
        // The text contains a semicolon and a letter outside ASCII, so it shows whether special
        // characters survive being stored. Setting text from code does not signal that editing has
        // finished, so the signal is sent by hand below.
        line->setText(QStringLiteral("gEh31m;ä"));
        emit line->editingFinished();
        EXPECT_EQ(block->paramText(secret.parameter), QStringLiteral("gEh31m;ä"));
        // The value is serialized and parsed again, and its ASCII part must still be found. Hiding
        // therefore concerns the display alone and does not change what is stored.
        EXPECT_NE(DB_FB_Control(block->control().serialize()).parameters().at(secret.parameter).value.find("gEh31m"),
                  std::string::npos);
    }
    // The other texts of the network output stay readable.
    show(page->createNewBlock(Id::Networking_Output, 0, 0));
    for (const PanelRow& row : parameterRows(panel)) {
        // Rows with a combo box, a spin box or no editor give null here and are skipped.
        auto* line = qobject_cast<QLineEdit*>(row.right);
        if (!line)
            continue;
        // Parameter 6 is the only line edit of this block that may hide its text. Checking both
        // modes also catches a change that would hide all of them.
        const bool password = parameterIndexOf(line) == 6;
        EXPECT_EQ(line->echoMode(), password ? QLineEdit::Password : QLineEdit::Normal) << row.caption.toStdString();
    }
}

TEST_F(ControlBlocksTest, NetworkInputSeparatesTheDataEvaluation)
{
    show(page->createNewBlock(Id::Networking_Input, 0, 0));
    // The separator stands between the connection settings and the evaluation settings, and the
    // comparison fixes its place as well as the order of the captions.
    EXPECT_EQ(rowCaptions(), (std::vector<std::string>{"Protokoll", "Port", "---", "Auswertung Daten",
                                                       "Daten Suche Begin", "Daten Suche Ende",
                                                       "Daten Suche Anzahl", "Antwort"}));
}

TEST_F(ControlBlocksTest, NumberEditorsShowStoredValuesWithinTheirRange)
{
    FB_Base* pid = page->createNewBlock(Id::PID_Regulator, 0, 0);
    show(pid);
    QDoubleSpinBox* minimum = editor<QDoubleSpinBox>(FB_PID_Regulator::Param_Control_Minimum);
    ASSERT_TRUE(minimum);
    // A new block's lower limit is negative, so the editor's range has to reach down to it; with a
    // minimum of 0 it would show 0. The text check adds the four decimals.
    EXPECT_EQ(minimum->value(), -255);
    EXPECT_EQ(minimum->text(), QStringLiteral("-255.0000"));

    FB_Base* curve = page->createNewBlock(Id::Heat_Cruve, 0, 0);
    show(curve);
    QDoubleSpinBox* influence = editor<QDoubleSpinBox>(FB_Heat_Cruve::Param_Room_Influence);
    ASSERT_TRUE(influence);
    // The spin box limits the value before it signals the change, so the block receives 500 and
    // not 600. Below the range the same happens with -20, which is stored as "0".
    influence->setValue(600);
    EXPECT_EQ(curve->paramText(FB_Heat_Cruve::Param_Room_Influence), "500");
    influence->setValue(-20);
    EXPECT_EQ(curve->paramText(FB_Heat_Cruve::Param_Room_Influence), "0");
    EXPECT_EQ(influence->text(), QStringLiteral("0 %"));
}

// ---- Once per project ----

TEST_F(ControlBlocksTest, SecondWeatherBlockIsRefusedWithItsBox)
{
    // The second page is needed to show that the limit counts across the project: the weather
    // block stands on the first page and the question is put to the second.
    area->addProgramPage(QStringLiteral("Seite 2"));
    FB_Page* second = area->programPages().value(1);
    ASSERT_TRUE(second);
    FB_Base* weather = page->createNewBlock(Id::OpenWeatherMap, 0, 0);
    EXPECT_EQ(weather->paramText(2), "");
    EXPECT_EQ(weather->paramText(3), "");

    DialogScript script;
    // The box has to be scripted before the call that opens it, because the refusal waits for it
    // to be answered.
    script.step(DialogScript::expectBox(
        Dialog_Seam::Kind::Information,
        QString::fromUtf8("Funktionsbaustein bereits vorhanden, diese Baustein darf nur einmal im Projekt vorhanden "
                          "sein!")));
    // The arguments ask for one more weather block. The answer has to be no, although this page
    // itself holds none.
    EXPECT_FALSE(second->checkBlockLimit(Id::OpenWeatherMap, 1));
    // Still one, counted from the second page: the count covers the other page too, and the
    // refused request added nothing.
    EXPECT_EQ(second->countBlocksOfType(Id::OpenWeatherMap), 1);
}

// ---- Right press and generation ----

class ControlBlocksPressTest : public ControlBlocksTest
{
protected:
    void SetUp() override
    {
        // The base has to run first, since it creates the area that the studio fake is pointed at
        // below.
        ControlBlocksTest::SetUp();
        studio = std::make_unique<StudioServicesFake>();
        studio->pages = area.get();
        setStandInRecording(true);
    }

    void TearDown() override
    {
        // The studio holds a plain pointer to the area, so it goes before the base fixture takes
        // the area down. The base TearDown also ends the recording begun in SetUp.
        studio.reset();
        ControlBlocksTest::TearDown();
    }

    // Delivers the press straight to the block, so its handling has finished when this returns.
    // The local position keeps its fraction, which the half-pixel rows below depend on; only the
    // point used for the global position is rounded.
    static void press(FB_Base* block, QPointF local, Qt::MouseButton button)
    {
        QMouseEvent event(QEvent::MouseButtonPress, local, QPointF(block->mapToGlobal(local.toPoint())), button,
                          button, Qt::NoModifier);
        QApplication::sendEvent(block, &event);
    }

    // Puts a widget on a visualization page that keeps the block's id in a
    // parameter, as the widgets belonging to a block do, so the block has a
    // linked element to offer.
    void linkWidgetTo(const FB_Base* block)
    {
        // The page is created once and reused, so the menu lists "Wohnen" one time however many
        // blocks get a widget.
        if (area->visuPages().isEmpty())
            area->addVisuPage(QStringLiteral("Wohnen"), 1024, 768);
        DB_Widget record;
        record.id = "widget-" + block->control().id;
        DB_Widget::PARAMETER parameter;
        // The link consists of nothing but this value: the widget counts as belonging to the block
        // whose id it holds. Widgets made for earlier blocks hold other ids and add nothing to
        // this block's menu.
        parameter.value = block->control().id;
        record.parameters.push_back(parameter);
        new TestWidget(area->visuPages().at(0), record);
    }

    // Presses there and returns the entries of the menu that popped up
    // (closed without a choice); checks that one popped up exactly when
    // `menuExpected`.
    static QStringList menuOfPress(FB_Base* block, QPointF at, Qt::MouseButton button, bool menuExpected)
    {
        DialogScript script;
        QStringList entries;
        if (menuExpected) {
            // The step is added before the press because the menu opens and is answered while the
            // press is being handled. It is left out when no menu is expected.
            script.step([&](const Dialog_Seam::Request& r) {
                EXPECT_TRUE(r.menu);
                // The expectation above reports a request without a menu but does not stop, so the
                // pointer is tested again before it is read.
                if (r.menu)
                    entries = DialogScript::menuTexts(r.menu);
                return Dialog_Seam::Answer();
            });
        }
        press(block, at, button);
        return entries;
    }

    // The texts as the script lists them: the entry that opens the submenu, then the page with the
    // widget. The second has to match the page name given in linkWidgetTo.
    const QStringList linkedMenu = {QStringLiteral("Gehe zu verknüpftem Element>"), QStringLiteral("Wohnen")};

    std::unique_ptr<StudioServicesFake> studio;
};

TEST_F(ControlBlocksPressTest, RightPressInTheValueAreaOffersLinkedWidgets)
{
    const struct {
        int typeId;
        bool offers;
    } rows[] = {
        {Id::Room_Controller, true},  {Id::Blinder_Rollo, true},      {Id::Blinder_Jalousie, true},
        {Id::Clock, true},            {Id::Scene_Basic, true},        {Id::Alarm_System_Manager, true},
        {Id::OpenWeatherMap, true},   {Id::Button_Interface, false},  {Id::Sendmail, false},
        {Id::Networking_Input, false}, {Id::Networking_Output, false}, {Id::PID_Regulator, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typeId);
        FB_Base* block = page->createNewBlock(row.typeId, 0, 0);
        ASSERT_FALSE(block->valueArea().isEmpty());
        // The widget is linked for the rows without an offer too. An empty menu there comes from
        // the block's class and not from a missing link.
        linkWidgetTo(block);
        const QStringList menu = menuOfPress(block, block->valueArea().center(), Qt::RightButton, row.offers);
        EXPECT_EQ(menu, row.offers ? linkedMenu : QStringList());
        // The press handling every block has ran first.
        EXPECT_TRUE(block->isSelected());

        // The same spot with the left button must open nothing, also for the classes that offer
        // the menu.
        EXPECT_TRUE(menuOfPress(block, block->valueArea().center(), Qt::LeftButton, false).isEmpty());
        delete block;
    }
}

TEST_F(ControlBlocksPressTest, RightPressOnAPortOrBesideTheValueAreaOffersNothing)
{
    FB_Base* block = page->createNewBlock(Id::Room_Controller, 0, 0);
    linkWidgetTo(block);
    // This local rectangle hides the fixture's area of the same name for the rest of the test.
    // linkWidgetTo is a member and still works on the fixture's one.
    const QRectF area = block->valueArea();
    // Edges belong to the value area, and positions are rounded to whole pixels before the test.
    // With a left edge at 20, a press at 19.5 rounds to 20 and is inside, while 19.4 rounds to 19
    // and is outside. The ports and the caption band lie outside as well.
    const struct {
        const char* name;
        QPointF at;
        bool offers;
    } rows[] = {
        {"input_port", block->inputRects().at(0).center(), false},
        {"output_port", block->outputRects().at(0).center(), false},
        {"caption_band", QPointF(block->width() / 2.0, 2), false},
        {"left_edge", QPointF(area.left(), area.center().y()), true},
        {"half_pixel_left_rounds_in", QPointF(area.left() - 0.5, area.center().y()), true},
        {"more_than_half_left_stays_out", QPointF(area.left() - 0.6, area.center().y()), false},
        {"bottom_edge", QPointF(area.center().x(), area.bottom()), true},
        {"below", QPointF(area.center().x(), area.bottom() + 1), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(menuOfPress(block, row.at, Qt::RightButton, row.offers), row.offers ? linkedMenu : QStringList());
    }
}

TEST_F(ControlBlocksPressTest, GeneratingClassesOfferGeneration)
{
    const struct {
        int typeId;
        int mainGroup; //!< of the generated variables; 0: the class generates nothing
        int boundPorts; //!< bound there by a click
    } rows[] = {
        {Id::Alarm_System_Manager, 4010, 4},
        {Id::Blinder_Rollo, 4004, 4},
        {Id::Blinder_Jalousie, 4004, 6},
        {Id::Clock, 4038, 1},
        {Id::Scene_Basic, 4039, 3},
        {Id::Heat_Cruve, 4018, 4},
        {Id::Room_Controller, 4000, 8},
        {Id::Mixer_Basic, 4006, 5},
        {Id::OpenWeatherMap, 4043, 8},
        {Id::PID_Regulator, 0, 0},
        {Id::Button_Interface, 0, 0},
        {Id::Networking_Output, 0, 0},
    };
    // The button is looked up by its object name, so the spelling here has to match the one in the
    // panel exactly.
    auto* generate = panel->findChild<QPushButton*>(QStringLiteral("GenerateVarable"));
    ASSERT_TRUE(generate);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typeId);
        FB_Base* block = page->createNewBlock(row.typeId, 0, 0);
        show(block);
        EXPECT_EQ(block->canGenerateVariables(), row.mainGroup != 0);
        // isHidden is asked and not isVisible, because a button inside a window that is not shown
        // is never visible, whatever the panel decided.
        EXPECT_EQ(generate->isHidden(), row.mainGroup == 0);
        if (!row.mainGroup)
            continue;
        // Nothing may be bound into the group beforehand; only then does the number after the
        // click count what the click has bound. Two classes share main group 4004 and are told
        // apart by their 4 and 6 ports.
        ASSERT_EQ(portsBoundInto(block, row.mainGroup), 0);
        generate->click();
        EXPECT_EQ(portsBoundInto(block, row.mainGroup), row.boundPorts);
        // Binding ports is not enough: the middle group 0 must also exist in the project's address
        // database below the main group.
        EXPECT_TRUE(currentProject()->addressDatabase().findMiddleGroup(row.mainGroup, 0));
        // After generating, the block is the one selected.
        EXPECT_TRUE(block->isSelected());
    }
}

// ---- What the controller gets ----

using ControlBlocksLinkTest = BlockLinkFixture;

TEST_F(ControlBlocksLinkTest, CountChangeSendsOneDefinitionWithTheOldOutputs)
{
    FB_Base* block = page->createNewBlock(Id::Clock, 0, 0);
    FB_Studio_Properties* panel = area->programProperties();
    panel->rebuildParameters(block, true);
    // Collects the definitions sent while the edit runs. The panel comes from the area here, so
    // the editor is fetched by parameter index from that panel.
    const std::vector<DB_FB_Control> sent = definitionsSentBy(
        [&] { parameterEditor<QDoubleSpinBox>(panel, 0)->setValue(3); });
    EXPECT_EQ(block->control().outputs.size(), 3u);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, block->control().id);
    EXPECT_EQ(sent[0].parameters().at(FB_Clock::Param_Count).value, "3");
    // The definition goes out between storing the count and rebuilding the outputs. It therefore
    // carries the new count "3" with the single output from before, while the block already has
    // three.
    EXPECT_EQ(sent[0].outputs.size(), 1u);
}

TEST_F(ControlBlocksLinkTest, MailCountAboveTheLimitReachesTheControllerAsTheLimit)
{
    FB_Base* block = page->createNewBlock(Id::Sendmail, 0, 0);
    FB_Studio_Properties* panel = area->programProperties();
    panel->rebuildParameters(block, true);
    const std::vector<DB_FB_Control> sent = definitionsSentBy(
        [&] { parameterEditor<QDoubleSpinBox>(panel, 6)->setValue(500); });
    ASSERT_EQ(sent.size(), 1u);
    // The limit is applied before sending, so the controller gets "128" and not the 500 that was
    // entered.
    EXPECT_EQ(sent[0].parameters().at(FB_Sendmail::Param_Value_Count).value, "128");
    // The same order as for the time switch: the sent inputs are still the trigger alone, and the
    // block afterwards has the trigger plus 128 values.
    EXPECT_EQ(sent[0].inputs.size(), 1u);
    EXPECT_EQ(block->control().inputs.size(), 129u);
}
