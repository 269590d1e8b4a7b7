// The one-copy-per-user guarantee, held through a lock the system lets go of when the process ends,
// however it ends.
#pragma once

#include <QString>

#include <memory>

class SingleInstance {
public:
    enum class Outcome {
        Claimed,           // this is the one copy
        HeldByAnotherCopy, // a running copy of the same user holds the lock
        Unavailable,       // the lock could be neither taken nor read: run without the guarantee
    };

    // The lock lives at `place` (a folder on POSIX systems, a kernel object's name on Windows); empty means
    // the user's own place, which no environment variable moves.
    explicit SingleInstance(QString place = {});
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // Call once; a claim lasts as long as the object.
    [[nodiscard]] Outcome claim();
    // One line saying why, after claim() gave Unavailable.
    [[nodiscard]] QString failureReason() const { return failureReason_; }

    [[nodiscard]] static QString DefaultPlace();

private:
    struct Platform;
    std::unique_ptr<Platform> platform_;
    QString place_;
    QString failureReason_;
};
