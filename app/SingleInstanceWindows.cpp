// One copy per user on Windows: a named mutex in the session's namespace. The system closes the handle when
// the process ends, however it ends, so a copy that crashed or was ended by force never blocks the next one.
#include "SingleInstance.h"

#include "NamedMutex.h"

#include <QString>
#include <vector>

#include <windows.h>
// after windows.h, which it needs
#include <sddl.h>

struct SingleInstance::Platform {
    HANDLE mutex = nullptr;
    ~Platform()
    {
        if (mutex)
            CloseHandle(mutex);
    }
};

namespace {

// Named in the installer's script too. In the global namespace, so that an installer sees a copy that any
// signed-in user runs, in any session; creating a mutex there needs no privilege.
constexpr const wchar_t *RunningMarker = L"Global\\Zarandel-Running";

// The user's SID as text ("S-1-5-21-…"): unlike the user name it cannot contain a backslash and names one
// account only.
QString CurrentUserSid()
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return {};
    QString sid;
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> buffer(size);
    if (size > 0 && GetTokenInformation(token, TokenUser, buffer.data(), size, &size)) {
        LPWSTR text = nullptr;
        if (ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER *>(buffer.data())->User.Sid, &text)) {
            sid = QString::fromWCharArray(text);
            LocalFree(text);
        }
    }
    CloseHandle(token);
    return sid;
}

// The running marker: every user's copy and every installer, elevated or not, may wait on it (and so see
// that it exists); nobody but its creator may do more.
void HoldRunningMarker()
{
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:(A;;0x00100000;;;WD)", SDDL_REVISION_1,
                                                              &descriptor, nullptr))
        return;
    SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor, FALSE};
    // Never closed: the system closes it when the process has ended, and so only once the program's
    // files are no longer in use. An installer that waits for it never replaces a file still loaded.
    CreateOrOpenMutex(RunningMarker, &attributes);
    LocalFree(descriptor);
}

QString SystemMessage(DWORD error)
{
    wchar_t *text = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    QString message = length > 0 ? QString::fromWCharArray(text, int(length)).trimmed()
                                 : QStringLiteral("error %1").arg(error);
    if (text)
        LocalFree(text);
    return message;
}

} // namespace

SingleInstance::SingleInstance(QString place)
    : platform_(std::make_unique<Platform>()), place_(std::move(place))
{}

SingleInstance::~SingleInstance() = default;

// One name per user in the session's namespace. The SID, unlike the user name, names one account only and
// holds no backslash.
QString SingleInstance::DefaultPlace()
{
    QString user = CurrentUserSid();
    if (user.isEmpty())
        user = qEnvironmentVariable("USERNAME").replace(QLatin1Char('\\'), QLatin1Char('_'));
    if (user.isEmpty())
        return {};
    return QStringLiteral("Local\\Zarandel-%1").arg(user);
}

SingleInstance::Outcome SingleInstance::claim()
{
    const QString name = place_.isEmpty() ? DefaultPlace() : place_;
    if (name.isEmpty()) {
        failureReason_ = QStringLiteral("this user has no name for the lock");
        return Outcome::Unavailable;
    }

    // Creating a named object is atomic: of copies started at the same instant exactly one creates it. The
    // name lives in this user's session: an object there that this process may not open was made by this
    // user's own copy started elevated (from the installer, say), whose default security shuts out a
    // process that is not. That is another copy.
    const NamedMutex claimed = CreateOrOpenMutex(reinterpret_cast<LPCWSTR>(name.utf16()), nullptr);
    if (claimed.existed) {
        if (claimed.handle)
            CloseHandle(claimed.handle);
        return Outcome::HeldByAnotherCopy;
    }
    if (!claimed.handle) {
        failureReason_ =
            QStringLiteral("the lock %1 cannot be created: %2").arg(name, SystemMessage(claimed.error));
        return Outcome::Unavailable;
    }
    platform_->mutex = claimed.handle;
    // The installer and the uninstaller look for a copy of any user, whose SID they cannot know: the
    // user's copy also holds a name without it while it runs.
    if (place_.isEmpty())
        HoldRunningMarker();
    return Outcome::Claimed;
}
