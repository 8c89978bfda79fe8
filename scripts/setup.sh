#!/usr/bin/env bash
# Installs the Debian packages that one command needs, where missing:
#   setup.sh play      building and playing: compiler, CMake, Qt, the fonts, Qt's German texts
#   setup.sh test      also the optional test tools (the default)
#   setup.sh package   also what dpkg-buildpackage needs, git and lintian
#   setup.sh windows   the Windows build and its tests: the cross compiler, Qt's source
#                      tools, NSIS, osslsigncode, wine, a private X server, diffoscope
# As root directly, otherwise through a sudo that needs no password. Without either
# it prints the apt command once and stops only when a required package is missing.
# Optional packages that cannot be installed never stop a build: the tests that
# need them skip.
set -euo pipefail

command=${1:-test}
required=(cmake g++ make qt6-base-dev libxcb1-dev)
# Without them the game still runs, in another font or with Qt's English buttons.
optional=(fonts-arkpandora fonts-dejavu-core qt6-translations-l10n)
case $command in
  play) ;;
  test | package)
    optional+=(
      desktop-file-utils appstream          # validators of the installed files
      xvfb x11-utils x11-xserver-utils      # private X servers and their probes
      weston qt6-wayland                    # the native Wayland test
      at-spi2-core dbus python3-pyatspi     # the accessibility tests
      fonts-noto-mono fonts-urw-base35      # stand-in fonts the rules text is tried in
      orca                                  # the screen reader, heard end to end
      libbenchmark-dev libxcb-xtest0-dev libxcb-damage0-dev openbox valgrind  # the benchmarks
      debootstrap curl lintian              # the run on the next Debian release
    )
    if [ "$command" = package ]; then
      required+=(build-essential debhelper dpkg-dev git)
    fi
    ;;
  windows)
    # All required: without any of them the Windows build or its tests cannot run.
    required=(
      cmake ninja-build git dpkg-dev xz-utils python3      # the build and the sources file
      g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 # the cross compiler
      qt6-base-dev qt6-base-dev-tools qt6-translations-l10n # the host's Qt tools and German texts
      nsis zip unzip osslsigncode openssl                  # installer, zip, signatures
      wine wine64 xvfb fonts-arkpandora                    # the tests under wine
      diffoscope-minimal                                   # what differs between two builds
    )
    optional=()
    ;;
  *)
    echo "usage: $0 [play|test|package|windows]" >&2
    exit 2
    ;;
esac

missing() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}
in_archive() {
  [ -n "$(apt-cache show --no-all-versions "$1" 2>/dev/null)" ]
}
# An optional package this release's archive does not have is named and left out
# before anything runs, so that it costs no apt-get update and no sudo on every run.
# Without any package lists the archive cannot tell; then the update below asks it.
without_absent() {
  local p
  for p in "$@"; do
    if in_archive "$p"; then
      echo "$p"
    else
      echo "setup: optional package $p is not in this system's archive; going on without it" >&2
    fi
  done
}
mapfile -t need < <(missing "${required[@]}")
mapfile -t want < <(missing "${optional[@]}")
if apt-cache policy 2>/dev/null | grep -q ' Packages$'; then
  mapfile -t want < <(without_absent "${want[@]}")
fi
all=("${need[@]}" "${want[@]}")
[ ${#all[@]} -eq 0 ] && exit 0

# A sudo that would ask for a password (outside sudoers, or with no terminal to
# ask on) counts as none: one message here instead of a prompt per package.
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  as_root=(sudo -n)
else
  echo "setup: these Debian packages are missing: ${all[*]}" >&2
  echo "setup: there is neither root nor a sudo without password here; as root, run:" >&2
  echo "  apt-get update && apt-get install --no-install-recommends ${all[*]}" >&2
  if [ ${#need[@]} -gt 0 ]; then
    echo "setup: stopped, the build needs ${need[*]}." >&2
    exit 1
  fi
  echo "setup: only optional packages are missing; going on without them." >&2
  exit 0
fi

# Waits for another apt on the machine instead of failing at once.
apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
install() {
  "${apt[@]}" install -y -qq --no-install-recommends "$@"
}
echo "setup: installing ${all[*]}"
"${apt[@]}" update -qq || echo "setup: apt-get update failed; trying the lists there are" >&2
if [ ${#need[@]} -gt 0 ] && ! install "${need[@]}"; then
  echo "setup: stopped, could not install what the build needs: ${need[*]}" >&2
  exit 1
fi
# Now that the lists are fresh, what the archive does not have is named, not tried.
mapfile -t available < <(without_absent "${want[@]}")
# All at once; should that fail, one at a time, so that one bad package does not keep out the others.
if [ ${#available[@]} -gt 0 ] && ! install "${available[@]}"; then
  for p in "${available[@]}"; do
    install "$p" || echo "setup: optional package $p not installed; going on without it" >&2
  done
fi
