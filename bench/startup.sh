#!/usr/bin/env bash
# The start-up targets: first frame and peak memory of the game against the floor, a bare window,
# headless and under a private X server; under that server also the click and the drawing targets.
# Usage: bench/startup.sh BUILD_DIR [RUNS [OTHER_GAME_PROBE...]]
# QUIMBEL_BENCH_WM=COMMAND runs a window manager (e.g. openbox) on that server first.
set -euo pipefail

build=${1:?usage: bench/startup.sh BUILD_DIR [RUNS [OTHER_GAME_PROBE...]]}
runs=${2:-30}
shift $(( $# > 1 ? 2 : 1 ))
driver=$build/bench/quimbel-startup
bench=$build/bench/quimbel-bench
[ -x "$driver" ] || { echo "no $driver: build the project first" >&2; exit 1; }

# Qt complains on every start when this is unset; the complaint is not part of the measurement.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi

QT_QPA_PLATFORM=offscreen "$driver" "$runs" "$@"
echo
if ! command -v xvfb-run >/dev/null; then
  echo "xvfb-run not found: no figures under X"
  exit 0
fi
# One server for all: the start-up rounds, then the click and the drawing against the fill.
# A desktop's server runs on between programs. Xvfb resets once its last client has gone, and
# the next probe would wait for that reset (its keyboard map compiled anew) while connecting.
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" \
  env QT_QPA_PLATFORM=xcb BENCH="$bench" WM="${QUIMBEL_BENCH_WM:-}" bash -c '
  if [ -n "$WM" ]; then
    $WM >/dev/null 2>&1 &
    trap "kill $! 2>/dev/null" EXIT
    sleep 1  # until it manages the screen
    echo "window manager: $WM"
  fi
  "$0" "$@" || exit
  echo
  if [ -x "$BENCH" ]; then
    "$BENCH" --benchmark_filter="^(clickCell/8|drawAgainstFill/8)" --benchmark_repetitions=20 \
      --benchmark_report_aggregates_only=true 2>/dev/null | grep -E "^Benchmark|_(median|cv) "
  else
    echo "no $BENCH (needs Google Benchmark): no click or drawing figures"
  fi' "$driver" "$runs" "$@"
