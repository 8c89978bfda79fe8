#!/usr/bin/env bash
# The rounds of bench/instructions.sh, on a display: each program counted under callgrind and
# sampled for VmHWM in turn, the order turning by one per round; medians and ratios to the floor.
# Usage: bench/instruction_rounds.sh ROUNDS FLOOR PROGRAM...
set -euo pipefail
rounds=$1
shift
programs=("$@")
count=${#programs[@]}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/settled.sh"

# The first frame ends where the window's first painting has been flushed to the server;
# the window has settled once it has used no processor time for two seconds after that.
count_instructions() {
  local program=$1 out=$2 pid
  valgrind --tool=callgrind --callgrind-out-file="$out.%p" \
    --dump-after='QWidgetRepaintManager::paintAndFlush*' "$program" >/dev/null 2>&1 &
  pid=$!
  until compgen -G "$out.$pid.1" >/dev/null; do
    kill -0 "$pid" 2>/dev/null || { echo "$program ended before its first frame" >&2; exit 1; }
    sleep 0.2
  done
  wait_until_settled "$pid"
  # Ended by a signal, the program runs no clean-up: the counts stop at the settled window.
  kill -TERM "$pid"
  wait "$pid" 2>/dev/null || true
  local first settled
  first=$(awk '/^totals:/ { print $2 }' "$out.$pid.1")
  settled=$(cat "$out.$pid"* | awk '/^totals:/ { sum += $2 } END { print sum }')
  echo "$first $settled"
}

# VmHWM in KiB, 2 s after a plain start.
peak_memory() {
  local program=$1 pid peak
  "$program" >/dev/null 2>&1 &
  pid=$!
  sleep 2
  peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
  kill -TERM "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$peak"
}

for ((round = 0; round < rounds; round++)); do
  for ((k = 0; k < count; k++)); do
    p=$(( (k + round) % count ))
    read -r first settled < <(count_instructions "${programs[p]}" "$work/cg.$round.$p")
    peak=$(peak_memory "${programs[p]}")
    echo "$round $p $first $settled $peak" >>"$work/rows"
    printf 'round %d  %-50s first frame %12d  settled %12d  VmHWM %7d KiB\n' \
      "$round" "${programs[p]}" "$first" "$settled" "$peak"
  done
done

# Per program: medians, and per round the ratios and the memory gap to the floor (program 0).
echo
awk -v count="$count" '
  function median(values, n,    i, j, t) {
    for (i = 1; i <= n; i++)
      for (j = i + 1; j <= n; j++)
        if (values[j] < values[i]) { t = values[i]; values[i] = values[j]; values[j] = t }
    return n % 2 ? values[(n + 1) / 2] : (values[n / 2] + values[n / 2 + 1]) / 2
  }
  { first[$1, $2] = $3; settled[$1, $2] = $4; peak[$1, $2] = $5; if ($1 + 1 > rounds) rounds = $1 + 1 }
  END {
    for (p = 0; p < count; p++) {
      for (r = 0; r < rounds; r++) {
        a[r + 1] = first[r, p]; b[r + 1] = settled[r, p]; c[r + 1] = peak[r, p] / 1024
        f[r + 1] = first[r, p] / first[r, 0]; s[r + 1] = settled[r, p] / settled[r, 0]
        m[r + 1] = (peak[r, p] - peak[r, 0]) / 1024
      }
      printf "program %d: first frame %.2f M, settled %.2f M, VmHWM at 2 s %.2f MiB\n", p,
             median(a, rounds) / 1e6, median(b, rounds) / 1e6, median(c, rounds)
      if (p > 0)
        printf "  / floor: first frame %.4f x, settled %.4f x; VmHWM - floor %+.2f MiB\n",
               median(f, rounds), median(s, rounds), median(m, rounds)
    }
  }' "$work/rows"
echo "program 0 is the floor; programs in the order given: ${programs[*]}"
