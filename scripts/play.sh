#!/usr/bin/env bash
# Sets up what is missing, builds the game in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh play
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DQUIMBEL_BUILD_BENCHMARKS=OFF -DQUIMBEL_BUILD_TOOLS=OFF
cmake --build build/release --parallel "$(nproc)" --target quimbel
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  echo "Built build/release/src/quimbel; there is no display here to start it on." >&2
  exit 1
fi
exec build/release/src/quimbel "$@"
