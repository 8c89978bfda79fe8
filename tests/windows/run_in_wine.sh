#!/usr/bin/env bash
# Runs a Windows test program under wine, as CTest's emulator for the cross build:
#   run_in_wine.sh PROGRAM.exe ARGUMENTS...
# The prefix, display and Qt's folders come from test-on-windows.sh (QUIMBEL_WINE_*).
set -euo pipefail
: "${WINEPREFIX:?set by scripts/test-on-windows.sh}"
export WINEDEBUG=${WINEDEBUG:--all}
export DISPLAY=${QUIMBEL_WINE_DISPLAY:-${DISPLAY:-}}
# Wine drops every QT_* variable before it starts a program; with WINE in front they get through.
# NUL-separated, so that a value with a line break cannot pass for another variable.
while IFS= read -r -d '' pair; do
  name=${pair%%=*}
  case $name in QT_*) export "WINE$name=${pair#*=}" ;; esac
done < <(env -0)
# A program without a console sends its log to the debugger.
export WINEQT_FORCE_STDERR_LOGGING=1
[ -n "${QUIMBEL_WINE_FONTS:-}" ] && export WINEQT_QPA_FONTDIR=$QUIMBEL_WINE_FONTS
export WINEPATH=${QUIMBEL_WINE_PATH:?set by scripts/test-on-windows.sh}
exec wine "$@"
