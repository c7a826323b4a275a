#include "Korra_Module_Type.h"

namespace {

struct HardwareRange {
    std::uint32_t first; // first hardware id of the range
    std::uint32_t last;  // last hardware id, inclusive
    Korra_Module_Type type;
};

// A module model owns one decade of hardware ids; a model with a manual
// override variant leaves the upper half (x5..x9) to that variant. Panels,
// the energy meter and the interfaces answer with one exact id.
constexpr HardwareRange HardwareRanges[] = {
    {10, 19, korra_type::KMD51},
    {20, 24, korra_type::KMD54},
    {25, 29, korra_type::KMD55},
    {30, 39, korra_type::KMA51},
    {40, 44, korra_type::KMA52},
    {45, 49, korra_type::KMA53},
    {50, 54, korra_type::KMD56},
    {55, 59, korra_type::KMD57},
    {60, 64, korra_type::KMD58},
    {65, 69, korra_type::KMD59},
    {70, 74, korra_type::KMA55},
    {75, 79, korra_type::KMA56},
    {80, 89, korra_type::KMD62},
    {90, 94, korra_type::KMM51},
    {95, 99, korra_type::KMM52},
    {100, 104, korra_type::KMA57},
    {105, 109, korra_type::KMA58},
    {110, 110, korra_type::LedPanel},
    {125, 125, korra_type::SwitchPanel},
    {135, 135, korra_type::PotPanel},
    {140, 149, korra_type::KMA54},
    {150, 154, korra_type::KMD60},
    {155, 159, korra_type::KMD61},
    {160, 164, korra_type::KMD63},
    {165, 169, korra_type::KMD64},
    {170, 174, korra_type::KMD52},
    {175, 179, korra_type::KMD53},
    {180, 184, korra_type::KMD65},
    {185, 189, korra_type::KMD66},
    {190, 190, korra_type::KME51},
    {2600, 2600, korra_type::KMI52},
    {2610, 2610, korra_type::KMI53},
    {2640, 2640, korra_type::KMI54},
};

} // namespace

Korra_Module_Type hwIdToModuleType(std::uint32_t hardwareId)
{
    for (const HardwareRange& range : HardwareRanges) {
        if (hardwareId >= range.first && hardwareId <= range.last)
            return range.type;
    }
    return korra_type::Unknown;
}
