#!/usr/bin/env bash
# Input as a player gives it, seen from outside: an XTest press or key until the game's own window
# has the whole change on screen, at 5 x 5 to 8 x 8 and at scale 1 and 2; clicks against a minimal
# Qt widget that repaints one cell, in interleaved rounds. Also "Neues Spiel" and a size change.
# OTHER_GAME, the quimbel of another build, takes its turn in every round beside the game.
# Usage: bench/interaction.sh BUILD_DIR [ROUNDS [OTHER_GAME]]
# QUIMBEL_BENCH_WM=COMMAND runs a window manager (e.g. openbox) on the private server.
set -euo pipefail
build=${1:?usage: bench/interaction.sh BUILD_DIR [ROUNDS [OTHER_GAME]]}
rounds=${2:-100}
other=("${@:3:1}")
driver=$build/bench/quimbel-outside-interaction
[ -x "$driver" ] || { echo "no $driver (needs libxcb-xtest0-dev libxcb-damage0-dev): build first" >&2; exit 1; }
here=$(dirname "$0")
for scale in 1 2; do
  # Room at scale 2 for the game and the floor side by side and the other game below.
  QT_SCALE_FACTOR=$scale bash "$here/on_private_display.sh" 4200x2700 \
    "$driver" "$build/src/quimbel" "$build/bench/quimbel-click-floor" "$rounds" "$scale" "${other[@]}"
  echo
done
