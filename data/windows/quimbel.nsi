; The Windows installer: per machine under Program Files, a Start-menu entry, an entry in
; Apps & Features, an uninstaller that takes away what was installed. Made by
; scripts/build-windows.sh, which defines VERSION, SOURCE (the Quimbel folder), FILES
; and REMOVALS (its lists of File and Delete lines), SIZE_KB, ICON and OUTFILE.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quimbel"

Name "Quimbel"
Caption "Quimbel ${VERSION}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$PROGRAMFILES64\Quimbel"
InstallDirRegKey HKLM "${KEY}" "InstallLocation"
LoadLanguageFile "${NSISDIR}\Contrib\Language files\German.nlf"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1031 "ProductName" "Quimbel"
VIAddVersionKey /LANG=1031 "FileDescription" "Quimbel installieren"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "LegalCopyright" "Die Quimbel-Entwickler"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Function .onInit
  SetRegView 64
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section
  SetShellVarContext all
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Quimbel.lnk" "$INSTDIR\quimbel.exe" "" "$INSTDIR\quimbel.exe" 0
  WriteRegStr HKLM "${KEY}" "DisplayName" "Quimbel"
  WriteRegStr HKLM "${KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${KEY}" "Publisher" "Die Quimbel-Entwickler"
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
