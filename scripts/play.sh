#!/usr/bin/env bash
# Sets up what is missing, builds the game in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build/release --parallel "$(nproc)" --target quimbel
exec build/release/src/quimbel "$@"
