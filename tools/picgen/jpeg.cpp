// JPEG encoding through libjpeg directly: Qt's writer always halves the colour resolution (4:2:0),
// which smears the brown edges of the small Arabic names into the cream. Full colour resolution,
// the exact integer DCT and optimised Huffman tables give sharp edges and the same bytes every run.
// A picture set on a background of its own colour can have its edge decode to exactly that colour.
#include "picgen.h"

#include <QPoint>
#include <QRect>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace picgen {
namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void onError(j_common_ptr info)
{
    auto *errors = reinterpret_cast<ErrorManager *>(info->err);
    info->err->format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Kept free of C++ objects with destructors, so that leaving it through longjmp is safe. The samples
// are RGB, or already Y, Cb, Cr.
bool compress(JSAMPROW *rows, int width, int height, J_COLOR_SPACE space, int quality, unsigned char **buffer,
              unsigned long *length, char *message)
{
    jpeg_compress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", errors.message);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, buffer, length);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    info.in_color_space = space;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    for (int c = 0; c < info.num_components; ++c)
        info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    info.dct_method = JDCT_ISLOW;
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    jpeg_write_scanlines(&info, rows, JDIMENSION(height));
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

// Reads a file back as Y, Cb, Cr samples, three bytes a pixel; false if it cannot be read.
bool decompressToYcc(const unsigned char *bytes, unsigned long length, unsigned char *samples, int width,
                     int height)
{
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes, length);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_YCbCr;
    info.dct_method = JDCT_ISLOW;
    jpeg_start_decompress(&info);
    if (int(info.output_width) != width || int(info.output_height) != height || info.output_components != 3) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = samples + std::size_t(info.output_scanline) * width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

// Pixels as three samples each, row after row: RGB or Y, Cb, Cr.
struct Samples {
    int width = 0, height = 0;
    std::vector<unsigned char> data;
    unsigned char &at(int x, int y, int channel) { return data[(std::size_t(y) * width + x) * 3 + channel]; }
    int at(int x, int y, int channel) const { return data[(std::size_t(y) * width + x) * 3 + channel]; }
};

QByteArray encode(Samples &samples, J_COLOR_SPACE space, int quality)
{
    std::vector<JSAMPROW> rows(samples.height);
    for (int y = 0; y < samples.height; ++y)
        rows[y] = &samples.at(0, y, 0);
    unsigned char *buffer = nullptr;
    unsigned long length = 0;
    char message[JMSG_LENGTH_MAX] = {};
    const bool done =
        compress(rows.data(), samples.width, samples.height, space, quality, &buffer, &length, message);
    const QByteArray bytes =
        done ? QByteArray(reinterpret_cast<const char *>(buffer), qsizetype(length)) : QByteArray();
    std::free(buffer);
    if (!done)
        throw Failure(QStringLiteral("JPEG encoding failed: %1").arg(QString::fromLocal8Bit(message)));
    return bytes;
}

Samples decodeToYcc(const QByteArray &bytes, int width, int height)
{
    Samples samples{width, height, std::vector<unsigned char>(std::size_t(width) * height * 3)};
    if (!decompressToYcc(reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size(),
                         samples.data.data(), width, height))
        throw Failure(QStringLiteral("cannot read back the JPEG just written"));
    return samples;
}

// RGB to Y, Cb, Cr as libjpeg converts them (fixed point, 16 fraction bits), so that a picture encoded
// from these samples is the one encoded from its RGB pixels.
std::array<int, 3> toYcc(QRgb rgb)
{
    constexpr long long one = 1 << 16, half = one / 2;
    const auto fix = [](double x) { return static_cast<long long>(x * one + 0.5); };
    const long long r = qRed(rgb), g = qGreen(rgb), b = qBlue(rgb);
    const long long y = (fix(0.29900) * r + fix(0.58700) * g + fix(0.11400) * b + half) >> 16;
    const long long cb = (-fix(0.16874) * r - fix(0.33126) * g + fix(0.5) * b + 128 * one + half - 1) >> 16;
    const long long cr = (fix(0.5) * r - fix(0.41869) * g - fix(0.08131) * b + 128 * one + half - 1) >> 16;
    return {int(y), int(cb), int(cr)};
}

// How many nudges a block's channel may be tried with before giving up.
constexpr int kTrials = 20000;

} // namespace

QByteArray encodeJpeg(const QImage &image, int quality)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    Samples samples{rgb.width(), rgb.height(), {}};
    for (int y = 0; y < rgb.height(); ++y)
        samples.data.insert(samples.data.end(), rgb.constScanLine(y), rgb.constScanLine(y) + rgb.width() * 3);
    return encode(samples, JCS_RGB, quality);
}

QByteArray encodeJpegWithExactEdge(const QImage &image, int quality, const QColor &edge)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const QRect whole = rgb.rect();
    const QRgb background = edge.rgb();
    const auto onEdge = [&](int x, int y) {
        return x == 0 || y == 0 || x == whole.right() || y == whole.bottom();
    };
    Samples ycc{whole.width(), whole.height(),
                std::vector<unsigned char>(std::size_t(whole.width()) * whole.height() * 3)};
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x) {
            if (onEdge(x, y) && rgb.pixel(x, y) != background)
                throw Failure(
                    QStringLiteral("the picture's edge at %1,%2 is not the background colour").arg(x).arg(y));
            const std::array<int, 3> sample = toYcc(rgb.pixel(x, y));
            for (int c = 0; c < 3; ++c)
                ycc.at(x, y, c) = static_cast<unsigned char>(sample[c]);
        }
    const std::array<int, 3> target = toYcc(background);

    // The file codes each 8 x 8 block, and each of its three channels, on its own: a block tried alone
    // decodes as it does within the picture. Where a block along the edge also holds ink, its ringing
    // moves the edge pixels by a few units. Its samples are then nudged by a unit at a time, channel by
    // channel, in an order drawn from a fixed seed: a nudge that leaves the edge no further from the
    // background is kept, until the edge decodes to the background exactly. No sample ends more than
    // three units from the drawing, no sample of the ink more than one.
    for (int top = 0; top < whole.height(); top += 8) {
        for (int left = 0; left < whole.width(); left += 8) {
            const QRect area = QRect(left, top, 8, 8) & whole;
            if (area.left() != 0 && area.top() != 0 && area.right() != whole.right() &&
                area.bottom() != whole.bottom())
                continue;
            Samples block{area.width(), area.height(), {}};
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    for (int c = 0; c < 3; ++c)
                        block.data.push_back(ycc.at(x, y, c));
            const auto errors = [&] {
                Samples decoded = decodeToYcc(encode(block, JCS_YCbCr, quality), block.width, block.height);
                std::array<int, 3> sum{};
                for (int y = 0; y < block.height; ++y)
                    for (int x = 0; x < block.width; ++x)
                        if (onEdge(area.left() + x, area.top() + y))
                            for (int c = 0; c < 3; ++c)
                                sum[c] += std::abs(decoded.at(x, y, c) - target[c]);
                return sum;
            };
            std::array<int, 3> error = errors();
            const Samples drawn = block;
            for (int c = 0; c < 3; ++c) {
                Random random(std::uint32_t(left * 7919 + top * 104729 + c + 1));
                for (int trial = 0; error[c] > 0 && trial < kTrials; ++trial) {
                    const int x = std::min(int(random.next() * block.width), block.width - 1);
                    const int y = std::min(int(random.next() * block.height), block.height - 1);
                    const int step = random.next() < 0.5 ? -1 : 1;
                    const bool ink = rgb.pixel(area.left() + x, area.top() + y) != background;
                    unsigned char &sample = block.at(x, y, c);
                    const int was = sample;
                    if (std::abs(was + step - drawn.at(x, y, c)) > (ink ? 1 : 3) || was + step < 0 ||
                        was + step > 255)
                        continue;
                    sample = static_cast<unsigned char>(was + step);
                    // A nudge that leaves the error as it was is kept too: it lets the search walk on.
                    const int now = errors()[c];
                    if (now <= error[c])
                        error[c] = now;
                    else
                        sample = static_cast<unsigned char>(was);
                }
            }
            for (int y = 0; y < block.height; ++y)
                for (int x = 0; x < block.width; ++x)
                    for (int c = 0; c < 3; ++c)
                        ycc.at(area.left() + x, area.top() + y, c) = block.at(x, y, c);
        }
    }

    // Checked as the program reads it.
    const QByteArray bytes = encode(ycc, JCS_YCbCr, quality);
    const QImage decoded = QImage::fromData(bytes, "JPG").convertToFormat(QImage::Format_RGB32);
    if (decoded.size() != whole.size())
        throw Failure(QStringLiteral("cannot read back the JPEG just written"));
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x)
            if (onEdge(x, y) && decoded.pixel(x, y) != background)
                throw Failure(
                    QStringLiteral("found no encoding whose edge decodes to the background colour (%1,%2)")
                        .arg(x)
                        .arg(y));
    return bytes;
}

} // namespace picgen
