#pragma once

// Images as the bytes of an image file, for tests that store pictures in a
// project or on disk.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>

// A PNG file of one colour.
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
