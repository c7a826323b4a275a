#pragma once

#include "DB_Address.h"
#include "DB_Data_Base.h"

#include <string>
#include <vector>

// One widget of a visualization page. It names its page by the page's id and
// joins that page when it is added to the page list.
class DB_Widget : public DB_Data_Base
{
public:
    // One variable link slot; the slot index is its identity.
    struct LINK {
        LINK() = default;
        explicit LINK(const std::string& slotCaption) : caption(slotCaption) {}

        bool operator==(const LINK& other) const { return caption == other.caption && address == other.address; }
        bool operator!=(const LINK& other) const { return !(*this == other); }

        std::string caption; //!< set when the widget class registers the slot; not stored
        DB_Address address;  //!< the linked variable; 0/0/0 unlinked
    };

    // One parameter; the index is its identity. Only the value is stored.
    struct PARAMETER {
        PARAMETER() = default;
        // A parameter the widget class registers before the record has it:
        // kind and state -1 until the registration completes.
        PARAMETER(const std::string& parameterCaption, const std::string& parameterValue,
                  const std::string& parameterToolTip);

        bool operator==(const PARAMETER& other) const;
        bool operator!=(const PARAMETER& other) const { return !(*this == other); }

        std::string value;   //!< the value as text, UTF-8
        int kind = 0;        //!< editor kind; -1 until registered, 0 when read from a record text
        int state = 0;       //!< -1 value not yet set, 1 set (read from a record text or registered)
        std::string caption; //!< designer row caption; not stored
        std::string toolTip; //!< designer row tool tip; not stored
    };

    // The reader takes no more than this many links back.
    static constexpr int MaxLinks = 64;

    DB_Widget();
    explicit DB_Widget(const std::string& text);
    DB_Widget(const DB_Widget&) = default;
    DB_Widget(DB_Widget&&) noexcept = default;
    DB_Widget& operator=(const DB_Widget&) = default;
    DB_Widget& operator=(DB_Widget&&) noexcept = default;
    ~DB_Widget() override;

    const std::string& serialize() override;
    void parse() override;

    bool operator==(const DB_Widget& other) const;
    bool operator!=(const DB_Widget& other) const { return !(*this == other); }
    // Whether serialize() writes the same text for both: what the widget
    // class registers beside the stored values (the parameters' captions,
    // tool tips and editor kinds, the links' captions) does not count.
    bool storesSameAs(const DB_Widget& other) const;

    // A widget of a type this program has no class for (one of a newer
    // version) keeps the text it was read with: serialize writes it back byte
    // for byte, fields this program does not know included, and only the id,
    // the page, the container and the position follow the members. A record
    // not read from a text takes its text from the members first.
    void keepStoredText();
    bool keepsStoredText() const { return m_keepsStoredText; }

    const std::vector<LINK>& links() const { return m_links; }
    int linkCount() const { return static_cast<int>(m_links.size()); }
    // Pointer into the link list, or null when the index is out of range.
    LINK* link(int index);
    // Appends a copy and returns it; refuses (null) a 65th link, as the reader
    // takes back at most MaxLinks (64) and the rest would be lost.
    LINK* addLink(const LINK& newLink);
    void clearLinks();

    int typeId = 0;                    //!< widget type code
    float x = 0;                       //!< left edge, page units at zoom 1.0
    float y = 0;                       //!< top edge, page units at zoom 1.0
    float width = 100;                 //!< page units
    float height = 30;                 //!< page units
    int transparency = 100;            //!< opacity in percent, 100 fully opaque
    int textAlignment = 132;           //!< Qt alignment flags; 132 centred both ways
    int textCorrectionX = 0;           //!< pixels the text is shifted
    int textCorrectionY = 0;           //!< pixels the text is shifted
    std::string id;                    //!< unique in the project, a UUID text
    std::string containerId;           //!< id of the container widget; empty on the page itself
    std::string pageId;                //!< id of the visualization page it lies on
    std::vector<PARAMETER> parameters; //!< index 0 first; no limit

private:
    std::vector<LINK> m_links;      //!< slot 0 first, at most MaxLinks
    bool m_keepsStoredText = false; //!< serialize writes the text as read; see keepStoredText()
};
