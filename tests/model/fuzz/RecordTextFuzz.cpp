// libFuzzer target over the record text: whatever bytes a project file or a
// controller hands over, reading them must not crash, the record reader must
// find exactly what the plain byte search finds, and every record class must
// come to rest after one read and write. The same bytes go through the
// block widgets' settings texts (switching times, colour presets, weather),
// which the controller sends.
//
// Input: byte 0 chooses the form (bit 0 set: the rest is spliced into the
// text of a default record of the class byte 1 names, so real keys are
// around; clear: the rest is the text as it is), byte 2 seeds the search
// position, byte 3 counts the lookups that follow as (key length, key bytes,
// index) before the text.

#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Connections.h"
#include "DB_Control_Information.h"
#include "DB_Data_Base.h"
#include "DB_FB_Control.h"
#include "DB_FB_Page.h"
#include "DB_Korra.h"
#include "DB_Project.h"
#include "DB_SMTP_Mail.h"
#include "DB_Setup_KNX.h"
#include "DB_Setup_Modbus_MA.h"
#include "DB_Setup_Modbus_SL.h"
#include "DB_Widget.h"
#include "DB_Widget_Page.h"
#include "RecordReader.h"
#include "StringUtils.h"
#include "Widget_Settings_Clock.h"
#include "Widget_Settings_RGBW_Block.h"
#include "Widget_Settings_Weather_Current.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// The lookup as the record text's rules state it, with nothing but
// std::string_view::find: the oracle for both of the system's searches.
std::optional<std::string_view> plainLookup(std::string_view text, const std::string& key, int index,
                                            std::size_t& position)
{
    if (text.empty()) {
        position = 0;
        return std::nullopt;
    }
    const std::string pattern = key + keyIndexSuffix(index) + '\x02';
    const std::size_t remembered = position;
    std::size_t found = text.find(pattern, remembered);
    if (found == std::string_view::npos) {
        if (remembered != 0)
            found = text.find(pattern);
        if (found == std::string_view::npos) {
            position = 0;
            return std::nullopt;
        }
    }
    position = found;
    const std::size_t separator = text.find('\x02', found + 1);
    if (separator == std::string_view::npos)
        return std::nullopt;
    const std::size_t end = text.find('\x03', separator + 1);
    if (end == std::string_view::npos)
        return std::nullopt;
    position = separator + 1;
    return text.substr(separator + 1, end - separator - 1);
}

// atoi of this platform (a long cut to 32 bits) within the unsigned 32-bit
// range, saturating beyond it.
int plainInt(std::string_view value)
{
    const std::string text(value);
    errno = 0;
    const long long wide = std::strtoll(text.c_str(), nullptr, 10);
    if (wide > static_cast<long long>(UINT_MAX))
        return INT_MAX;
    if (wide < INT_MIN)
        return INT_MIN;
    return static_cast<int>(static_cast<unsigned>(wide));
}

struct Lookup {
    std::string key;
    int index;
};

using MakeRecord = std::unique_ptr<DB_Data_Base> (*)();

template <typename Record>
std::unique_ptr<DB_Data_Base> make()
{
    return std::make_unique<Record>();
}

const MakeRecord RecordClasses[] = {
    make<DB_Address_Main_Group>, make<DB_Address_Middle_Group>, make<DB_Address_Sub_Group>,
    make<DB_Connections>,        make<DB_Control_Information>,  make<DB_FB_Control>,
    make<DB_FB_Page>,            make<DB_Korra>,                make<DB_Project>,
    make<DB_SMTP_Mail>,          make<DB_Setup_KNX>,            make<DB_Setup_Modbus_MA>,
    make<DB_Setup_Modbus_SL>,    make<DB_Widget>,               make<DB_Widget_Page>,
};
constexpr std::size_t RecordClassCount = sizeof RecordClasses / sizeof RecordClasses[0];

// The keys that stand before the separators of the text: lookups of fields
// that are there.
void addKeysOfTheText(std::string_view text, std::vector<Lookup>& lookups)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size() && lookups.size() < 24; ++i) {
        if (text[i] == '\x03') {
            start = i + 1;
        } else if (text[i] == '\x02') {
            if (i > start && i - start <= 40)
                lookups.push_back({std::string(text.substr(start, i - start)), -1});
            start = i + 1;
        }
    }
}

void compareLookups(const std::string& text, const std::vector<Lookup>& lookups, std::size_t start)
{
    // One reader for the whole sequence, so the hint it keeps between
    // lookups is put to the test as well.
    const RecordReader reader{std::string_view(text)};
    std::size_t oraclePosition = start;
    std::size_t searchPosition = start;
    std::size_t readerPosition = start;
    for (const Lookup& lookup : lookups) {
        const std::optional<std::string_view> expected = plainLookup(text, lookup.key, lookup.index, oraclePosition);

        DB_Data_Base::setSearchPosition(searchPosition);
        const std::optional<std::string_view> searched = DB_Data_Base::findValueView(text, lookup.key, lookup.index);
        searchPosition = DB_Data_Base::searchPosition();

        DB_Data_Base::setSearchPosition(readerPosition);
        const std::optional<std::string_view> read = reader.findField(lookup.key, lookup.index);
        readerPosition = DB_Data_Base::searchPosition();

        check(searched == expected && read == expected);
        check(searchPosition == oraclePosition && readerPosition == oraclePosition);
        if (expected && !expected->empty())
            check(DB_Data_Base::intValue(expected, 0) == plainInt(*expected));
    }
}

// Read, write, read, write: the second text equals the first.
void comeToRest(const MakeRecord makeRecord, const std::string& text)
{
    std::unique_ptr<DB_Data_Base> first = makeRecord();
    first->setText(text);
    const std::string written = first->serialize();
    check(written == first->recordText());
    std::unique_ptr<DB_Data_Base> second = makeRecord();
    second->setText(written);
    check(second->serialize() == written);
}

} // namespace

namespace {

// A settings text read, written and read again gives the same text; the
// clock never holds more entries than a block does, and every preset
// number reads without overflow.
template <typename Settings>
Settings settingsAtRest(const std::string& text)
{
    Settings first;
    first.parse(text);
    check(first.hasData == (text.empty() ? 0 : 1));
    check(first.text.size() <= Widget_Settings_Base::MaxTextBytes && text.compare(0, first.text.size(), first.text) == 0);
    const std::string written = first.serialize();
    Settings second;
    second.parse(written);
    check(second.serialize() == written);
    return second;
}

void settingsComeToRest(const std::string& text)
{
    const Widget_Settings_Clock clock = settingsAtRest<Widget_Settings_Clock>(text);
    check(clock.entries.size() <= static_cast<std::size_t>(Widget_Settings_Clock::MaxEntries));
    for (const Widget_Settings_Clock::ENTRY& entry : clock.entries)
        check(Widget_Settings_Clock::parseEntry(Widget_Settings_Clock::entryToken(entry)).text == entry.text);
    const Widget_Settings_RGBW_Block colours = settingsAtRest<Widget_Settings_RGBW_Block>(text);
    for (const std::string& preset : colours.presets) {
        (void)Widget_Settings_RGBW_Block::presetRed(preset);
        (void)Widget_Settings_RGBW_Block::presetLightness(preset);
    }
    settingsAtRest<Widget_Settings_Weather_Current>(text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    const bool spliced = (data[0] & 1) != 0;
    const std::size_t chosenClass = data[1] % RecordClassCount;
    const std::uint8_t startSeed = data[2];
    std::size_t lookupCount = data[3] % 9;
    std::size_t at = 4;
    std::vector<Lookup> lookups;
    while (lookupCount-- > 0 && at < size) {
        const std::size_t wanted = data[at++] % 24;
        const std::size_t length = std::min(wanted, size - at);
        std::string key(reinterpret_cast<const char*>(data + at), length);
        at += length;
        const int index = at < size ? static_cast<int>(data[at++]) - 2 : -1;
        lookups.push_back({std::move(key), index < -1 ? -1 : index});
    }
    std::string text(reinterpret_cast<const char*>(data + at), size - at);
    if (spliced) {
        std::string around = RecordClasses[chosenClass]()->serialize();
        const std::size_t cut = around.size() * startSeed / 256;
        text = around.substr(0, cut) + text + around.substr(cut);
    }
    addKeysOfTheText(text, lookups);
    const std::size_t start = startSeed == 255 ? text.size() + 7 : text.size() * startSeed / 254;
    compareLookups(text, lookups, start);

    for (const MakeRecord makeRecord : RecordClasses)
        comeToRest(makeRecord, text);
    settingsComeToRest(text);
    return 0;
}
