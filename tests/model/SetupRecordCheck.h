#pragma once

// Checks shared by the setup record tests: field order, unique field
// patterns, listed keys, and reading a text back from any search position.

#include "DB_Data_Base.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

// The heads (key + index suffix) of a record text's fields, in text order.
inline std::vector<std::string> fieldHeads(const std::string& text)
{
    std::vector<std::string> heads;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t separator = text.find('\x02', at);
        const std::size_t end = separator == std::string::npos ? separator : text.find('\x03', separator + 1);
        if (end == std::string::npos) {
            ADD_FAILURE() << "unterminated field at " << at;
            break;
        }
        heads.push_back(text.substr(at, separator - at));
        at = end + 1;
    }
    return heads;
}

// Every field's pattern occurs once in the text, at its own field, so no
// lookup can land on another field whatever the search position.
inline void expectPatternsUnique(const std::string& text)
{
    for (const std::string& head : fieldHeads(text)) {
        const std::string pattern = head + '\x02';
        const std::size_t first = text.find(pattern);
        EXPECT_EQ(text.find(pattern, first + 1), std::string::npos) << "pattern occurs twice: " << head;
    }
}

// "@If[1]Mod[2]Type" gives "@If", "@Mod", "@Type": the plain keys it was
// composed of.
inline std::vector<std::string> keyParts(const std::string& head)
{
    std::vector<std::string> parts;
    std::string part;
    bool inSuffix = false;
    for (const char c : head) {
        if (c == '[') {
            if (!part.empty())
                parts.push_back(part[0] == '@' ? part : '@' + part);
            part.clear();
            inSuffix = true;
        } else if (c == ']') {
            inSuffix = false;
        } else if (!inSuffix) {
            part += c;
        }
    }
    if (!part.empty())
        parts.push_back(part[0] == '@' ? part : '@' + part);
    return parts;
}

// Every key a text uses is one the family lists, so the suffix check over the
// list covers the real texts.
inline void expectKeysListed(const std::string& text, const std::vector<std::string>& keys)
{
    for (const std::string& head : fieldHeads(text)) {
        for (const std::string& part : keyParts(head))
            EXPECT_NE(std::find(keys.begin(), keys.end(), part), keys.end()) << part << " of " << head;
    }
}

// The search position is shared by every record and setText does not reset
// it: whatever position an earlier lookup left, the text must read back the
// same. Tries every offset of the text and two past its end.
template <typename Record>
void expectReadsBackFromAnyPosition(const std::string& text, const Record& expected)
{
    std::vector<std::size_t> positions;
    for (std::size_t p = 0; p <= text.size(); ++p)
        positions.push_back(p);
    positions.push_back(text.size() + 1);
    positions.push_back(text.size() + 100000);
    for (const std::size_t position : positions) {
        Record record; // constructing resets the position; preset it afterwards
        DB_Data_Base::setSearchPosition(position);
        record.setText(text);
        if (!(record == expected)) {
            ADD_FAILURE() << "reads differently with the search position at " << position;
            return;
        }
    }
}

// A change of one field of `sample` (a row: name, change, whether the text
// stores the field) is told from the fields alone exactly when the text
// tells it, and the fields are copied without the text. `Compare` and
// `Copy` are the record's storesSameAs and copyStoredFields.
template <typename Record, typename Row, std::size_t Count, typename Compare, typename Copy>
void expectStoredFieldsTellAsTheText(const Record& sample, const Row (&rows)[Count], Compare sameAs, Copy copy)
{
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Record before = sample;
        Record after = before;
        row.change(after);
        EXPECT_EQ(sameAs(after, before), !row.stored);
        EXPECT_EQ(sameAs(before, after), !row.stored);
        EXPECT_EQ(after.serialize() != before.serialize(), row.stored);

        Record fields;
        copy(fields, after);
        EXPECT_TRUE(sameAs(fields, after));
        EXPECT_TRUE(fields.recordText().empty());
    }
}
