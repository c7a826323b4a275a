#pragma once

// Pictures made in memory, as a project stores them.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>

// A PNG file of that size in one colour.
inline QByteArray pngOf(int width, int height, const QColor& colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}
