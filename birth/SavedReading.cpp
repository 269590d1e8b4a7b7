/*
 * Reads the start of a saved reading file without ever blocking, cuts it into at most six CR-ended
 * Latin-1 lines, and unscrambles lines four to six into a month, day and year. ReadStoredDate
 * drives this path: ReadHead supplies at most ReadLimit bytes, LinesFrom splits them and
 * TextScrambling reverses the stored shift. HasReadingExtension only looks at the name.
 */
#include "SavedReading.h"

#include "common/TextScrambling.h"

#include <QFile>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace SavedReading {

bool HasReadingExtension(const QString &path)
{
    // Case-sensitive, so "reading.NUM" is refused.
    return path.endsWith(QLatin1String("num"), Qt::CaseSensitive);
}

// What is checked is what was opened: checking the name first and opening it afterwards would let a pipe
// put there in between freeze the window.
std::optional<QByteArray> ReadHead(const QString &path)
{
#ifdef Q_OS_WIN
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    // Anything but a disk file, such as a pipe or console handle, is refused before any read.
    if (handle == INVALID_HANDLE_VALUE || GetFileType(handle) != FILE_TYPE_DISK)
        return std::nullopt;
    QByteArray bytes = file.read(ReadLimit);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
#else
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK lets the open of a FIFO with no writer return at once, O_NOCTTY keeps a terminal
    // from becoming the controlling one, and O_CLOEXEC keeps the descriptor out of started
    // programs.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    // fstat examines the descriptor already opened, so the regular-file check covers the very file
    // that is read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    QByteArray bytes(ReadLimit, Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + filled, static_cast<size_t>(bytes.size() - filled));
        // Zero means end of file; a file shorter than ReadLimit ends the loop here.
        if (got == 0)
            break;
        if (got < 0) {
            // A read interrupted by a signal is retried instead of failing the whole file.
            if (errno == EINTR)
                continue;
            ::close(fd);
            return std::nullopt;
        }
        filled += got;
    }
    ::close(fd);
    bytes.truncate(filled);
    return bytes;
#endif
}

Head LinesFrom(const QByteArray &bytes)
{
    Head head;
    qsizetype start = 0;
    // Stops after six lines or when the bytes run out; empty bytes give lineCount 0.
    while (head.lineCount < int(head.lines.size()) && start < bytes.size()) {
        const qsizetype end = bytes.indexOf('\r', start);
        if (end < 0) {
            // The last line ends at the end of the file, or is cut at the read limit.
            head.lines[head.lineCount++] = QString::fromLatin1(bytes.mid(start));
            break;
        }
        head.lines[head.lineCount++] = QString::fromLatin1(bytes.mid(start, end - start));
        start = end + 1;
        // CRLF counts as one break. Example: "a\r\nb\r" gives "a" and "b" with count 2, and no
        // empty third line.
        if (start < bytes.size() && bytes[start] == '\n')
            ++start;
    }
    return head;
}

std::optional<StoredDate> ReadStoredDate(const QString &path)
{
    const std::optional<QByteArray> bytes = ReadHead(path);
    if (!bytes)
        return std::nullopt;
    const Head head = LinesFrom(*bytes);
    // All six lines must be present even though only the last three are used.
    if (head.lineCount < 6)
        return std::nullopt;
    return StoredDate{TextScrambling::UnscrambleText(head.lines[3]),
                      TextScrambling::UnscrambleText(head.lines[4]),
                      TextScrambling::UnscrambleText(head.lines[5])};
}

} // namespace SavedReading
