// Linking ports through the program page: which port takes whose variable,
// the internal connection variables two unbound ports share, the refused
// pairs, and removing links.

#include "BlockFixture.h"

#include "DB_Address_Sub_Group.h"
#include "DialogScript.h"
#include "FB_Type_Id.h"
#include "FB_Page_Pending_Connection.h"
#include "ValueEncoding.h"

#include <QRegularExpression>

#include <memory>

namespace {

namespace Id = FB_Type_Id;

enum Side { In = FB_Page_Pending_Connection::Input, Out = FB_Page_Pending_Connection::Output };

DB_Address_Sub_Group treeVariable(int main, int middle, int sub, const std::string& comment)
{
    DB_Address_Sub_Group variable(main, middle, sub, comment, 9, 2);
    variable.setValue(21.5);
    return variable;
}

DB_Address_Sub_Group internalVariable(const std::string& name)
{
    DB_Address_Sub_Group variable;
    variable.setComment(internalConnectionMarker() + name);
    return variable;
}

} // namespace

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
    void TearDown() override
    {
        FB_Page_Pending_Connection::clear();
        BlockFixture::TearDown();
    }

    static DB_Address_Sub_Group& var(FB_Base* block, int side, int port)
    {
        return (side == Out ? block->control().outputs : block->control().inputs)[static_cast<std::size_t>(port)]
            .variable;
    }
    // A block with one input and one output on a new second page.
    FB_Base* blockOnSecondPage()
    {
        area->addProgramPage(QStringLiteral("Seite 2"));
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
        bool firstBound;
        bool secondBound;
        const char* expectedComment; //!< of both ports afterwards
    };
    const Row rows[] = {
        {"output_bound_input_takes_it", true, false, "Licht"},
        {"input_bound_output_takes_it", false, true, "Dimmer"},
        {"both_bound_first_clicked_wins", true, true, "Licht"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        var(a, Out, 0) = row.firstBound ? treeVariable(1, 2, 3, "Licht") : DB_Address_Sub_Group();
        var(b, In, 1) = row.secondBound ? treeVariable(4, 5, 6, "Dimmer") : internalVariable("{alt}");
        page->setModified(false);
        link(a, Out, 0, b, In, 1);
        EXPECT_FALSE(FB_Page_Pending_Connection::active());
        EXPECT_EQ(var(a, Out, 0).comment(), row.expectedComment);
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
    ASSERT_EQ(name.rfind(internalConnectionMarker(), 0), 0u) << name;
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"))
                    .match(QString::fromStdString(name.substr(internalConnectionMarker().size())))
                    .hasMatch())
        << name;
    EXPECT_EQ(var(b, In, 0).comment(), name);
    EXPECT_EQ(var(a, Out, 0).dataType(), DB_Address_Sub_Group::DefaultDataType) << "a default variable";
    EXPECT_TRUE(isInternalConnectionPort(a, true, 0));
    EXPECT_TRUE(isInternalConnectionPort(b, false, 0));

    // The connected port clicked first: the new port joins its connection.
    link(a, Out, 0, c, In, 0);
    EXPECT_EQ(var(c, In, 0).comment(), name);
    EXPECT_EQ(var(b, In, 0).comment(), name);

    // The new port clicked first: both get a new name; the others keep the old.
    link(c, Out, 1, b, In, 0);
    const std::string fresh = var(c, Out, 1).comment();
    EXPECT_NE(fresh, name);
    EXPECT_EQ(var(b, In, 0).comment(), fresh);
    EXPECT_EQ(var(a, Out, 0).comment(), name);
    EXPECT_EQ(var(c, In, 0).comment(), name);
}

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

TEST_F(FB_Page_LinksTest, LinksSpanPagesAndPortsThatAreGoneLinkNothing)
{
    FB_Base* far = blockOnSecondPage();
    ASSERT_TRUE(far);
    var(a, Out, 1) = treeVariable(1, 2, 3, "Licht");
    link(a, Out, 1, far, In, 0);
    EXPECT_EQ(var(far, In, 0).comment(), "Licht");
    EXPECT_TRUE(far->page()->isModified());

    // A port index the block does not have.
    page->beginConnection(a, Out, 0);
    page->connectPorts(b, In, 7);
    EXPECT_TRUE(FB_Page_Pending_Connection::active()) << "nothing to link to, the link keeps waiting";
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
    EXPECT_FALSE(isInternalConnectionPort(a, true, -1));
    EXPECT_FALSE(isInternalConnectionPort(nullptr, true, 0));
}

TEST_F(FB_Page_LinksTest, ClearingTheSelectionKeepsOnlyTheGivenBlock)
{
    for (FB_Base* block : {a, b, c})
        block->setSelected(true);
    page->currentBlock = b;
    page->onProcessClearSelection(c);
    EXPECT_EQ(page->selectedBlocks(), (QList<FB_Base*>{c}));
    EXPECT_EQ(page->currentBlock, nullptr);
    page->onProcessClearSelection(nullptr);
    EXPECT_TRUE(page->selectedBlocks().isEmpty());
}
