#!/bin/sh
# Runs a command on a private Xvfb whose Xft.dpi is $1 (screen size $QUIMBEL_XVFB_SCREEN,
# 3840x2160 unless set), as Qt's X11 client; with QUIMBEL_WINDOW_MANAGER=openbox, under
# openbox once it manages the screen. Skips (77) where there is no Xvfb or xrdb (or no
# openbox or xprop for it), or the server or the manager does not start.
dpi=$1
shift
manager_name=${QUIMBEL_WINDOW_MANAGER:-}
for tool in Xvfb xrdb ${manager_name:+"$manager_name" xprop}; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done
dir=$(mktemp -d)
trap 'kill $manager "$server" 2>/dev/null; wait 2>/dev/null; rm -rf "$dir"' EXIT
manager=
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
if [ -n "$manager_name" ]; then
  # A configuration folder of its own: the user's settings play no part.
  XDG_CONFIG_HOME=$dir "$manager_name" --sm-disable >"$dir/manager.log" 2>&1 &
  manager=$!
  managing() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
  }
  if ! wait_for "$manager" managing; then
    echo "SKIP: $manager_name did not start"
    cat "$dir/manager.log"
    exit 77
  fi
fi
# Under AddressSanitizer: the X11 libraries' own slip, as the file says.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  ASAN_OPTIONS="$ASAN_OPTIONS:suppressions=$(dirname "$0")/xcb_asan.supp"
  export ASAN_OPTIONS
fi
QT_QPA_PLATFORM=xcb "$@"
