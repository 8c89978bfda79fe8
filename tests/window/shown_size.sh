#!/bin/sh
# Starts the game on the current X display and checks the size its window is shown at,
# in the display's pixels: $1 the game, $2 x $3 the size; skips (77) without xwininfo.
game=$1
want="$2 x $3"
if ! command -v xwininfo >/dev/null 2>&1; then
  echo "SKIP: xwininfo is not installed (Debian: x11-utils)"
  exit 77
fi
"$game" &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null' EXIT
shown() {
  info=$(xwininfo -name Quimbel 2>/dev/null) && printf '%s\n' "$info" | grep -q 'Map State: IsViewable'
}
. "$(dirname "$0")/wait_for.sh"
if ! wait_for "$pid" shown; then
  echo "FAIL: the game shows no window"
  exit 1
fi
width=$(printf '%s\n' "$info" | sed -n 's/^ *Width: //p')
height=$(printf '%s\n' "$info" | sed -n 's/^ *Height: //p')
echo "shown at $width x $height, wanted $want"
[ "$width x $height" = "$want" ]
