#!/usr/bin/env bash
# The installer under wine: silent install into a chosen folder, the files, the
# Start-menu entry and the Apps & Features entry there, then the silent uninstall,
# after which none of it is left. Runs in a prefix from scripts/on-wine.sh:
#   installer_round_trip.sh SETUP.exe ZIP
set -euo pipefail
setup=$1 zip=$2
: "${WINEPREFIX:?run through scripts/on-wine.sh}"
fail() { echo "installer: $*" >&2; exit 1; }
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quimbel'
target=$WINEPREFIX/drive_c/Spiele/Quimbel
menu=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Quimbel.lnk

wine "$setup" /S '/D=C:\Spiele\Quimbel'
wineserver --wait
# Every file of the zip's folder, and the uninstaller besides.
expected=$(unzip -Z1 "$zip" | grep -v '/$' | sed 's|^Quimbel/||' | sort)
installed=$(cd "$target" && find . -type f | sed 's|^\./||' | grep -vx uninstall.exe | sort)
[ "$installed" = "$expected" ] || fail "installed files differ from the zip's: $(diff <(echo "$expected") <(echo "$installed"))"
[ -f "$target/uninstall.exe" ] || fail "no uninstaller"
[ -f "$menu" ] || fail "no Start-menu entry"
entry=$(wine reg query "$key" /reg:64 2>/dev/null | tr -d '\r')
for value in 'DisplayName    REG_SZ    Quimbel' 'DisplayVersion    REG_SZ    1.0.0' \
             'Publisher    REG_SZ    Die Quimbel-Entwickler' 'DisplayIcon    REG_SZ    C:\Spiele\Quimbel\quimbel.exe,0' \
             'UninstallString    REG_SZ    "C:\Spiele\Quimbel\uninstall.exe"' 'EstimatedSize    REG_DWORD'; do
  grep -qF "$value" <<<"$entry" || fail "the Apps & Features entry lacks \"$value\": $entry"
done

# NSIS's uninstaller copies itself away and starts the copy: wait for that one too.
wine "$target/uninstall.exe" /S
wineserver --wait
[ ! -e "$target" ] || fail "left behind: $(find "$target")"
[ ! -e "$menu" ] || fail "the Start-menu entry is left"
if wine reg query "$key" /reg:64 >/dev/null 2>&1; then fail "the Apps & Features entry is left"; fi
echo "installer: installed $(wc -l <<<"$expected") files and the uninstaller, and removed them all"
