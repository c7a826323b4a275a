#include "Widget_Settings_Base.h"

#include "StringUtils.h"

void Widget_Settings_Base::getString(const std::vector<std::string>& tokens, std::size_t index, std::string* out,
                                     const std::string& defaultValue) const
{
    *out = index < tokens.size() ? tokens[index] : defaultValue;
}

std::string Widget_Settings_Base::stringToken(const std::string& value) const
{
    return value + "#";
}

std::vector<std::string> Widget_Settings_Base::takeText(const std::string& settingsText)
{
    hasData = settingsText.empty() ? 0 : 1;
    text = settingsText;
    return splitString(settingsText.c_str(), '#');
}
