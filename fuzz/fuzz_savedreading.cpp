// Any bytes as a saved reading file: the reader must split them into six lines without fault, never read
// past its limit, and give back each byte as one character.
#include "birth/SavedReading.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const SavedReading::Head head = SavedReading::LinesFrom(bytes.left(SavedReading::ReadLimit));
    if (head.lineCount < 0 || head.lineCount > 6 || (head.lineCount == 0 && !bytes.isEmpty()))
        std::abort();
    qsizetype total = 0;
    for (int i = 0; i < 6; ++i) {
        const QString &line = head.lines[i];
        if (i >= head.lineCount && !line.isEmpty())
            std::abort();
        if (line.contains(QLatin1Char('\r')))
            std::abort();
        total += line.size();
    }
    if (total > bytes.size())
        std::abort();
    return 0;
}
