// libFuzzer target over the reader of repeated entries: whatever bytes a
// project file or a controller answer holds, every lookup gives what a plain
// list of the text's fields gives (the next field when it has the head, else
// the first one with it), and a setup record read through it comes to rest
// after one read and write.
//
// Input: byte 0 counts the lookups that follow as (head length, head bytes)
// before the text; byte 1 chooses the setup record the text is read into.

#include "DB_Connections.h"
#include "DB_Data_Base.h"
#include "DB_FB_Control.h"
#include "DB_Korra.h"
#include "DB_Setup_Modbus_MA.h"
#include "DB_Setup_Modbus_SL.h"
#include "DB_Widget.h"
#include "RecordFields.h"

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

struct PlainField {
    std::string_view head;
    std::string_view value;
};

// The fields as the record text's rules state them, with nothing but find.
std::vector<PlainField> plainFields(std::string_view text)
{
    std::vector<PlainField> fields;
    std::size_t at = 0;
    for (;;) {
        const std::size_t separator = text.find('\x02', at);
        if (separator == std::string_view::npos)
            break;
        const std::size_t end = text.find('\x03', separator + 1);
        if (end == std::string_view::npos)
            break;
        fields.push_back({text.substr(at, separator - at), text.substr(separator + 1, end - separator - 1)});
        at = end + 1;
    }
    return fields;
}

template <typename Record>
void comesToRest(const std::string& text)
{
    auto first = std::make_unique<Record>();
    first->setText(text);
    const std::string written = first->serialize();
    auto second = std::make_unique<Record>();
    second->setText(written);
    check(second->serialize() == written);
}

using Reader = void (*)(const std::string&);
const Reader Records[] = {comesToRest<DB_Setup_Modbus_SL>, comesToRest<DB_Setup_Modbus_MA>, comesToRest<DB_Korra>,
                          comesToRest<DB_Connections>, comesToRest<DB_FB_Control>, comesToRest<DB_Widget>};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::size_t lookups = data[0];
    const std::size_t chosen = data[1] % (sizeof Records / sizeof Records[0]);
    std::size_t at = 2;
    std::vector<std::string> heads;
    for (std::size_t i = 0; i < lookups && at < size; ++i) {
        const std::size_t length = data[at++] % 32;
        const std::size_t taken = length < size - at ? length : size - at;
        heads.emplace_back(reinterpret_cast<const char*>(data + at), taken);
        at += taken;
    }
    const std::string text(reinterpret_cast<const char*>(data + at), size - at);

    const std::vector<PlainField> fields = plainFields(text);
    const RecordFields reader{std::string_view(text)};
    std::size_t next = 0;
    for (const std::string& head : heads) {
        std::optional<std::string_view> expected;
        if (next < fields.size() && fields[next].head == head) {
            expected = fields[next].value;
            ++next;
        } else {
            for (std::size_t n = 0; n < fields.size(); ++n) {
                if (fields[n].head == head) {
                    expected = fields[n].value;
                    next = n + 1;
                    break;
                }
            }
        }
        // A head is a key without an index suffix here.
        const std::optional<std::string_view> found = reader.findField(head);
        check(found.has_value() == expected.has_value());
        if (found)
            check(*found == *expected);
    }
    Records[chosen](text);
    return 0;
}
