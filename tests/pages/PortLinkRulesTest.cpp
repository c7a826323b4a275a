// Which outputs take part in links and which inputs are linked to them.

#include "PortLinkRules.h"

#include "DB_Address_Sub_Group.h"
#include "FB_Type_Id.h"
#include "ValueEncoding.h"

#include <gtest/gtest.h>

namespace {

namespace Id = FB_Type_Id;

// A port bound to a group address. The default comment is a plain name, so a row that leaves it
// out is decided by the address and not by an internal name.
DB_FB_Control::PORT bound(int main, int middle, int sub, const std::string& comment = "Licht")
{
    DB_FB_Control::PORT port;
    port.variable = DB_Address_Sub_Group(main, middle, sub, comment, 1, 1);
    return port;
}

// A port whose variable keeps its default address and gets only a comment, which is what the rows
// call unbound.
DB_FB_Control::PORT named(const std::string& comment)
{
    DB_FB_Control::PORT port;
    port.variable.setComment(comment);
    return port;
}

// The marker goes in front of the id, as the rules look for it at the start of a name; rows that
// write "x" before the result push it to the second place.
std::string internal(const char* id)
{
    return internalConnectionMarker() + id;
}

} // namespace

// The same binding, 1/2/3, qualifies on an addition block but not on the initialisation, clock and
// basic scene types. An internal name qualifies without a binding even for initialisation, yet
// adding a binding to it turns the answer to false again.
TEST(PortLinkRulesTest, OutputsQualifyByBindingAndBlockType)
{
    struct Row {
        const char* name;
        int type;
        DB_FB_Control::PORT port;
        bool expected;
    };
    const Row rows[] = {
        {"bound_output_of_a_plain_block", Id::Addition, bound(1, 2, 3), true},
        {"bound_output_of_initialisation", Id::Init_Variable, bound(1, 2, 3), false},
        {"bound_output_of_time_switch", Id::Clock, bound(1, 2, 3), false},
        {"bound_output_of_basic_scene", Id::Scene_Basic, bound(1, 2, 3), false},
        {"bound_with_internal_name_of_initialisation", Id::Init_Variable, bound(1, 2, 3, internal("{a}")), false},
        {"internal_output_of_initialisation", Id::Init_Variable, named(internal("{a}")), true},
        {"internal_output_of_a_plain_block", Id::Addition, named(internal("{a}")), true},
        {"unbound_with_a_plain_name", Id::Addition, named("Licht"), false},
        {"marker_not_leading", Id::Addition, named("x" + internal("{a}")), false},
        {"unbound_empty", Id::Addition, named(""), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(PortLinkRules::outputQualifies(row.type, row.port), row.expected);
    }
}

// The rule is not symmetric. An output bound to 1/2/3 that carries an internal name links to an
// unbound input of that name, but with the two ports swapped there is no link. Equal names count
// only when the marker leads them, so two ports named "Licht" or two empty ones stay apart.
TEST(PortLinkRulesTest, InputsLinkByAddressOrByInternalName)
{
    struct Row {
        const char* name;
        DB_FB_Control::PORT output;
        DB_FB_Control::PORT input;
        bool expected;
    };
    const Row rows[] = {
        {"same_address", bound(1, 2, 3, "Licht"), bound(1, 2, 3, "anders benannt"), true},
        {"other_sub_group", bound(1, 2, 3), bound(1, 2, 4), false},
        {"other_middle_group", bound(1, 2, 3), bound(1, 3, 3), false},
        {"same_internal_name", named(internal("{a}")), named(internal("{a}")), true},
        {"other_internal_name", named(internal("{a}")), named(internal("{b}")), false},
        {"bound_output_carrying_the_input_s_internal_name", bound(1, 2, 3, internal("{a}")),
         named(internal("{a}")), true},
        {"bound_input_to_an_internal_output", named(internal("{a}")), bound(1, 2, 3, internal("{a}")), false},
        {"same_plain_name_unbound", bound(1, 2, 3, "Licht"), named("Licht"), false},
        {"marker_not_leading_the_input_s_name", named("x" + internal("{a}")), named("x" + internal("{a}")), false},
        {"both_empty", named(""), named(""), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(PortLinkRules::inputLinked(row.output, row.input), row.expected);
    }
}
