/*
 * Turns the stored type field of a record into a number and that number back into a short text for
 * display, going back to the stored text when the field was unreadable.
 */
#include "RecordTypeId.h"

#include "DB_Data_Base.h"
#include "DB_Page_Keys.h"

#include <charconv>

namespace {

constexpr std::size_t MaxCaptionBytes = 24; //!< of a stored type text shown

} // namespace

int readTypeId(std::optional<std::string_view> field)
{
    if (!field || field->empty())
        return 0;
    int value = 0;
    const char* end = field->data() + field->size();
    const std::from_chars_result read = std::from_chars(field->data(), end, value);
    if (read.ec != std::errc() || read.ptr != end)
        return UnreadableTypeId;
    return value;
}

std::string typeIdCaption(const DB_Data_Base& record, int typeId)
{
    if (typeId != UnreadableTypeId)
        return std::to_string(typeId);
    const std::string_view stored = record.findField(PageKeys::Type()).value_or(std::string_view());
    // Cut before a character, not inside one.
    std::size_t cut = stored.size();
    // If a three-byte character fills bytes 23 to 25, byte 24 is a continuation byte and the cut
    // moves back to 23.
    if (cut > MaxCaptionBytes) {
        cut = MaxCaptionBytes;
        while (cut > 0 && (static_cast<unsigned char>(stored[cut]) & 0xc0) == 0x80)
            --cut;
    }
    std::string text(stored.substr(0, cut));
    if (cut < stored.size())
        text += "\xe2\x80\xa6";
    // The cast matters where char is signed: UTF-8 bytes from 0x80 up would compare as negative
    // and be blanked.
    for (char& byte : text) {
        if (static_cast<unsigned char>(byte) < 0x20 || byte == '\x7f')
            byte = ' ';
    }
    return "\xe2\x80\x9e" + text + "\xe2\x80\x9c";
}
