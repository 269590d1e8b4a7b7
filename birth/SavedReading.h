// Reads the birth date out of a saved reading file (*.num) written by the sibling numerology program.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace SavedReading {

// How much of a file is ever read: far more than six short lines need.
inline constexpr qint64 ReadLimit = 64 * 1024;

// Whether the path's last three characters are exactly "num" (the dot is not examined).
[[nodiscard]] bool HasReadingExtension(const QString &path);

// The first ReadLimit bytes of a regular file; nothing when the path names no regular file that can be
// read. Never waits: a pipe or a device behind the name is opened without blocking, then refused.
[[nodiscard]] std::optional<QByteArray> ReadHead(const QString &path);

// The first six lines of the bytes, each byte read as its Latin-1 character, and how many of them the
// bytes hold. A line ends at CR (a following LF is dropped; a lone LF is text) or at the end of the bytes.
struct Head {
    std::array<QString, 6> lines;
    int lineCount = 0;
};
[[nodiscard]] Head LinesFrom(const QByteArray &bytes);

struct StoredDate {
    QString Month; // as stored, e.g. "March"
    QString Day;   // e.g. "21"
    QString Year;  // e.g. "1970"
    bool operator==(const StoredDate &) const = default;
};

// Lines 4 to 6, unscrambled; nothing when the file cannot be read or holds fewer than six lines.
[[nodiscard]] std::optional<StoredDate> ReadStoredDate(const QString &path);

} // namespace SavedReading
