#!/usr/bin/env bash
# Runs the README's test command and the package build with lintian on another Debian
# release: scripts/test-on-debian.sh [SUITE] (trixie unless given), as root.
#
# A clone of the committed tree (HEAD) is built in a minimal chroot of SUITE, made with
# debootstrap from this machine's Debian archive and kept in $QUIMBEL_CHROOT_CACHE
# (/var/cache/quimbel/chroots unless set), so that the next run, from any clone, starts
# from it; a chroot older than a week is upgraded first, QUIMBEL_CHROOT_FRESH=1 makes a
# new one. Inside, scripts/setup.sh installs what the tree needs, and warnings are errors:
# compiler warnings through QUIMBEL_WERROR, lintian warnings too.
#
# It prints one line per step; what a step prints (dpkg's progress among it) goes to the
# step's log in the cache, whose end is shown when the step fails.
#
# The Debian archive is the one the machine's apt sources name, or QUIMBEL_DEBIAN_MIRROR.
# Without either, without root, debootstrap, curl or an answer from the archive it prints one
# line and exits 77, or under CI=true fails with 1, as a run that proved nothing must not pass
# there; a suite name that is not lowercase letters, a suite the archive does not have, and
# anything that fails inside, fail the run.
set -euo pipefail
suite=${1:-trixie}
# The suite becomes part of paths that are deleted: letters only, no "..", no "/".
if ! [[ $suite =~ ^[a-z]+$ ]]; then
  echo "test-on-debian: a suite is named in lowercase letters, such as trixie, not \"$suite\"" >&2
  exit 2
fi
cd "$(dirname "$0")/.."
tree=$PWD
say() { echo "test-on-debian $suite: $*"; }
# The run cannot be made here: a skip, except under CI, where it fails.
cannot() {
  if [ "${CI:-}" = true ]; then
    say "FAILED: $*"
    exit 1
  fi
  say "skipped, $*"
  exit 77
}
# shellcheck source=mounts-under.sh
source scripts/mounts-under.sh

# The machine's own Debian archive, whichever form its apt sources take.
mirror=${QUIMBEL_DEBIAN_MIRROR:-$(apt-get indextargets --format '$(LABEL) $(REPO_URI)' \
  'Created-By: Packages' 2>/dev/null | awk '$1 == "Debian" { print $2; exit }' || true)}
mirror=${mirror%/}
if [ -z "$mirror" ]; then
  cannot "no Debian archive: the apt sources name none and QUIMBEL_DEBIAN_MIRROR is not set"
fi

if [ "$(id -u)" -ne 0 ]; then
  cannot "debootstrap and chroot need root"
fi
for tool in debootstrap curl; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    cannot "$tool is not installed (bash scripts/setup.sh test installs it)"
  fi
done

# No answer at all: skipped; an answer without the suite: a mistake in the command.
status=$(curl -sS --max-time 30 -o /dev/null -w '%{http_code}' "$mirror/dists/$suite/Release" 2>/dev/null) || status=000
case $status in
  200) ;;
  000)
    cannot "the Debian archive $mirror cannot be reached from here"
    ;;
  *)
    say "FAILED: $mirror has no suite $suite (HTTP $status)"
    exit 1
    ;;
esac

# Mounts made in a mount namespace of our own vanish with it, however the run ends.
if [ -z "${QUIMBEL_IN_NAMESPACE:-}" ] && unshare --mount --propagation private true 2>/dev/null; then
  QUIMBEL_IN_NAMESPACE=1 exec unshare --mount --propagation private "$BASH" "$0" "$suite"
fi

start=$SECONDS
cache=${QUIMBEL_CHROOT_CACHE:-/var/cache/quimbel/chroots}
root=$cache/$suite
mkdir -p "$cache"
# One run per chroot at a time; a second one waits.
exec 9>"$cache/$suite.lock"
flock 9

# step NAME WHAT COMMAND...: one line that says what, the command's output in
# $cache/$suite.NAME.log.
step() {
  local name=$1 log=$cache/$suite.$1.log
  say "$2 (log: $log)"
  shift 2
  if ! "$@" >"$log" 2>&1; then
    tail -n 30 "$log"
    say "FAILED: $name, after $((SECONDS - start)) s (whole log: $log)"
    exit 1
  fi
}
in_chroot() {
  chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}
mounted=()
unmount_all() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount -R "${mounted[i]}" 2>/dev/null || umount -R -l "${mounted[i]}" 2>/dev/null || true
  done
  mounted=()
}
trap unmount_all EXIT
mount_into_chroot() {
  mount -t proc proc "$root/proc" && mounted+=("$root/proc")
  mount --rbind /dev "$root/dev" && mounted+=("$root/dev")
  mount --make-rslave "$root/dev"
  mount --rbind /sys "$root/sys" && mounted+=("$root/sys")
  mount --make-rslave "$root/sys"
  # A fresh /tmp each run: no sockets or lock files of an earlier run's servers.
  mount -t tmpfs -o mode=1777 tmpfs "$root/tmp" && mounted+=("$root/tmp")
  cp -L /etc/resolv.conf "$root/etc/resolv.conf"
}

# Never delete or reuse a chroot with something still mounted in it (a run killed where
# there is no mount namespace, or debootstrap's own /proc): rm -rf would go through into the
# machine's own /dev.
for place in "$root" "$root.new"; do
  if points=$(mounted_under "$place"); then
    say "FAILED: still mounted under $place, unmount first (umount -R): ${points//$'\n'/, }"
    exit 1
  fi
done
stamp=$root/var/lib/quimbel-chroot-refreshed
if [ -n "${QUIMBEL_CHROOT_FRESH:-}" ] || [ ! -x "$root/usr/bin/apt-get" ] || [ ! -e "$stamp" ]; then
  rm -rf "$root.new"
  step debootstrap "making a minimal chroot from $mirror in $root" \
    debootstrap --variant=minbase "$suite" "$root.new" "$mirror"
  rm -rf "$root"
  mv "$root.new" "$root"
  touch "$stamp"
elif [ -n "$(find "$stamp" -mtime +6)" ]; then
  mount_into_chroot
  step upgrade "upgrading the chroot in $root, last refreshed $(date -r "$stamp" +%F)" in_chroot bash -c 'apt-get -o DPkg::Lock::Timeout=600 update -qq &&
    DEBIAN_FRONTEND=noninteractive apt-get dist-upgrade -y -qq'
  unmount_all
  touch "$stamp"
else
  say "reusing the chroot in $root from $(date -r "$stamp" +%F)"
fi

mount_into_chroot
rm -rf "$root/build"
mkdir -p "$root/build"
git clone --quiet --no-checkout "$tree" "$root/build/quimbel"
git -C "$root/build/quimbel" checkout --quiet --detach "$(git rev-parse HEAD)"
say "testing $(git log -1 --format='%h %s')"

# The set-up first, on its own, so that dpkg's progress goes to its log; the test command
# then finds nothing missing.
in_tree() {
  in_chroot QUIMBEL_WERROR=ON bash -c "cd /build/quimbel && $1"
}
step setup "installing what the tree needs" in_tree 'bash scripts/setup.sh package'
step test "the test command" in_tree 'bash scripts/test.sh'
step package "the package, with lintian" in_tree 'bash scripts/package.sh'
log=$cache/$suite.test.log
say "passed in $((SECONDS - start)) s; $(grep -E '^[0-9]+% tests passed' "$log" || true);" \
  "$(grep -c '(Skipped)$' "$log" || true) skipped (listed in $log)"
