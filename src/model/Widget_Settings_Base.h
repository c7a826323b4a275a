#pragma once

// The settings text of a block widget's data (switching times, colour
// presets, current weather) as the controller keeps it in a function block:
// a sequence of tokens, each ended by "#". A record reads its fields from
// the tokens and writes them back; it never talks to the link itself.
//
// Texts come from the controller: every reader stays inside its token and
// reads numbers saturated (no C library atoi/atof on outside text), and none
// follows the process locale. A record splits only the tokens it reads and
// keeps at most MaxTokenBytes of each, and keeps the text only as far as it
// read it, so a text of megabytes costs no more than a scan for the
// delimiters it reads.
//
// Texts come to rest: what a record writes reads back into the same fields,
// an empty first field included (the reader drops a "#" at the very start,
// so the writer doubles it), and a text read and written once more stays
// the same.

#include "DB_Address.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class Widget_Settings_Base
{
public:
    using Tokens = std::vector<std::string>;

    // A token longer than this is read by its head; no field of the three
    // records is anywhere near it.
    static constexpr std::size_t MaxTokenBytes = 4096;
    // The most of a settings text a record keeps in `text`: more than the
    // tokens of any of them read, far less than a controller may send.
    static constexpr std::size_t MaxTextBytes = 256 * 1024;

    // Takes a settings text: has-data flag and text, then the record's fields.
    virtual void parse(std::string_view settingsText) = 0;
    // Builds the text from the fields, keeps it in `text` and returns it.
    virtual std::string serialize() = 0;

    // The typed codec. Every getter first gives its output the default and
    // replaces it only when `index` names a token.
    virtual std::string addressToken(const DB_Address& address) const;
    virtual void getAddress(const Tokens& tokens, int index, DB_Address* out) const;
    virtual std::string boolToken(bool value) const;
    virtual void getBool(const Tokens& tokens, int index, bool* out, bool fallback) const;
    virtual std::string intToken(int value) const;
    virtual void getInt(const Tokens& tokens, int index, int* out, int fallback) const;
    virtual std::string doubleToken(double value) const;
    virtual void getDouble(const Tokens& tokens, int index, double* out, double fallback) const;
    virtual std::string stringToken(const std::string& value) const;
    virtual void getString(const Tokens& tokens, int index, std::string* out, const std::string& fallback) const;

    int hasData = 0;  //!< 1 once a non-empty text was parsed; the owner clears it when the link is lost
    std::string text; //!< the text last serialized, or of the last parsed as far as it was read (MaxTextBytes at most)
    std::string id;   //!< the key of the block data messages, set by the owning widget

protected:
    Widget_Settings_Base() = default;
    Widget_Settings_Base(const Widget_Settings_Base&) = default;
    Widget_Settings_Base& operator=(const Widget_Settings_Base&) = default;
    // Records are destroyed as their own type, never through the base.
    ~Widget_Settings_Base() = default;

    // The base fields of both records are equal.
    bool sameBase(const Widget_Settings_Base& other) const
    {
        return hasData == other.hasData && text == other.text && id == other.id;
    }
    // The steps every parse begins with: flag and text (as far as read),
    // then the first `tokenCount` tokens, each cut to MaxTokenBytes.
    Tokens takeText(std::string_view settingsText, std::size_t tokenCount = static_cast<std::size_t>(-1));
    // The last step of every serialize: a text whose first token is empty
    // starts with one more "#", so that the reader, which drops a leading
    // one, still finds the empty token in first place. Keeps and returns it.
    std::string keepText(std::string built);
    // The token at `index`, or null past the last one.
    static const std::string* tokenAt(const Tokens& tokens, int index);
};
