/*
 * Creates the named mutex; when creation is refused, opens the existing one for waiting only, and
 * when it vanished in between, tries creating once more.
 */
#include "NamedMutex.h"

namespace {

HANDLE SystemCreate(SECURITY_ATTRIBUTES *attributes, const wchar_t *name)
{
    return CreateMutexW(attributes, FALSE, name);
}

HANDLE SystemOpen(const wchar_t *name)
{
    return OpenMutexW(SYNCHRONIZE, FALSE, name);
}

} // namespace

NamedMutex CreateOrOpenMutex(const wchar_t *name, SECURITY_ATTRIBUTES *attributes,
                             const NamedMutexCalls &calls)
{
    const auto create = calls.create ? calls.create : SystemCreate;
    const auto open = calls.open ? calls.open : SystemOpen;
    NamedMutex mutex;
    for (int attempt = 0; attempt < 2; ++attempt) {
        mutex.handle = create(attributes, name);
        // Read at once: even after a successful create it tells whether the name already existed.
        mutex.error = GetLastError();
        if (mutex.handle) {
            mutex.existed = mutex.error == ERROR_ALREADY_EXISTS;
            return mutex;
        }
        // Only a refused create points to an existing mutex; any other failure returns with no
        // handle.
        if (mutex.error != ERROR_ACCESS_DENIED)
            return mutex;
        mutex.handle = open(name);
        const DWORD opened = mutex.handle ? ERROR_SUCCESS : GetLastError();
        // A refused open still proves the mutex exists.
        if (mutex.handle || opened == ERROR_ACCESS_DENIED) {
            mutex.existed = true;
            mutex.error = opened;
            return mutex;
        }
        // Its holder ended between the two calls, so the loop creates it again.
        if (opened != ERROR_FILE_NOT_FOUND)
            return mutex;
    }
    return mutex;
}
