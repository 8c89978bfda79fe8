#!/usr/bin/env bash
# Runs a command as on a desktop: a private session bus, a private X server that runs on
# between programs, and, with QUIMBEL_BENCH_WM=COMMAND (e.g. openbox), a window manager.
# Usage: bench/on_private_display.sh WIDTHxHEIGHT COMMAND [ARG...]
set -euo pipefail
screen=${1:?usage: on_private_display.sh WIDTHxHEIGHT COMMAND [ARG...]}
shift
for tool in xvfb-run dbus-run-session; do
  command -v "$tool" >/dev/null || { echo "$tool not found: no figures under X" >&2; exit 77; }
done
# Qt complains on every start when this is unset; the complaint is not part of the measurement.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
# Without a session bus every Qt program would start dbus-launch on its way up; a desktop has one.
# Xvfb without -noreset resets once its last client has gone, and the next program would wait for
# that (its keyboard map compiled anew) while connecting; a desktop's server runs on.
dbus-run-session -- xvfb-run -a -s "-screen 0 ${screen}x24 -nolisten tcp -noreset" \
  env QT_QPA_PLATFORM=xcb WM="${QUIMBEL_BENCH_WM:-}" bash -c '
  if [ -n "$WM" ]; then
    $WM >/dev/null 2>&1 &
    trap "kill $! 2>/dev/null" EXIT
    sleep 1  # until it manages the screen
    echo "window manager: $WM"
  fi
  "$@"' bash "$@" 2> >(grep -v "Failed to set fd limit" >&2)
