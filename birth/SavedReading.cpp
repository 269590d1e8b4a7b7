#include "SavedReading.h"

#include "app/TextScrambling.h"

#include <QFile>
#include <QFileInfo>

namespace SavedReading {

bool HasReadingExtension(const QString &path)
{
    return path.endsWith(QLatin1String("num"), Qt::CaseSensitive);
}

std::array<QString, 6> ReadFirstLines(const QString &path)
{
    std::array<QString, 6> lines;
    // A pipe or a device could block or never end; only a regular file is read.
    const QFileInfo info(path);
    if (!info.isFile())
        return lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    return LinesFrom(file.read(ReadLimit));
}

std::array<QString, 6> LinesFrom(const QByteArray &head)
{
    std::array<QString, 6> lines;
    std::size_t line = 0;
    qsizetype start = 0;
    while (line < lines.size()) {
        const qsizetype end = head.indexOf('\r', start);
        if (end < 0) {
            // The last line ends at the end of the file, or is cut at the read limit.
            lines[line] = QString::fromLatin1(head.mid(start));
            break;
        }
        lines[line++] = QString::fromLatin1(head.mid(start, end - start));
        start = end + 1;
        if (start < head.size() && head[start] == '\n')
            ++start;
        if (start >= head.size())
            break;
    }
    return lines;
}

StoredDate ReadStoredDate(const QString &path)
{
    const auto lines = ReadFirstLines(path);
    return {TextScrambling::UnscrambleText(lines[3]), TextScrambling::UnscrambleText(lines[4]),
            TextScrambling::UnscrambleText(lines[5])};
}

} // namespace SavedReading
