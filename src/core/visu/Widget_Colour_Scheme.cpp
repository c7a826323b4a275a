#include "Widget_Colour_Scheme.h"

namespace {

// By role: dark scheme, light scheme. Roles 1, 4, 7 and 8 are drawn by nothing
// yet; they keep their place because the role numbers are fixed.
constexpr const char* RoleColours[Widget_Colour_Scheme::RoleCount][2] = {
    {"232323", "f5f5f5"}, // 0 widget background
    {"979a9c", "979a9c"}, // 1
    {"FFFFFF", "232323"}, // 2 widget text
    {"232323", "dbdbdb"}, // 3 in-page dialog panel and buttons, slider track
    {"979a9c", "979a9c"}, // 4
    {"FFFFFF", "000000"}, // 5 in-page dialog button texts and outlines, slider knob outline
    {"dfdfdf", "0b98cd"}, // 6 in-page dialog accent
    {"232323", "dfdfdf"}, // 7
    {"FFFFFF", "232323"}, // 8
};

} // namespace

Widget_Colour_Scheme& Widget_Colour_Scheme::instance()
{
    static Widget_Colour_Scheme scheme;
    return scheme;
}

QString Widget_Colour_Scheme::colorName(int role) const
{
    if (role < 0 || role >= RoleCount || m_scheme < 0 || m_scheme > 1)
        return QString();
    return QString::fromLatin1(RoleColours[role][m_scheme]);
}

QColor Widget_Colour_Scheme::color(int role) const
{
    const QString name = colorName(role);
    return name.isEmpty() ? QColor() : QColor(QLatin1Char('#') + name);
}
