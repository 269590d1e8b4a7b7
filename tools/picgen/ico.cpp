// The Windows icon file: every size of the icon in one file, as Explorer, the taskbar and the installer
// take it. Below 256 pixels each image is a 32-bit bitmap with its transparency mask, which every
// Windows reads; the 256-pixel one is a PNG, as Windows expects at that size.
#include "picgen.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>

namespace picgen {
namespace {

void put16(QByteArray &out, int value)
{
    const quint16 v = qToLittleEndian(quint16(value));
    out.append(reinterpret_cast<const char *>(&v), 2);
}

void put32(QByteArray &out, qint64 value)
{
    const quint32 v = qToLittleEndian(quint32(value));
    out.append(reinterpret_cast<const char *>(&v), 4);
}

QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        throw Failure(QStringLiteral("cannot encode the icon as PNG: %1").arg(writer.errorString()));
    return bytes;
}

// A device-independent bitmap as an icon holds it: the header with twice the height (colour and mask),
// the pixels bottom row first in blue, green, red, alpha, then the mask, one bit a pixel, set where
// the pixel is fully transparent, each row padded to four bytes.
QByteArray bitmap(const QImage &icon)
{
    const QImage image = icon.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width(), h = image.height();
    const int maskRow = ((w + 31) / 32) * 4;
    QByteArray out;
    put32(out, 40);
    put32(out, w);
    put32(out, 2 * h);
    put16(out, 1);  // planes
    put16(out, 32); // bits a pixel
    put32(out, 0);  // no compression
    put32(out, qint64(w) * h * 4 + qint64(maskRow) * h);
    for (int i = 0; i < 4; ++i)
        put32(out, 0); // resolution and palette: none
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) {
            const QRgb pixel = image.pixel(x, y);
            out.append(char(qBlue(pixel)));
            out.append(char(qGreen(pixel)));
            out.append(char(qRed(pixel)));
            out.append(char(qAlpha(pixel)));
        }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskRow, '\0');
        for (int x = 0; x < w; ++x)
            if (qAlpha(image.pixel(x, y)) == 0)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.append(row);
    }
    return out;
}

} // namespace

QByteArray encodeIco(const std::vector<QImage> &images)
{
    std::vector<QByteArray> entries;
    for (const QImage &image : images) {
        if (image.width() != image.height() || image.width() > 256)
            throw Failure(QStringLiteral("an icon of %1x%2 pixels does not fit an icon file")
                              .arg(image.width())
                              .arg(image.height()));
        entries.push_back(image.width() == 256 ? png(image) : bitmap(image));
    }
    QByteArray out;
    put16(out, 0); // reserved
    put16(out, 1); // an icon, not a cursor
    put16(out, int(images.size()));
    qint64 offset = 6 + 16 * qint64(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        const int size = images[i].width();
        out.append(char(size == 256 ? 0 : size)); // width; 0 stands for 256
        out.append(char(size == 256 ? 0 : size)); // height
        out.append(char(0));                      // no palette
        out.append(char(0));                      // reserved
        put16(out, 1);                            // planes
        put16(out, 32);                           // bits a pixel
        put32(out, entries[i].size());
        put32(out, offset);
        offset += entries[i].size();
    }
    for (const QByteArray &entry : entries)
        out.append(entry);
    return out;
}

} // namespace picgen
