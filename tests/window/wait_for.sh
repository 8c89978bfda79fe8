# Sourced by the test scripts: wait_for PID COMMAND... runs COMMAND every tenth of a
# second until it succeeds; fails after 10 s, or at once when process PID has ended.
wait_for() {
  wait_for_pid=$1
  shift
  wait_for_tries=0
  until "$@"; do
    wait_for_tries=$((wait_for_tries + 1))
    if [ "$wait_for_tries" -gt 100 ] || ! kill -0 "$wait_for_pid" 2>/dev/null; then
      return 1
    fi
    sleep 0.1
  done
}
