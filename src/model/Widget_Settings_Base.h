#pragma once

#include <string>
#include <vector>

// The settings text of a block widget's data on the controller: tokens, each
// ended by "#", carried in the block data messages (600, 601, 602). A record
// reads a received text with parse() and builds the text it sends with
// serialize(). Plain value objects: copied freely, never talking to the link.
class Widget_Settings_Base
{
public:
    // Reads the record from the text; sets hasData (text not empty) and text.
    virtual void parse(const std::string& settingsText) = 0;
    // Builds the text from the record's fields, keeps it in text and returns it.
    virtual std::string serialize() = 0;

    // Token index as it stands; the default past the last token.
    virtual void getString(const std::vector<std::string>& tokens, std::size_t index, std::string* out,
                           const std::string& defaultValue) const;
    // The text plus "#".
    virtual std::string stringToken(const std::string& value) const;

    int hasData = 0;  //!< 1 once a non-empty text was parsed; the widgets clear it when the link goes
    std::string text; //!< the text last parsed or built
    std::string id;   //!< the key of the block data messages, set by the owning widget

protected:
    Widget_Settings_Base() = default;
    Widget_Settings_Base(const Widget_Settings_Base&) = default;
    Widget_Settings_Base& operator=(const Widget_Settings_Base&) = default;
    ~Widget_Settings_Base() = default;

    // The common first steps of parse(): hasData and text, then the tokens.
    std::vector<std::string> takeText(const std::string& settingsText);
};
