/*
 * Supplies the key texts of the module system record. One switch ties each enumerator to its
 * literal, korraKey() turns that into plain text, and allKorraKeys() walks the enumeration to
 * collect them all.
 */
#include "KorraKeys.h"

#include "LiteralCode.h"
#include "SetupKeys.h"

namespace {

const char* scrambledKey(KorraKey key)
{
    // There is no default case, so a compiler can warn when a new enumerator has no text here.
    // Changing a text makes fields stored under the old one unreadable.
    switch (key) {
    case KorraKey::InterfacePrefix: return STUDIO_SCRAMBLED("@KoIf");
    case KorraKey::ModulePrefix: return STUDIO_SCRAMBLED("@Mod");
    case KorraKey::Type: return STUDIO_SCRAMBLED("@Type");
    case KorraKey::ElementActive: return STUDIO_SCRAMBLED("@IoActive");
    case KorraKey::Name: return STUDIO_SCRAMBLED("@Name");
    case KorraKey::Parameters: return STUDIO_SCRAMBLED("@Params");
    case KorraKey::PollCycle: return STUDIO_SCRAMBLED("@PollCycle");
    case KorraKey::Connection: return STUDIO_SCRAMBLED("@Tcp");
    case KorraKey::SpareText: return STUDIO_SCRAMBLED("@Spare");
    case KorraKey::BaudIndex: return STUDIO_SCRAMBLED("@Baud");
    case KorraKey::Parity: return STUDIO_SCRAMBLED("@Parity");
    case KorraKey::TelegramSpacing: return STUDIO_SCRAMBLED("@Spacing");
    case KorraKey::ReadTimeout: return STUDIO_SCRAMBLED("@ReadTimeout");
    case KorraKey::OutputRefresh: return STUDIO_SCRAMBLED("@OutRefresh");
    case KorraKey::IpAddress: return STUDIO_SCRAMBLED("@Ip");
    case KorraKey::Port: return STUDIO_SCRAMBLED("@Port");
    case KorraKey::FieldBusId: return STUDIO_SCRAMBLED("@BusId");
    case KorraKey::Count: break;
    }
    return "";
}

} // namespace

std::string korraKey(KorraKey key)
{
    return unscrambleLiteral(scrambledKey(key));
}

std::vector<std::string> allKorraKeys()
{
    // These two belong to the setup keys, so the loop below would not reach them.
    std::vector<std::string> keys{setupKey(SetupKey::Active), setupKey(SetupKey::Id)};
    // Relies on the enumerators running from 0 without gaps and Count staying last: 17 keys here,
    // 19 with the two above.
    for (int k = 0; k < static_cast<int>(KorraKey::Count); ++k)
        keys.push_back(korraKey(static_cast<KorraKey>(k)));
    return keys;
}
