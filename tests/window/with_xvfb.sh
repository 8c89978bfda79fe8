#!/bin/sh
# Runs a command on a private Xvfb whose Xft.dpi is $1 (screen size $QUIMBEL_XVFB_SCREEN,
# 3840x2160 unless set), as Qt's X11 client;
# skips (77) where there is no Xvfb or xrdb or the server does not start.
dpi=$1
shift
for tool in Xvfb xrdb; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done
dir=$(mktemp -d)
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$dir"' EXIT
# -noreset: the resource setting would go with the last client otherwise.
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "${QUIMBEL_XVFB_SCREEN:-3840x2160}x24" 3>"$dir/display" 2>"$dir/log" &
server=$!
. "$(dirname "$0")/wait_for.sh"
if ! wait_for "$server" test -s "$dir/display"; then
  echo "SKIP: Xvfb did not start"
  cat "$dir/log"
  exit 77
fi
DISPLAY=:$(cat "$dir/display")
export DISPLAY
echo "Xft.dpi: $dpi" | xrdb -nocpp -merge
# Under AddressSanitizer: the X11 libraries' own slip, as the file says.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  ASAN_OPTIONS="$ASAN_OPTIONS:suppressions=$(dirname "$0")/xcb_asan.supp"
  export ASAN_OPTIONS
fi
QT_QPA_PLATFORM=xcb "$@"
