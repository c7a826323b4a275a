#pragma once

#include <cstdint>

// The type id of a module-system element (interface or controller unit, I/O
// module, operating panel, field-bus module, bus device). The records store it
// as a plain int; the setup page gives it its meaning.
using Korra_Module_Type = int;

// The ids a bus scan can report, named after their catalogue codes.
namespace korra_type {
constexpr Korra_Module_Type Unknown = -1; // hardware the catalogue does not know
constexpr Korra_Module_Type KMI52 = 1;    // controller unit
constexpr Korra_Module_Type KMD51 = 2;
constexpr Korra_Module_Type KMA51 = 3;
constexpr Korra_Module_Type KMA52 = 4;
constexpr Korra_Module_Type KMA53 = 5;
constexpr Korra_Module_Type KMD52 = 6;
constexpr Korra_Module_Type KMD53 = 7;
constexpr Korra_Module_Type KMA54 = 8;
constexpr Korra_Module_Type KMD54 = 9;
constexpr Korra_Module_Type KMD55 = 10;
constexpr Korra_Module_Type KMD56 = 11;
constexpr Korra_Module_Type KMD57 = 12;
constexpr Korra_Module_Type KMD58 = 13;
constexpr Korra_Module_Type KMD59 = 14;
constexpr Korra_Module_Type KMD60 = 15;
constexpr Korra_Module_Type KMD61 = 16;
constexpr Korra_Module_Type KMD62 = 17;
constexpr Korra_Module_Type KMD63 = 18;
constexpr Korra_Module_Type KMD64 = 19;
constexpr Korra_Module_Type KMA55 = 20;
constexpr Korra_Module_Type KMA56 = 21;
constexpr Korra_Module_Type KMA57 = 22;
constexpr Korra_Module_Type KMA58 = 23;
constexpr Korra_Module_Type KMM51 = 24;
constexpr Korra_Module_Type KMM52 = 25;
constexpr Korra_Module_Type KMD65 = 26;
constexpr Korra_Module_Type KMD66 = 27;
constexpr Korra_Module_Type KME51 = 28;       // energy meter
constexpr Korra_Module_Type KMI53 = 29;       // TCP bus interface
constexpr Korra_Module_Type KMI54 = 30;       // TCP bus interface
constexpr Korra_Module_Type LedPanel = 50;    // operating panel, 32 LEDs
constexpr Korra_Module_Type PotPanel = 51;    // operating panel, 8 potentiometers
constexpr Korra_Module_Type SwitchPanel = 52; // operating panel, 16 switches
} // namespace korra_type

// The type of the element that reports `hardwareId` in a bus scan, or
// korra_type::Unknown.
Korra_Module_Type hwIdToModuleType(std::uint32_t hardwareId);
