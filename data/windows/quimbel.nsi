; The Windows installer, in German: welcome, licence, folder, progress and a finish page
; that starts the game; per machine under Program Files, a Start-menu entry, one entry in
; Apps & Features, an uninstaller that takes away what was installed. An installed copy
; is uninstalled first, so that installing again or over an older version leaves one copy.
; Made by scripts/windows-installer.sh, which defines VERSION, FILES and REMOVALS (its
; lists of File and Delete lines), LICENSE (the licence page's text), SIZE_KB, ICON,
; OUTFILE and, to sign the installer and the uninstaller, SIGN (a command taking a file).
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include MUI2.nsh

!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quimbel"
!define PUBLISHER "Die Quimbel-Entwickler"

!ifdef SIGN
  !finalize '${SIGN} "%1"'
  !uninstfinalize '${SIGN} "%1"'
!endif

Name "Quimbel"
Caption "Quimbel ${VERSION} installieren"
UninstallCaption "Quimbel ${VERSION} entfernen"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Quimbel"
InstallDirRegKey HKLM "${KEY}" "InstallLocation"
BrandingText " "
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1031 "ProductName" "Quimbel"
VIAddVersionKey /LANG=1031 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1031 "FileDescription" "Quimbel installieren"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "LegalCopyright" "${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_INSTFILESPAGE_COLORS "/windows"
!define MUI_FINISHPAGE_NOAUTOCLOSE
!define MUI_LICENSEPAGE_TEXT_TOP "Unter diesen Lizenzen stehen Quimbel und was es mitbringt."
!define MUI_LICENSEPAGE_BUTTON "&Weiter >"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Die Lizenzen verlangen keine Zustimmung; sie liegen nach der Installation im Ordner des Spiels."
!define MUI_FINISHPAGE_RUN "$INSTDIR\quimbel.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Quimbel starten"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

Function .onInit
  SetRegView 64
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section
  SetShellVarContext all
  ; The copy there is (any version, in any folder): its own uninstaller takes it away,
  ; in place (_?=) so that it is done before the new files come.
  ReadRegStr $0 HKLM "${KEY}" "InstallLocation"
  StrCmp $0 "" fresh
  IfFileExists "$0\uninstall.exe" 0 fresh
  DetailPrint "Entferne die installierte Version aus $0"
  ExecWait '"$0\uninstall.exe" /S _?=$0'
  Delete "$0\uninstall.exe"
  RMDir "$0"
  fresh:
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Quimbel.lnk" "$INSTDIR\quimbel.exe" "" "$INSTDIR\quimbel.exe" 0
  WriteRegStr HKLM "${KEY}" "DisplayName" "Quimbel"
  WriteRegStr HKLM "${KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${KEY}" "DisplayIcon" "$INSTDIR\quimbel.exe,0"
  WriteRegStr HKLM "${KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${KEY}" "EstimatedSize" ${SIZE_KB}
  WriteRegDWORD HKLM "${KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${KEY}" "NoRepair" 1
SectionEnd

; Only what the installer put there, so that a folder chosen by hand keeps the rest.
Section Uninstall
  SetShellVarContext all
  !include "${REMOVALS}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Quimbel.lnk"
  DeleteRegKey HKLM "${KEY}"
SectionEnd
