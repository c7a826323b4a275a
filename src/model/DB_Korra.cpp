/*
 * Writes the module system setup as numbered fields and reads it back, interface by interface with
 * the modules of each in between. Reading stops at the first number without a valid type, so
 * serialize() skips elements of negative type and numbers the rest without gaps. Both directions
 * take the fields in the same order, which lets parse() run forward through the text. The place
 * numbers in the elements are set anew on each pass.
 */
#include "DB_Korra.h"

#include "KorraKeys.h"
#include "RecordFields.h"
#include "SetupKeys.h"

#include <utility>

namespace {

// The key texts of one serialize or parse, decoded once for all elements.
struct Keys {
    std::string interfacePrefix = korraKey(KorraKey::InterfacePrefix);
    std::string modulePrefix = korraKey(KorraKey::ModulePrefix);
    std::string type = korraKey(KorraKey::Type);
    std::string id = setupKey(SetupKey::Id);
    std::string active = korraKey(KorraKey::ElementActive);
    std::string name = korraKey(KorraKey::Name);
    std::string parameters = korraKey(KorraKey::Parameters);
    std::string connection = korraKey(KorraKey::Connection);
    std::string spareText = korraKey(KorraKey::SpareText);
    std::string baudIndex = korraKey(KorraKey::BaudIndex);
    std::string parity = korraKey(KorraKey::Parity);
    std::string telegramSpacing = korraKey(KorraKey::TelegramSpacing);
    std::string readTimeout = korraKey(KorraKey::ReadTimeout);
    std::string pollCycle = korraKey(KorraKey::PollCycle);
    std::string outputRefresh = korraKey(KorraKey::OutputRefresh);
    std::string ipAddress = korraKey(KorraKey::IpAddress);
    std::string port = korraKey(KorraKey::Port);
    std::string fieldBusId = korraKey(KorraKey::FieldBusId);
};

} // namespace

// position and workingInt count here although neither is stored, so two modules that write the
// same fields can still be unequal.
bool DB_Korra::MODULE::operator==(const MODULE& other) const
{
    return active == other.active && type == other.type && id == other.id && position == other.position
        && name == other.name && parameters == other.parameters && pollCycle == other.pollCycle
        && workingInt == other.workingInt;
}

bool DB_Korra::INTERFACE::operator==(const INTERFACE& other) const
{
    return active == other.active && type == other.type && id == other.id && tcp == other.tcp
        && ipAddress == other.ipAddress && port == other.port && spareText == other.spareText
        && baudIndex == other.baudIndex && parity == other.parity
        && telegramSpacing == other.telegramSpacing && readTimeout == other.readTimeout
        && index == other.index && name == other.name && parameters == other.parameters
        && pollCycle == other.pollCycle && outputRefresh == other.outputRefresh && modules == other.modules;
}

DB_Korra::DB_Korra() = default;

DB_Korra::~DB_Korra() = default;

const std::string& DB_Korra::serialize()
{
    DB_Data_Base::serialize();
    putInt(setupKey(SetupKey::Active), active);

    const Keys k;
    int i = 0;
    for (INTERFACE& itf : interfaces) {
        // The lists refuse a negative type on adding, but the type of an element already in the
        // list can still be changed. Skipping leaves i as it is: types 5, -1, 7 are written as
        // interfaces 0 and 1, and the skipped element keeps its old index.
        if (itf.type < 0)
            continue;
        itf.index = i;
        // Interface fields: "@If[i]Field" written with index i.
        auto putIfInt = [&](const std::string& field, int value) {
            // The number goes in twice, inside the composed key and as the field's index; parse()
            // has to ask for both in the same way.
            putInt(composedKey(k.interfacePrefix, i, field), value, i);
        };
        auto putIfString = [&](const std::string& field, const std::string& value) {
            putString(composedKey(k.interfacePrefix, i, field), value, i);
        };
        putIfInt(k.type, itf.type);
        putIfInt(k.id, itf.id);
        putIfInt(k.active, itf.active);
        putIfString(k.name, itf.name);
        putIfString(k.parameters, itf.parameters);
        putIfInt(k.connection, itf.tcp);
        putIfString(k.spareText, itf.spareText);
        putIfInt(k.baudIndex, itf.baudIndex);
        putIfInt(k.parity, itf.parity);
        putIfInt(k.telegramSpacing, itf.telegramSpacing);
        putIfInt(k.readTimeout, itf.readTimeout);
        putIfInt(k.pollCycle, itf.pollCycle);
        putIfInt(k.outputRefresh, itf.outputRefresh);
        putIfString(k.ipAddress, itf.ipAddress);
        putIfInt(k.port, itf.port);

        // Module fields: "@If[i]Mod[j]Field" written without index.
        const std::string modulePrefix = composedKey(k.interfacePrefix, i, k.modulePrefix);
        int j = 0;
        for (MODULE& module : itf.modules) {
            if (module.type < 0)
                continue;
            // Counted from 1 while the key uses j from 0: the first written module has position 1
            // and stands under Mod[0].
            module.position = j + 1;
            ComposedKeys key(modulePrefix, j);
            putInt(key(k.type), module.type);
            putInt(key(k.active), module.active);
            putInt(key(k.pollCycle), module.pollCycle);
            putString(key(k.name), module.name);
            putString(key(k.parameters), module.parameters);
            putInt(key(k.fieldBusId), module.id);
            // Reached for written modules only, so a skipped one leaves no gap at which parse()
            // would stop.
            ++j;
        }
        ++i;
    }
    return m_text;
}

void DB_Korra::parse()
{
    interfaces.clear();
    // One pass through the text however sparse the entries are: an interface
    // or module given by its type alone takes the defaults for the rest.
    const RecordFields fields(*this);
    // Looked up first because serialize() writes it first.
    active = fields.getInt(setupKey(SetupKey::Active), 0);

    const Keys k;
    for (int i = 0; i < static_cast<int>(MaxInterfaces); ++i) {
        ComposedKeys key(k.interfacePrefix, i);
        auto ifInt = [&](const std::string& field, int def) { return fields.getInt(key(field), def, i); };
        auto ifString = [&](const std::string& field) { return fields.getString(key(field), std::string(), i); };
        // A missing type reads as -1 and ends the list, so interfaces stored behind a gap in the
        // numbering are not read.
        const int type = ifInt(k.type, -1);
        if (type < 0)
            break;
        INTERFACE itf;
        itf.type = type;
        itf.id = ifInt(k.id, 0);
        // The defaults here apply to a text without the field and partly differ from those of a
        // new INTERFACE: active is 1 instead of 0, and the read timeout 50 instead of 20. Changing
        // one changes how sparse texts load, not what a new element starts with.
        itf.active = ifInt(k.active, 1);
        itf.name = ifString(k.name);
        itf.parameters = ifString(k.parameters);
        itf.tcp = ifInt(k.connection, 0);
        itf.spareText = ifString(k.spareText);
        itf.baudIndex = ifInt(k.baudIndex, 0);
        itf.parity = ifInt(k.parity, 0);
        itf.telegramSpacing = ifInt(k.telegramSpacing, 20);
        itf.readTimeout = ifInt(k.readTimeout, 50);
        itf.pollCycle = ifInt(k.pollCycle, 0);
        itf.outputRefresh = ifInt(k.outputRefresh, 0);
        itf.ipAddress = ifString(k.ipAddress);
        itf.port = ifInt(k.port, 502);
        itf.index = i;

        const std::string modulePrefix = composedKey(k.interfacePrefix, i, k.modulePrefix);
        for (int j = 0; j < static_cast<int>(MaxModules); ++j) {
            // Hides the interface's key object of the same name within this loop; ifInt and
            // ifString still use the outer one. Module fields are looked up without an index, as
            // both numbers are already in the key.
            ComposedKeys key(modulePrefix, j);
            MODULE module;
            module.type = fields.getInt(key(k.type), -1);
            // Ends this interface's chain only; the outer loop goes on with the next interface.
            if (module.type < 0)
                break;
            module.active = fields.getInt(key(k.active), 1);
            module.pollCycle = fields.getInt(key(k.pollCycle), 0);
            module.name = fields.getString(key(k.name), std::string());
            module.parameters = fields.getString(key(k.parameters), std::string());
            // A module without the field gets bus id 1, whereas an interface without its id gets
            // 0.
            module.id = fields.getInt(key(k.fieldBusId), 1);
            module.position = j + 1;
            itf.modules.add(std::move(module));
        }
        // Added after its modules are complete, since itf is moved from here and must not be used
        // afterwards.
        interfaces.add(std::move(itf));
    }
}

bool DB_Korra::operator==(const DB_Korra& other) const
{
    // The interface index and module position are compared as well, so a setup whose numbers have
    // not been set yet can differ from the same setup after serialize().
    return active == other.active && interfaces == other.interfaces;
}
