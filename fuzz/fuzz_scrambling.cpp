// Scrambling and unscrambling any text: never a fault, and every text made of codes 0 to 250 comes back
// exactly.
#include "common/TextScrambling.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString any =
        QString::fromUtf16(reinterpret_cast<const char16_t *>(data), static_cast<qsizetype>(size / 2));
    (void)TextScrambling::UnscrambleText(TextScrambling::ScrambleText(any));
    (void)TextScrambling::ScrambleText(TextScrambling::UnscrambleText(any));

    QString storable;
    for (std::size_t i = 0; i < size; ++i)
        storable += QChar(data[i] % (256 - TextScrambling::Addend));
    if (TextScrambling::UnscrambleText(TextScrambling::ScrambleText(storable)) != storable)
        std::abort();
    return 0;
}
