#pragma once

#include "Korra_Module_Type.h"

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <vector>

class QMenu;

// What an element of the module system is; it decides where the element may
// stand in the setup tree.
enum class ModuleFamily {
    Interface,      // bus master, controller unit, field-bus master or gateway: top level only
    KorraModule,    // I/O module on the Korra bus
    Panel,          // operating panel on the Korra bus
    FieldBusModule, // I/O module (or other device known by its code) on the field bus
    BusDevice,      // RS-485 device on the field bus
};

// The submenu of the add-module menu that offers an element.
enum class ModuleSubmenu { None, Digital, Analog, AnalogDigital, Panel, Other };

// One catalogued type id. Every lookup, menu and test of the module system
// reads these rows; nothing else in the program lists the type ids again.
struct ModuleCatalogueRow {
    Korra_Module_Type type;  //!< the type id
    const char* code;        //!< catalogue code, UTF-8, never translated
    const char* description; //!< UTF-8, never translated; null: the code stands for it
    ModuleFamily family;     //!< where the element may stand
    ModuleSubmenu submenu;   //!< None for interfaces
    int separatorGroup;      //!< 1-based run within its submenu; a separator parts two runs; 0 for interfaces
    bool acceptsKorra;       //!< interfaces only: Korra modules and panels may stand under it
    bool acceptsFieldBus;    //!< interfaces only: field-bus modules and bus devices may stand under it
    int firstHardwareId;     //!< first id under which a bus scan reports the element; -1: never reported
    int lastHardwareId;      //!< last such id, inclusive; -1: never reported
    int interfaceMenuPlace;  //!< 1-based place in the add-interface menu; 0: not offered
};

// The table of type ids and the translation context of the add-module menu.
class ModuleCatalogue
{
    Q_DECLARE_TR_FUNCTIONS(ModuleCatalogue)
public:
    // Every catalogued type id, ascending.
    static const std::vector<ModuleCatalogueRow>& rows();
    // The row of `type`, or null when the type is not catalogued.
    static const ModuleCatalogueRow* find(int type);
};

// True for 100 to 153: the field-bus side of the module system, as opposed to
// the Korra side.
bool isFieldBusType(int type);
// True for the interface ids 0, 1 and 29 to 32.
bool isInterfaceType(int type);

// The catalogue code (`code` true) or description of `type`; field-bus modules
// show their code for both. The scan ids 2600 and 2610 stand for 1 and 29.
// "??????" for every type the catalogue does not know.
QString moduleText(int type, bool code);

// Whether an interface of `interfaceType` takes Korra modules and panels, or
// field-bus modules and bus devices; false for anything but an interface.
bool acceptsModuleSystemModules(int interfaceType);
bool acceptsFieldBusModules(int interfaceType);

// The interface kinds the add-interface menu offers, in menu order.
std::vector<Korra_Module_Type> interfaceMenuTypes();

// The add-module menu for an interface that takes Korra modules
// (`moduleSystem`) and/or field-bus modules (`fieldBus`). Each entry's data is
// its type id as an int. The menu has no parent and its submenus are its
// children: the caller owns the whole menu through the returned pointer, and
// keeps it alive while the menu (or a menu it was added to) is shown.
std::unique_ptr<QMenu> buildModuleMenu(bool moduleSystem, bool fieldBus);
