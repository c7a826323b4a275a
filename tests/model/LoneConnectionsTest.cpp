// Wires whose other end is gone: found across the program pages of a
// project and unbound, while wires with an output and an input stay,
// across pages too.

#include "LoneConnections.h"

#include "DB_Address_Sub_Group.h"
#include "DB_FB_Control.h"
#include "DB_FB_Page.h"
#include "DB_FB_Page_List.h"
#include "ValueEncoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The address stays unset and only the comment carries the wire: marker plus name. Ports belong to
// one wire when these comments are equal, so the name passed here is what links them.
DB_Address_Sub_Group wired(const std::string& name)
{
    DB_Address_Sub_Group variable;
    variable.setComment(internalConnectionMarker() + name);
    return variable;
}

// The ports are default ones, with neither address nor comment, until a test fills them. Counts
// must not be negative: the cast would turn -1 into a huge size.
DB_FB_Control block(const std::string& id, const std::string& pageId, int inputs, int outputs)
{
    DB_FB_Control control;
    control.id = id;
    control.pageId = pageId;
    control.inputs.resize(static_cast<std::size_t>(inputs));
    control.outputs.resize(static_cast<std::size_t>(outputs));
    return control;
}

} // namespace

TEST(LoneConnectionsTest, RepairUnbindsPortsLinkedToNothingAndKeepsWholeWires)
{
    DB_FB_Page_List pages;
    for (const char* id : {"{seite1}", "{seite2}"}) {
        DB_FB_Page page;
        page.id = id;
        pages.addPage(page);
    }
    DB_FB_Control source = block("{quelle}", "{seite1}", 0, 2);
    source.outputs[0].variable = wired("{ueber_seiten}");
    source.outputs[1].variable = wired("{nur_ausgang}");
    DB_FB_Control target = block("{ziel}", "{seite2}", 4, 0);
    target.inputs[0].variable = wired("{ueber_seiten}");
    target.inputs[1].variable = wired("{quelle_weg}");
    target.inputs[2].variable = wired("{nur_eingaenge}");
    // A port bound to a real address, without the marker in its comment. Repair has to leave it
    // alone although no output shares its text.
    target.inputs[3].variable = DB_Address_Sub_Group(1, 2, 3, "Decke", 1, 1);
    DB_FB_Control other = block("{anderer}", "{seite2}", 1, 0);
    other.inputs[0].variable = wired("{nur_eingaenge}");
    pages.findPage("{seite1}")->addControl(source);
    pages.findPage("{seite2}")->addControl(target);
    pages.findPage("{seite2}")->addControl(other);

    // The result counts unbound ports, not wire names: one output of {quelle}, two inputs of
    // {ziel} and the input of {anderer}. The name {nur_eingaenge} therefore counts twice.
    EXPECT_EQ(LoneConnections::repair(pages), 4);
    const DB_FB_Control& first = pages.findPage("{seite1}")->controls[0];
    const DB_FB_Control& second = pages.findPage("{seite2}")->controls[0];
    EXPECT_EQ(first.outputs[0].variable, wired("{ueber_seiten}")) << "a wire across pages stays";
    EXPECT_EQ(second.inputs[0].variable, wired("{ueber_seiten}"));
    EXPECT_EQ(first.outputs[1].variable, DB_Address_Sub_Group()) << "an output feeding nothing";
    EXPECT_EQ(second.inputs[1].variable, DB_Address_Sub_Group()) << "an input whose output is gone";
    EXPECT_EQ(second.inputs[2].variable, DB_Address_Sub_Group()) << "inputs sharing a name, no output";
    EXPECT_EQ(pages.findPage("{seite2}")->controls[1].inputs[0].variable, DB_Address_Sub_Group());
    EXPECT_EQ(second.inputs[3].variable.address(), DB_Address(1, 2, 3)) << "a variable of the tree is no wire";

    // Unbound ports hold a default variable without the marker, so a second run finds nothing to
    // do.
    EXPECT_EQ(LoneConnections::repair(pages), 0) << "repaired once, whole";
}

TEST(LoneConnectionsTest, WireNamesAreThoseOfUnboundPortsWithTheMarker)
{
    DB_FB_Control control = block("{b}", "{s}", 3, 1);
    control.inputs[0].variable = wired("{a}");
    control.inputs[1].variable.setComment("Notiz");
    // The comment has the marker, yet the address 1/2/3 is set, so this port must not be listed as
    // a wire. The input before it is the opposite case: no address, but an ordinary comment.
    DB_Address_Sub_Group bound(1, 2, 3, internalConnectionMarker() + "{alt}", 1, 1);
    control.inputs[2].variable = bound;
    control.outputs[0].variable = wired("{b}");
    // The expected order is part of the check: names of the inputs come before those of the
    // outputs.
    EXPECT_EQ(LoneConnections::wireNames(control),
              (std::vector<std::string>{internalConnectionMarker() + "{a}", internalConnectionMarker() + "{b}"}));
}
