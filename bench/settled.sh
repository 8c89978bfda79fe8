# Sourced by the benchmark scripts: waiting until a program has settled, that is, has used no
# processor time for two seconds, which takes in the work it defers past its first frame.

# CPU ticks a process has used so far (user + system).
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo gone; }

wait_until_settled() {
  local pid=$1 last now still=0
  last=$(ticks "$pid")
  while [ "$still" -lt 10 ]; do
    sleep 0.2
    now=$(ticks "$pid")
    if [ "$now" = "$last" ]; then still=$((still + 1)); else still=0; last=$now; fi
  done
}
