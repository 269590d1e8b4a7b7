/* Stands in for another program's uninstaller in the Windows end-to-end test: whoever runs it leaves a mark,
 * foreign-uninstaller-ran.txt, beside it. Zarandel's installer must never run it. */
#include <windows.h>

int wmain(void)
{
    wchar_t path[MAX_PATH + 32];
    DWORD length = GetModuleFileNameW(NULL, path, MAX_PATH);
    while (length > 0 && path[length - 1] != L'\\')
        --length;
    lstrcpyW(path + length, L"foreign-uninstaller-ran.txt");
    HANDLE mark = CreateFileW(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (mark != INVALID_HANDLE_VALUE)
        CloseHandle(mark);
    return 0;
}
