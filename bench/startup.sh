#!/usr/bin/env bash
# Start-up as a player gets it, seen from outside: the time from the spawn to the first drawing
# into the program's own window, and its memory then and 2 s after the start, against the floor
# (the game's controls at their places with a plain board picture, no game), in interleaved rounds.
# The bare floor, one button and a picture, is build/bench/quimbel-startup-floor: give it as another.
# Usage: bench/startup.sh BUILD_DIR [RUNS [OTHER_PROGRAM...]]
# QUIMBEL_BENCH_WM=COMMAND runs a window manager (e.g. openbox) on the private server.
set -euo pipefail
build=${1:?usage: bench/startup.sh BUILD_DIR [RUNS [OTHER_PROGRAM...]]}
runs=${2:-20}
shift $(( $# > 1 ? 2 : 1 ))
driver=$build/bench/quimbel-outside-startup
[ -x "$driver" ] || { echo "no $driver (needs libxcb-xtest0-dev libxcb-damage0-dev): build first" >&2; exit 1; }
here=$(dirname "$0")
exec bash "$here/on_private_display.sh" 1280x1024 \
  "$driver" "$runs" "$build/bench/quimbel-controls-floor" "$build/src/quimbel" "$@"
