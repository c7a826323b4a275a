#pragma once

// What a block widget's face promises about a text beside its icons: the
// rectangle the text is drawn into lies in its row and clear of every icon,
// and the text, fitted to it, is no wider than it. Measured with whatever
// fonts the machine has: only the promise is checked, not a size.

#include "BlockFaceText.h"

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QString>

#include <gtest/gtest.h>

#include <initializer_list>

inline void expectTextClearOfIcons(const QRect& textRect, const QRect& row, std::initializer_list<QRect> icons,
                                   const QFont& font, const QString& text)
{
    ASSERT_FALSE(textRect.isEmpty());
    EXPECT_TRUE(row.contains(textRect));
    for (const QRect& icon : icons)
        EXPECT_FALSE(textRect.intersects(icon)) << "text over an icon";
    const FittedText fitted = fitTextToWidth(font, text, textRect.width());
    EXPECT_FALSE(fitted.text.isEmpty());
    EXPECT_LE(QFontMetrics(fitted.font).horizontalAdvance(fitted.text), textRect.width())
        << text.toStdString() << " as " << fitted.text.toStdString();
}
