#pragma once

// Base of every project record. A record has exactly one serialized form, its
// record text: fields of key + index suffix + 0x02 + value + 0x03, nothing
// between them. The text is both what the project file stores (scrambled) and
// the payload of every link command that carries the record.
//
// Lookups share ONE search position across all records (GUI thread only):
// fields read in their written order are found in one forward pass.

#include <cstddef>
#include <string>

class DB_Data_Base
{
public:
    DB_Data_Base();
    explicit DB_Data_Base(const std::string& text);
    DB_Data_Base(const DB_Data_Base&) = default;
    DB_Data_Base& operator=(const DB_Data_Base&) = default;
    virtual ~DB_Data_Base();

    // Empties the text and parses, so every member takes its default.
    virtual void clear();
    // Replaces the text and parses; leaves the search position alone.
    virtual void setText(const std::string& text);
    // Rewrites the text from the members and returns a copy of it.
    virtual std::string serialize();
    // Reads the members back from the text, defaults for missing fields.
    virtual void parse();

    // clear(), then store `text` unparsed with the search position at 0; the
    // project loader unscrambles recordText() in place and then parses.
    void loadText(const std::string& text);
    std::string& recordText() { return m_text; }
    const std::string& recordText() const { return m_text; }

    void putInt(const std::string& key, int value, int index = -1);
    void putUInt(const std::string& key, unsigned value, int index = -1);
    void putULong(const std::string& key, unsigned long value, int index = -1);
    void putDouble(const std::string& key, double value, int index = -1);
    // The bytes 0x02 and 0x03 inside `value` are written as spaces so a value
    // can never cut or inject fields.
    void putString(const std::string& key, const std::string& value, int index = -1);

    std::string getString(const std::string& key, const std::string& def, int index = -1) const;
    int getInt(const std::string& key, int def, int index = -1) const;
    unsigned getUInt(const std::string& key, unsigned def, int index = -1) const;
    double getDouble(const std::string& key, double def, int index = -1) const;

    static std::string findValue(const std::string& text, const std::string& key,
                                 const std::string& def, int index);

    static std::size_t searchPosition();
    static void setSearchPosition(std::size_t position);

protected:
    std::string m_text; //!< the record text, any bytes
};

// Empty for -1, else a short self-delimiting text made from the index.
std::string keyIndexSuffix(int index);

std::string formatField(const std::string& key, int value, int index);
std::string formatField(const std::string& key, unsigned value, int index);
std::string formatField(const std::string& key, unsigned long value, int index);
std::string formatField(const std::string& key, double value, int index);
std::string formatField(const std::string& key, const std::string& value, int index);
