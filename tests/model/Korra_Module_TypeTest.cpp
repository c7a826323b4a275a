/*
 * Checks hwIdToModuleType() at the edges of its ranges, where a wrong bound would show, and in the
 * gaps between them, which give -1.
 */
#include "Korra_Module_Type.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(hwIdToModuleType, BoundariesOfTheHardwareTable)
{
    struct Row {
        const char* name;
        std::uint32_t hardwareId;
        Korra_Module_Type type;
    };
    // Ranges appear with their first and last id where a split matters: 20 to 24 give 9, while 25
    // to 29 give 10. Ids matched exactly are followed by a neighbour: 110 gives 50, but 111
    // already gives -1.
    const Row rows[] = {
        {"zero_is_unknown", 0, -1},
        {"below_the_first_decade", 9, -1},
        {"first_decade_start", 10, 2},
        {"first_decade_end", 19, 2},
        {"plain_half_start", 20, 9},
        {"plain_half_end", 24, 9},
        {"override_half_start", 25, 10},
        {"override_half_end", 29, 10},
        {"whole_decade_end", 89, 17},
        {"last_plain_model_decade_start", 100, 22},
        {"override_before_panels", 109, 23},
        {"led_panel_exact", 110, 50},
        {"after_led_panel", 111, -1},
        {"gap_between_panels", 120, -1},
        {"switch_panel_exact", 125, 52},
        {"pot_panel_exact", 135, 51},
        {"gap_after_pot_panel", 139, -1},
        {"analog_ptc_decade_end", 149, 8},
        {"energy_meter_exact", 190, 28},
        {"after_energy_meter", 191, -1},
        {"gap_to_interfaces", 200, -1},
        {"controller_unit", 2600, 1},
        {"between_interfaces", 2620, -1},
        {"tcp_interface", 2610, 29},
        {"second_tcp_interface", 2640, 30},
        {"largest_id", 0xFFFFFFFFu, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(hwIdToModuleType(row.hardwareId), row.type);
    }
}
