#!/bin/sh
# Runs a command as a native Wayland client of a private headless weston at output
# scale $1: pixman renderer, its own runtime folder and socket, the debug protocol on
# (for weston-screenshooter) and the compositor's protocol log in $QUIMBEL_WESTON_LOG.
# Skips (77) where weston, its screenshooter or Qt's Wayland plugin is missing, or
# weston does not start.
scale=$1
shift
for tool in weston weston-screenshooter; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done
dir=$(mktemp -d)
server=
trap 'if [ -n "$server" ]; then kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; fi; rm -rf "$dir"' EXIT
mkdir -m 700 "$dir/runtime"
XDG_RUNTIME_DIR=$dir/runtime
export XDG_RUNTIME_DIR
# A plain background and no panel or lock screen, so that the screenshot shows only
# the game on grey.
cat >"$dir/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
background-color=0xff808080
background-image=
panel-position=none
locking=false
INI
QUIMBEL_WESTON_LOG=$dir/weston.log
export QUIMBEL_WESTON_LOG
# The output is in logical pixels, room for the window wherever the shell puts it.
weston --backend=headless-backend.so --use-pixman --width=1600 --height=1000 --scale="$scale" \
  --socket=quimbel-test --debug --config="$dir/weston.ini" --logger-scopes=log,proto \
  --log="$QUIMBEL_WESTON_LOG" >"$dir/stderr" 2>&1 &
server=$!
# Up once its socket is there and its shell has started.
westonUp() {
  [ -S "$XDG_RUNTIME_DIR/quimbel-test" ] && grep -q "desktop-shell" "$QUIMBEL_WESTON_LOG" 2>/dev/null
}
. "$(dirname "$0")/../window/wait_for.sh"
if ! wait_for "$server" westonUp; then
  echo "SKIP: weston did not start"
  cat "$dir/stderr" "$QUIMBEL_WESTON_LOG" 2>/dev/null | tail -n 20
  exit 77
fi
WAYLAND_DISPLAY=quimbel-test
export WAYLAND_DISPLAY
# Under AddressSanitizer: the whole allocation stack, so that the suppressions of Qt's
# Wayland client in scripts/lsan.supp find its frames below libraries without frame pointers.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
  export ASAN_OPTIONS
fi
unset DISPLAY
QT_QPA_PLATFORM=wayland "$@"
