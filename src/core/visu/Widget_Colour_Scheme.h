#pragma once

// The visualization's palette: nine colour roles in a dark scheme (0) and a
// light one (1). Widgets take their default colours from it as plain colour
// texts, so a stored widget keeps its colours whatever the scheme is later.
// One instance for the whole run, on the light scheme.

#include <QColor>
#include <QString>

class Widget_Colour_Scheme
{
public:
    static constexpr int RoleCount = 9;

    // Six hexadecimal digits without "#"; empty for a role outside 0..8 or a
    // scheme other than 0 and 1.
    QString colorName(int role) const;
    // The colour of that text; invalid when the text is empty.
    QColor color(int role) const;
    int scheme() const { return m_scheme; }
    void setScheme(int scheme) { m_scheme = scheme; }

    static Widget_Colour_Scheme& instance();

private:
    Widget_Colour_Scheme() = default;

    int m_scheme = 1; //!< 0 dark, 1 light; others have no colours
};
