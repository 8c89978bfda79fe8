#!/usr/bin/env bash
# The installer under wine, silent (/S): an older version with a file of its own into a
# chosen folder (/D=), then this version over it, again over itself, and into another
# folder; each time the files are the zip's, the older one's own file is gone, and
# Apps & Features has one entry, this version's; the uninstaller is signed by CERT;
# then the silent uninstall, after which none of it is left. Runs in a prefix from
# scripts/on-wine.sh:
#   installer_round_trip.sh SETUP.exe ZIP OLDER-SETUP.exe CERT.pem
set -euo pipefail
setup=$1 zip=$2 older=$3 cert=$4
: "${WINEPREFIX:?run through scripts/on-wine.sh}"
fail() { echo "installer: $*" >&2; exit 1; }
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
key=$uninstall'\Quimbel'
menu=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Quimbel.lnk
version=$(basename "$setup" | sed 's/^quimbel-\(.*\)-setup\.exe$/\1/')
expected=$(unzip -Z1 "$zip" | grep -v '/$' | sed 's|^Quimbel/||' | sort)
folder_of() {
  local path=${1#C:\\}
  echo "$WINEPREFIX/drive_c/${path//\\//}"
}

install() {
  wine "$@"
  wineserver --wait
}
# The folder (as Windows names it) holds what the installer of VERSION puts there, and
# Apps & Features one entry for it.
installed() {
  local windows=$1 version=$2 target entry count value
  target=$(folder_of "$windows")
  [ -f "$target/uninstall.exe" ] || fail "no uninstaller in $windows"
  [ -f "$menu" ] || fail "no Start-menu entry"
  entry=$(wine reg query "$key" /reg:64 2>/dev/null | tr -d '\r')
  for value in 'DisplayName    REG_SZ    Quimbel' "DisplayVersion    REG_SZ    $version" \
               'Publisher    REG_SZ    Die Quimbel-Entwickler' "DisplayIcon    REG_SZ    $windows\\quimbel.exe,0" \
               "InstallLocation    REG_SZ    $windows" "UninstallString    REG_SZ    \"$windows\\uninstall.exe\"" \
               'EstimatedSize    REG_DWORD'; do
    grep -qF "$value" <<<"$entry" || fail "the Apps & Features entry lacks \"$value\": $entry"
  done
  count=$(wine reg query "$uninstall" /s /reg:64 2>/dev/null | tr -d '\r' | grep -c 'DisplayName    REG_SZ    Quimbel' || true)
  [ "$count" -eq 1 ] || fail "$count Apps & Features entries for Quimbel"
}
same_as_zip() {
  local target installed
  target=$(folder_of "$1")
  installed=$(cd "$target" && find . -type f | sed 's|^\./||' | grep -vx uninstall.exe | sort)
  [ "$installed" = "$expected" ] || fail "installed files differ from the zip's: $(diff <(echo "$expected") <(echo "$installed"))"
}

install "$older" /S '/D=C:\Spiele\Quimbel'
installed 'C:\Spiele\Quimbel' 0.9.0
[ -f "$(folder_of 'C:\Spiele\Quimbel')/alt.txt" ] || fail "the older version's own file is not there"
# Over the older version: no /D=, so the folder it is in.
install "$setup" /S
installed 'C:\Spiele\Quimbel' "$version"
same_as_zip 'C:\Spiele\Quimbel'
# Over itself, and then into another folder, which moves it (a folder without a space:
# wine quotes an argument with one, and NSIS takes /D= only unquoted, as Windows passes it).
install "$setup" /S '/D=C:\Spiele\Quimbel'
installed 'C:\Spiele\Quimbel' "$version"
same_as_zip 'C:\Spiele\Quimbel'
install "$setup" /S '/D=C:\Andere\Quimbel'
installed 'C:\Andere\Quimbel' "$version"
same_as_zip 'C:\Andere\Quimbel'
[ ! -e "$(folder_of 'C:\Spiele\Quimbel')" ] || fail "the copy in the first folder is left: $(find "$(folder_of 'C:\Spiele\Quimbel')")"
target=$(folder_of 'C:\Andere\Quimbel')
bash "$(dirname "$0")/verify_signature.sh" "$cert" "$target/uninstall.exe"

# NSIS's uninstaller copies itself away and starts the copy: wait for that one too.
install "$target/uninstall.exe" /S
[ ! -e "$target" ] || fail "left behind: $(find "$target")"
[ ! -e "$menu" ] || fail "the Start-menu entry is left"
if wine reg query "$key" /reg:64 >/dev/null 2>&1; then fail "the Apps & Features entry is left"; fi
echo "installer: installed $(wc -l <<<"$expected") files and the uninstaller over an older version," \
     "over itself and into another folder, each time one entry, and removed them all"
