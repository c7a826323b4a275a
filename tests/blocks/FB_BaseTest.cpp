/*
 * Checks what program blocks have in common: size and hit areas, declared ports and parameters,
 * selection, copied variables, searches over the pages, controller messages and undo. A test fills
 * a DB_FB_Control record, turns it into a live block with place() and then compares the block's
 * control() or what the page and panels show. Where a test picks the block class for a type id, it
 * does so before placing the first block of that type. Controller messages enter through the main
 * window's read slot and so travel the path over the pages to the block. The page is shared state
 * within a test: its zoom, scroll area and modified flag are set before the step that depends on
 * them.
 */
#include "BlockFixture.h"

#include "Address_Main_Window.h"
#include "DB_Address_Database.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Base.h"
#include "DB_Page_Keys.h"
#include "DB_Project_File.h"
#include "FB_Page_Undo.h"
#include "FB_Studio_Properties.h"
#include "FB_Studio_Properties_Address.h"
#include "FB_Studio_Properties_Address_TreeWidget.h"
#include "FB_Type_Id.h"
#include "Main_Window_Base.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "StandInCalls.h"
#include "StudioServicesFake.h"
#include "ThreadClock.h"

#include <QByteArray>
#include <QScrollArea>
#include <QTreeWidgetItem>

namespace {

namespace Id = FB_Type_Id;

// A port bound to the given address, with the same two last variable values each time, so tests
// tell ports apart by address and comment. With address 0, 0, 0 it counts as unbound; the hit test
// uses that to get a port that is merely inverted.
DB_FB_Control::PORT boundPort(int main, int middle, int sub, const std::string& comment, bool inverted = false)
{
    DB_FB_Control::PORT port;
    port.variable = DB_Address_Sub_Group(main, middle, sub, comment, 9, 2);
    port.inverted = inverted;
    return port;
}

// Hands the window a controller message as the link client does; its base
// passes it on to the pages.
// A message as the link hands it over: its bytes where they lie, none for
// an empty frame.
void deliverFrameToPages(int command, QByteArray& frame)
{
    // The header carries the length of the payload, so it is filled from the frame before the slot
    // is called; an empty frame announces 0 bytes.
    Network_Message header;
    header.init(command, frame.size());
    // QByteArray::data() gives a valid pointer even for an empty array, so the missing payload has
    // to be passed as nullptr explicitly. The frame is not copied here, which keeps the time of a
    // copy out of the test that measures large messages.
    currentMainWindow()->onNetworkReadSlot(&header,
                                           frame.isEmpty() ? nullptr : reinterpret_cast<unsigned char*>(frame.data()));
}

// A text with its zero byte; no payload for none.
void deliverToPages(int command, const std::string* text)
{
    // Stays empty for a null text, which becomes a message without payload. An empty but existing
    // text is a different case: it is sent as one byte, the zero.
    QByteArray bytes;
    if (text)
        bytes = QByteArray(text->c_str(), static_cast<int>(text->size()) + 1);
    deliverFrameToPages(command, bytes);
}

// The value held by the port itself, in port order. Comparing whole lists also catches a port too
// many or too few.
std::vector<double> values(const std::vector<DB_FB_Control::PORT>& ports)
{
    std::vector<double> list;
    for (const DB_FB_Control::PORT& port : ports)
        list.push_back(port.value);
    return list;
}

// The value in the port's copy of its variable. It is stored apart from the port's own value, so a
// message that updates one of them alone shows up as a difference between the two lists.
std::vector<double> variableValues(const std::vector<DB_FB_Control::PORT>& ports)
{
    std::vector<double> list;
    for (const DB_FB_Control::PORT& port : ports)
        list.push_back(port.variable.value());
    return list;
}

} // namespace

using FB_BaseTest = BlockFixture;

// Places one block per row and compares its size with numbers worked out by hand in pixels.
TEST_F(FB_BaseTest, SizeFollowsCaptionPortsLabelsAndZoom)
{
    // Two of the types are chosen for their captions: "Einschaltverzögerung" has 20 characters,
    // "Zuweisung 1-N digital" has 21. Changing a caption changes what these rows test. The "ö"
    // also makes the first one longer in UTF-8 bytes than in characters.
    for (int typeId : {Id::Comment, Id::Constant_Value, Id::Assign_To_1_N_Digital, Id::Timer_TON})
        useCountBlockFor(typeId);
    struct Row {
        const char* name;
        int typeId;
        float zoom;
        int inputs;
        int outputs;
        int labelLength;
        QSize size;
        int unit;
        int halfUnit;
    };
    // At zoom 1 the basic size is 8 * 16 + 2 * 8 = 144 wide and 2 * 16 = 32 high. Each port row
    // adds 16, counted on the side with more ports: one input and three outputs give 32 + 48 = 80.
    // Zoom 1.3 makes the unit 20.8, cut to 20 before anything is multiplied, hence 8 * 20 + 20 =
    // 180 and not a rounded 187. The 21st caption character costs half a unit, 176 to 184.
    const Row rows[] = {
        {"no_ports_is_eight_units_and_two_half_units", Id::Comment, 1.0f, 0, 0, 1, {144, 32}, 16, 8},
        {"two_inputs_one_output_is_four_units_high", Id::Comment, 1.0f, 2, 1, 1, {144, 64}, 16, 8},
        {"more_outputs_than_inputs_count", Id::Comment, 1.0f, 1, 3, 1, {144, 80}, 16, 8},
        {"caption_of_20_characters_is_eight_units", Id::Timer_TON, 1.0f, 0, 0, 1, {176, 32}, 16, 8},
        {"caption_of_21_characters_is_wider", Id::Assign_To_1_N_Digital, 1.0f, 0, 0, 1, {184, 32}, 16, 8},
        {"long_labels_widen_by_three_quarter_units", Id::Comment, 1.0f, 1, 0, 20, {256, 48}, 16, 8},
        {"zoom_2_5", Id::Comment, 2.5f, 0, 0, 1, {360, 80}, 40, 20},
        {"zoom_truncates_units", Id::Comment, 1.3f, 0, 0, 1, {20 * 8 + 20, 40}, 20, 10},
        {"constant_is_one_row_whatever_its_ports", Id::Constant_Value, 1.0f, 0, 2, 1, {152, 16}, 16, 8},
    };
    // Gives each block its own id, "{1}" to "{9}", because the blocks of earlier rows stay on the
    // page.
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Set before place(), since the block takes its size from the page's zoom while it is
        // being placed. Every row sets it, so no row inherits the zoom of the one before.
        page->zoom = row.zoom;
        FB_Base* block =
            place(countRecord(row.typeId, "{" + std::to_string(++n) + "}", row.inputs, row.outputs, row.labelLength));
        EXPECT_EQ(block->size(), row.size);
        EXPECT_EQ(block->unit(), row.unit);
        EXPECT_EQ(block->halfUnit(), row.halfUnit);
        EXPECT_EQ(block->inputRects().size(), row.inputs);
        EXPECT_EQ(block->outputRects().size(), row.outputs);
    }
}

// Follows one block through three moves: to a negative position, beyond the edge of the page, and
// on a zoomed page.
TEST_F(FB_BaseTest, PlacesNeverAtNegativePositionsAndGrowsThePage)
{
    useCountBlockFor(Id::Comment);
    QScrollArea host;
    host.resize(600, 400);
    host.show();
    // The page keeps a plain pointer to a local object, so it is taken back at the end of the
    // test, before the scroll area is destroyed.
    page->hostScrollArea = &host;
    // The expected page size below is computed from this, as the real viewport depends on frame
    // and style. An empty size would make the margin zero and the check of it worthless, so the
    // test stops here in that case.
    const QSize visible = page->hostVisibleSize();
    ASSERT_FALSE(visible.isEmpty());

    FB_Base* block = place(countRecord(Id::Comment, "{A}", 0, 0));
    // Both the widget and the record have to end at zero; a record left at -30 would put the block
    // back outside the page when it is next loaded.
    block->setBlockGeometry(-30, -5, 144, 32);
    EXPECT_EQ(block->pos(), QPoint(0, 0));
    EXPECT_EQ(block->control().x, 0.0f);
    EXPECT_EQ(block->control().y, 0.0f);

    // Makes the page smaller than the coming position, so that the move has something to grow.
    page->resize(100, 100);
    // The half pixel separates two roundings: the widget position is cut to 1000, while the
    // minimum width is computed with 1000.5 and cut at the end. With a visible width of 600 that
    // is 120 + 1000.5 + 144 = 1264.5, so 1264.
    block->setBlockGeometry(1000.5f, 700, 144, 32);
    EXPECT_EQ(block->geometry(), QRect(1000, 700, 144, 32));
    EXPECT_EQ(page->minimumWidth(), static_cast<int>(0.2f * visible.width() + 1000.5f + 144));
    EXPECT_EQ(page->minimumHeight(), static_cast<int>(0.2f * visible.height() + 700 + 32));

    // The record keeps the unzoomed position.
    page->zoom = 2.0f;
    // Screen positions are divided by the zoom for the record: 50 / 2 = 25 and 20 / 2 = 10.
    block->setBlockGeometry(50, 20, 288, 64);
    EXPECT_EQ(block->control().x, 25.0f);
    EXPECT_EQ(block->control().y, 10.0f);
    page->hostScrollArea = nullptr;
}

// Checks the rectangles first and then points on both sides of their edges, so that drawing and
// clicking agree on where a port is.
TEST_F(FB_BaseTest, PortHitRectanglesAndValueArea)
{
    useCountBlockFor(Id::Comment);
    useCountBlockFor(Id::Constant_Value);
    DB_FB_Control record = countRecord(Id::Comment, "{A}", 2, 2);
    // One plain and one inverted port per side, because the inverted one is wider: it reaches to
    // the edge of the block.
    record.inputs = {DB_FB_Control::PORT(), boundPort(0, 0, 0, "", true)};
    record.outputs = {DB_FB_Control::PORT(), boundPort(0, 0, 0, "", true)};
    FB_Base* block = place(record);
    // The rectangles below hold for this width alone, so another width ends the test instead of
    // failing each of them.
    ASSERT_EQ(block->width(), 144);
    // U 16, h 8; rows start one unit down, below the caption band.
    EXPECT_EQ(block->inputRects(), (QList<QRectF>{{8, 16, 16, 16}, {0, 32, 24, 16}}));
    // 120 is 144 less one and a half units. The plain port ends at 136, the inverted one fills the
    // remaining half unit up to 144.
    EXPECT_EQ(block->outputRects(), (QList<QRectF>{{120, 16, 16, 16}, {120, 32, 24, 16}}));
    EXPECT_EQ(block->valueArea(), QRectF(40, 16, 64, 32));

    struct Hit {
        const char* name;
        QPoint point;
        int input;
        int output;
    };
    // The points lie in that half unit on purpose. x = 2 misses the plain input, which starts at
    // 8, but hits the inverted one, which starts at 0; x = 140 and x = 142 do the same on the
    // output side. -1 means no port.
    const Hit hits[] = {
        {"plain_input", {10, 20}, 0, -1},
        {"left_of_plain_input", {2, 20}, -1, -1},
        {"inverted_input_from_the_edge", {2, 40}, 1, -1},
        {"plain_output", {130, 20}, -1, 0},
        {"right_of_plain_output", {140, 20}, -1, -1},
        {"inverted_output_to_the_right", {142, 40}, -1, 1},
        {"caption_band", {70, 5}, -1, -1},
    };
    for (const Hit& hit : hits) {
        SCOPED_TRACE(hit.name);
        EXPECT_EQ(block->inputPortAt(hit.point.x(), hit.point.y()), hit.input);
        EXPECT_EQ(block->outputPortAt(hit.point.x(), hit.point.y()), hit.output);
    }

    // A one-row type has no caption band above its ports.
    FB_Base* constant = place(countRecord(Id::Constant_Value, "{K}", 0, 1));
    // The right-hand distance is the usual 24, but y is 0 where a block with a caption starts at
    // 16.
    EXPECT_EQ(constant->outputRects(), (QList<QRectF>{{152 - 24, 0, 16, 16}}));
}

// Declaring a port or parameter that the record already has must keep what the user set, while a
// missing one is created together with those before it. The steps build on each other, so their
// order matters.
TEST_F(FB_BaseTest, DeclaringPortsAndParameters)
{
    usePlainBlockFor(Id::Addition); // the record as it is, no class declaring ports
    DB_FB_Control record;
    record.typeId = Id::Addition;
    record.id = "{A}";
    record.addParameter({"Anzahl", "5", ""});
    record.inputs = {boundPort(1, 2, 3, "Licht", true)};
    record.outputs = {DB_FB_Control::PORT(), DB_FB_Control::PORT()};
    FB_Base* block = place(record);

    // The record has one parameter, so asking for index 3 creates 1, 2 and 3, all with the same
    // label and value. Without a tool tip of its own a parameter takes its label as the tip.
    block->addParameter(3, QStringLiteral("Wert"), QStringLiteral("7"));
    // Refers to the record's own list, so the checks further down see later changes through it.
    const std::vector<DB_FB_Control::PARAMETER>& parameters = block->control().parameters();
    ASSERT_EQ(parameters.size(), 4u);
    EXPECT_EQ(parameters[0], DB_FB_Control::PARAMETER("Anzahl", "5", ""));
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(parameters[static_cast<std::size_t>(i)], DB_FB_Control::PARAMETER("Wert", "7", "Wert")) << i;
    // Index 0 exists: label and tip are renewed, but the stored "5" wins over the default "2".
    // Otherwise loading a project would reset its settings.
    block->addParameter(0, QStringLiteral("Anzahl Eingänge"), QStringLiteral("2"), QStringLiteral("Tipp"));
    EXPECT_EQ(block->paramText(0), "5");
    EXPECT_EQ(parameters[0].label, "Anzahl Eingänge");
    EXPECT_EQ(parameters[0].toolTip, "Tipp");
    block->setParamText(2, QStringLiteral("Größe"));
    EXPECT_EQ(block->paramText(2), "Größe");
    // An index outside the list is ignored on writing and reads as an empty text; the count of 4
    // below shows that nothing was created on the way.
    block->setParamText(99, QStringLiteral("x"));
    block->setParamText(-1, QStringLiteral("x"));
    EXPECT_EQ(block->paramText(99), "");
    EXPECT_EQ(block->paramText(-1), "");
    EXPECT_EQ(block->control().parameterCount(), 4);
    // The record stores no more parameters than it reads back.
    block->addParameter(40, QStringLiteral("Viel"), QStringLiteral("0"));
    // Index 40 would call for 41 parameters; the count has to end exactly at the limit.
    EXPECT_EQ(block->control().parameterCount(), DB_FB_Control::MaxParameters);

    // The same rule for ports: the names come from the class, while address, comment and inversion
    // of the bound variable stay.
    block->addInput(0, QStringLiteral("E1"), QStringLiteral("Eingang"));
    // Valid until the list grows. The next addInput may move the ports in memory, so the checks
    // after it fetch them by index again.
    const DB_FB_Control::PORT& input = block->control().inputs.at(0);
    EXPECT_EQ(input.shortName, "E1");
    EXPECT_EQ(input.label, "Eingang");
    EXPECT_EQ(input.variable.address(), DB_Address(1, 2, 3));
    EXPECT_EQ(input.variable.comment(), "Licht");
    EXPECT_TRUE(input.inverted);
    // Port 1 comes into being as a filler, without name or binding.
    block->addInput(2, QStringLiteral("E3"), QStringLiteral("Drei"));
    ASSERT_EQ(block->control().inputs.size(), 3u);
    EXPECT_FALSE(block->control().inputs[1].variable.address().isSet());
    EXPECT_EQ(block->control().inputs[1].shortName, "");

    struct Removal {
        const char* name;
        bool outputs;
        int from;
        std::size_t left;
    };
    // The rows run on the same block, one after the other: the first two must leave both outputs
    // for the third to shorten. What remains, no input and one output, is what the checks below
    // start from.
    const Removal removals[] = {
        {"beyond_the_count_keeps_all", true, 5, 2},
        {"at_the_count_keeps_all", true, 2, 2},
        {"from_one_keeps_the_first", true, 1, 1},
        {"negative_counts_as_zero", false, -5, 0},
    };
    for (const Removal& removal : removals) {
        SCOPED_TRACE(removal.name);
        if (removal.outputs)
            block->removeOutputsFrom(removal.from);
        else
            block->removeInputsFrom(removal.from);
        EXPECT_EQ((removal.outputs ? block->control().outputs : block->control().inputs).size(), removal.left);
    }

    // A count from a file or a message cannot grow a block without bound.
    block->addInput(5000, QStringLiteral("E"), QStringLiteral("Zu viel"));
    // The first index past the limit, next to the far one above. Both are refused outright rather
    // than cut down to the limit, so the lists keep their sizes.
    block->addOutput(FB_Base::MaxPortsPerSide, QStringLiteral("A"), QStringLiteral("Zu viel"));
    EXPECT_TRUE(block->control().inputs.empty());
    EXPECT_EQ(block->control().outputs.size(), 1u);
    // The last index allowed; filling the gap before it brings the side to exactly its maximum.
    block->addInput(FB_Base::MaxPortsPerSide - 1, QStringLiteral("E"), QStringLiteral("Letzter"));
    EXPECT_EQ(block->control().inputs.size(), FB_Base::MaxPortsPerSide);
}

// Runs the same selection twice, first with no studio and then with one, and checks that panels
// and current block follow in the second case alone.
TEST_F(FB_BaseTest, SelectionShowsTheBlockInThePanelsOnlyWithAStudio)
{
    useCountBlockFor(Id::Comment);
    FB_Base* first = place(countRecord(Id::Comment, "{A}", 1, 1));
    FB_Base* second = place(countRecord(Id::Comment, "{B}", 1, 1));

    // Without a studio window the flag is all there is.
    standInCalls().clear();
    first->setSelected(true);
    EXPECT_TRUE(first->isSelected());
    EXPECT_EQ(page->currentBlock, nullptr);
    EXPECT_TRUE(standInCalls().isEmpty()) << standInCalls().join('\n').toStdString();
    EXPECT_EQ(area->programProperties()->shownBlock(), nullptr);
    EXPECT_EQ(area->programAddressPanel()->shownBlock(), nullptr);
    // Deselected again so that the selection below is a real change and has to update the panels.
    first->setSelected(false);

    // From here to the end of the test a studio exists, and area supplies its pages and panels.
    StudioServicesFake studio;
    studio.pages = area.get();
    page->zoom = 2.0f;
    // The widget position is cut to 50, but the record gets 50.5 / 2 = 25.25, so the fraction is
    // not lost.
    first->moveTo(50.5f, 20);
    EXPECT_EQ(first->pos(), QPoint(50, 20));
    EXPECT_EQ(first->control().x, 25.25f);
    EXPECT_EQ(first->control().y, 10.0f);

    standInCalls().clear();
    first->setSelected(true);
    EXPECT_EQ(page->currentBlock, first);
    EXPECT_EQ(area->programProperties()->shownBlock(), first);
    EXPECT_EQ(area->programAddressPanel()->shownBlock(), first);
    // Changed in the record before the block is selected, so finding the text in the tree proves
    // that the panel reads the block's present state.
    second->control().outputs.at(0).label = "Zweiter";
    second->setSelected(true); // two selected: the parameters stay those of the first, the ports follow
    EXPECT_EQ(page->currentBlock, first);
    EXPECT_EQ(area->programProperties()->shownBlock(), first);
    EXPECT_EQ(area->programAddressPanel()->shownBlock(), second);
    // One input and one output make two top-level entries, the output being the second.
    ASSERT_EQ(area->programAddressPanel()->tree()->topLevelItemCount(), 2);
    EXPECT_EQ(area->programAddressPanel()->tree()->topLevelItem(1)->text(1), "Zweiter");
    EXPECT_EQ(page->selectedBlocks(), (QList<FB_Base*>{first, second}));
    first->setSelected(false);
    EXPECT_EQ(page->selectedBlocks(), (QList<FB_Base*>{second}));
}

// A port holds a copy of its variable. When the block is placed, that copy is replaced by the
// project's variable as a whole, not just by its name or value.
TEST_F(FB_BaseTest, BoundVariablesAreCopiedWholeFromTheProject)
{
    // Sets fields far beyond address and comment, so a refresh that copies only some of them fails
    // the comparison.
    DB_Address_Sub_Group stored(1, 2, 3, "Temperatur Küche", 9, 2);
    stored.setSignedFlag(1);
    stored.setInitialValueFlag(1);
    stored.setInitialValueText("21.5");
    stored.setReadAtStartup(1);
    stored.setCyclicReadPeriod(30);
    stored.setConnectedAddresses({DB_Address(4, 5, 6), DB_Address(7, 0, 1)});
    stored.setValue(22.75);
    currentProject()->addressDatabase().addSubGroup(stored);
    // The comparison uses the object in the project's tree rather than the local one, as that is
    // the source of the copy.
    const DB_Address_Sub_Group* inTree = currentProject()->addressDatabase().getSubGroup(1, 2, 3);
    ASSERT_TRUE(inTree);

    DB_FB_Control record;
    record.typeId = Id::Addition;
    record.id = "{A}";
    // The outdated comment shows whether the copy is really replaced; the second port has no
    // address and must stay unbound.
    record.inputs = {boundPort(1, 2, 3, "alter Name"), DB_FB_Control::PORT()};
    record.outputs = {boundPort(9, 9, 9, "gelöscht")};
    FB_Base* block = place(record); // the factory refreshes

    EXPECT_EQ(block->control().inputs[0].variable, *inTree);
    // Value and connected addresses are checked on their own, so the test does not rest on which
    // fields the comparison above covers.
    EXPECT_EQ(block->control().inputs[0].variable.value(), 22.75);
    EXPECT_EQ(block->control().inputs[0].variable.connectedAddresses().size(), 2u);
    EXPECT_FALSE(block->control().inputs[1].variable.address().isSet());
    // A variable the project no longer has leaves copy and binding.
    EXPECT_EQ(block->control().outputs[0].variable.address(), DB_Address(9, 9, 9));
    EXPECT_EQ(block->control().outputs[0].variable.comment(), "gelöscht");
}

// Block numbers and port searches follow page order first and then the order of the blocks on a
// page, so moving a page changes both results.
TEST_F(FB_BaseTest, QueriesWalkEveryProgramPageInTabOrder)
{
    area->addProgramPage(QStringLiteral("Seite 2"));
    FB_Page* second = area->programPages().value(1);
    ASSERT_TRUE(second);
    auto record = [](int typeId, const std::string& id, std::vector<DB_FB_Control::PORT> outputs) {
        DB_FB_Control control;
        control.typeId = typeId;
        control.id = id;
        control.outputs = std::move(outputs);
        return control;
    };
    // Placed as a, other, b on the first page and c on the second. The subtraction stands in
    // between to show that numbering counts blocks of the same type and skips the others.
    FB_Base* a = place(record(Id::Addition, "{a}", {boundPort(1, 2, 3, "x")}));
    FB_Base* other = place(record(Id::Subtraction, "{x}", {DB_FB_Control::PORT(), boundPort(1, 2, 3, "x")}));
    FB_Base* b = place(record(Id::Addition, "{b}", {}));
    FB_Base* c = place(record(Id::Addition, "{c}", {boundPort(1, 2, 4, "y"), boundPort(1, 2, 3, "x")}), second);

    // Asks through a for each block, so the answer must depend on the record passed in and not on
    // the block asked.
    auto numbers = [&] {
        std::vector<int> list;
        for (FB_Base* block : {a, b, c, other})
            list.push_back(a->blockNumberOfType(block->control()));
        list.push_back(a->blockNumberOfType(record(Id::Addition, "{nicht da}", {})));
        return list;
    };
    // Numbers start at 0 for each type, so other is 0 as the first subtraction. A record found on
    // no page gives 0 as well; the result alone does not tell the two apart.
    EXPECT_EQ(numbers(), (std::vector<int>{0, 1, 2, 0, 0}));

    // Called on a block of the second page and still finds those of the first. In c the match is
    // port 1, since its port 0 is bound to 1/2/4.
    QList<BlockPortRef> bound = c->outputPortsBoundTo(1, 2, 3);
    ASSERT_EQ(bound.size(), 3);
    EXPECT_EQ(bound[0].block, a);
    EXPECT_EQ(bound[1].block, other);
    EXPECT_EQ(bound[1].port, 1);
    EXPECT_EQ(bound[2].block, c);
    EXPECT_EQ(bound[2].port, 1);
    EXPECT_TRUE(bound[2].output);
    // The unbound port 0 of other must not match a search for address 0/0/0.
    EXPECT_TRUE(a->outputPortsBoundTo(0, 0, 0).isEmpty());
    EXPECT_TRUE(a->outputPortsBoundTo(3, 2, 1).isEmpty());

    // With the second page in front, c is counted first: it becomes 0, a becomes 1 and b becomes
    // 2.
    area->movePage(second->pageId(), 0);
    EXPECT_EQ(numbers(), (std::vector<int>{1, 2, 0, 0, 0}));
    EXPECT_EQ(a->outputPortsBoundTo(1, 2, 3).first().block, c);
}

// All blocks share the same ports and bindings and differ in their id, so a value that went by
// address instead of id would show up in the wrong block.
TEST_F(FB_BaseTest, PortValuesReachOnlyTheBlockTheyName)
{
    DB_FB_Control record;
    record.typeId = Id::Addition;
    record.inputs = {boundPort(1, 1, 1, "a"), boundPort(1, 1, 2, "b")};
    record.outputs = {boundPort(1, 1, 3, "c")};
    record.id = "{A}";
    FB_Base* a = place(record);
    record.id = "{B}";
    FB_Base* b = place(record);
    record.id = "";
    FB_Base* withoutId = place(record);

    struct Row {
        const char* name;
        bool payload;
        std::string text;
        std::vector<double> inputsOfA;
        std::vector<double> outputsOfA;
    };
    // The last argument is the port index; -1 is used for the id, which belongs to the block as a
    // whole.
    const std::string idOfA = formatField(PageKeys::Id(), std::string("{A}"), -1);
    // The rows build on each other. A message describes all values of a block, so a port it leaves
    // out goes to 0: the last row sends no output, and the 1 from the row before becomes 0. It
    // also sends input 1 before input 0, which shows that the index decides and not the order of
    // the fields.
    const Row rows[] = {
        {"no_payload_changes_nothing", false, "", {0, 0}, {0}},
        {"garbage_changes_nothing", true, "kein Datensatz \x02 12 \x03", {0, 0}, {0}},
        {"another_id_changes_nothing", true,
         formatField(PageKeys::Id(), std::string("{C}"), -1) + formatField(PageKeys::InputValue(), 5.0, 0), {0, 0}, {0}},
        {"values_for_a_and_a_missing_field_gives_zero", true,
         idOfA + formatField(PageKeys::InputValue(), 3.5, 0) + formatField(PageKeys::OutputValue(), 1.0, 0),
         {3.5, 0},
         {1}},
        {"next_values_replace_them", true,
         idOfA + formatField(PageKeys::InputValue(), -2.0, 1) + formatField(PageKeys::InputValue(), 8.0, 0),
         {8, -2},
         {0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        deliverToPages(Network_Command::Block_Values, row.payload ? &row.text : nullptr);
        EXPECT_EQ(values(a->control().inputs), row.inputsOfA);
        EXPECT_EQ(values(a->control().outputs), row.outputsOfA);
        // The bound copies show the live value too.
        EXPECT_EQ(variableValues(a->control().inputs), row.inputsOfA);
        EXPECT_EQ(variableValues(a->control().outputs), row.outputsOfA);
        // Checked after every row, so a value that strays once is reported with the row that
        // caused it.
        for (FB_Base* untouched : {b, withoutId}) {
            EXPECT_EQ(values(untouched->control().inputs), (std::vector<double>{0, 0}));
            EXPECT_EQ(values(untouched->control().outputs), (std::vector<double>{0}));
        }
    }
}

// The controller may change the comment, the cyclic period and the values of parameters the block
// has. Position, ports and the number of parameters stay with the project.
TEST_F(FB_BaseTest, BlockDefinitionChangesCommentAndExistingParametersOnly)
{
    usePlainBlockFor(Id::Addition); // its input count is the record's alone
    DB_FB_Control record;
    record.typeId = Id::Addition;
    record.id = "{A}";
    record.x = 40;
    record.comment = "alt";
    record.addParameter({"Anzahl", "2", ""});
    record.inputs = {boundPort(1, 1, 1, "a")};
    FB_Base* a = place(record);
    record.id = "{B}";
    FB_Base* b = place(record);

    // Copied from the block, so it carries the id "{A}" by which the receiver is found.
    DB_FB_Control sent = a->control();
    // The doubled backslash puts a backslash and the letter n into the text, not a line break; the
    // block must keep the two characters as they are.
    sent.comment = "Pumpe\\nKeller";
    sent.cyclicPeriod = 15;
    // This, the extra parameter and the emptied inputs are the parts of the message that must have
    // no effect.
    sent.x = 400;
    sent.parameter(0)->value = "4";
    sent.addParameter({"Neu", "9", ""});
    sent.inputs.clear();
    const std::string text = sent.serialize();
    deliverToPages(Network_Command::Block_Changed, &text);

    EXPECT_EQ(a->control().comment, "Pumpe\\nKeller");
    EXPECT_EQ(a->control().cyclicPeriod, 15);
    EXPECT_EQ(a->paramText(0), "4");
    EXPECT_EQ(a->control().parameterCount(), 1);
    EXPECT_EQ(a->control().x, 40.0f);
    EXPECT_EQ(a->control().inputs.size(), 1u);
    EXPECT_EQ(b->control().comment, "alt");
    EXPECT_EQ(b->paramText(0), "2");

    // A message without payload must leave the earlier change in place.
    deliverToPages(Network_Command::Block_Changed, nullptr);
    EXPECT_EQ(a->control().comment, "Pumpe\\nKeller");
}

// A controller's definition of ten parameters of 200 kB and a comment of
// 4 MB: taken in, the block drawn and shown in the properties panel, each
// within the limit of one message; the panel shows the long texts by their
// head and keeps them whole.
TEST_F(FB_BaseTest, BlockDefinitionOfLongTextsHoldsTheWindowBriefly)
{
    usePlainBlockFor(Id::Addition);
    DB_FB_Control record;
    record.typeId = Id::Addition;
    record.id = "{A}";
    record.x = 40;
    // The ten parameters must exist beforehand, because a definition changes values but adds no
    // parameters.
    for (int i = 0; i < 10; ++i)
        record.addParameter({"P" + std::to_string(i), "alt", ""});
    FB_Base* block = place(record);
    // Qt paints a widget on repaint() only while it is visible; with a hidden page the drawing
    // time would measure nothing.
    page->show();

    DB_FB_Control sent = block->control();
    sent.comment = std::string(4 << 20, 'k');
    // Each text has its own letter, "a" to "j", so values that end up in the wrong parameter are
    // noticed, not just shortened ones.
    for (int i = 0; i < 10; ++i)
        sent.parameter(i)->value = std::string(200 * 1024, static_cast<char>('a' + i));
    const std::string text = sent.serialize();
    // Made before the clock starts: the frame is the test's work.
    QByteArray frame(text.c_str(), static_cast<int>(text.size()) + 1);

    ThreadClock clock;
    clock.start();
    deliverFrameToPages(Network_Command::Block_Changed, frame);
    // restart() returns the time so far and begins anew, which gives each of the three phases its
    // own measurement against the limit.
    const qint64 taken = clock.restart();
    // Paints at once; update() would leave the work to the event loop, outside the measured time.
    block->repaint();
    const qint64 drawn = clock.restart();
    FB_Studio_Properties* panel = area->programProperties();
    // The editors are built for the block first and then applied to it. The comparisons at the end
    // make sure that this round trip leaves the record's texts whole.
    panel->rebuildParameters(block, true);
    panel->applyEditors(block);
    const qint64 shown = clock.restart();
    EXPECT_LE(taken, WindowHoldLimitMs) << "taken in " << taken << " ms";
    EXPECT_LE(drawn, WindowHoldLimitMs) << "drawn in " << drawn << " ms";
    EXPECT_LE(shown, WindowHoldLimitMs) << "shown in the panel in " << shown << " ms";
    EXPECT_EQ(block->control().comment, sent.comment) << "the panel keeps the comment whole";
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(block->control().parameters().at(static_cast<std::size_t>(i)).value, sent.parameter(i)->value);
}

// Changes a parameter in the order an editor does: record the old state, set the value, report the
// change.
TEST_F(FB_BaseTest, ParameterChangeWithoutLinkStillMarksThePageAndRecordsUndo)
{
    useCountBlockFor(Id::Comment);
    FB_Base* block = place(countRecord(Id::Comment, "{A}", 1, 1));
    // Clears whatever placing the block has left behind, so the flag checked below comes from the
    // parameter change.
    page->setModified(false);
    ASSERT_FALSE(networkClient()->isConnected());

    // The editor records the state before the change; the change itself records nothing.
    block->recordUndoState();
    block->setParamText(TestCountBlock::Param_Inputs, QStringLiteral("3"));
    block->parametersChanged();
    EXPECT_TRUE(page->isModified());
    // One entry for the whole change. It was taken before the new text was set, so it holds "1"
    // while the block already has "3".
    ASSERT_EQ(page->undo->entries().size(), 1u);
    EXPECT_EQ(page->undo->entries().back().kind, FB_Page_Undo::Changed);
    EXPECT_EQ(page->undo->entries().back().control.id, "{A}");
    EXPECT_EQ(page->undo->entries().back().control.parameters()[TestCountBlock::Param_Inputs].value, "1");
    // The count block re-creates its ports after the base handling.
    EXPECT_EQ(block->control().inputs.size(), 3u);
    // Two units plus one for each of the three inputs, 80 pixels, so the block was resized along
    // with its ports.
    EXPECT_EQ(block->height(), 5 * 16);

    block->parametersChanged(); // the same record again
    EXPECT_EQ(page->undo->entries().size(), 1u);
}

// Also covers a block that offers no variables to generate: generateVariables() still selects it
// and, with a studio, refreshes the variable window.
TEST_F(FB_BaseTest, GeneratingVariablesSelectsTheBlockAndRebuildsTheVariableWindow)
{
    DB_FB_Control record;
    record.typeId = Id::Addition;
    record.id = "{A}";
    FB_Base* block = place(record);
    EXPECT_FALSE(block->canGenerateVariables());
    EXPECT_FALSE(block->parametersAreDynamic());
    block->generateVariables(); // without a studio window: selected, nothing more
    EXPECT_TRUE(block->isSelected());
    // Otherwise the second check for selection would pass without the second call doing anything.
    block->setSelected(false);

    StudioServicesFake studio;
    studio.pages = area.get();
    // Created before the new variable is added, so its tree cannot contain that variable until it
    // is rebuilt.
    Address_Main_Window variables(window.get());
    studio.variables = &variables;
    // A variable the generation wrote straight into the project.
    currentProject()->addressDatabase().addSubGroup(DB_Address_Sub_Group(2000, 1, 1, "Erzeugt", 1, 0));
    // Confirms that writing to the project does not refresh the window by itself; finding the
    // variable afterwards is then the work of generateVariables().
    ASSERT_FALSE(variables.findItem(2000, 1, 1));
    block->generateVariables();
    EXPECT_TRUE(block->isSelected());
    EXPECT_TRUE(variables.findItem(2000, 1, 1));
    EXPECT_TRUE(variables.isModified());
}
