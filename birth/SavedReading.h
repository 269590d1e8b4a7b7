// Reads the birth date out of a saved reading file (*.num) written by the sibling numerology program.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>

namespace SavedReading {

// How much of a file is ever read: far more than six short lines need.
inline constexpr qint64 ReadLimit = 64 * 1024;

// Whether the path's last three characters are exactly "num" (the dot is not examined).
[[nodiscard]] bool HasReadingExtension(const QString &path);

// The first six lines, each byte read as its Latin-1 character. A line ends at CR (a following LF is
// dropped; a lone LF is text). Lines the file does not have, or that lie past the read limit, are empty;
// a path that is not a readable regular file gives six empty lines.
[[nodiscard]] std::array<QString, 6> ReadFirstLines(const QString &path);

// The same, from the bytes read.
[[nodiscard]] std::array<QString, 6> LinesFrom(const QByteArray &head);

struct StoredDate {
    QString Month; // as stored, e.g. "March"
    QString Day;   // e.g. "21"
    QString Year;  // e.g. "1970"
    bool operator==(const StoredDate &) const = default;
};

// Lines 4 to 6, unscrambled.
[[nodiscard]] StoredDate ReadStoredDate(const QString &path);

} // namespace SavedReading
