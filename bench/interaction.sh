#!/usr/bin/env bash
# Input as a player gives it, seen from outside: an XTest press or key to the first damage of the
# game's own window, at 5 x 5 to 8 x 8 and at scale 1 and 2; clicks against a minimal Qt widget
# that repaints one cell, in interleaved rounds. Also "Neues Spiel" and a size change.
# Usage: bench/interaction.sh BUILD_DIR [ROUNDS]
# QUIMBEL_BENCH_WM=COMMAND runs a window manager (e.g. openbox) on the private server.
set -euo pipefail
build=${1:?usage: bench/interaction.sh BUILD_DIR [ROUNDS]}
rounds=${2:-100}
driver=$build/bench/quimbel-outside-interaction
[ -x "$driver" ] || { echo "no $driver (needs libxcb-xtest0-dev libxcb-damage0-dev): build first" >&2; exit 1; }
here=$(dirname "$0")
for scale in 1 2; do
  # Wide enough for the game and the floor side by side at scale 2.
  QT_SCALE_FACTOR=$scale bash "$here/on_private_display.sh" 4200x1500 \
    "$driver" "$build/src/quimbel" "$build/bench/quimbel-click-floor" "$rounds" "$scale"
  echo
done
