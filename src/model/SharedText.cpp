/*
 * Holds the text through a shared_ptr whose use count tells whether a reader still has it; changes
 * go through writable(), which then switches to new room.
 */
#include "SharedText.h"

#include <utility>

SharedText::SharedText()
    : m_text(std::make_shared<std::string>())
{
}

std::string& SharedText::writable()
{
    // The owner's own pointer is the only one left: no reader holds it.
    if (m_text.use_count() != 1)
        m_text = std::make_shared<std::string>();
    return *m_text;
}

void SharedText::assign(std::string_view text)
{
    writable().assign(text.data(), text.size());
}

void SharedText::clear()
{
    writable().clear();
}

void SharedText::take(std::string&& text)
{
    writable() = std::move(text);
}

void SharedText::swap(std::string& other)
{
    if (m_text.use_count() == 1) {
        m_text->swap(other);
        return;
    }
    // Copied before take(), which lets go of the text the reader shares.
    std::string held = *m_text;
    take(std::move(other));
    other = std::move(held);
}
