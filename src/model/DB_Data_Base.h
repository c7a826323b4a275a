#pragma once

// Base of every project record. A record has exactly one serialized form, its
// record text: fields of key + index suffix + 0x02 + value + 0x03, nothing
// between them. The text is both what the project file stores (scrambled) and
// the payload of every link command that carries the record.
//
// Lookups share ONE search position across all records of a thread:
// fields read in their written order are found in one forward pass.

#include "LiteralCode.h"
#include "RowFingerprint.h"
#include "StringUtils.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class RecordReader;

// The bytes of the record text's grammar, for every part of the program that
// writes, reads or checks record texts.
namespace RecordText {
constexpr char KeyStart = '@';          //!< first byte of every key
constexpr char FieldSeparator = '\x02'; //!< ends the head (key + index suffix)
constexpr char FieldEnd = '\x03';       //!< ends the value
} // namespace RecordText

// The key of a field as the put and get operations take it: a plain text, or
// a key held scrambled, which is decoded only where the operation needs its
// text (at each use, never kept). Lives only as a parameter: it refers to the
// text it was made from.
class FieldKey
{
public:
    FieldKey(const std::string& plain) : m_text(plain.data()), m_size(plain.size()) {}
    FieldKey(const char* plain) : m_text(plain ? plain : ""), m_size(std::char_traits<char>::length(m_text)) {}
    FieldKey(ScrambledLiteral key)
        : m_text(key.scrambled())
        , m_size(key.size())
        , m_plainSize(key.plainSize())
        , m_form(Scrambled | (key.mayHoldEscapes() ? Escapes : 0u) | (key.mayHoldControlBytes() ? ControlBytes : 0u))
    {
    }

    bool isScrambled() const { return (m_form & Scrambled) != 0; }
    // False when the plain text surely holds no byte below 0x20 (no field
    // separator or end mark among them).
    bool mayHoldControlBytes() const;
    // The plain text's length is at most this.
    std::size_t capacity() const { return isScrambled() ? unscrambledCapacity(m_size) : m_size; }
    // Writes the plain text to `out` (capacity() bytes) and returns its length.
    std::size_t writeTo(char* out) const;

private:
    enum : unsigned { Scrambled = 1, Escapes = 2, ControlBytes = 4 };

    const char* m_text;          //!< plain or scrambled, as the form says
    std::size_t m_size;          //!< bytes at m_text
    std::size_t m_plainSize = 0; //!< scrambled: bytes it decodes to
    unsigned m_form = 0;         //!< Scrambled, then Escapes / ControlBytes where the text may hold them
};

class DB_Data_Base
{
public:
    DB_Data_Base();
    explicit DB_Data_Base(const std::string& text);
    // A copy starts without the stored print (see below): it may be edited
    // where no mark reaches. A move takes it along, as the vectors of the
    // model move their records, and leaves the source without it.
    DB_Data_Base(const DB_Data_Base& other);
    DB_Data_Base(DB_Data_Base&& other) noexcept;
    DB_Data_Base& operator=(const DB_Data_Base& other);
    DB_Data_Base& operator=(DB_Data_Base&& other) noexcept;
    virtual ~DB_Data_Base();

    // Empties the text and parses, so every member takes its default.
    virtual void clear();
    // Replaces the text and parses; leaves the search position alone. The
    // text is copied once, into the record's own buffer (a large answer of
    // the controller is read in place from its message).
    virtual void setText(std::string_view text);
    // Rewrites the text from the members and returns it: the record's own
    // text, which a caller that keeps it copies.
    virtual const std::string& serialize();
    // Reads the members back from the text, defaults for missing fields.
    virtual void parse();

    // clear(), then store `text` unparsed with the search position at 0; the
    // project loader unscrambles recordText() in place and then parses.
    void loadText(const std::string& text);
    // Writing through it is a change of the record.
    std::string& recordText()
    {
        markChanged();
        m_textLent = false;
        return m_text;
    }
    const std::string& recordText() const { return m_text; }

    // ---- What a save knows of the record ----
    // The fingerprint of the bytes a save stores for the record as it stands
    // (its serialized text, scrambled), kept by the save that worked it out
    // or by the open that read it from a file of this program, so that the
    // next save need not serialize an unchanged record again. Every change
    // forgets it (markChanged): a variable or group marks itself in each
    // member that changes a field; a page, block or widget is marked when
    // its list (RecordList, a find by id) hands it out for writing; a single
    // record when the project object does; any record when its text is set
    // or written to.
    //
    // A record handed out for writing may be written after the save that
    // follows, through what the writer kept (a pointer, a reference): the
    // save after that one serializes it once more and compares, and only
    // then trusts the print again.
    bool knowsStoredPrint() const { return m_printState >= PrintRecheck; }
    // No print known, and nothing reached it since the open read it (or
    // since it was written whole, noteWrittenWhole()).
    bool unprinted() const { return m_printState == PrintUnknown; }
    // The save may take the print without serializing the record.
    bool trustsStoredPrint() const { return m_printState == PrintTrusted; }
    const RowFingerprint& storedPrint() const { return m_storedPrint; }
    // Whether the record just read from a text serializes to that text again
    // (a record that fills fields from others as it is read does not).
    virtual bool readsAsStored() const { return true; }
    // A save worked the print out from the record as it stands.
    void keepStoredPrint(const RowFingerprint& print)
    {
        const bool handedOut = m_printState == PrintMarked
            || (m_printState == PrintRecheck && !(print == m_storedPrint));
        m_storedPrint = print;
        m_printState = handedOut ? PrintRecheck : PrintTrusted;
    }
    // The open read the record from a row of that print that this program
    // wrote, and nothing has reached it since.
    void trustStoredPrint(const RowFingerprint& print)
    {
        m_storedPrint = print;
        m_printState = PrintTrusted;
    }
    // The open read the record and nothing has reached it since, but what a
    // save writes for it is not known (a file of another version): the
    // first save serializes it and then trusts that print.
    void noteReadUnprinted() { m_printState = PrintUnknown; }
    // A record written whole (a copy made to go into its list) that nobody
    // keeps a way to write: the next save serializes it and trusts the
    // print it works out, without the second look a record handed out for
    // writing gets.
    void noteWrittenWhole() { m_printState = PrintUnknown; }
    // The record changed, or may change, since a save last worked out its
    // print; the list holding it counts an edit.
    void markChanged()
    {
        m_printState = PrintMarked;
        m_textCurrent = false;
        noteListEdit();
    }
    // Whoever serialized the record a moment ago and changed nothing since
    // says so: the next save takes recordText() as it stands instead of
    // serializing a record of megabytes once more. Any mark (a hand-out for
    // writing) forgets it.
    void noteTextCurrent() { m_textCurrent = true; }
    // Whether recordText() was noted current and nothing marked the record
    // since; asking forgets it, so one save at most takes it.
    bool takeTextCurrent()
    {
        const bool current = m_textCurrent;
        m_textCurrent = false;
        return current;
    }
    // ---- The text lent to a save ----
    // A save that scrambles and writes a text of megabytes beside the window
    // takes the text the record was just serialized to out of it, and gives
    // it back after. Meanwhile the record holds no text; one written into it
    // meanwhile (serialize(), setText(), ...) stays, and the lent one is
    // dropped. Only for a record whose serialize() writes its whole text
    // from its members.
    std::string lendText()
    {
        m_textCurrent = false;
        m_textLent = true;
        std::string text;
        text.swap(m_text);
        return text;
    }
    void returnText(std::string&& text)
    {
        if (m_textLent)
            m_text = std::move(text);
        m_textLent = false;
    }
    // The list that holds the record counts its edits in `edits`
    // (ListSaveState::sharedEdits). A copy is held by no list; a move takes
    // it along, as the lists move their records.
    void attachList(const std::shared_ptr<std::uint64_t>& edits)
    {
        if (m_listEdits != edits)
            m_listEdits = edits;
    }

    void putInt(const FieldKey& key, int value, int index = -1);
    void putUInt(const FieldKey& key, unsigned value, int index = -1);
    void putULong(const FieldKey& key, unsigned long value, int index = -1);
    void putDouble(const FieldKey& key, double value, int index = -1);
    // The bytes 0x02 and 0x03 inside `value` are written as spaces so a value
    // can never cut or inject fields.
    void putString(const FieldKey& key, const std::string& value, int index = -1);

    std::string getString(const FieldKey& key, const std::string& def, int index = -1) const;
    int getInt(const FieldKey& key, int def, int index = -1) const;
    unsigned getUInt(const FieldKey& key, unsigned def, int index = -1) const;
    double getDouble(const FieldKey& key, double def, int index = -1) const;
    // The value in place: no copy, valid while the record text is unchanged;
    // nothing when the field is missing.
    std::optional<std::string_view> findField(const FieldKey& key, int index = -1) const;

    static std::string findValue(const std::string& text, const FieldKey& key, const std::string& def, int index);
    // Whether the text is nothing but whole fields, each "@key", the
    // separator, a value and the end mark, with no further "@" in a key: then
    // a key found anywhere in it is the key of a field, as a parse reads it.
    // The key's other bytes are not looked at, so a kept text with a field of
    // some other program's making still reads as fields.
    static bool readsAsFields(std::string_view text);
    // Whether a text from outside (a controller's answer) is a record text as
    // records are written: at least one field, nothing but whole fields as
    // readsAsFields, and each key "@" and a name of letters, digits and "_",
    // with or without an index suffix "[digits]".
    static bool isRecordText(std::string_view text);
    // The lookup under all of the above. With a reader (made on this very
    // text) it takes the field marks from there instead of searching bytes.
    static std::optional<std::string_view> findValueView(std::string_view text, const FieldKey& key, int index,
                                                         const RecordReader* reader = nullptr);
    // What the typed get operations make of a lookup's result: the default
    // for a missing field, and for the numbers also for an empty value. A
    // text whose first byte is zero reads as empty, as putString writes it,
    // so a damaged value shows the same before and after a save.
    static std::string stringValue(std::optional<std::string_view> value, const std::string& def)
    {
        if (!value)
            return def;
        return value->empty() || value->front() == '\0' ? std::string() : std::string(*value);
    }
    static int intValue(std::optional<std::string_view> value, int def)
    {
        return !value || value->empty() ? def : textToInt(*value);
    }
    static unsigned uintValue(std::optional<std::string_view> value, unsigned def)
    {
        return !value || value->empty() ? def : textToUInt(*value);
    }
    static double doubleValue(std::optional<std::string_view> value, double def)
    {
        return !value || value->empty() ? def : textToDouble(*value);
    }

    static std::size_t searchPosition();
    static void setSearchPosition(std::size_t position);

protected:
    // For a record written back as it was read: the field takes the member's
    // value only where the text reads as another one (`def` when it lacks the
    // field), rewritten in place or appended, so every other byte stays.
    void followMember(const FieldKey& key, float member, double def);
    void followMember(const FieldKey& key, const std::string& member);

    std::string m_text; //!< the record text, any bytes

private:
    void noteListEdit()
    {
        if (m_listEdits)
            ++*m_listEdits;
    }

    enum PrintState : unsigned char {
        PrintMarked,  //!< handed out for writing since the last save
        PrintUnknown, //!< not handed out, but no print known
        PrintRecheck, //!< print known; handed out before the save that worked it out
        PrintTrusted  //!< print known and nothing reached the record since
    };

    RowFingerprint m_storedPrint;              //!< of the stored form, while knowsStoredPrint()
    PrintState m_printState = PrintMarked;     //!< what the print is worth
    bool m_textCurrent = false;                //!< see noteTextCurrent()
    bool m_textLent = false;                   //!< the text is lent out and nothing written since (lendText())
    std::shared_ptr<std::uint64_t> m_listEdits; //!< edits of the list holding it; null while no save reached it there
};

// Empty for -1, else a short self-delimiting text made from the index.
std::string keyIndexSuffix(int index);

std::string formatField(const FieldKey& key, int value, int index);
std::string formatField(const FieldKey& key, unsigned value, int index);
std::string formatField(const FieldKey& key, unsigned long value, int index);
std::string formatField(const FieldKey& key, double value, int index);
std::string formatField(const FieldKey& key, const std::string& value, int index);
