; The Windows installer: Zarandel for all users (Program Files, HKLM; needs administrator rights) or just for
; the current user (%LOCALAPPDATA%\Programs, HKCU; no rights needed), a Start-menu entry and an uninstaller
; in that user's or the machine's list of installed programs. Silent with /S, the mode with /AllUsers or
; /CurrentUser, the folder with /D=. A newer version replaces the installation of its mode; neither the
; installer nor the uninstaller runs while Zarandel does, or while another of them runs.
; Built by packaging/windows/build-installer, which defines VERSION, ICON, OUTFILE and SIZE_KB and writes the
; lists installed-files.nsh, removed-files.nsh, removed-folders.nsh and existing-files.nsh from the folder
; `make windows` lays out.
;
; Exit codes, silent or not: 0 done; 2 Zarandel is running, another installer or uninstaller of it is, or
; files in use could not be removed (the installation and its entry stay); 3 the folder is refused: it holds
; another program's files, or (uninstaller) it is no registered installation of Zarandel; 4 the installed
; version could not be removed first. Except for a failed removal, nothing is changed.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!define PRODUCT "Zarandel"
!define PUBLISHER "Kelvani Softwares"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zarandel"
; Held by the program while it runs, whoever runs it, in whichever session; versions up to 1.15 held the
; second name, in their own session only.
!define RUNNING_MUTEX "Global\Zarandel-Running"
!define RUNNING_MUTEX_BEFORE "Local\Zarandel-Running"
; Held by an installer or uninstaller while it runs.
!define SETUP_MUTEX "Global\Zarandel-Setup"
; Given by the installer to the uninstaller of the version it replaces: the installer holds the setup lock.
!define BY_INSTALLER "/ByInstaller"

; An administrator is asked for elevation and may choose either mode; anyone else installs for themselves,
; unasked. An earlier installation's mode and folder are the default; a folder given with /D= wins.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_FUNCTION KeepGivenFolder
!include "MultiUser.nsh"
!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"

Name "${PRODUCT} ${VERSION}"
!ifdef AUTHENTICODE
    ; The uninstaller, as it will be installed, is signed before it is packed into the installer.
    !uninstfinalize '"${AUTHENTICODE}" "%1" uninstall.exe'
!endif
OutFile "${OUTFILE}"
ShowInstDetails nevershow
ShowUninstDetails nevershow
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"

Var GivenFolder     ; /D=, if given
Var FolderChecked   ; in: the folder CheckFolder looks at (existing-files.nsh names it)
Var FoundFile       ; out of existing-files.nsh: an installed file's name found there
Var Refusal         ; out of CheckFolder: why the folder is refused, or empty
Var Registered      ; the folder this mode's entry names, or empty
Var OwnFolder       ; uninstaller: the folder it belongs to

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
; An elevated installer would start an elevated program (and the browser it opens). The desktop's own shell
; starts it instead, as the user who is signed in.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Run ${PRODUCT}"
!define MUI_FINISHPAGE_RUN_FUNCTION RunAsDesktopUser
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE DirectoryLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Function RunAsDesktopUser
    Exec '"$WINDIR\explorer.exe" "$INSTDIR\zarandel.exe"'
FunctionEnd

; The mode's default folder replaces $INSTDIR whenever a mode is chosen; a folder given with /D= is kept.
Function KeepGivenFolder
    ${If} $GivenFolder != ""
        StrCpy $INSTDIR $GivenFolder
    ${EndIf}
FunctionEnd

!macro SHARED_FUNCTIONS UN
; Pushes the folder on the stack as the system names it in full (long names, no "..", no trailing
; backslash), so that two names of one folder compare equal.
Function ${UN}FullFolder
    Exch $0
    Push $1
    ${If} $0 != ""
        System::Call 'kernel32::GetFullPathNameW(w r0, i ${NSIS_MAX_STRLEN}, w .r1, p 0) i'
        ${If} $1 != ""
            StrCpy $0 $1
        ${EndIf}
        System::Call 'kernel32::GetLongPathNameW(w r0, w .r1, i ${NSIS_MAX_STRLEN}) i'
        ${If} $1 != ""
            StrCpy $0 $1
        ${EndIf}
        ${Do}
            StrCpy $1 $0 1 -1
            ${If} $1 != "\"
            ${OrIf} $0 == "\"
                ${Break}
            ${EndIf}
            StrCpy $0 $0 -1
        ${Loop}
    ${EndIf}
    Pop $1
    Exch $0
FunctionEnd

; Pushes 1 if a named object of that name exists, else 0. One that may not be opened exists too: it was
; made by a process this one may not look into (an elevated one, or a copy from before the marker let
; everyone see it).
Function ${UN}MarkExists
    Exch $0
    Push $1
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w r0) p.r0 ?e'
    Pop $1
    ${If} $0 P<> 0
        System::Call 'kernel32::CloseHandle(p r0)'
        StrCpy $0 1
    ${ElseIf} $1 = 5 ; ERROR_ACCESS_DENIED
        StrCpy $0 1
    ${Else}
        StrCpy $0 0
    ${EndIf}
    Pop $1
    Exch $0
FunctionEnd

; Files in use cannot be replaced or removed: while Zarandel runs, the user is asked to close it (Retry) or
; to give up (Cancel); run silently, the installer ends at once with exit code 2 and changes nothing.
Function ${UN}WaitUntilClosed
    Push $0
    ${Do}
        Push "${RUNNING_MUTEX}"
        Call ${UN}MarkExists
        Pop $0
        ${If} $0 == 0
            Push "${RUNNING_MUTEX_BEFORE}"
            Call ${UN}MarkExists
            Pop $0
        ${EndIf}
        ${If} $0 == 0
            ${Break}
        ${EndIf}
        ${If} ${Silent}
            SetErrorLevel 2
            Quit
        ${EndIf}
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${PRODUCT} is running. Please close it, then choose Retry." /SD IDCANCEL IDRETRY retry
        SetErrorLevel 2
        Quit
        retry:
    ${Loop}
    Pop $0
FunctionEnd

; One installer or uninstaller at a time. The lock is held until this process ends. One that may not be
; opened was made by an elevated installer: that is another one too.
Function ${UN}TakeSetupLock
    Push $0
    Push $1
    System::Call 'kernel32::CreateMutexW(p 0, i 0, w "${SETUP_MUTEX}") p.r0 ?e'
    Pop $1
    ${If} $1 = 183 ; ERROR_ALREADY_EXISTS
    ${OrIf} $1 = 5 ; ERROR_ACCESS_DENIED
        MessageBox MB_OK|MB_ICONEXCLAMATION "Another installer or uninstaller of ${PRODUCT} is running. Please let it finish, then try again." /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}
    Pop $1
    Pop $0
FunctionEnd
!macroend
!insertmacro SHARED_FUNCTIONS ""
!insertmacro SHARED_FUNCTIONS "un."

; Pushes 1 if the file is an uninstaller of Zarandel (its version resource names the product and the
; publisher, as every version's does), else 0.
Function IsOurUninstaller
    Exch $0
    Push $1
    Push $2
    Push $3
    Push $4
    Push $5
    StrCpy $5 0
    System::Call 'version::GetFileVersionInfoSizeW(w r0, p 0) i .r1'
    ${If} $1 > 0
        System::Alloc $1
        Pop $2
        System::Call 'version::GetFileVersionInfoW(w r0, i 0, i r1, p r2) i .r3'
        ${If} $3 <> 0
            System::Call 'version::VerQueryValueW(p r2, w "\StringFileInfo\040904b0\ProductName", *p .r3, *i .r4) i .r1'
            ${If} $1 <> 0
                System::Call '*$3(&w${NSIS_MAX_STRLEN} .r4)'
                ${If} $4 S== "${PRODUCT}"
                    System::Call 'version::VerQueryValueW(p r2, w "\StringFileInfo\040904b0\CompanyName", *p .r3, *i .r4) i .r1'
                    ${If} $1 <> 0
                        System::Call '*$3(&w${NSIS_MAX_STRLEN} .r4)'
                        ${If} $4 S== "${PUBLISHER}"
                            StrCpy $5 1
                        ${EndIf}
                    ${EndIf}
                ${EndIf}
            ${EndIf}
        ${EndIf}
        System::Free $2
    ${EndIf}
    StrCpy $0 $5
    Pop $5
    Pop $4
    Pop $3
    Pop $2
    Pop $1
    Exch $0
FunctionEnd

Function .onInit
    SetRegView 64
    ; NSIS puts /D= into $INSTDIR before this runs; there is no default folder otherwise.
    StrCpy $GivenFolder $INSTDIR
    !insertmacro MULTIUSER_INIT
    Call TakeSetupLock
    Call WaitUntilClosed
FunctionEnd

; $Registered: the folder this mode's entry names, in full, or empty.
Function ReadRegistered
    ReadRegStr $Registered SHCTX "${UNINSTALL_KEY}" "InstallLocation"
    Push $Registered
    Call FullFolder
    Pop $Registered
FunctionEnd

; $Refusal: why $INSTDIR may not be installed into, or empty. Zarandel installs into a folder of its own: a
; new or empty one, this mode's installation, or one that an uninstaller of Zarandel's own says is its
; installation. Never into a folder where another program's uninstaller, or a file of one of the names it
; would write, waits.
Function CheckFolder
    Push $0
    StrCpy $Refusal ""
    Push $INSTDIR
    Call FullFolder
    Pop $FolderChecked
    Call ReadRegistered
    ${If} $MultiUser.InstallMode == "AllUsers"
        ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${Else}
        ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${EndIf}
    Push $0
    Call FullFolder
    Pop $0
    ${If} $FolderChecked == $Registered
    ${AndIf} $Registered != ""
        ; This mode's own installation: replaced as an upgrade.
    ${ElseIf} $FolderChecked == $0
    ${AndIf} $0 != ""
        StrCpy $Refusal "${PRODUCT} is already installed in $FolderChecked in the other way (for all users, or just for one). Choose another folder, or uninstall that installation first."
    ${ElseIf} ${FileExists} "$FolderChecked\uninstall.exe"
        Push "$FolderChecked\uninstall.exe"
        Call IsOurUninstaller
        Pop $0
        ${If} $0 != 1
            StrCpy $Refusal "$FolderChecked holds another program's uninstaller. Choose an empty folder or a new one."
        ${EndIf}
    ${Else}
        StrCpy $FoundFile ""
        !include "existing-files.nsh"
        ${If} $FoundFile != ""
            StrCpy $Refusal "$FolderChecked holds a file of another program ($FoundFile) that ${PRODUCT} would overwrite. Choose an empty folder or a new one."
        ${EndIf}
    ${EndIf}
    Pop $0
FunctionEnd

Function DirectoryLeave
    Call CheckFolder
    ${If} $Refusal != ""
        MessageBox MB_OK|MB_ICONSTOP "$Refusal"
        Abort
    ${EndIf}
FunctionEnd

Section "Zarandel"
    ; Checked again: a copy may have started, and the folder may have been given on the command line.
    Call WaitUntilClosed
    Call CheckFolder
    ${If} $Refusal != ""
        MessageBox MB_OK|MB_ICONSTOP "$Refusal" /SD IDOK
        SetErrorLevel 3
        Quit
    ${EndIf}

    ; This mode's installation, wherever it is, is removed first by its own uninstaller, with its own list
    ; of files: nothing only it had stays behind, and a new folder leaves nothing orphaned. The user's
    ; setting is not among them. Only Zarandel's own uninstaller is run, in place, and it must succeed.
    ${If} $Registered != ""
    ${AndIf} ${FileExists} "$Registered\uninstall.exe"
        Push "$Registered\uninstall.exe"
        Call IsOurUninstaller
        Pop $0
        ${If} $0 != 1
            MessageBox MB_OK|MB_ICONSTOP "The folder of the installed ${PRODUCT}, $Registered, holds another program's uninstaller. Nothing was installed." /SD IDOK
            SetErrorLevel 3
            Quit
        ${EndIf}
        ClearErrors
        ExecWait '"$Registered\uninstall.exe" /S /$MultiUser.InstallMode ${BY_INSTALLER} _?=$Registered' $0
        ${If} ${Errors}
        ${OrIf} $0 != 0
            MessageBox MB_OK|MB_ICONSTOP "The installed ${PRODUCT} in $Registered could not be removed (status $0). Nothing was installed." /SD IDOK
            SetErrorLevel 4
            Quit
        ${EndIf}
        ; Run in place, it could not remove itself.
        Delete "$Registered\uninstall.exe"
        RMDir "$Registered"
    ${EndIf}

    !include "installed-files.nsh"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\zarandel.exe" "" "$INSTDIR\zarandel.exe" 0

    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zarandel.exe,0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

; Starts this uninstaller again with administrator rights, for the same folder, waits for it and ends with
; its exit code. A standard user removing the installation for all users (from the list of installed
; programs, say) is asked for an administrator's consent, as Windows asks for any such change.
Function un.RunElevated
    ; _?= must come last; the folder is the one this copy belongs to.
    StrCpy $0 "/AllUsers"
    ${If} ${Silent}
        StrCpy $0 "$0 /S"
    ${EndIf}
    ${un.GetParameters} $1
    ${un.GetOptions} $1 "${BY_INSTALLER}" $2
    ${IfNot} ${Errors}
        StrCpy $0 "$0 ${BY_INSTALLER}"
    ${EndIf}
    StrCpy $0 "$0 _?=$OwnFolder"
    ; SHELLEXECUTEINFOW, 112 bytes on 64-bit Windows; SEE_MASK_NOCLOSEPROCESS gives the new process's handle.
    System::Call '*(&w8 "runas") p .r5'
    System::Call '*(&w${NSIS_MAX_STRLEN} "$EXEPATH") p .r6'
    System::Call '*(&w${NSIS_MAX_STRLEN} "$0") p .r7'
    System::Call '*(i 112, i 0x40, p $HWNDPARENT, p r5, p r6, p r7, p 0, i 1, i 0, p 0, p 0, p 0, p 0, i 0, i 0, p 0, p 0) p .r1'
    System::Call 'shell32::ShellExecuteExW(p r1) i .r2'
    System::Call '*$1(i, i, p, p, p, p, p, i, i, p, p, p, p, i, i, p, p .r3)'
    System::Free $1
    System::Free $5
    System::Free $6
    System::Free $7
    ${If} $2 = 0
    ${OrIf} $3 P= 0
        MessageBox MB_OK|MB_ICONSTOP "Removing ${PRODUCT} for all users of this computer needs an administrator's consent. Nothing was removed." /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}
    System::Call 'kernel32::WaitForSingleObject(p r3, i -1) i'
    System::Call 'kernel32::GetExitCodeProcess(p r3, *i .r4) i'
    System::Call 'kernel32::CloseHandle(p r3) i'
    SetErrorLevel $4
    Quit
FunctionEnd

; The uninstaller removes the installation it belongs to and nothing else: that of the folder it was started
; from (an uninstaller started from its folder copies itself away and names that folder with _?=). The mode
; is the one whose entry names that folder; an uninstaller whose folder no entry names removes nothing.
Function un.onInit
    SetRegView 64
    Push $INSTDIR
    Call un.FullFolder
    Pop $OwnFolder
    UserInfo::GetAccountType
    Pop $MultiUser.Privileges
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    Push $0
    Call un.FullFolder
    Pop $0
    ReadRegStr $1 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    Push $1
    Call un.FullFolder
    Pop $1
    ${un.GetParameters} $2
    ${un.GetOptions} $2 "/CurrentUser" $3
    ${If} ${Errors}
        StrCpy $3 ""
    ${Else}
        StrCpy $3 1
    ${EndIf}
    StrCpy $4 ""
    ${If} $1 == $OwnFolder
    ${AndIf} $1 != ""
    ${AndIf} $3 == 1
        StrCpy $4 CurrentUser
    ${ElseIf} $0 == $OwnFolder
    ${AndIf} $0 != ""
        StrCpy $4 AllUsers
    ${ElseIf} $1 == $OwnFolder
    ${AndIf} $1 != ""
        StrCpy $4 CurrentUser
    ${EndIf}
    ${If} $4 == ""
        MessageBox MB_OK|MB_ICONSTOP "This uninstaller's folder, $OwnFolder, is not where ${PRODUCT} is installed. Nothing was removed." /SD IDOK
        SetErrorLevel 3
        Quit
    ${EndIf}
    ${If} $4 == AllUsers
        ${If} $MultiUser.Privileges != "Admin"
        ${AndIf} $MultiUser.Privileges != "Power"
            Call un.RunElevated
        ${EndIf}
        Call un.MultiUser.InstallMode.AllUsers
    ${Else}
        Call un.MultiUser.InstallMode.CurrentUser
    ${EndIf}
    StrCpy $INSTDIR $OwnFolder
    ; The installer that runs this uninstaller to replace a version holds the lock itself.
    ${un.GetOptions} $2 "${BY_INSTALLER}" $3
    ${If} ${Errors}
        Call un.TakeSetupLock
    ${EndIf}
    Call un.WaitUntilClosed
FunctionEnd

; Removes exactly what was installed. The user's setting (HKCU\Software\zarandel) stays. A file that cannot
; be removed (one in use) keeps the uninstaller and the entry, so that it can be run again.
Section "Uninstall"
    Call un.WaitUntilClosed
    ClearErrors
    !include "removed-files.nsh"
    ${If} ${Errors}
        MessageBox MB_OK|MB_ICONSTOP "Some files of ${PRODUCT} in $INSTDIR could not be removed; a program may be using them. ${PRODUCT} stays in the list of installed programs: close that program, then uninstall again." /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}
    !include "removed-folders.nsh"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
