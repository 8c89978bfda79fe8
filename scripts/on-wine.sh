#!/usr/bin/env bash
# Runs a command with a fresh wine prefix on a private X server:
#   on-wine.sh DPI PREFIX COMMAND...
# The prefix gets the screen density DPI (96 is 100 %, 120 is 125 %, 144 is 150 %)
# and the Verdana stand-in; WINEPREFIX and DISPLAY are set for the command.
set -euo pipefail
dpi=$1 prefix=$2
shift 2
export WINEPREFIX=$prefix WINEDEBUG=${WINEDEBUG:--all}
# No .NET or Gecko installer: the prefix is for Qt programs only.
export WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"

run=$(mktemp -d)
cleanup() {
  wineserver -k 2>/dev/null || true
  [ -n "${server:-}" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$run"
}
trap cleanup EXIT
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "${QUIMBEL_XVFB_SCREEN:-1920x1080}x24" \
  3>"$run/display" 2>"$run/log" &
server=$!
for _ in $(seq 100); do
  [ -s "$run/display" ] && break
  kill -0 "$server" 2>/dev/null || { cat "$run/log" >&2; exit 1; }
  sleep 0.1
done
export DISPLAY=:$(cat "$run/display")

# Booted and settled first: wine's background services, started by the first
# program, would otherwise keep that program's output open.
wineboot --init >/dev/null 2>&1
wineserver --wait
# Wine has no Verdana; the stand-in of the same metrics is installed under that name.
cp /usr/share/fonts/truetype/arkpandora/Veranda*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
cat >"$run/settings.reg" <<REG
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\\Control Panel\\Desktop]
"LogPixels"=dword:$(printf '%08x' "$dpi")

[HKEY_CURRENT_CONFIG\\Software\\Fonts]
"LogPixels"=dword:$(printf '%08x' "$dpi")

[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]
"Verdana"="Veranda"
REG
wine regedit /S "$run/settings.reg" >/dev/null 2>&1
wineserver --wait
"$@"
