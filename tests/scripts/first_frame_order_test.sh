#!/usr/bin/env bash
# The game's start-up functions lie together at the front of its text: every listed function the
# program has comes before every unlisted function of the game's own code.
# Usage: first_frame_order_test.sh PROGRAM LIST_FILE
set -euo pipefail
program=${1:?usage: first_frame_order_test.sh PROGRAM LIST_FILE}
list=${2:?usage: first_frame_order_test.sh PROGRAM LIST_FILE}
nm --defined-only "$program" | awk -v list="$list" '
  BEGIN { while ((getline line < list) > 0) if (line !~ /^#/ && line != "") listed[line] = 1 }
  $2 ~ /^[tTwW]$/ { address[$3] = $1; if ($3 in listed) { at[$1] = 1; ++found; if (($1 "") > (last "")) last = $1 } }
  END {
    if (!found) { print "the list names none of the program'"'"'s functions: write it again"; exit 1 }
    for (name in address) {
      # The game'"'"'s own code, not an alias of a listed function, not a cold part.
      if (name !~ /^_ZN?K?7quimbel/ || name ~ /\.cold/ || (address[name] in at)) continue
      if ((address[name] "") < (last "")) { print "unlisted " name " at " address[name] " lies before listed code ending at " last; bad = 1 }
    }
    if (bad) exit 1
    printf "%d listed functions together, up to %s\n", found, last
  }'
