// Linking ports through the program page: which port takes whose variable,
// the internal connection variables two unbound ports share, the refused
// pairs, and removing links; the pending wire, the link wires and the labels
// of links to other pages as the page paints them.

#include "BlockFixture.h"

#include "DB_Address_Sub_Group.h"
#include "DialogScript.h"
#include "FB_Page_Pending_Connection.h"
#include "FB_Page_Undo.h"
#include "FB_Type_Id.h"
#include "LoneConnections.h"
#include "Main_Settings.h"
#include "Main_Window_Base.h"
#include "PortLinkIndex.h"
#include "PortLinkRules.h"
#include "StudioServicesFake.h"
#include "ValueEncoding.h"
#include "WirePaths.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QTest>
#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <random>

namespace {

namespace Id = FB_Type_Id;

// The values are the pending connection's own constants, so a Side goes unchanged into
// beginConnection() and connectPorts(), and var() picks the port list by it.
enum Side { In = FB_Page_Pending_Connection::Input, Out = FB_Page_Pending_Connection::Output };

// A variable with a group address, which is what makes a port count as bound to the tree. The
// value 21.5 is set on top so that a test can tell a full copy from one that took over only
// address and comment.
DB_Address_Sub_Group treeVariable(int main, int middle, int sub, const std::string& comment)
{
    DB_Address_Sub_Group variable(main, middle, sub, comment, 9, 2);
    variable.setValue(21.5);
    return variable;
}

// Leaves the address unset; the marker in front of the comment alone makes this an internal
// connection. Two calls with the same name give equal variables, so ports given them count as
// wired to each other.
DB_Address_Sub_Group internalVariable(const std::string& name)
{
    DB_Address_Sub_Group variable;
    variable.setComment(internalConnectionMarker() + name);
    return variable;
}

} // namespace

// Three blocks with two inputs and two outputs each, all on the first page. Their ports start
// unbound, and tests bind them by writing through var() or by linking them through the page.
class FB_Page_LinksTest : public BlockFixture
{
protected:
    void SetUp() override
    {
        BlockFixture::SetUp();
        useCountBlockFor(Id::Comment);
        a = place(countRecord(Id::Comment, "{A}", 2, 2));
        b = place(countRecord(Id::Comment, "{B}", 2, 2));
        c = place(countRecord(Id::Comment, "{C}", 2, 2));
    }
    // The pending connection is kept outside the fixture and remembers a block. A test may end
    // with a link still waiting, so it is cleared while the blocks still exist; otherwise the next
    // test would start with a link begun on a block of this one.
    void TearDown() override
    {
        FB_Page_Pending_Connection::clear();
        BlockFixture::TearDown();
    }

    // Gives a reference into the block's own record, so assigning to it rebinds the port directly:
    // no question, no undo step and no modified mark on the page. The port index is not checked
    // and must exist in the block.
    static DB_Address_Sub_Group& var(FB_Base* block, int side, int port)
    {
        return (side == Out ? block->control().outputs : block->control().inputs)[static_cast<std::size_t>(port)]
            .variable;
    }
    // A block with one input and one output on a new second page.
    FB_Base* blockOnSecondPage()
    {
        area->addProgramPage(QStringLiteral("Seite 2"));
        // value(1) gives null instead of failing when there is no second page, and the function
        // passes that on. Tests therefore assert the result before they use the block.
        FB_Page* second = area->programPages().value(1);
        return second ? place(countRecord(Id::Comment, "{D}", 1, 1), second) : nullptr;
    }
    // Clicks the first port, then the second, as the blocks call the page.
    void link(FB_Base* first, int firstSide, int firstPort, FB_Base* second, int secondSide, int secondPort)
    {
        first->page()->beginConnection(first, firstSide, firstPort);
        second->page()->connectPorts(second, secondSide, secondPort);
    }

    FB_Base* a = nullptr;
    FB_Base* b = nullptr;
    FB_Base* c = nullptr;
};

TEST_F(FB_Page_LinksTest, TheBoundPortGivesItsVariableTheFirstClickedWinning)
{
    struct Row {
        const char* name;
        bool outputBound;
        bool inputBound;
        bool inputFirst;             //!< the input of B clicked before the output of A
        const char* expectedComment; //!< of both ports afterwards
    };
    const Row rows[] = {
        {"output_bound_input_takes_it", true, false, false, "Licht"},
        {"output_bound_input_clicked_first_takes_it", true, false, true, "Licht"},
        {"input_bound_output_takes_it", false, true, false, "Dimmer"},
        {"input_bound_clicked_first_output_takes_it", false, true, true, "Dimmer"},
        {"both_bound_output_clicked_first_wins", true, true, false, "Licht"},
        {"both_bound_input_clicked_first_wins", true, true, true, "Dimmer"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // An unbound input starts here with the leftover internal name {alt}, which no other port
        // carries. Such a name must give way to the output's variable without a question, just as
        // an empty port would.
        var(a, Out, 0) = row.outputBound ? treeVariable(1, 2, 3, "Licht") : DB_Address_Sub_Group();
        var(b, In, 1) = row.inputBound ? treeVariable(4, 5, 6, "Dimmer") : internalVariable("{alt}");
        page->setModified(false);
        // The port that gives up its variable is asked about (with Ja here).
        DialogScript script;
        if (row.outputBound && row.inputBound)
            script.button(QMessageBox::Yes);
        if (row.inputFirst)
            link(b, In, 1, a, Out, 0);
        else
            link(a, Out, 0, b, In, 1);
        EXPECT_FALSE(FB_Page_Pending_Connection::active());
        EXPECT_EQ(var(a, Out, 0).comment(), row.expectedComment);
        // Whole variables are compared, because copying only the comment would satisfy the check
        // above it.
        EXPECT_EQ(var(a, Out, 0), var(b, In, 1)) << "a full copy, value and type included";
        EXPECT_EQ(var(b, In, 1).value(), 21.5);
        EXPECT_TRUE(page->isModified());
    }
}

TEST_F(FB_Page_LinksTest, UnboundPortsShareOneInternalConnection)
{
    // Output of A, then input of B: a new name, marker plus a braced UUID.
    var(a, Out, 0).setDataType(5);
    link(a, Out, 0, b, In, 0);
    const std::string name = var(a, Out, 0).comment();
    // rfind() with start position 0 can match only at the very beginning, so a result of 0 means
    // the comment starts with the marker.
    ASSERT_EQ(name.rfind(internalConnectionMarker(), 0), 0u) << name;
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"))
                    .match(QString::fromStdString(name.substr(internalConnectionMarker().size())))
                    .hasMatch())
        << name;
    EXPECT_EQ(var(b, In, 0).comment(), name);
    DB_Address_Sub_Group expected; // a default variable with the name: address 0/0/0, data type 1
    expected.setComment(name);
    EXPECT_EQ(var(a, Out, 0), expected);
    EXPECT_EQ(var(b, In, 0), expected);
    EXPECT_TRUE(isInternalConnectionPort(a, true, 0));
    EXPECT_TRUE(isInternalConnectionPort(b, false, 0));

    // The connected port clicked first: the new port joins its connection.
    link(a, Out, 0, c, In, 0);
    EXPECT_EQ(var(c, In, 0).comment(), name);
    EXPECT_EQ(var(b, In, 0).comment(), name);

    // The new port clicked first: both get a new name; the others keep the
    // old. B's input leaves its wire, which is asked about.
    DialogScript script;
    script.button(QMessageBox::Yes);
    // C's output 1 is free and is clicked first, so it does not join the name B's input carries.
    // Only that input moves over; A's output 0 and C's input 0 still have each other, which is why
    // their old name survives.
    link(c, Out, 1, b, In, 0);
    const std::string fresh = var(c, Out, 1).comment();
    EXPECT_NE(fresh, name);
    EXPECT_EQ(var(b, In, 0).comment(), fresh);
    EXPECT_EQ(var(a, Out, 0).comment(), name);
    EXPECT_EQ(var(c, In, 0).comment(), name);
}

// A refusal shows an information box and writes nothing: both ports stay unbound, the page stays
// unmodified, and the pending connection keeps A as its source without a target. The cross cursor
// goes on showing that a link waits.
TEST_F(FB_Page_LinksTest, RefusedPairsAskAndKeepTheLinkWaiting)
{
    struct Row {
        const char* name;
        FB_Base* second;
        int side;
        const char* box;
    };
    const Row rows[] = {
        {"output_to_output", b, Out, "Verbindungen sind nur zwischen Ausgang->Eingang und Eingang->Ausgang möglich."},
        {"same_block", a, In, "Baustein Quelle und Ziel dürfen nicht gleich sein"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DialogScript script;
        script.step(DialogScript::expectBox(Dialog_Seam::Kind::Information, QString::fromUtf8(row.box)));
        page->setModified(false);
        // In the second round the link refused in the first is still waiting. beginConnection()
        // then simply starts over from the same output.
        link(a, Out, 0, row.second, row.side, 1);
        EXPECT_TRUE(FB_Page_Pending_Connection::active());
        EXPECT_EQ(FB_Page_Pending_Connection::sourceBlock(), a);
        EXPECT_EQ(FB_Page_Pending_Connection::targetBlock(), nullptr);
        EXPECT_TRUE(var(row.second, row.side, 1).comment().empty());
        EXPECT_TRUE(var(a, Out, 0).comment().empty());
        EXPECT_FALSE(page->isModified());
        EXPECT_EQ(page->cursor().shape(), Qt::CrossCursor);
    }
    // After the refusals the right port still finishes the link.
    page->connectPorts(b, In, 1);
    EXPECT_FALSE(FB_Page_Pending_Connection::active());
    EXPECT_TRUE(isInternalConnectionPort(b, false, 1));
}

// Clicking two ports gives a port a new link and takes its old one away: a
// wire to other ports or a variable of the tree. That is asked about with the
// count (Nein keeps everything and the link waiting), partners left linked to
// nothing are unbound, and one undo puts every block back.
TEST_F(FB_Page_LinksTest, ClickedLinkReplacingAWireOrAVariableAsksAndIsOneUndoStep)
{
    FB_Base* far = blockOnSecondPage();
    ASSERT_TRUE(far);
    // The clicks below are real mouse events on the blocks, not direct calls of the page. The fake
    // gets the area as its pages before the first such event.
    StudioServicesFake studio;
    studio.pages = area.get();
    struct Click {
        FB_Base* block;
        int side;
        int port;
    };
    // Each row binds the ports afresh through arrange, then names the two ports to click in order.
    // counts is the text expected for the number of wires and of tree variables that the new link
    // takes away.
    struct Row {
        const char* name;
        std::function<void()> arrange;
        Click first;
        Click second;
        const char* counts; //!< the question's first line; null: nothing asked
    };
    // The counts follow from arrange. With A's output wired to B's input 0 and C's input 0,
    // clicking C's input 1 and then that output costs two wires. When A's wired output meets an
    // input bound to a tree variable, the input's variable wins although the output was clicked
    // first, and only the output's one wire is lost.
    const Row rows[] = {
        {"input_wired_elsewhere",
         [&] {
             var(c, Out, 0) = internalVariable("{alt}");
             var(b, In, 0) = internalVariable("{alt}");
         },
         {a, Out, 0}, {b, In, 0}, "1 Verbindung(en) und 0 Variablenzuordnung(en) werden ersetzt."},
        {"input_bound_to_another_variable",
         [&] {
             var(a, Out, 0) = treeVariable(1, 2, 3, "Licht");
             var(b, In, 0) = treeVariable(4, 5, 6, "Dimmer");
         },
         {a, Out, 0}, {b, In, 0}, "0 Verbindung(en) und 1 Variablenzuordnung(en) werden ersetzt."},
        {"output_with_two_wires_clicked_second",
         [&] {
             var(a, Out, 0) = internalVariable("{alt}");
             var(b, In, 0) = internalVariable("{alt}");
             var(c, In, 0) = internalVariable("{alt}");
         },
         {c, In, 1}, {a, Out, 0}, "2 Verbindung(en) und 0 Variablenzuordnung(en) werden ersetzt."},
        {"output_wired_takes_the_inputs_variable",
         [&] {
             var(a, Out, 0) = internalVariable("{alt}");
             var(b, In, 0) = internalVariable("{alt}");
             var(c, In, 1) = treeVariable(4, 5, 6, "Dimmer");
         },
         {a, Out, 0}, {c, In, 1}, "1 Verbindung(en) und 0 Variablenzuordnung(en) werden ersetzt."},
        {"input_on_another_page_wired_to_this_one",
         [&] {
             var(c, Out, 1) = internalVariable("{alt}");
             var(far, In, 0) = internalVariable("{alt}");
         },
         {a, Out, 0}, {far, In, 0}, "1 Verbindung(en) und 0 Variablenzuordnung(en) werden ersetzt."},
        {"free_ports_ask_nothing", [] {}, {a, Out, 1}, {b, In, 1}, nullptr},
    };
    // The serialized blocks in a fixed order, those of both pages included. Comparing two such
    // lists finds any change in a block's record, also in partners that were not clicked
    // themselves.
    const auto records = [&] {
        std::vector<std::string> all;
        for (FB_Base* block : {a, b, c, far})
            all.push_back(block->control().serialize());
        return all;
    };
    // A click on the port's hit rectangle, as the installer gives it.
    const auto click = [](const Click& at) {
        const QList<QRectF>& rects = at.side == Out ? at.block->outputRects() : at.block->inputRects();
        QTest::mouseClick(at.block, Qt::LeftButton, Qt::NoModifier, rects.at(at.port).toRect().center());
    };
    for (const Row& row : rows) {
        for (const bool yes : {false, true}) {
            // A row that asks nothing has no Nein answer to give, so it runs only once.
            if (!row.counts && !yes)
                continue;
            SCOPED_TRACE(std::string(row.name) + (yes ? " Ja" : " Nein"));
            // The round before may have left bindings behind, for example those its undo brought
            // back. All four blocks are emptied so that only this row's arrange decides which
            // wires exist and the counts come out right.
            for (FB_Base* block : {a, b, c, far}) {
                for (auto* ports : {&block->control().inputs, &block->control().outputs}) {
                    for (DB_FB_Control::PORT& port : *ports)
                        port.variable = DB_Address_Sub_Group();
                }
            }
            row.arrange();
            // Taken after arrange and before the clicks: it is the state that Nein must leave
            // alone and that the undo must bring back.
            const std::vector<std::string> before = records();
            for (FB_Page* each : area->programPages())
                each->setModified(false);
            // The page of the block clicked second finishes the link. Its modified mark and its
            // undo stack are therefore the ones checked below, even when the link began on another
            // page.
            FB_Page* target = row.second.block->page();
            {
                DialogScript script;
                if (row.counts)
                    script.button(yes ? QMessageBox::Yes : QMessageBox::No);
                click(row.first);
                click(row.second);
                if (row.counts) {
                    // One question covers everything the link replaces, wires and variables
                    // together. Nein is the default button, so confirming without a choice loses
                    // nothing.
                    ASSERT_EQ(script.requests().size(), 1u);
                    EXPECT_EQ(script.requests()[0].text,
                              QString::fromUtf8(row.counts) + QStringLiteral("\n\nVerbindung trotzdem herstellen?"));
                    EXPECT_EQ(script.requests()[0].defaultButton, QMessageBox::No);
                }
            }
            if (!yes) {
                EXPECT_EQ(records(), before) << "Nein changes nothing";
                EXPECT_TRUE(FB_Page_Pending_Connection::active()) << "the link keeps waiting";
                EXPECT_EQ(FB_Page_Pending_Connection::targetBlock(), nullptr);
                EXPECT_FALSE(page->isModified());
                EXPECT_FALSE(target->isModified());
                // The refused link is still waiting. Without this, the first click of the next
                // round would be taken as the second port of this link.
                page->cancelConnection();
                continue;
            }
            EXPECT_FALSE(FB_Page_Pending_Connection::active());
            DB_Address_Sub_Group& first = var(row.first.block, row.first.side, row.first.port);
            EXPECT_EQ(first, var(row.second.block, row.second.side, row.second.port)) << "linked";
            // Two emptied ports would also compare equal, so equality alone proves no link. The
            // variable must also have an address or an internal name.
            EXPECT_TRUE(first.address().isSet() || isInternalConnection(first.comment()));
            EXPECT_TRUE(target->isModified());
            // No port is left linked to a port that is gone.
            std::vector<const DB_FB_Control*> controls;
            for (FB_Base* block : {a, b, c, far})
                controls.push_back(&block->control());
            EXPECT_TRUE(LoneConnections::find(controls).empty());

            // A single step on the target page also restores blocks elsewhere. In the row with the
            // input on the second page, C lies on the first page and lost its wire, yet the second
            // page's undo brings it back.
            target->undo->undo();
            EXPECT_EQ(records(), before) << "one undo puts every block back";
        }
    }
}

TEST_F(FB_Page_LinksTest, LinksSpanPagesAndPortsThatAreGoneLinkNothing)
{
    FB_Base* far = blockOnSecondPage();
    ASSERT_TRUE(far);
    var(a, Out, 1) = treeVariable(1, 2, 3, "Licht");
    link(a, Out, 1, far, In, 0);
    EXPECT_EQ(var(far, In, 0).comment(), "Licht");
    // The input that received the variable lies on the second page, so that page has to be marked
    // as changed.
    EXPECT_TRUE(far->page()->isModified());

    // A port index the block does not have.
    page->beginConnection(a, Out, 0);
    // B has two inputs, so 7 is past the end. The request must neither read beyond the port list
    // nor end the link, which can still be finished on a real port or cancelled.
    page->connectPorts(b, In, 7);
    EXPECT_TRUE(FB_Page_Pending_Connection::active()) << "nothing to link to, the link keeps waiting";
    // Cancelling drops the source block as well as the active state and gives the page its arrow
    // cursor back.
    page->cancelConnection();
    EXPECT_FALSE(FB_Page_Pending_Connection::active());
    EXPECT_EQ(FB_Page_Pending_Connection::sourceBlock(), nullptr);
    EXPECT_EQ(page->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(FB_Page_LinksTest, DeletingALinkUnbindsThePortOrTheWholeConnectionOnThePage)
{
    FB_Base* far = blockOnSecondPage();
    ASSERT_TRUE(far);

    // A tree variable: only that port.
    var(a, Out, 1) = treeVariable(1, 2, 3, "Licht");
    var(b, In, 1) = treeVariable(1, 2, 3, "Licht");
    page->setModified(false);
    // Ports bound to a tree variable are linked only by naming the same address, so each binding
    // stands for itself. B's input keeps 1/2/3 and can be linked again by binding another port to
    // that address.
    page->deleteLink(a, Out, 1);
    EXPECT_EQ(var(a, Out, 1), DB_Address_Sub_Group());
    EXPECT_EQ(var(b, In, 1).address(), DB_Address(1, 2, 3));
    EXPECT_TRUE(page->isModified());

    // An internal connection: every port of this page carrying it, not those of other pages.
    var(a, Out, 0) = internalVariable("{k}");
    var(b, In, 0) = internalVariable("{k}");
    var(c, In, 1) = internalVariable("{k}");
    var(c, In, 0) = internalVariable("{andere}");
    var(far, In, 0) = internalVariable("{k}");
    // Started from an input, the removal still reaches the output and the other input with the
    // same name. The name {andere} on C and the equal name on the second page are there to show
    // where it stops.
    page->deleteLink(b, In, 0);
    EXPECT_EQ(var(a, Out, 0), DB_Address_Sub_Group());
    EXPECT_EQ(var(b, In, 0), DB_Address_Sub_Group());
    EXPECT_EQ(var(c, In, 1), DB_Address_Sub_Group());
    EXPECT_TRUE(isInternalConnectionPort(c, false, 0));
    EXPECT_TRUE(isInternalConnectionPort(far, false, 0));

    // No such port: nothing happens.
    page->setModified(false);
    page->deleteLink(a, In, 5);
    EXPECT_FALSE(page->isModified());
    // The query itself takes impossible ports: a negative index or a null block means "not an
    // internal connection", so callers need not check first.
    EXPECT_FALSE(isInternalConnectionPort(a, true, -1));
    EXPECT_FALSE(isInternalConnectionPort(nullptr, true, 0));
}

TEST_F(FB_Page_LinksTest, ClearingTheSelectionKeepsOnlyTheGivenBlock)
{
    for (FB_Base* block : {a, b, c})
        block->setSelected(true);
    page->currentBlock = b;
    // B is the current block but not the one to keep, so currentBlock has to become null;
    // otherwise it would point to a block that is no longer selected. Passing null afterwards
    // keeps no block at all.
    page->onProcessClearSelection(c);
    EXPECT_EQ(page->selectedBlocks(), (QList<FB_Base*>{c}));
    EXPECT_EQ(page->currentBlock, nullptr);
    page->onProcessClearSelection(nullptr);
    EXPECT_TRUE(page->selectedBlocks().isEmpty());
}

// ---- What the page paints ----

namespace {

const QRgb Background = qRgb(0x23, 0x23, 0x23);
const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Green = qRgb(0, 255, 0);

// The page's own painting, without its blocks over it; the mouse at
// `mouse` of the page when one is given.
QImage paintOf(FB_Page* on, const QPoint& mouse = QPoint(-1, -1))
{
    // The minimum size keeps the page from being laid out smaller than the image, so that each
    // probed point lies inside it.
    on->setMinimumSize(900, 600);
    on->resize(900, 600);
    QImage image(on->size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    if (mouse != QPoint(-1, -1)) {
        // A hidden page and its scroll area settle their geometry at the
        // first rendering; the mouse is placed on the settled page.
        on->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        QCursor::setPos(on->mapToGlobal(mouse));
    }
    on->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

} // namespace

// Adds a second page and fixed block positions: A on the left, B and C to its right, one above the
// other. The probes take their points from the same WirePaths functions for ends, paths and
// labels, so these tests check what is painted there and not the geometry itself.
class FB_Page_LinkDrawingTest : public FB_Page_LinksTest
{
protected:
    void SetUp() override
    {
        FB_Page_LinksTest::SetUp();
        mainSettings()->programGrid = 0;
        // The blanks around the caption are deliberate: labels must show it trimmed.
        area->addProgramPage(QStringLiteral("  Licht  "));
        second = area->programPages().value(1);
        ASSERT_TRUE(second);
        placeAt(a, 40, 40);
        placeAt(b, 400, 40);
        placeAt(c, 400, 300);
    }

    static void placeAt(FB_Base* block, int x, int y)
    {
        block->control().x = static_cast<float>(x);
        block->control().y = static_cast<float>(y);
        // Writing x and y changes only the record. This call carries them over to the widget,
        // whose pos() and geometry() the wire calculations below read.
        block->updateBlockGeometry();
    }

    FB_Base* blockAt(const std::string& id, int x, int y, FB_Page* on, int type = Id::Comment)
    {
        FB_Base* block = place(countRecord(type, id, 2, 2), on);
        placeAt(block, x, y);
        return block;
    }
    static QRect outRect(const FB_Base* block, int i) { return block->outputRects().at(i).toRect(); }
    static QRect inRect(const FB_Base* block, int k) { return block->inputRects().at(k).toRect(); }
    // The middle of the first (or the last) segment of the wire from output
    // i of s to input k of t.
    static QPoint onWire(const FB_Base* s, int i, const FB_Base* t, int k, bool last = false)
    {
        const QPolygon path = WirePaths::linkPath(
            WirePaths::outputEnd(outRect(s, i), s->pos()),
            WirePaths::inputEnd(inRect(t, k), t->pos(), false, t->unit(), t->halfUnit()), s->geometry(),
            t->geometry(), i, k);
        const int n = path.size();
        return last ? (path.at(n - 2) + path.at(n - 1)) / 2 : (path.at(0) + path.at(1)) / 2;
    }
    // Where the label of a link to another page lies at a port: its near
    // edge and its width (the text's width plus a port height on each side).
    static QRect labelAt(const FB_Base* block, bool atOutput, int port, const QString& text)
    {
        const int width = QFontMetrics(FB_Base::portFont(block->unit())).boundingRect(text).width();
        return WirePaths::crossPageLabel(atOutput ? outRect(block, port) : inRect(block, port), block->pos(),
                                         atOutput, width)
            .box;
    }
    // The label's inside, its outline and the page just outside it.
    static void expectLabel(const QImage& image, const QRect& box)
    {
        const int y = box.top() + 3; // clear of the stub
        EXPECT_EQ(image.pixel(box.left() + 2, y), White);
        EXPECT_EQ(image.pixel(box.left() + box.width() - 2, y), White);
        EXPECT_EQ(image.pixel(box.left(), y), Black) << "outline on the left";
        EXPECT_EQ(image.pixel(box.left() + box.width(), y), Black) << "outline on the right";
        EXPECT_EQ(image.pixel(box.left() - 2, y), Background);
        EXPECT_EQ(image.pixel(box.left() + box.width() + 2, y), Background);
    }
    // Probes near both ends of where the label would be, so a label of that width at that place
    // would be noticed on either side.
    static void expectNoLabel(const QImage& image, const QRect& box)
    {
        const int y = box.top() + box.height() / 2;
        EXPECT_EQ(image.pixel(box.left() + 2, y), Background);
        EXPECT_EQ(image.pixel(box.left() + box.width() - 2, y), Background);
    }

    FB_Page* second = nullptr;
};

TEST_F(FB_Page_LinkDrawingTest, LinkedPortsOnOnePageShowAWire)
{
    var(a, Out, 0) = treeVariable(1, 2, 3, "Licht");
    var(b, In, 0) = treeVariable(1, 2, 3, "Licht");
    var(a, Out, 1) = internalVariable("{k}");
    var(c, In, 1) = internalVariable("{k}");
    var(b, In, 1) = treeVariable(9, 9, 9, "andere"); // bound, but to nothing a.outputs carry
    // The bindings above were written straight into the records, past the page. Marking it
    // modified is how the page learns that its links have to be worked out again.
    page->setModified(true);
    const QImage image = paintOf(page);
    EXPECT_EQ(image.pixel(onWire(a, 0, b, 0)), White) << "tree variable";
    EXPECT_EQ(image.pixel(onWire(a, 0, b, 0, true)), White);
    EXPECT_EQ(image.pixel(onWire(a, 1, c, 1)), White) << "internal connection";
    EXPECT_EQ(image.pixel(onWire(a, 1, c, 1, true)), White);
    // The last segment is probed because it ends at B's own input. The first one leaves from an
    // output that has a real wire and could be white for that reason.
    EXPECT_EQ(image.pixel(onWire(a, 0, b, 1, true)), Background) << "another variable";
    EXPECT_EQ(image.pixel(onWire(a, 1, b, 1, true)), Background);

    // Ports dropped before the page was told: skipped, never read.
    const QPoint wire = onWire(a, 0, b, 0);
    // The wire's point is taken beforehand, since the input's rectangle is gone after this. The
    // page is deliberately not marked modified, so it paints while its last known links still name
    // the dropped port.
    b->removeInputsFrom(0);
    EXPECT_EQ(paintOf(page).pixel(wire), Background);
}

TEST_F(FB_Page_LinkDrawingTest, WireColourFollowsLiveValueAndHover)
{
    StudioServicesFake studio;
    studio.pages = area.get();
    var(a, Out, 0) = treeVariable(1, 2, 3, "Licht");
    var(b, In, 0) = treeVariable(1, 2, 3, "Licht");
    page->setModified(true);
    const QPoint probe = onWire(a, 0, b, 0);
    // The colour depends on the value held by the input port itself, not on the value inside its
    // variable, which is 21.5 in every row. Anything other than zero counts as set, so -0.5 and a
    // NaN both give green, but only in operating mode.
    struct Row {
        const char* name;
        bool operating;
        double inputValue;
        QRgb expected;
    };
    const Row rows[] = {
        {"edit_mode_white_whatever_the_value", false, 1.0, White},
        {"operating_value_zero_white", true, 0.0, White},
        {"operating_value_set_green", true, -0.5, Green},
        {"operating_value_not_a_number_green", true, std::numeric_limits<double>::quiet_NaN(), Green},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        window->operatingMode = row.operating;
        b->control().inputs[0].value = row.inputValue;
        const QImage image = paintOf(page);
        EXPECT_EQ(image.pixel(probe), row.expected);
        EXPECT_EQ(image.pixel(probe + QPoint(0, 3)), Background) << "2 pixels wide";
    }

    // The mouse over the output (or over the input): red and 6 pixels wide, in any mode.
    for (bool overInput : {false, true}) {
        SCOPED_TRACE(overInput ? "over_input" : "over_output");
        FB_Base* hovered = overInput ? b : a;
        const QPoint local = (overInput ? inRect(b, 0) : outRect(a, 0)).center();
        // The move is sent straight to the block, with the position in block coordinates, so the
        // result does not depend on where the real cursor is. The assertion below makes sure the
        // port counts as hovered before the colour is judged.
        QMouseEvent move(QEvent::MouseMove, local, hovered->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(hovered, &move);
        ASSERT_EQ(overInput ? b->hoveredInput() : a->hoveredOutput(), 0);
        const QImage image = paintOf(page);
        EXPECT_EQ(image.pixel(probe), Red);
        // A wire 6 pixels wide covers an offset of 2 but not one of 5. The ordinary wire had
        // already ended at an offset of 3.
        EXPECT_EQ(image.pixel(probe + QPoint(0, 2)), Red);
        EXPECT_EQ(image.pixel(probe + QPoint(0, 5)), Background);
        // Without this the output would still count as hovered in the second round, and the wire
        // would be red whether or not hovering the input works.
        hovered->clearHoveredPorts();
    }
    window->operatingMode = false;
}

TEST_F(FB_Page_LinkDrawingTest, LinksToOtherPagesShowLabelsByTheirKind)
{
    FB_Base* far = blockAt("{D}", 400, 100, second);
    const QString fromFirst = QStringLiteral("Von Seite: Seite 1");
    const QString toSecond = QStringLiteral("Zur Seite: Licht"); // the caption trimmed

    // A tree variable: the input's page names the output's page; the output's page shows nothing.
    var(a, Out, 0) = treeVariable(1, 2, 3, "Licht");
    var(far, In, 0) = treeVariable(1, 2, 3, "Licht");
    page->setModified(true);
    // The label of a tree variable appears only where the value comes in. The output's page stays
    // without one, while an internal connection, as checked next, is shown at both ends.
    expectLabel(paintOf(second), labelAt(far, false, 0, fromFirst));
    expectNoLabel(paintOf(page), labelAt(a, true, 0, toSecond));

    // An internal connection: a label on both pages.
    var(a, Out, 0) = internalVariable("{k}");
    var(far, In, 0) = internalVariable("{k}");
    page->setModified(true);
    expectLabel(paintOf(second), labelAt(far, false, 0, fromFirst));
    expectLabel(paintOf(page), labelAt(a, true, 0, toSecond));

    // Removed on the output's page: the input keeps a name no output carries.
    page->deleteLink(a, Out, 0);
    expectNoLabel(paintOf(second), labelAt(far, false, 0, fromFirst));
    expectNoLabel(paintOf(page), labelAt(a, true, 0, toSecond));
}

// For these block types an output bound to a tree variable takes no part in links, neither as a
// wire nor as a label on another page. The basic scene row with an internal connection shows that
// the variable decides too, not the type alone.
TEST_F(FB_Page_LinkDrawingTest, OutputsOfBlocksWritingTreeVariablesForThemselvesDrawNothing)
{
    struct Row {
        const char* name;
        int type;
        bool internal;
        bool drawn;
    };
    const Row rows[] = {
        {"plain_block", Id::Comment, false, true},
        {"initialisation", Id::Init_Variable, false, false},
        {"time_switch", Id::Clock, false, false},
        {"basic_scene", Id::Scene_Basic, false, false},
        {"basic_scene_internal_connection", Id::Scene_Basic, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        useCountBlockFor(row.type);
        FB_Base* source = blockAt("{S}", 40, 300, page, row.type);
        FB_Base* far = blockAt("{F}", 400, 200, second);
        var(source, Out, 0) = row.internal ? internalVariable("{s}") : treeVariable(2, 2, 2, "Szene");
        // One output feeds an input on its own page and one on the second page, so each row checks
        // the wire and the label with the same binding.
        var(c, In, 0) = var(source, Out, 0);
        var(far, In, 0) = var(source, Out, 0);
        page->setModified(true);
        EXPECT_EQ(paintOf(page).pixel(onWire(source, 0, c, 0)), row.drawn ? White : Background);
        const QImage other = paintOf(second);
        const QRect label = labelAt(far, false, 0, QStringLiteral("Von Seite: Seite 1"));
        EXPECT_EQ(other.pixel(label.left() + 2, label.top() + label.height() / 2), row.drawn ? White : Background);
        // Both blocks are removed before the next row. A leftover plain source would otherwise
        // still draw at the same positions and hide that the next type draws nothing.
        delete source;
        delete far;
    }
}

TEST_F(FB_Page_LinkDrawingTest, PendingWireFollowsTheMouseAcrossPagesAndEndsWithItsPage)
{
    page->beginConnection(a, Out, 1);
    // Begun on another page: from the top-left corner, the elbow halfway.
    QImage image = paintOf(second, QPoint(200, 150));
    EXPECT_EQ(image.pixel(50, 0), Red);
    EXPECT_EQ(image.pixel(100, 75), Red);
    EXPECT_EQ(image.pixel(150, 150), Red);
    EXPECT_EQ(image.pixel(99, 75), Red) << "3 pixels wide";
    EXPECT_EQ(image.pixel(101, 75), Red);
    EXPECT_EQ(image.pixel(103, 75), Background);

    // On the source's own page it starts at the port.
    const QPoint start = WirePaths::pendingStart(outRect(a, 1), a->pos(), true);
    image = paintOf(page, QPoint(600, 300));
    // Four pixels to the right of the start the wire has left the port. The next check makes sure
    // that no line comes from the page's corner, as it does on a page that is not the source's.
    EXPECT_EQ(image.pixel(start + QPoint(4, 0)), Red);
    EXPECT_EQ(image.pixel(QPoint(50, 0)), Background);

    // The source's page goes: no pending connection, nothing read of the block.
    QPointer<FB_Base> source = a;
    delete page->hostScrollArea;
    // The page was destroyed together with its scroll area, so the fixture's pointer must not be
    // used again.
    page = nullptr;
    ASSERT_TRUE(source.isNull());
    EXPECT_EQ(FB_Page_Pending_Connection::active(), 0);
    EXPECT_EQ(FB_Page_Pending_Connection::sourceBlock(), nullptr);
    image = paintOf(second);
    EXPECT_EQ(image.pixel(100, 75), Background);
    // A port click now begins a new connection instead of finishing one on the gone block.
    StudioServicesFake studio;
    studio.pages = area.get();
    FB_Base* far = blockAt("{D}", 400, 100, second);
    // If the old source were still pending, this click would try to finish a link. Instead the
    // clicked block becomes the source, and its input stays unbound until a second port is
    // clicked.
    QTest::mouseClick(far, Qt::LeftButton, Qt::NoModifier, inRect(far, 0).center());
    EXPECT_EQ(FB_Page_Pending_Connection::active(), 1);
    EXPECT_EQ(FB_Page_Pending_Connection::sourceBlock(), far);
    EXPECT_EQ(var(far, In, 0), DB_Address_Sub_Group());
}

TEST_F(FB_Page_LinkDrawingTest, PendingConnectionEndsOnAnEmptyPagePressAndWithANewPage)
{
    page->beginConnection(a, Out, 0);
    EXPECT_EQ(page->cursor().shape(), Qt::CrossCursor);
    // The press lands on an empty spot of the second page although the link was begun on the
    // first. Any page can end it, since there is one pending connection for all of them.
    QTest::mousePress(second, Qt::RightButton, Qt::NoModifier, QPoint(300, 300));
    EXPECT_EQ(FB_Page_Pending_Connection::active(), 0);
    EXPECT_EQ(second->cursor().shape(), Qt::ArrowCursor);

    page->beginConnection(a, Out, 0);
    DialogScript script;
    script.step(DialogScript::expectBox(Dialog_Seam::Kind::Information,
                                        QStringLiteral("Baustein Quelle und Ziel dürfen nicht gleich sein")));
    // Ends in a refusal on purpose: the link is still waiting when the new page is added, so it is
    // the new page that ends it.
    page->connectPorts(a, In, 0);
    area->addProgramPage(QStringLiteral("Neu"));
    EXPECT_EQ(FB_Page_Pending_Connection::active(), 0);
    EXPECT_EQ(FB_Page_Pending_Connection::sourceBlock(), nullptr);
    EXPECT_EQ(FB_Page_Pending_Connection::sourcePort(), 0);
    EXPECT_EQ(page->cursor().shape(), Qt::CrossCursor) << "a new page leaves the cursor alone";
}

// ---- The link index against the walk over every output and every input ----

namespace {

// One painted link as plain data, so that the index's pairs and the walk's pairs can be compared
// as vectors. Blocks are compared by pointer, which identifies them even if two carried the same
// id.
struct Drawn {
    FB_Base* source;
    int output;
    FB_Base* target;
    int input;
    bool operator==(const Drawn& other) const
    {
        return source == other.source && output == other.output && target == other.target && input == other.input;
    }
};

// Lets a failed comparison print pairs as block id and port, for example {3}.0 -> {7}.1, instead
// of raw bytes. It reads the blocks, so they must still exist when the message is written.
std::ostream& operator<<(std::ostream& out, const Drawn& d)
{
    return out << d.source->control().id << "." << d.output << " -> " << d.target->control().id << "." << d.input;
}

// Every pair the painted page draws something for, found by walking every
// output of every page against every input of every page.
std::vector<Drawn> walkAll(const QList<FB_Page*>& pages, const FB_Page* painted)
{
    std::vector<Drawn> pairs;
    for (FB_Page* p : pages) {
        for (FB_Base* s : p->blocks) {
            // A port is counted only when it has both a rectangle and an entry in the record, so
            // neither list is read past its end while the two differ in length.
            const int outputs = std::min<int>(s->outputRects().size(), static_cast<int>(s->control().outputs.size()));
            for (int i = 0; i < outputs; ++i) {
                const DB_FB_Control::PORT& o = s->control().outputs[static_cast<std::size_t>(i)];
                for (FB_Page* q : pages) {
                    for (FB_Base* t : q->blocks) {
                        const int inputs =
                            std::min<int>(t->inputRects().size(), static_cast<int>(t->control().inputs.size()));
                        for (int k = 0; k < inputs; ++k) {
                            // A pair matters only if at least one end lies on the painted page.
                            // Links from a block to itself are left out.
                            if ((p != painted && q != painted) || t == s)
                                continue;
                            if (!PortLinkRules::outputQualifies(s->control().typeId, o)
                                || !PortLinkRules::inputLinked(o, t->control().inputs[static_cast<std::size_t>(k)]))
                                continue;
                            // The output's page shows nothing for a tree variable used elsewhere.
                            // With an output on page 1 and an input on page 2, both bound to
                            // 1/2/3, the pair is dropped when page 1 is painted and kept when page
                            // 2 is.
                            if (p == painted && q != painted && o.variable.address().isSet())
                                continue;
                            pairs.push_back({s, i, t, k});
                        }
                    }
                }
            }
        }
    }
    return pairs;
}

} // namespace

TEST_F(FB_Page_LinksTest, IndexFindsThePairsOfTheFullWalkInItsOrder)
{
    useCountBlockFor(Id::Init_Variable);
    area->addProgramPage(QStringLiteral("Seite 2"));
    area->addProgramPage(QStringLiteral("Seite 3"));
    const QList<FB_Page*> pages = area->programPages();
    // The fixed seed repeats the same bindings on every run, so a failure can be reproduced.
    std::mt19937 random(53);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // Few different bindings for many ports make matches frequent. Case 4 has an address and an
    // internal name at once, the variable where the two ways of matching could disagree. The
    // results 5 and 6 leave a port unbound.
    const auto binding = [&]() {
        switch (pick(7)) {
        case 0: return treeVariable(1, 2, 3, "Licht");
        case 1: return treeVariable(1, 2, 4, "Dimmer");
        case 2: return internalVariable("{a}");
        case 3: return internalVariable("{b}");
        case 4: {
            DB_Address_Sub_Group both = treeVariable(1, 2, 3, "");
            both.setComment(internalConnectionMarker() + "{a}");
            return both;
        }
        default: return DB_Address_Sub_Group();
        }
    };
    int made = 0;
    // Sixty blocks in all, twenty to a page, with zero to three ports on each side, so blocks
    // without any inputs or outputs occur too. About a quarter are of a type whose outputs do not
    // link through tree variables.
    for (FB_Page* on : pages) {
        for (int n = 0; n < 20; ++n) {
            const int type = pick(4) == 0 ? Id::Init_Variable : Id::Comment;
            FB_Base* block = place(countRecord(type, "{" + std::to_string(made++) + "}", pick(4), pick(4)), on);
            for (auto* list : {&block->control().inputs, &block->control().outputs}) {
                for (DB_FB_Control::PORT& port : *list)
                    port.variable = binding();
            }
        }
    }
    // Builds a new index for each painted page, so nothing is carried over from an earlier call.
    // The check for a non-empty list keeps two empty results from passing as agreement.
    const auto compare = [&](const char* when) {
        SCOPED_TRACE(when);
        for (FB_Page* painted : area->programPages()) {
            PortLinkIndex index;
            std::vector<Drawn> got;
            for (const PortLinkIndex::Pair& pair :
                 index.pairsFor(area->programPages(), area->programPages().indexOf(painted)))
                got.push_back({pair.source, pair.output, pair.target, pair.input});
            const std::vector<Drawn> expected = walkAll(area->programPages(), painted);
            EXPECT_FALSE(expected.empty());
            EXPECT_EQ(got, expected);
        }
    };
    compare("as made");

    // One index kept across changes: a binding changed (the page marked
    // modified), a block removed.
    PortLinkIndex kept;
    const auto keptPairs = [&](FB_Page* painted) {
        std::vector<Drawn> got;
        for (const PortLinkIndex::Pair& pair : kept.pairsFor(area->programPages(), area->programPages().indexOf(painted)))
            got.push_back({pair.source, pair.output, pair.target, pair.input});
        return got;
    };
    FB_Page* first = pages.at(0);
    // This first call fills the kept index. Only then can the calls after the changes show that it
    // drops what it remembered.
    EXPECT_EQ(keptPairs(first), walkAll(area->programPages(), first));
    for (FB_Base* block : first->blocks) {
        for (DB_FB_Control::PORT& port : block->control().inputs)
            port.variable = DB_Address_Sub_Group();
    }
    // The inputs were cleared behind the page's back; the modified mark tells the kept index that
    // its knowledge of this page is out of date.
    first->setModified(true);
    EXPECT_EQ(keptPairs(first), walkAll(area->programPages(), first)) << "unbound inputs";
    // Here nothing is marked modified by hand: the kept index has to notice the missing block by
    // itself. The walk reads the same block list right afterwards, so the block must already have
    // left it when it is destroyed.
    delete first->blocks.value(3);
    EXPECT_EQ(keptPairs(first), walkAll(area->programPages(), first)) << "a block less";
    compare("after the changes");
}
