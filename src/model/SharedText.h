#pragma once

// A text that its owner lends out whole to readers that keep it (the link
// sending it a slice at a time, for one): a reader holds the very bytes, no
// copy of them. The owner writes into its own room only while no reader
// holds it, and otherwise into new room, so a reader's bytes never change
// underneath it. A text of megabytes written again and again once the
// readers are done stays in the memory it has.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class SharedText
{
public:
    SharedText();

    const std::string& str() const { return *m_text; }
    operator const std::string&() const { return *m_text; }
    const char* c_str() const { return m_text->c_str(); }
    const char* data() const { return m_text->data(); }
    std::size_t size() const { return m_text->size(); }
    bool empty() const { return m_text->empty(); }

    // The text for a reader to keep: it stays as it is now.
    std::shared_ptr<const std::string> share() const { return m_text; }

    SharedText& operator=(std::string_view text)
    {
        assign(text);
        return *this;
    }
    void assign(std::string_view text);
    void clear();
    // Takes `text` over as it is.
    void take(std::string&& text);
    // Exchanges the text with `other`; where a reader holds it, `other`
    // gets a copy.
    void swap(std::string& other);
    // The owner's room to write into: the text itself while no reader holds
    // it, else new and empty room.
    std::string& writable();

private:
    std::shared_ptr<std::string> m_text; //!< never null; shared with the readers it was lent to
};

inline bool operator==(const SharedText& a, std::string_view b)
{
    return std::string_view(a.str()) == b;
}
inline bool operator==(std::string_view a, const SharedText& b)
{
    return b == a;
}
inline bool operator!=(const SharedText& a, std::string_view b)
{
    return !(a == b);
}
inline bool operator!=(std::string_view a, const SharedText& b)
{
    return !(b == a);
}
