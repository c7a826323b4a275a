#pragma once

// The type field of a block or widget record, as both readers take it. The
// program writes it with "%d"; a field that holds anything else ("abc", "7x",
// a number beyond an int) names no type this program knows. Read as the
// number its digits start with, it would be taken for some known type (0 for
// "abc", a static text among the widgets) and the next save would rewrite
// the record as one. It reads as UnreadableTypeId instead, which no type
// table has a row for, so the record shows as a placeholder and is kept as
// read like any record of an unknown type. A record without the field, or
// with an empty one, is of type 0 as ever.

#include <climits>
#include <optional>
#include <string>
#include <string_view>

class DB_Data_Base;

constexpr int UnreadableTypeId = INT_MIN;

// The type id a found type field (or none) reads as.
int readTypeId(std::optional<std::string_view> field);

// What the program calls the type of `record`, whose members say `typeId`:
// the number, or for an unreadable field its stored text in quotes, cut to
// a few characters and without control bytes.
std::string typeIdCaption(const DB_Data_Base& record, int typeId);
