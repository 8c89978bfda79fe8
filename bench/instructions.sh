#!/usr/bin/env bash
# Start-up in instructions and memory against the same-controls floor: callgrind counts what each
# program executes from exec to the end of its first frame and to its settled window (the work
# after the first frame included), and VmHWM is read 2 s after a plain start; interleaved rounds.
# Usage: bench/instructions.sh BUILD_DIR [ROUNDS [OTHER_PROGRAM...]]
# QUIMBEL_BENCH_WM=COMMAND runs a window manager (e.g. openbox) on the private server.
set -euo pipefail
build=${1:?usage: bench/instructions.sh BUILD_DIR [ROUNDS [OTHER_PROGRAM...]]}
rounds=${2:-5}
shift $(( $# > 1 ? 2 : 1 ))
here=$(dirname "$0")
floor=$build/bench/quimbel-controls-floor
for program in "$floor" "$build/src/quimbel" "$@"; do
  [ -x "$program" ] || { echo "no $program: build first" >&2; exit 1; }
done
command -v valgrind >/dev/null || { echo "valgrind not found (Debian: valgrind): no counts" >&2; exit 77; }
exec bash "$here/on_private_display.sh" 1280x1024 \
  bash "$here/instruction_rounds.sh" "$rounds" "$floor" "$build/src/quimbel" "$@"
