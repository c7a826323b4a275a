/*
 * Turns colours into stored hexadecimal text and back, dropping alpha both ways.
 */
#include "WidgetColourText.h"

QString colorToHexText(const QColor& color)
{
    const QRgb rgb = color.rgb() & 0xffffffu;
    return QStringLiteral("ff%1").arg(rgb, 6, 16, QLatin1Char('0'));
}

QColor colorFromHexText(const QString& text)
{
    QString digits = text;
    digits.remove(QLatin1Char('#'));
    bool ok = false;
    const qulonglong value = digits.toULongLong(&ok, 16);
    // Keeps the low 24 bits: "ff336699" gives red 33, green 66, blue 99, and the leading ff is
    // lost.
    const QRgb rgb = ok ? static_cast<QRgb>(value & 0xffffffu) : 0u;
    return QColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

QColor colorFromParamText(const QString& text)
{
    if (text.size() > 1 && text.startsWith(QLatin1Char('#')))
        return QColor(text);
    return colorFromHexText(text);
}
