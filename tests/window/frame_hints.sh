#!/bin/sh
# Starts the game on the current X display as a user does and checks the frame hints its
# window carries: move and close only, border, title and menu, its place as the program's
# own. $1 the game; skips (77) without xwininfo or xprop.
game=$1
for tool in xwininfo xprop; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (Debian: x11-utils)"
    exit 77
  fi
done
"$game" &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null' EXIT
shown() {
  xwininfo -name Quimbel 2>/dev/null | grep -q 'Map State: IsViewable'
}
. "$(dirname "$0")/wait_for.sh"
if ! wait_for "$pid" shown; then
  echo "FAIL: the game shows no window"
  exit 1
fi
hints=$(xprop -name Quimbel _MOTIF_WM_HINTS WM_NORMAL_HINTS)
printf '%s\n' "$hints"
failed=0
if ! printf '%s\n' "$hints" | grep -q '^_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x24, 0x1a, 0x0, 0x0$'; then
  echo "FAIL: the Motif hints are not move and close, border, title and menu"
  failed=1
fi
if ! printf '%s\n' "$hints" | grep -q 'program specified location'; then
  echo "FAIL: the place is not marked as the program's own"
  failed=1
fi
if printf '%s\n' "$hints" | grep -q 'user specified'; then
  echo "FAIL: a place or size is still marked as the user's"
  failed=1
fi
exit $failed
