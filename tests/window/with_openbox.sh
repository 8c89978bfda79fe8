#!/bin/sh
# Runs a command under openbox on the X server of $DISPLAY (see with_xvfb.sh), once openbox
# manages the screen; skips (77) where openbox or xprop is missing or openbox does not start.
for tool in openbox xprop; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done
dir=$(mktemp -d)
trap 'kill "$manager" 2>/dev/null; wait "$manager" 2>/dev/null; rm -rf "$dir"' EXIT
# Its own configuration directory: the user's openbox settings play no part.
XDG_CONFIG_HOME=$dir openbox --sm-disable >"$dir/log" 2>&1 &
manager=$!
. "$(dirname "$0")/wait_for.sh"
managing() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
if ! wait_for "$manager" managing; then
  echo "SKIP: openbox did not start"
  cat "$dir/log"
  exit 77
fi
"$@"
