// JPEG encoding through libjpeg directly: Qt's writer always halves the colour resolution (4:2:0),
// which smears the brown edges of the small Arabic names into the cream. Full colour resolution,
// the exact integer DCT and optimised Huffman tables give sharp edges and the same bytes every run.
#include "picgen.h"

#include <csetjmp>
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

// Kept free of C++ objects with destructors, so that leaving it through longjmp is safe.
bool compress(JSAMPROW *rows, int width, int height, int quality, unsigned char **buffer,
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
    info.in_color_space = JCS_RGB;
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

} // namespace

QByteArray encodeJpeg(const QImage &image, int quality)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    std::vector<JSAMPROW> rows(rgb.height());
    for (int y = 0; y < rgb.height(); ++y)
        rows[y] = const_cast<JSAMPROW>(rgb.constScanLine(y));

    unsigned char *buffer = nullptr;
    unsigned long length = 0;
    char message[JMSG_LENGTH_MAX] = {};
    const bool done = compress(rows.data(), rgb.width(), rgb.height(), quality, &buffer, &length, message);
    const QByteArray bytes =
        done ? QByteArray(reinterpret_cast<const char *>(buffer), qsizetype(length)) : QByteArray();
    std::free(buffer);
    if (!done)
        throw Failure(QStringLiteral("JPEG encoding failed: %1").arg(QString::fromLocal8Bit(message)));
    return bytes;
}

} // namespace picgen
