/*
 * Both directions share one shift routine with opposite signs; e.g. 'A' (65) scrambles to 'F' (70)
 * and back, while codes 251 and above vanish when scrambled.
 */
#include "TextScrambling.h"

namespace TextScrambling {
namespace {
QString shifted(const QString &text, int by)
{
    QString result;
    result.reserve(text.size());
    for (const QChar ch : text) {
        const int code = ch.unicode() + by;
        if (code >= 0 && code <= 255)
            result.append(QChar(code));
    }
    return result;
}
} // namespace

QString ScrambleText(const QString &text)
{
    return shifted(text, Addend);
}

QString UnscrambleText(const QString &text)
{
    return shifted(text, -Addend);
}

} // namespace TextScrambling
