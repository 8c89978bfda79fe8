#!/usr/bin/env bash
# Sets up what is missing, builds everything in Release and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Release
cmake --build build/test --parallel "$(nproc)"
ctest --test-dir build/test --output-on-failure --no-tests=error --parallel "$(nproc)"
