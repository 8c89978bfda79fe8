#!/usr/bin/env bash
# test-on-debian.sh's guards, without root or a chroot: the mount check reads mountinfo's
# escaped paths right, a suite must be letters, and without an archive the run skips with 77
# (fails under CI=true).
# Usage: chroot_guard_test.sh SCRIPTS_DIR
set -uo pipefail
scripts=${1:?usage: chroot_guard_test.sh SCRIPTS_DIR}
# shellcheck source=../../scripts/mounts-under.sh
source "$scripts/mounts-under.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL $*"; failed=1; }

# A space, a tab and a backslash in mount points, as the kernel writes them.
cat >"$work/mountinfo" <<'INFO'
22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw
100 22 0:5 / /var/cache/my\040cache/trixie/dev rw,nosuid - devtmpfs udev rw
101 22 0:6 / /var/cache/my\040cache/trixie/proc rw - proc proc rw
102 22 0:7 / /var/cache/my\040cache/trixiefoo rw - tmpfs tmpfs rw
103 22 0:8 / /srv/back\134slash/tab\011here rw - tmpfs tmpfs rw
INFO
mkdir -p "$work/real/trixie"
ln -s "$work/real" "$work/link"
printf '104 22 0:9 / %s/real/trixie/sys rw - sysfs sysfs rw\n' "$work" >>"$work/mountinfo"

# case PATH yes|no [MOUNT POINT THAT MUST BE NAMED]
case_() {
  local path=$1 want=$2 named=${3:-} points
  if points=$(mounted_under "$path" "$work/mountinfo"); then got=yes; else got=no; fi
  if [ "$got" != "$want" ]; then
    fail "mounted under \"$path\": $got, not $want (${points//$'\n'/, })"
  elif [ -n "$named" ] && ! grep -qxF -- "$named" <<<"$points"; then
    fail "mounted under \"$path\" does not name \"$named\": ${points//$'\n'/, }"
  else
    echo "ok mounted under \"$path\": $got"
  fi
}
case_ "/var/cache/my cache/trixie" yes "/var/cache/my cache/trixie/dev"
case_ "/var/cache/my cache/trixie/" yes "/var/cache/my cache/trixie/proc"
case_ "/var/cache/my cache/trixie/../trixie" yes
case_ "/var/cache/my cache/trixiefoo" yes
case_ "/var/cache/my cache/trixie.new" no
case_ "/var/cache/my cache/trix" no
case_ '/var/cache/my\040cache/trixie' no
case_ "/srv/back\\slash" yes "/srv/back\\slash/tab	here"
case_ "$work/link/trixie" yes "$work/real/trixie/sys"
case_ "/nowhere" no
# The machine's own table, read by default: /proc is mounted.
if mounted_under /proc >/dev/null; then echo "ok /proc is mounted here"; else fail "/proc is not found mounted"; fi

# run_script NAME STATUS TEXT ENV... -- ARGS...: test-on-debian.sh exits with STATUS and says TEXT.
run_script() {
  local name=$1 status=$2 text=$3 environment=() output got
  shift 3
  while [ "$1" != -- ]; do environment+=("$1"); shift; done
  shift
  output=$(env -u QUIMBEL_DEBIAN_MIRROR -u CI "${environment[@]}" bash "$scripts/test-on-debian.sh" "$@" 2>&1)
  got=$?
  if [ "$got" -ne "$status" ] || ! grep -qF -- "$text" <<<"$output"; then
    fail "$name: exit status $got (not $status), it said: $output"
  else
    echo "ok $name"
  fi
}
for suite in ../x 'tri xie' trixie/../.. Trixie 13; do
  run_script "suite \"$suite\" refused" 2 "a suite is named in lowercase letters" -- "$suite"
done
# An apt that names no archive.
mkdir -p "$work/bin"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/apt-get"
chmod +x "$work/bin/apt-get"
run_script "no archive: skipped" 77 "skipped, no Debian archive" "PATH=$work/bin:$PATH" -- trixie
run_script "no archive under CI: failed" 1 "FAILED: no Debian archive" "PATH=$work/bin:$PATH" CI=true -- trixie
exit $failed
