/*
 * Holds the fixed table of the module system's type ids and answers every question about them from
 * it. The helper functions fill the rows by family, rows() keeps them in one static vector, and
 * find() searches that by type id; the text and interface tests go through find(), while the two
 * menu functions walk the whole table, filter it and sort pointers to its rows. The order of the
 * table therefore matters twice: the binary search needs ascending ids, and the add-module menu
 * keeps that order within a separator group.
 */
#include "ModuleCatalogue.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

namespace {

using Sub = ModuleSubmenu;

// The one scan id fills both ends of the hardware id range, and -1 means that no scan reports the
// interface. Submenu None keeps interfaces out of the add-module menu, because no menu side lists
// it.
ModuleCatalogueRow interfaceRow(Korra_Module_Type type, const char* code, const char* description, bool korra,
                                bool fieldBus, int scanId, int menuPlace)
{
    // The initialisation is by position: a field added inside ModuleCatalogueRow needs its value
    // at the same place in all five helpers, or the integers after it slip into the wrong fields.
    return {type, code, description, ModuleFamily::Interface, Sub::None, 0, korra, fieldBus, scanId, scanId, menuPlace};
}

// Both hardware ids are inclusive, so KMD51 with 10 and 19 covers ten ids. Such a row accepts no
// modules and has menu place 0, which keeps it out of interfaceMenuTypes().
ModuleCatalogueRow korraRow(Korra_Module_Type type, const char* code, const char* description, Sub submenu, int group,
                            int firstHardwareId, int lastHardwareId)
{
    return {type, code, description, ModuleFamily::KorraModule, submenu, group, false, false,
            firstHardwareId, lastHardwareId, 0};
}

// All panels share separator group 1, so their submenu gets no separators.
ModuleCatalogueRow panelRow(Korra_Module_Type type, const char* code, const char* description, int hardwareId)
{
    return {type, code, description, ModuleFamily::Panel, Sub::Panel, 1, false, false, hardwareId, hardwareId, 0};
}

// The null description makes moduleText() return the code whichever text is asked for.
ModuleCatalogueRow fieldBusRow(Korra_Module_Type type, const char* code, Sub submenu, int group)
{
    return {type, code, nullptr, ModuleFamily::FieldBusModule, submenu, group, false, false, -1, -1, 0};
}

// Bus devices have a description of their own, but share submenu and group with the last field-bus
// rows, so they stand in one run with them, ordered by id.
ModuleCatalogueRow busDeviceRow(Korra_Module_Type type, const char* code, const char* description)
{
    return {type, code, description, ModuleFamily::BusDevice, Sub::Other, 1, false, false, -1, -1, 0};
}

} // namespace

// Ascending by type id. Within a submenu the add-module menu offers the rows
// by separator group, then by id.
const std::vector<ModuleCatalogueRow>& ModuleCatalogue::rows()
{
    // Interfaces: id, code, description, takes Korra modules, takes field-bus
    // modules, scan id, place in the add-interface menu.
    // Korra modules: id, code, description, submenu, separator group, hardware ids.
    // Panels: id, code, description, hardware id.
    // Field-bus modules: id, code, submenu, separator group.
    // Bus devices: id, code, description.
    static const std::vector<ModuleCatalogueRow> catalogue = {
        interfaceRow(0, "KMI51", "BUSSCHNITTSTELLE RTU", true, false, -1, 2),
        interfaceRow(1, "KMI52", "REGELGERÄT KMI52", true, false, 2600, 1),
        korraRow(2, "KMD51", "16 DIGITALEINGÄNGE 24V", Sub::Digital, 8, 10, 19),
        korraRow(3, "KMA51", "16 UNIVERSALEINGÄNGE", Sub::Analog, 4, 30, 39),
        korraRow(4, "KMA52", "8 UNIVERSALEINGÄNGE, 4AO-U ANALOG 0-10V", Sub::Analog, 2, 40, 44),
        korraRow(5, "KMA53", "8 UNIVERSALEINGÄNGE, 4AO-U ANALOG 0-10V (HANDEBENE)", Sub::Analog, 2, 45, 49),
        korraRow(6, "KMD52", "8 DIGITALEINGÄNGE 24V, 4DO-R DIGITALAUSGÄNGE", Sub::Digital, 4, 170, 174),
        korraRow(7, "KMD53", "8 DIGITALEINGÄNGE 24V, 4DO-R DIGITALAUSGÄNGE (HANDEBENE)", Sub::Digital, 4, 175, 179),
        korraRow(8, "KMA54", "16N ANALOGEINGÄNGE PTC", Sub::Analog, 4, 140, 149),
        korraRow(9, "KMD54", "8 DIGITALAUSGÄNGE", Sub::Digital, 3, 20, 24),
        korraRow(10, "KMD55", "8 DIGITALAUSGÄNGE (HANDEBENE)", Sub::Digital, 3, 25, 29),
        korraRow(11, "KMD56", "6 DIGITALAUSGÄNGE WECHSLER", Sub::Digital, 2, 50, 54),
        korraRow(12, "KMD57", "6 DIGITALAUSGÄNGE WECHSLER (HANDEBENE)", Sub::Digital, 2, 55, 59),
        korraRow(13, "KMD58", "8 DIGITALAUSGÄNGE NPN", Sub::Digital, 5, 60, 64),
        korraRow(14, "KMD59", "8 DIGITALAUSGÄNGE NPN (HANDEBENE)", Sub::Digital, 5, 65, 69),
        korraRow(15, "KMD60", "8 DIGITALAUSGÄNGE PNP", Sub::Digital, 6, 150, 154),
        korraRow(16, "KMD61", "8 DIGITALAUSGÄNGE PNP (HANDEBENE)", Sub::Digital, 6, 155, 159),
        // Offered among the analog modules although its outputs are digital.
        korraRow(17, "KMD62", "16 DIGITALAUSGÄNGE NPN", Sub::Analog, 5, 80, 89),
        korraRow(18, "KMD63", "8 AUSGÄNGE TRIAC", Sub::Digital, 7, 160, 164),
        korraRow(19, "KMD64", "8 AUSGÄNGE TRIAC (HANDEBENE)", Sub::Digital, 7, 165, 169),
        korraRow(20, "KMA55", "4 ANALOGEINGÄNGE 4-20mA, 4 ANALOGAUSGÄNGE 4-20mA", Sub::Analog, 1, 70, 74),
        korraRow(21, "KMA56", "4 ANALOGEINGÄNGE 4-20mA, 4 ANALOGAUSGÄNGE 4-20mA (HANDEBENE)", Sub::Analog, 1, 75, 79),
        korraRow(22, "KMA57", "8 ANALOGAUSGÄNGE 0-10V", Sub::Analog, 3, 100, 104),
        korraRow(23, "KMA58", "8AO-U ANALOGAUSGÄNGE 0-10V (HANDEBENE)", Sub::Analog, 3, 105, 109),
        korraRow(24, "KMM51", "4 DIGIALEINGÄNGE 4 UNIVERSALEINGÄNGE, 2 ANALOG AUSGÄNGE, 2 DIGITALAUSGÄNGE",
                 Sub::AnalogDigital, 1, 90, 94),
        korraRow(25, "KMM52", "4 DIGIALEINGÄNGE 4 UNIVERSALEINGÄNGE, 2 ANALOG AUSGÄNGE, 2 DIGITALAUSGÄNGE (HANDEBENE)",
                 Sub::AnalogDigital, 1, 95, 99),
        korraRow(26, "KMD65", "4 DIGITALAUSGÄNGE", Sub::Digital, 1, 180, 184),
        korraRow(27, "KMD66", "4 DIGITALAUSGÄNGE (HANDEBENE)", Sub::Digital, 1, 185, 189),
        korraRow(28, "KME51", "ENERGIEZÄHLER", Sub::Other, 1, 190, 190),
        interfaceRow(29, "KMI53", "BUSSCHNITTSTELLE TCP", true, true, 2610, 3),
        interfaceRow(30, "KMI54", "BUSSCHNITTSTELLE TCP", true, true, 2640, 4),
        interfaceRow(31, "KMI55", "FELDBUS IO SCHNITTSTELLE", false, true, -1, 5),
        // Only ever loaded from a project or received from the controller.
        interfaceRow(32, "KMI56", "Sorvan TCP GATEWAY (NUR IMAGE BIS 1B)", false, true, -1, 0),
        panelRow(50, "LedPanel", "HANDBEDIENGERÄT 32 LED", 110),
        panelRow(51, "PotPanel", "HANDBEDIENGERÄT 8 POTI", 135),
        panelRow(52, "SwitchPanel", "HANDBEDIENGERÄT 16 SCHALTER", 125),
        fieldBusRow(100, "KMF51", Sub::AnalogDigital, 2),
        fieldBusRow(101, "KMF52", Sub::AnalogDigital, 1),
        fieldBusRow(102, "KMF53", Sub::AnalogDigital, 1),
        fieldBusRow(103, "KMF54", Sub::AnalogDigital, 1),
        fieldBusRow(104, "KMF55", Sub::Digital, 1),
        fieldBusRow(105, "KMF56", Sub::Digital, 1),
        fieldBusRow(106, "KMF57", Sub::Digital, 1),
        fieldBusRow(107, "KMF58", Sub::Analog, 1),
        fieldBusRow(108, "KMF59", Sub::Analog, 1),
        fieldBusRow(109, "KMF60", Sub::Digital, 2),
        fieldBusRow(110, "KMF61", Sub::Digital, 2),
        fieldBusRow(111, "KMF62", Sub::Digital, 3),
        fieldBusRow(112, "KMF63", Sub::Digital, 3),
        fieldBusRow(113, "KMF64", Sub::Digital, 3),
        fieldBusRow(114, "KMF65", Sub::Digital, 3),
        fieldBusRow(115, "KMF66", Sub::Digital, 4),
        fieldBusRow(116, "KMF67", Sub::Digital, 4),
        fieldBusRow(117, "KMF68", Sub::Analog, 2),
        fieldBusRow(118, "KMF69", Sub::Analog, 2),
        fieldBusRow(119, "KMF70", Sub::AnalogDigital, 3),
        fieldBusRow(120, "KMF71", Sub::AnalogDigital, 3),
        fieldBusRow(121, "KMF72", Sub::AnalogDigital, 4),
        fieldBusRow(122, "KMF73", Sub::AnalogDigital, 4),
        fieldBusRow(123, "KMF74", Sub::AnalogDigital, 4),
        fieldBusRow(124, "KMF75", Sub::AnalogDigital, 5),
        fieldBusRow(125, "KMF76", Sub::AnalogDigital, 5),
        fieldBusRow(126, "KMF77", Sub::AnalogDigital, 6),
        fieldBusRow(127, "KMF78", Sub::AnalogDigital, 6),
        fieldBusRow(128, "KMF79", Sub::AnalogDigital, 6),
        fieldBusRow(129, "KMF80", Sub::AnalogDigital, 7),
        fieldBusRow(130, "KMF81", Sub::Analog, 3),
        fieldBusRow(131, "KMF82", Sub::Analog, 3),
        fieldBusRow(132, "KMF83", Sub::AnalogDigital, 8),
        fieldBusRow(133, "KMF84", Sub::AnalogDigital, 8),
        fieldBusRow(134, "KMF85", Sub::AnalogDigital, 9),
        fieldBusRow(135, "KMF86", Sub::AnalogDigital, 9),
        fieldBusRow(136, "KMF87", Sub::AnalogDigital, 10),
        fieldBusRow(137, "KMF88", Sub::AnalogDigital, 10),
        fieldBusRow(138, "KMF89", Sub::Analog, 4),
        fieldBusRow(139, "KMF90", Sub::AnalogDigital, 11),
        fieldBusRow(140, "KMF91", Sub::AnalogDigital, 11),
        fieldBusRow(141, "KMF92", Sub::Analog, 5),
        fieldBusRow(142, "KMF93", Sub::Analog, 5),
        fieldBusRow(143, "KMF94", Sub::AnalogDigital, 12),
        busDeviceRow(144, "KMS51", "Feuchte-/temperatursensor"),
        busDeviceRow(145, "KMS52", "Taupunktwächter"),
        busDeviceRow(146, "KMS53", "Ventilsteuerung"),
        busDeviceRow(147, "KMS54", "Temperatursensor"),
        busDeviceRow(148, "KMS55", "Raumbusgerät"),
        busDeviceRow(149, "KMS56", "Multifunktions-Taubusgerät"),
        fieldBusRow(150, "KMF95", Sub::Other, 1),
        fieldBusRow(151, "KMX51", Sub::Other, 1),
        fieldBusRow(152, "Modbus Master", Sub::Other, 1),
    };
    // The vector is built on the first call and never changed afterwards, which is why find() and
    // the menu functions can hand out and keep pointers to single rows.
    return catalogue;
}

namespace {

// The hardware ids of the controller unit and of the first TCP bus interface
// read as the types they stand for.
struct TypeAlias {
    // The id as it comes in, replaced by `type` before the lookup. Only moduleText() does this:
    // find(2600) returns null.
    int alias;
    Korra_Module_Type type;
};
// Neither target is an alias itself, so a single pass over the table is enough.
constexpr TypeAlias TypeAliases[] = {{2600, 1}, {2610, 29}};

// The titles are only marked for translation here; tr() looks them up when the menu is built. The
// context string has to stay equal to the class name that ModuleCatalogue::tr() uses, or the
// translations are not found.
struct SubmenuTitle {
    ModuleSubmenu submenu;
    const char* title;
};
constexpr SubmenuTitle SubmenuTitles[] = {
    {Sub::Digital, QT_TRANSLATE_NOOP("ModuleCatalogue", "Digital")},
    {Sub::Analog, QT_TRANSLATE_NOOP("ModuleCatalogue", "Analog")},
    {Sub::AnalogDigital, QT_TRANSLATE_NOOP("ModuleCatalogue", "Analog+Digital")},
    //: operating panels
    {Sub::Panel, QT_TRANSLATE_NOOP("ModuleCatalogue", "Bedienfeld")},
    {Sub::Other, QT_TRANSLATE_NOOP("ModuleCatalogue", "Sonstiges")},
};

// One side of the add-module menu: its title and its submenus in menu order.
struct MenuSide {
    // Compared with isFieldBusType() to choose the rows of this side.
    bool fieldBus;
    const char* title;
    // A submenu that is missing here hides its rows on this side: a field-bus row filed under
    // Panel would never be offered.
    std::vector<ModuleSubmenu> submenus;
};

// The order of the two entries is the order of the sides in the menu. The sides order their
// submenus differently: Analog comes second for Korra and third for field-bus modules.
const MenuSide MenuSides[] = {
    {false, QT_TRANSLATE_NOOP("ModuleCatalogue", "Modul Korra"),
     {Sub::Digital, Sub::Analog, Sub::AnalogDigital, Sub::Panel, Sub::Other}},
    {true, QT_TRANSLATE_NOOP("ModuleCatalogue", "Feldbusmodule"),
     {Sub::Digital, Sub::AnalogDigital, Sub::Analog, Sub::Other}},
};

const char* submenuTitle(ModuleSubmenu submenu)
{
    for (const SubmenuTitle& entry : SubmenuTitles) {
        if (entry.submenu == submenu)
            return entry.title;
    }
    // Reached only for a submenu without a title entry, such as None.
    return "";
}

// Adds one submenu with its rows in separator groups. The submenu is created even when no row
// matches.
void addSubmenu(QMenu* sideMenu, const MenuSide& side, ModuleSubmenu submenu)
{
    std::vector<const ModuleCatalogueRow*> entries;
    for (const ModuleCatalogueRow& row : ModuleCatalogue::rows()) {
        // The submenu alone does not settle the side: Digital holds both KMD51 (id 2) and KMF55
        // (id 104), and the type id tells them apart.
        if (row.submenu == submenu && isFieldBusType(row.type) == side.fieldBus)
            entries.push_back(&row);
    }
    // The sort has to be stable, since it compares groups only and the ids must stay ascending
    // within each. The Korra Digital submenu thus starts with ids 26 and 27 (group 1), then 11 and
    // 12 (group 2), then 9 and 10 (group 3).
    std::stable_sort(entries.begin(), entries.end(), [](const ModuleCatalogueRow* a, const ModuleCatalogueRow* b) {
        return a->separatorGroup < b->separatorGroup;
    });

    QMenu* menu = sideMenu->addMenu(ModuleCatalogue::tr(submenuTitle(submenu)));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ModuleCatalogueRow* row = entries[i];
        // The test for i > 0 guards the look back at the previous entry and also keeps a separator
        // from opening the submenu.
        if (i > 0 && entries[i - 1]->separatorGroup != row->separatorGroup)
            menu->addSeparator();
        // A field-bus code says all there is; a Korra code needs its description.
        const QString code = moduleText(row->type, true);
        // Both texts go into one arg() call, so a percent sign in a code could not be taken for a
        // placeholder.
        const QString text = side.fieldBus ? code : QStringLiteral("%1: %2").arg(code, moduleText(row->type, false));
        menu->addAction(text)->setData(int(row->type));
    }
}

} // namespace

// The ids have gaps, so a type id is no index into the table and has to be searched for.
const ModuleCatalogueRow* ModuleCatalogue::find(int type)
{
    const std::vector<ModuleCatalogueRow>& catalogue = rows();
    const auto row = std::lower_bound(catalogue.begin(), catalogue.end(), type,
                                      [](const ModuleCatalogueRow& r, int t) { return r.type < t; });
    // lower_bound gives the first row not below `type`, which need not be a match: 33 lands on the
    // row of 50 and yields null. The end is tested first because an id above 152 has no row to
    // read.
    return row != catalogue.end() && row->type == type ? &*row : nullptr;
}

bool isFieldBusType(int type)
{
    // A plain range test without a lookup. It includes the bus devices 144 to 149, and it also
    // holds for 153, which has no row.
    return type >= 100 && type <= 153;
}

bool isInterfaceType(int type)
{
    // An uncatalogued id gives a null row and so counts as no interface.
    const ModuleCatalogueRow* row = ModuleCatalogue::find(type);
    return row && row->family == ModuleFamily::Interface;
}

QString moduleText(int type, bool code)
{
    // Scan ids must be replaced before the lookup, as the table is keyed by type id: 2610 becomes
    // 29 and reads "KMI53".
    for (const TypeAlias& alias : TypeAliases) {
        if (alias.alias == type)
            type = alias.type;
    }
    const ModuleCatalogueRow* row = ModuleCatalogue::find(type);
    if (!row)
        return QStringLiteral("??????");
    // The condition groups as (code or no description), so moduleText(100, false) gives "KMF51".
    // The literals contain umlauts, hence the explicit UTF-8 conversion.
    return QString::fromUtf8(code || !row->description ? row->code : row->description);
}

bool acceptsModuleSystemModules(int interfaceType)
{
    // The flag is set only by interfaceRow(), so every other family answers false without a test
    // of the family. Id 29 accepts both kinds, id 0 only Korra modules, id 31 only field-bus
    // modules.
    const ModuleCatalogueRow* row = ModuleCatalogue::find(interfaceType);
    return row && row->acceptsKorra;
}

bool acceptsFieldBusModules(int interfaceType)
{
    const ModuleCatalogueRow* row = ModuleCatalogue::find(interfaceType);
    return row && row->acceptsFieldBus;
}

std::vector<Korra_Module_Type> interfaceMenuTypes()
{
    // Place 0 drops KMI56 as well as every row that is not an interface.
    std::vector<const ModuleCatalogueRow*> offered;
    for (const ModuleCatalogueRow& row : ModuleCatalogue::rows()) {
        if (row.interfaceMenuPlace > 0)
            offered.push_back(&row);
    }
    // A plain sort will do because the places 1 to 5 are each used once; two rows sharing a place
    // would come out in no defined order. The result is 1, 0, 29, 30, 31.
    std::sort(offered.begin(), offered.end(), [](const ModuleCatalogueRow* a, const ModuleCatalogueRow* b) {
        return a->interfaceMenuPlace < b->interfaceMenuPlace;
    });
    std::vector<Korra_Module_Type> types;
    for (const ModuleCatalogueRow* row : offered)
        types.push_back(row->type);
    return types;
}

std::unique_ptr<QMenu> buildModuleMenu(bool moduleSystem, bool fieldBus)
{
    // With both arguments false the result is an empty menu, not a null pointer.
    auto menu = std::make_unique<QMenu>(ModuleCatalogue::tr("IO-Module hinzufügen"));
    for (const MenuSide& side : MenuSides) {
        // Each side is tested against its own argument: the field-bus side is skipped without
        // `fieldBus`, the Korra side without `moduleSystem`.
        if (side.fieldBus ? !fieldBus : !moduleSystem)
            continue;
        QMenu* sideMenu = menu->addMenu(ModuleCatalogue::tr(side.title));
        for (ModuleSubmenu submenu : side.submenus)
            addSubmenu(sideMenu, side, submenu);
    }
    return menu;
}
