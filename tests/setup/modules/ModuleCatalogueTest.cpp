// The catalogue's texts, families, acceptance rules and hardware ids, each
// checked against an independent statement of what the studio must show.

#include "Korra_Module_Type.h"
#include "ModuleCatalogue.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Checks the module catalogue against tables and id ranges written out here, so that expected
// values do not come from the catalogue itself. NamedRows and fieldBusCode() together give the
// text of each catalogued id, and the range helpers state which ids are interfaces and what those
// accept. The tests walk whole id ranges, gaps included, and compare texts, families, acceptance
// and the interface menu. The hardware-id test instead sets two sources against each other: the id
// ranges in the catalogue's rows and the mapping of the bus scan.
struct TextRow {
    int type;
    const char* code;
    const char* description;
};

// Every catalogued id but the field-bus modules, whose code follows a rule
// (see fieldBusCode) and stands for the description too.
const TextRow NamedRows[] = {
    {0, "KMI51", "BUSSCHNITTSTELLE RTU"},
    {1, "KMI52", "REGELGERÄT KMI52"},
    {2, "KMD51", "16 DIGITALEINGÄNGE 24V"},
    {3, "KMA51", "16 UNIVERSALEINGÄNGE"},
    {4, "KMA52", "8 UNIVERSALEINGÄNGE, 4AO-U ANALOG 0-10V"},
    {5, "KMA53", "8 UNIVERSALEINGÄNGE, 4AO-U ANALOG 0-10V (HANDEBENE)"},
    {6, "KMD52", "8 DIGITALEINGÄNGE 24V, 4DO-R DIGITALAUSGÄNGE"},
    {7, "KMD53", "8 DIGITALEINGÄNGE 24V, 4DO-R DIGITALAUSGÄNGE (HANDEBENE)"},
    {8, "KMA54", "16N ANALOGEINGÄNGE PTC"},
    {9, "KMD54", "8 DIGITALAUSGÄNGE"},
    {10, "KMD55", "8 DIGITALAUSGÄNGE (HANDEBENE)"},
    {11, "KMD56", "6 DIGITALAUSGÄNGE WECHSLER"},
    {12, "KMD57", "6 DIGITALAUSGÄNGE WECHSLER (HANDEBENE)"},
    {13, "KMD58", "8 DIGITALAUSGÄNGE NPN"},
    {14, "KMD59", "8 DIGITALAUSGÄNGE NPN (HANDEBENE)"},
    {15, "KMD60", "8 DIGITALAUSGÄNGE PNP"},
    {16, "KMD61", "8 DIGITALAUSGÄNGE PNP (HANDEBENE)"},
    {17, "KMD62", "16 DIGITALAUSGÄNGE NPN"},
    {18, "KMD63", "8 AUSGÄNGE TRIAC"},
    {19, "KMD64", "8 AUSGÄNGE TRIAC (HANDEBENE)"},
    {20, "KMA55", "4 ANALOGEINGÄNGE 4-20mA, 4 ANALOGAUSGÄNGE 4-20mA"},
    {21, "KMA56", "4 ANALOGEINGÄNGE 4-20mA, 4 ANALOGAUSGÄNGE 4-20mA (HANDEBENE)"},
    {22, "KMA57", "8 ANALOGAUSGÄNGE 0-10V"},
    {23, "KMA58", "8AO-U ANALOGAUSGÄNGE 0-10V (HANDEBENE)"},
    {24, "KMM51", "4 DIGIALEINGÄNGE 4 UNIVERSALEINGÄNGE, 2 ANALOG AUSGÄNGE, 2 DIGITALAUSGÄNGE"},
    {25, "KMM52", "4 DIGIALEINGÄNGE 4 UNIVERSALEINGÄNGE, 2 ANALOG AUSGÄNGE, 2 DIGITALAUSGÄNGE (HANDEBENE)"},
    {26, "KMD65", "4 DIGITALAUSGÄNGE"},
    {27, "KMD66", "4 DIGITALAUSGÄNGE (HANDEBENE)"},
    {28, "KME51", "ENERGIEZÄHLER"},
    {29, "KMI53", "BUSSCHNITTSTELLE TCP"},
    {30, "KMI54", "BUSSCHNITTSTELLE TCP"},
    {31, "KMI55", "FELDBUS IO SCHNITTSTELLE"},
    {32, "KMI56", "Sorvan TCP GATEWAY (NUR IMAGE BIS 1B)"},
    {50, "LedPanel", "HANDBEDIENGERÄT 32 LED"},
    {51, "PotPanel", "HANDBEDIENGERÄT 8 POTI"},
    {52, "SwitchPanel", "HANDBEDIENGERÄT 16 SCHALTER"},
    {144, "KMS51", "Feuchte-/temperatursensor"},
    {145, "KMS52", "Taupunktwächter"},
    {146, "KMS53", "Ventilsteuerung"},
    {147, "KMS54", "Temperatursensor"},
    {148, "KMS55", "Raumbusgerät"},
    {149, "KMS56", "Multifunktions-Taubusgerät"},
    {151, "KMX51", "KMX51"},
    {152, "Modbus Master", "Modbus Master"},
};

// KMF51 to KMF94 for 100 to 143, KMF95 for 150.
QString fieldBusCode(int type)
{
    // 100 gives 51 and 143 gives 94; 150 is set apart because it continues the codes at 95. The
    // rule does not hold for 144 to 149: 144 would also come out as KMF95, so callers must skip
    // those ids.
    return QStringLiteral("KMF%1").arg(type == 150 ? 95 : type - 49);
}

bool inRange(int value, int first, int last)
{
    // Both ends belong to the range.
    return value >= first && value <= last;
}

bool isKorraInterface(int type)
{
    // Together with the next helper this makes three groups: 0 and 1 take module-system modules
    // only, 31 and 32 field-bus modules only, and 29 and 30 take both.
    return type == 0 || type == 1 || type == 29 || type == 30;
}

bool isFieldBusInterface(int type)
{
    return inRange(type, 29, 32);
}

} // namespace

TEST(ModuleCatalogue, EveryCataloguedIdShowsItsCodeAndDescription)
{
    // Collects each id whose texts were checked, for the comparison with the catalogue's own ids
    // at the end.
    std::set<int> covered;
    for (const TextRow& row : NamedRows) {
        SCOPED_TRACE(row.type);
        // The expected texts hold umlauts as UTF-8 bytes, so they need fromUtf8(); a Latin-1
        // conversion would turn each umlaut into two characters.
        EXPECT_EQ(moduleText(row.type, true), QString::fromUtf8(row.code));
        EXPECT_EQ(moduleText(row.type, false), QString::fromUtf8(row.description));
        covered.insert(row.type);
    }
    for (int type = 100; type <= 150; ++type) {
        // The bus devices 144 to 149 have codes and descriptions of their own and were checked
        // with NamedRows.
        if (inRange(type, 144, 149))
            continue;
        SCOPED_TRACE(type);
        EXPECT_EQ(moduleText(type, true), fieldBusCode(type));
        EXPECT_EQ(moduleText(type, false), fieldBusCode(type));
        covered.insert(type);
    }

    std::set<int> catalogued;
    for (const ModuleCatalogueRow& row : ModuleCatalogue::rows())
        catalogued.insert(row.type);
    // Equality works both ways: it fails for a checked id without a row and for a new row without
    // an expected text here. Adding a module type therefore means extending this test.
    EXPECT_EQ(catalogued, covered);
}

TEST(ModuleCatalogue, AliasesAndUnknownIds)
{
    struct Row {
        const char* name;
        int type;
        const char* code;
        const char* description;
    };
    const Row rows[] = {
        {"field_bus_description_is_its_code", 104, "KMF55", "KMF55"},
        {"bus_device_has_its_own_description", 144, "KMS51", "Feuchte-/temperatursensor"},
        {"controller_unit_scan_id", 2600, "KMI52", "REGELGERÄT KMI52"},
        {"first_tcp_interface_scan_id", 2610, "KMI53", "BUSSCHNITTSTELLE TCP"},
        {"second_tcp_interface_scan_id_is_no_alias", 2640, "??????", "??????"},
        {"unrecognised_hardware", -1, "??????", "??????"},
        {"gap_after_the_interfaces", 33, "??????", "??????"},
        {"gap_after_the_panels", 53, "??????", "??????"},
        {"field_bus_range_end_is_not_catalogued", 153, "??????", "??????"},
        {"large", 2147483647, "??????", "??????"},
        {"small", -2147483647 - 1, "??????", "??????"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(moduleText(row.type, true), QString::fromUtf8(row.code));
        EXPECT_EQ(moduleText(row.type, false), QString::fromUtf8(row.description));
    }
    // The two TCP interfaces share a description, so only the code tells them apart.
    EXPECT_EQ(moduleText(29, false), moduleText(30, false));
    EXPECT_NE(moduleText(29, true), moduleText(30, true));
}

TEST(ModuleCatalogue, FamiliesFollowTheIdRanges)
{
    // The range starts below 0 and runs past the scan ids. find() must give null for 2600 and 2610
    // too: they have texts but no row.
    for (int type = -5; type <= 3000; ++type) {
        SCOPED_TRACE(type);
        const ModuleCatalogueRow* row = ModuleCatalogue::find(type);
        // The row is tested before its family is read, so an id without a row fails the check
        // instead of reading through null.
        if (inRange(type, 0, 1) || inRange(type, 29, 32))
            ASSERT_TRUE(row && row->family == ModuleFamily::Interface);
        else if (inRange(type, 2, 28))
            ASSERT_TRUE(row && row->family == ModuleFamily::KorraModule);
        else if (inRange(type, 50, 52))
            ASSERT_TRUE(row && row->family == ModuleFamily::Panel);
        else if (inRange(type, 100, 143) || inRange(type, 150, 152))
            ASSERT_TRUE(row && row->family == ModuleFamily::FieldBusModule);
        else if (inRange(type, 144, 149))
            ASSERT_TRUE(row && row->family == ModuleFamily::BusDevice);
        else
            ASSERT_EQ(row, nullptr);

        EXPECT_EQ(isInterfaceType(type), inRange(type, 0, 1) || inRange(type, 29, 32));
        // This range ends at 153, one past the last catalogued id: 153 counts as a field-bus type
        // but has neither row nor text.
        EXPECT_EQ(isFieldBusType(type), inRange(type, 100, 153));
    }
}

TEST(ModuleCatalogue, InterfacesAcceptTheirFamilies)
{
    for (int type = -5; type <= 40; ++type) {
        SCOPED_TRACE(type);
        EXPECT_EQ(acceptsModuleSystemModules(type), isKorraInterface(type));
        EXPECT_EQ(acceptsFieldBusModules(type), isFieldBusInterface(type));
    }
    // Samples from the other families, plus the raw scan ids. Even 2610, which shows the text of
    // interface 29, accepts nothing until it is mapped to its type.
    for (int type : {50, 100, 144, 152, 2600, 2610, 2640}) {
        SCOPED_TRACE(type);
        EXPECT_FALSE(acceptsModuleSystemModules(type));
        EXPECT_FALSE(acceptsFieldBusModules(type));
    }
}

TEST(ModuleCatalogue, InterfaceMenuOffersEveryKindButTheGateway)
{
    // The order is part of the check: type 1 comes before 0. The gateway, type 32, is the one
    // interface left out.
    EXPECT_EQ(interfaceMenuTypes(), (std::vector<Korra_Module_Type>{1, 0, 29, 30, 31}));
}

// The bus scan maps hardware ids in the model; the catalogue's hardware-id
// column must tell the same story without being a second copy that runs it.
TEST(ModuleCatalogue, HardwareIdsAgreeWithTheBusScanMapping)
{
    for (int hardwareId = 0; hardwareId <= 3000; ++hardwareId) {
        std::vector<Korra_Module_Type> owners;
        for (const ModuleCatalogueRow& row : ModuleCatalogue::rows()) {
            // A negative firstHardwareId marks a row without hardware ids; both ends of a row's
            // range belong to it.
            if (row.firstHardwareId >= 0 && inRange(hardwareId, row.firstHardwareId, row.lastHardwareId))
                owners.push_back(row.type);
        }
        SCOPED_TRACE(hardwareId);
        // The ranges of two rows must not overlap, or a hardware id would have no single type. An
        // id without an owner must map to -1.
        ASSERT_LE(owners.size(), 1u);
        EXPECT_EQ(hwIdToModuleType(std::uint32_t(hardwareId)), owners.empty() ? -1 : owners.front());
    }

    // Fixed pairs that depend on neither source, so a mistake made alike in the catalogue and in
    // the mapping still shows. They include ids in gaps, such as 2620 between 2610 and 2640.
    const std::pair<int, int> spotChecks[] = {{24, 9},  {25, 10}, {89, 17},   {149, 8},  {0, -1},
                                              {111, -1}, {191, -1}, {2620, -1}, {2640, 30}};
    for (const auto& [hardwareId, type] : spotChecks) {
        SCOPED_TRACE(hardwareId);
        EXPECT_EQ(hwIdToModuleType(std::uint32_t(hardwareId)), type);
    }
}
