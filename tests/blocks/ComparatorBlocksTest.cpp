// The comparator blocks: the limit switch's title from its mode, the
// hysteresis editor, which of their texts an English interface translates,
// and the ports a right click inverts.

#include "BlockFixture.h"

#include "ComparatorPorts.h"
#include "FB_Compare_Limit_Up_Down.h"
#include "FB_Studio_Properties.h"
#include "PanelRows.h"
#include "FB_Type_Id.h"
#include "StudioServicesFake.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QImage>
#include <QMouseEvent>
#include <QTranslator>

#include <memory>

namespace {

// The four comparisons with a hysteresis.
const int orderedComparisons[] = {FB_Type_Id::Compare_GT, FB_Type_Id::Compare_GTEQ, FB_Type_Id::Compare_LT,
                                  FB_Type_Id::Compare_LTEQ};

} // namespace

// Fixture for tests that work with the parameter panel of the area. A test rebuilds the panel for
// one block and then fetches editors by parameter index; after a rebuild for another block the
// editors have to be fetched again.
class ComparatorBlocksTest : public BlockFixture
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because the panel is taken from the area it provides.
        BlockFixture::SetUp();
        panel = area->programProperties();
        ASSERT_TRUE(panel);
    }

    // Gives null when the parameter has no row of that editor type, which one test uses to show
    // that a parameter is not offered.
    template <class Editor>
    Editor* editor(int parameter)
    {
        return parameterEditor<Editor>(panel, parameter);
    }

    // Parameters are read by position, so the mode must be added before the enable flag. The cast
    // gives null if the page builds another class for this type, hence the assertion in the title
    // test.
    FB_Compare_Limit_Up_Down* storedLimitSwitch(const std::string& mode)
    {
        DB_FB_Control record;
        record.typeId = FB_Type_Id::Compare_Limit_Up_Down;
        record.id = "{Grenzwert}";
        record.addParameter({"Typ", mode, ""});
        record.addParameter({"Freigabe", "1", ""});
        return qobject_cast<FB_Compare_Limit_Up_Down*>(place(record));
    }

    // Borrowed from the area and not deleted here.
    FB_Studio_Properties* panel = nullptr;
};

TEST_F(ComparatorBlocksTest, LimitSwitchTitleFollowsItsMode)
{
    // Texts that do not read as a number, and negative ones, fall back to mode 0, whereas a number
    // above 5 has no mode title and leaves the caption.
    const struct {
        const char* name;
        const char* mode;
        const char* title;
    } rows[] = {
        {"mode_0", "0", "IW<G1=E / IW>G2=A"},
        {"mode_3", "3", "IW>G1=A / IW<G2=E"},
        {"mode_5", "5", "IW<G1 ODER IW>G2"},
        {"above_5_the_caption", "7", "Grenzwertschalter"},
        {"letter_is_mode_0", "x", "IW<G1=E / IW>G2=A"},
        {"empty_is_mode_0", "", "IW<G1=E / IW>G2=A"},
        {"negative_is_mode_0", "-1", "IW<G1=E / IW>G2=A"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        FB_Compare_Limit_Up_Down* block = storedLimitSwitch(row.mode);
        ASSERT_TRUE(block);
        EXPECT_EQ(block->title(), QString::fromUtf8(row.title));
        // The fallback affects the title only: "x" is shown as mode 0 but stays "x" in the
        // parameter.
        EXPECT_EQ(block->paramText(FB_Compare_Limit_Up_Down::Param_Mode), QString::fromUtf8(row.mode));
        // Removed in each pass, so blocks do not pile up on the page.
        delete block;
    }
}

TEST_F(ComparatorBlocksTest, LimitSwitchPaintsItsModeInPlaceOfTheCaption)
{
    // The plain block of the same record paints the caption.
    const auto paintedLikeTheCaption = [this](FB_Base* block) {
        // Built directly as the base class, so it has no title of its own from a mode. It lives on
        // the stack with the page as parent and is destroyed when the lambda returns, before the
        // page could delete it.
        FB_Base plain(page, block->control());
        // The block is constructed here without going through the page, so its geometry is brought
        // up to date before size and image are compared.
        plain.updateBlockGeometry();
        EXPECT_EQ(plain.size(), block->size()); // the size follows caption and labels only
        // Both widgets are rendered off screen. As their sizes agree, a difference in the images
        // comes from what was painted.
        return block->grab().toImage() == plain.grab().toImage();
    };
    // Mode 7 has no title, so both images match; mode 5 has one, so they must differ. Together
    // they show that the comparison can go both ways.
    EXPECT_TRUE(paintedLikeTheCaption(storedLimitSwitch("7")));
    EXPECT_FALSE(paintedLikeTheCaption(storedLimitSwitch("5")));

    // Choosing the last mode in the panel stores "5"; the title follows.
    FB_Compare_Limit_Up_Down* block = storedLimitSwitch("0");
    panel->rebuildParameters(block, true);
    QComboBox* mode = editor<QComboBox>(FB_Compare_Limit_Up_Down::Param_Mode);
    ASSERT_TRUE(mode);
    // The block starts in mode 0, so choosing the last entry is a real change and the combo box
    // emits its signal. Six entries make the last index 5.
    mode->setCurrentIndex(mode->count() - 1);
    EXPECT_EQ(block->paramText(FB_Compare_Limit_Up_Down::Param_Mode), "5");
    EXPECT_EQ(block->title(), "IW<G1 ODER IW>G2");
    // "Freigabe" has no row and keeps its stored value.
    EXPECT_FALSE(editor<QWidget>(FB_Compare_Limit_Up_Down::Param_Enable));
    EXPECT_EQ(block->paramText(FB_Compare_Limit_Up_Down::Param_Enable), "1");
}

TEST_F(ComparatorBlocksTest, HysteresisTakesNegativeValuesWithTwoDecimals)
{
    for (int typeId : orderedComparisons) {
        SCOPED_TRACE(typeId);
        FB_Base* block = page->createNewBlock(typeId, 0, 0);
        panel->rebuildParameters(block, true);
        QDoubleSpinBox* hysteresis = editor<QDoubleSpinBox>(ComparatorPorts::Param_Hysteresis);
        ASSERT_TRUE(hysteresis);
        // The editor rounds to two decimals before the text is stored, so -1.257 becomes "-1.26".
        hysteresis->setValue(-1.257);
        EXPECT_EQ(block->paramText(ComparatorPorts::Param_Hysteresis), "-1.26");
        // A spin box clamps to its range, so an unchanged value proves that the range reaches this
        // far down. The stored text has neither an exponent nor trailing zeros.
        hysteresis->setValue(-4294967295.0);
        EXPECT_EQ(block->paramText(ComparatorPorts::Param_Hysteresis), "-4294967295");
        // The stored text is the index of the entry, not its wording, and so does not depend on
        // the interface language.
        editor<QComboBox>(ComparatorPorts::Param_Type)->setCurrentIndex(2);
        EXPECT_EQ(block->paramText(ComparatorPorts::Param_Type), "2");
    }
}

TEST_F(ComparatorBlocksTest, EnglishTranslatesHysteresisTypesButNotSwitchingModes)
{
    QTranslator english;
    // Asserted before installing, so a failed load leaves the application without a translator.
    ASSERT_TRUE(english.load(QStringLiteral("en.qm"), QStringLiteral(":/translations/")));
    QCoreApplication::installTranslator(&english);

    // The panel is rebuilt after the translator is installed, so its entries are created with the
    // translation in force.
    panel->rebuildParameters(page->createNewBlock(FB_Type_Id::Compare_LTEQ, 0, 0), true);
    QComboBox* type = editor<QComboBox>(ComparatorPorts::Param_Type);
    ASSERT_TRUE(type);
    EXPECT_EQ(type->itemText(0), "Plus/minus");
    EXPECT_EQ(type->itemText(1), "Minus only");
    EXPECT_EQ(type->itemText(2), "Plus only");

    panel->rebuildParameters(page->createNewBlock(FB_Type_Id::Compare_Limit_Up_Down, 0, 0), true);
    QComboBox* mode = editor<QComboBox>(FB_Compare_Limit_Up_Down::Param_Mode);
    ASSERT_TRUE(mode);
    // The mode texts keep "UND" and "ODER" even with the English translator active.
    EXPECT_EQ(mode->itemText(4), "IW>=G1 UND IW<=G2");
    EXPECT_EQ(mode->itemText(5), "IW<G1 ODER IW>G2");
    // The application holds just a pointer to this local translator, and later tests expect German
    // texts, so it is taken out again here.
    QCoreApplication::removeTranslator(&english);
}

// The pointer moved onto a port and the right button pressed there, as the
// user does it.
void rightClickPort(FB_Base* block, bool output, int port)
{
    // The port rectangles are in the block's own coordinates; the events below also need the
    // global position, which mapToGlobal derives.
    const QPoint at = (output ? block->outputRects() : block->inputRects()).at(port).center().toPoint();
    QMouseEvent move(QEvent::MouseMove, at, block->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(block, &move);
    // A press names the right button twice: as the button that caused the event and as the one now
    // held down. sendEvent delivers directly, so the block has reacted before the function
    // returns.
    QMouseEvent press(QEvent::MouseButtonPress, at, block->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(block, &press);
}

TEST_F(ComparatorBlocksTest, RightClickInvertsTheOutputOnly)
{
    StudioServicesFake studio;
    // The fake gets a plain pointer, while the fixture keeps ownership of the area.
    studio.pages = area.get();
    // Ports count from zero. Port 7 of the multiplexer and demultiplexer is the last of eight, so
    // these rows depend on a new block starting with the eight-port type.
    const struct {
        const char* name;
        int typeId;
        bool output;
        int port;
        bool inverts;
    } rows[] = {
        {"equal_output", FB_Type_Id::Compare_EQ, true, 0, true},
        {"equal_input", FB_Type_Id::Compare_EQ, false, 1, false},
        {"greater_output", FB_Type_Id::Compare_GT, true, 0, true},
        {"greater_or_equal_output", FB_Type_Id::Compare_GTEQ, true, 0, true},
        {"less_output", FB_Type_Id::Compare_LT, true, 0, true},
        {"less_or_equal_output", FB_Type_Id::Compare_LTEQ, true, 0, true},
        {"less_or_equal_input", FB_Type_Id::Compare_LTEQ, false, 0, false},
        {"limit_switch_output", FB_Type_Id::Compare_Limit_Up_Down, true, 0, true},
        {"limit_switch_limit_input", FB_Type_Id::Compare_Limit_Up_Down, false, 3, false},
        {"multiplexer_input", FB_Type_Id::Multiplex, false, 7, true},
        {"multiplexer_output", FB_Type_Id::Multiplex, true, 0, false},
        {"demultiplexer_output", FB_Type_Id::Demultiplex, true, 7, true},
        {"addition_input", FB_Type_Id::Addition, false, 0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        FB_Base* block = page->createNewBlock(row.typeId, 0, 0);
        ASSERT_TRUE(block);
        // Looks the port up anew on each call, so no reference is held across a click. at() throws
        // if the row names a port the block does not have.
        const auto inverted = [&] {
            const auto& ports = row.output ? block->control().outputs : block->control().inputs;
            return ports.at(static_cast<std::size_t>(row.port)).inverted;
        };
        rightClickPort(block, row.output, row.port);
        EXPECT_EQ(inverted(), row.inverts);
        // For a port that can be inverted this click undoes the first one; for the others the flag
        // stays false through both clicks.
        rightClickPort(block, row.output, row.port);
        EXPECT_FALSE(inverted()) << "a second click inverts back";
        delete block;
    }
}
