#!/usr/bin/env bash
# Lists the game's own functions that run up to its settled first frame, for the link to place
# together (cmake/FirstFrameOrder.cmake): callgrind on a private display, until the game has used
# no processor time for 2 s. Run it again when the start-up code changes, then rebuild.
# Usage: bench/first_frame_functions.sh BUILD_DIR [LIST_FILE]
set -euo pipefail
build=${1:?usage: bench/first_frame_functions.sh BUILD_DIR [LIST_FILE]}
here=$(cd "$(dirname "$0")" && pwd)
list=${2:-$(cd "$here/.." && pwd)/cmake/first_frame_functions.txt}
program=$(cd "$build/src" && pwd)/quimbel
[ -x "$program" ] || { echo "no $program: build first" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind not found (Debian: valgrind)" >&2; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# On the display: the profile, ended by a signal once the window has settled.
cat >"$work/profile.sh" <<'PROFILE'
source "$3"
valgrind --tool=callgrind --demangle=no --callgrind-out-file="$2" "$1" >/dev/null 2>&1 &
pid=$!
sleep 2
wait_until_settled "$pid"
kill -TERM "$pid"
wait "$pid" 2>/dev/null || true
PROFILE
bash "$here/on_private_display.sh" 1280x1024 bash "$work/profile.sh" "$program" "$work/profile" \
  "$here/settled.sh"

# The functions with costs in the program's own object. Names are compressed: "fn=(7) name" the
# first time, "fn=(7)" after; callgrind marks a recursion's levels with "'2" and so on. A
# constructor or destructor runs under the name of its complete-object variant, whose code
# lies in the section of its base-object variant (C1 in C2's, D1 in D2's).
{
  echo "# The game's own functions that run up to its settled first frame, by symbol name, placed"
  echo "# together by cmake/FirstFrameOrder.cmake. Written by bench/first_frame_functions.sh."
  awk -v program="$program" '
    match($0, /^c?ob=\([0-9]+\)/) {
      id = substr($0, RSTART, RLENGTH); sub(/^c?ob=/, "", id)
      if (length($0) > RLENGTH) objects[id] = substr($0, RLENGTH + 2)
      if ($0 ~ /^ob=/) here = (objects[id] == program)
      next
    }
    match($0, /^c?fn=\([0-9]+\)/) {
      id = substr($0, RSTART, RLENGTH); sub(/^c?fn=/, "", id)
      if (length($0) > RLENGTH) names[id] = substr($0, RLENGTH + 2)
      if ($0 ~ /^fn=/ && here) {
        name = names[id]; sub(/\047[0-9]+$/, "", name)
        if (name ~ /^_Z/) {
          print name
          if (name ~ /C1E/) { n = name; sub(/C1E/, "C2E", n); print n }
          if (name ~ /D1E/) { n = name; sub(/D1E/, "D2E", n); print n }
        }
      }
    }' "$work"/profile* | LC_ALL=C sort -u
} >"$work/list"
count=$(grep -vc '^#' "$work/list")
[ "$count" -gt 0 ] || { echo "the profile named none of the game's functions" >&2; exit 1; }
mv "$work/list" "$list"
echo "$count functions in $list"
