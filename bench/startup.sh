#!/usr/bin/env bash
# First frame and peak memory of the game against the floor, a bare window: headless, then under a private X server.
# Usage: bench/startup.sh BUILD_DIR [RUNS [OTHER_GAME_PROBE...]]
set -euo pipefail

build=${1:?usage: bench/startup.sh BUILD_DIR [RUNS]}
runs=${2:-30}
shift $(( $# > 1 ? 2 : 1 ))
driver=$build/bench/quimbel-startup
[ -x "$driver" ] || { echo "no $driver: build the project first" >&2; exit 1; }

# Qt complains on every start when this is unset; the complaint is not part of the measurement.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi

QT_QPA_PLATFORM=offscreen "$driver" "$runs" "$@"
echo
if command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" env QT_QPA_PLATFORM=xcb "$driver" "$runs" "$@"
else
  echo "xvfb-run not found: no figures under X"
fi
