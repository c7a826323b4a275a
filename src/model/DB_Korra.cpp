#include "DB_Korra.h"

#include "KorraKeys.h"
#include "KorraReader.h"
#include "RecordFields.h"
#include "SetupKeys.h"

#include <algorithm>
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
        if (itf.type < 0)
            continue;
        itf.index = i;
        // Interface fields: "@If[i]Field" written with index i.
        auto putIfInt = [&](const std::string& field, int value) {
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
            module.position = j + 1;
            ComposedKeys key(modulePrefix, j);
            putInt(key(k.type), module.type);
            putInt(key(k.active), module.active);
            putInt(key(k.pollCycle), module.pollCycle);
            putString(key(k.name), module.name);
            putString(key(k.parameters), module.parameters);
            putInt(key(k.fieldBusId), module.id);
            ++j;
        }
        ++i;
    }
    return m_text;
}

void DB_Korra::parse()
{
    KorraReader reader(*this);
    while (!reader.read(MaxInterfaces * MaxModules)) {
    }
}

struct KorraReader::State {
    explicit State(DB_Korra& record) : record(record), fields(record) {}
    DB_Korra& record;
    // One pass through the text however sparse the entries are: an interface
    // or module given by its type alone takes the defaults for the rest.
    const RecordFields fields;
    const Keys k;
    int next = 0;      //!< index of the interface read next
    bool ended = false;
};

KorraReader::KorraReader(DB_Korra& record)
    : m_state(std::make_unique<State>(record))
{
    m_state->record.interfaces.clear();
    m_state->record.active = m_state->fields.getInt(setupKey(SetupKey::Active), 0);
}

KorraReader::~KorraReader() = default;

bool KorraReader::read(std::size_t entries)
{
    State& s = *m_state;
    const RecordFields& fields = s.fields;
    const Keys& k = s.k;
    std::size_t read = 0;
    while (read < entries && !s.ended) {
        const int i = s.next;
        ComposedKeys key(k.interfacePrefix, i);
        auto ifInt = [&](const std::string& field, int def) { return fields.getInt(key(field), def, i); };
        auto ifString = [&](const std::string& field) { return fields.getString(key(field), std::string(), i); };
        const int type = i < static_cast<int>(DB_Korra::MaxInterfaces) ? ifInt(k.type, -1) : -1;
        if (type < 0) {
            s.ended = true;
            break;
        }
        DB_Korra::INTERFACE itf;
        itf.type = type;
        itf.id = ifInt(k.id, 0);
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
        for (int j = 0; j < static_cast<int>(DB_Korra::MaxModules); ++j) {
            ComposedKeys key(modulePrefix, j);
            DB_Korra::MODULE module;
            module.type = fields.getInt(key(k.type), -1);
            if (module.type < 0)
                break;
            module.active = fields.getInt(key(k.active), 1);
            module.pollCycle = fields.getInt(key(k.pollCycle), 0);
            module.name = fields.getString(key(k.name), std::string());
            module.parameters = fields.getString(key(k.parameters), std::string());
            module.id = fields.getInt(key(k.fieldBusId), 1);
            module.position = j + 1;
            itf.modules.add(std::move(module));
        }
        // An interface counts at least one, so a slice of interfaces
        // without modules ends too.
        read += std::max<std::size_t>(itf.modules.size(), 1);
        s.record.interfaces.add(std::move(itf));
        ++s.next;
    }
    return s.ended;
}

void KorraReader::moveInto(DB_Korra& target)
{
    DB_Korra& record = m_state->record;
    target.recordText().swap(record.recordText());
    target.active = record.active;
    target.interfaces = std::move(record.interfaces);
    m_state.reset();
}

bool DB_Korra::operator==(const DB_Korra& other) const
{
    return active == other.active && interfaces == other.interfaces;
}
