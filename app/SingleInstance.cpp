#include "SingleInstance.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// The lock is a folder of the user's own, held with flock(): the kernel drops the lock with the last
// descriptor, so a copy that was killed or crashed leaves no lock behind. A lock is always a folder and
// only things that are not folders are ever removed from its place, so a copy clearing away a leftover
// can never remove the lock another copy has just taken.
struct SingleInstance::Platform {
    int descriptor = -1;
    ~Platform()
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }
};

namespace {

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A folder only this user may change: anyone else able to plant a file there could hold the lock.
bool privateFolder(const QByteArray &path)
{
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

SingleInstance::SingleInstance(QString place)
    : platform_(std::make_unique<Platform>()), place_(std::move(place))
{}

SingleInstance::~SingleInstance() = default;

// The system's runtime folder for this user when it has one (one per machine, emptied at log-out), else
// the home the user database names. Neither follows XDG_RUNTIME_DIR or HOME, so two copies started from
// different environments still meet at the same lock.
QString SingleInstance::DefaultPlace()
{
    const uid_t user = ::getuid();
    const QByteArray runtime = "/run/user/" + QByteArray::number(user);
    if (privateFolder(runtime))
        return QFile::decodeName(runtime) + QStringLiteral("/zarandel");

    const struct passwd *entry = ::getpwuid(user);
    if (!entry || !entry->pw_dir || !*entry->pw_dir)
        return {};
    const QString cache = QFile::decodeName(entry->pw_dir) + QStringLiteral("/.cache");
    QDir().mkpath(cache);
    return cache + QStringLiteral("/zarandel");
}

SingleInstance::Outcome SingleInstance::claim()
{
    const QString place = place_.isEmpty() ? DefaultPlace() : place_;
    if (place.isEmpty()) {
        failureReason_ = QStringLiteral("this user has no home folder for the lock");
        return Outcome::Unavailable;
    }
    const QByteArray path = QFile::encodeName(place);
    const auto unavailable = [&](const QString &why) {
        failureReason_ = QStringLiteral("the lock %1 %2").arg(place, why);
        return Outcome::Unavailable;
    };

    // A few rounds cover another copy starting at the same instant and clearing or creating it too.
    for (int round = 0; round < 4; ++round) {
        const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            const int error = errno;
            if (error == ENOENT) {
                if (::mkdir(path.constData(), 0700) == 0 || errno == EEXIST)
                    continue;
                return unavailable(QStringLiteral("cannot be created: ") + systemError(errno));
            }
            if (error == ENOTDIR || error == ELOOP) {
                // A file, a link or a pipe left in its place is never a lock. A link goes; what it
                // points at is never touched.
                if (::unlink(path.constData()) == 0 || errno == ENOENT || errno == EISDIR)
                    continue;
                return unavailable(QStringLiteral("is in the way and cannot be removed: ") +
                                   systemError(errno));
            }
            return unavailable(QStringLiteral("cannot be opened: ") + systemError(error));
        }
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISDIR(opened.st_mode) || opened.st_uid != ::getuid()) {
            ::close(fd);
            return unavailable(QStringLiteral("belongs to another user"));
        }
        // Ours, but others may change it: a lock anyone could hold is no lock.
        if ((opened.st_mode & 077) != 0 && ::fchmod(fd, 0700) != 0) {
            ::close(fd);
            return unavailable(QStringLiteral("is open to other users"));
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK)
                return Outcome::HeldByAnotherCopy;
            return unavailable(QStringLiteral("cannot be locked: ") + systemError(error));
        }
        platform_->descriptor = fd;
        return Outcome::Claimed;
    }
    return unavailable(QStringLiteral("kept changing while it was taken"));
}
