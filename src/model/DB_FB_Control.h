#pragma once

#include "DB_Address_Sub_Group.h"
#include "DB_Data_Base.h"

#include <string>
#include <string_view>
#include <vector>

// One function block of a program page. It names its page by the page's id
// and joins that page when it is added to the page list.
class DB_FB_Control : public DB_Data_Base
{
public:
    // One input or output. Of the bound variable only the address and the
    // comment are stored.
    struct PORT {
        bool operator==(const PORT& other) const;
        bool operator!=(const PORT& other) const { return !(*this == other); }

        std::string shortName;         //!< drawn at the port, such as "E1"; set by the block class
        std::string label;             //!< long name in the block's tool tip; set by the block class
        double value = 0;              //!< the last value the controller reported
        bool inverted = false;         //!< the port's value is inverted
        DB_Address_Sub_Group variable; //!< full copy of the bound variable; address 0/0/0 unbound
    };

    // One parameter; value and label are stored, the tool tip is not.
    struct PARAMETER {
        PARAMETER() = default;
        PARAMETER(const std::string& parameterLabel, const std::string& parameterValue,
                  const std::string& parameterToolTip)
            : value(parameterValue), label(parameterLabel), toolTip(parameterToolTip)
        {
        }

        bool operator==(const PARAMETER& other) const
        {
            return value == other.value && label == other.label && toolTip == other.toolTip;
        }
        bool operator!=(const PARAMETER& other) const { return !(*this == other); }

        std::string value;   //!< "1"/"0", a number, a choice or a line of text, UTF-8
        std::string label;   //!< caption in the block properties, UTF-8
        std::string toolTip; //!< tool tip of the properties row; not stored
    };

    // The reader takes no more than this many parameters back.
    static constexpr int MaxParameters = 32;

    DB_FB_Control();
    explicit DB_FB_Control(const std::string& text);
    DB_FB_Control(const DB_FB_Control&) = default;
    DB_FB_Control(DB_FB_Control&&) noexcept = default;
    DB_FB_Control& operator=(const DB_FB_Control&) = default;
    DB_FB_Control& operator=(DB_FB_Control&&) noexcept = default;
    ~DB_FB_Control() override;

    // A copy without the record text, for a holder whose serialize() writes
    // the text whole from the members (a block of a known type): the text
    // read from the file, as long as the record (a long comment twice over
    // with the comment itself), is not copied along. A record that keeps its
    // stored text is copied whole.
    static DB_FB_Control membersOf(const DB_FB_Control& other);

    const std::string& serialize() override;
    void parse() override;

    bool operator==(const DB_FB_Control& other) const;
    bool operator!=(const DB_FB_Control& other) const { return !(*this == other); }
    // Whether serialize() writes the same text for both: what the block
    // class sets beside the stored values (the ports' names, labels and live
    // values, the bound variables' other fields, the parameters' tool tips)
    // does not count.
    bool storesSameAs(const DB_FB_Control& other) const;

    // A block of a type this program has no class for (one of a newer
    // version) keeps the text it was read with: serialize writes it back byte
    // for byte, fields this program does not know included, and only the id,
    // the page and the position follow the members (a move, a page that got a
    // new id). A record not read from a text takes its text from the members
    // first.
    void keepStoredText();
    bool keepsStoredText() const { return m_keepsStoredText; }

    const std::vector<PARAMETER>& parameters() const { return m_parameters; }
    int parameterCount() const { return static_cast<int>(m_parameters.size()); }
    // Pointer into the parameter list, or null when the index is out of range.
    PARAMETER* parameter(int index);
    // Appends a copy and returns it; refuses (null) a 33rd parameter, as the
    // reader takes back at most MaxParameters (32) and the rest would be lost.
    PARAMETER* addParameter(const PARAMETER& newParameter);
    void clearParameters();

    // Takes a block definition the controller sent (its id already checked):
    // the text becomes the record text unparsed; comment, block flag, cyclic
    // period and the label and value of every parameter the block already has
    // are read from it. Everything else stays.
    void updateParameters(std::string_view text);
    // Takes a port values text (its id already checked): the id, and the live
    // value of every port, also set as its variable's value; a missing value
    // is 0. The record text and the port lists stay.
    void updatePortValues(const std::string& text);
    // The port values text of this block: the id, then every input's and every
    // output's live value.
    std::string portValuesText() const;

    int typeId = 0;            //!< block type code
    float x = 0;               //!< left edge, page units at zoom 1.0
    float y = 0;               //!< top edge, page units at zoom 1.0
    std::string id;            //!< unique in the project, a UUID text
    std::string pageId;        //!< id of the program page it lies on
    std::string comment;       //!< "Kommentar", UTF-8
    int blockFlag = 0;         //!< passed to the controller; 1 for a few types
    int cyclicPeriod = 0;      //!< seconds, 0..32000; "Zyklisch aktualisieren"
    int reserve = 0;           //!< carried unchanged, nothing reads it
    std::vector<PORT> inputs;  //!< index 0 first; no limit
    std::vector<PORT> outputs; //!< index 0 first; no limit

private:
    struct MembersOnly {};
    DB_FB_Control(const DB_FB_Control& other, MembersOnly);

    std::vector<PARAMETER> m_parameters; //!< index 0 first, at most MaxParameters
    bool m_keepsStoredText = false;      //!< serialize writes the text as read; see keepStoredText()
};
