// Creating or opening a named mutex on Windows, whoever made it and whether or not it may be opened whole.
#pragma once

#include <windows.h>

struct NamedMutex {
    HANDLE handle = nullptr; // to keep (the caller closes it), or none
    bool existed = false;    // another process holds the name
    DWORD error = ERROR_SUCCESS;
};

// The two system calls, replaceable so that the order of events between them can be played through.
struct NamedMutexCalls {
    HANDLE (*create)(SECURITY_ATTRIBUTES *attributes, const wchar_t *name) = nullptr;
    HANDLE (*open)(const wchar_t *name) = nullptr; // for SYNCHRONIZE only
};

// Creates the mutex, or opens it for waiting on when it exists but may not be opened as a whole: one made
// by another account, or by a copy started elevated, lets this process wait on it at most. Between the two
// calls its holder may have ended and the name gone; then it is created again, once.
NamedMutex CreateOrOpenMutex(const wchar_t *name, SECURITY_ATTRIBUTES *attributes,
                             const NamedMutexCalls &calls = {});
