#!/usr/bin/env bash
# Installs the Debian packages that building and testing need (with --package, also
# packaging), where missing: as root directly, otherwise through sudo; with neither it
# prints the apt command. Optional packages that cannot be installed never stop a build.
set -euo pipefail

required=(cmake g++ make qt6-base-dev libxcb1-dev libfontconfig-dev)
# Tests that need these skip without them; the benchmarks are left out without the library.
optional=(
  fonts-arkpandora fonts-dejavu-core qt6-translations-l10n
  desktop-file-utils appstream
  xvfb x11-utils x11-xserver-utils
  libbenchmark-dev
)
if [ "${1:-}" = --package ]; then
  required+=(build-essential debhelper dpkg-dev)
  optional+=(lintian)
fi

missing() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}
mapfile -t need < <(missing "${required[@]}")
mapfile -t want < <(missing "${optional[@]}")
[ ${#need[@]} -eq 0 ] && [ ${#want[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "setup: these Debian packages are missing: ${need[*]} ${want[*]}" >&2
  echo "setup: there is neither root nor sudo here; as root, run:" >&2
  echo "  apt-get update && apt-get install --no-install-recommends ${need[*]} ${want[*]}" >&2
  if [ ${#need[@]} -gt 0 ]; then
    echo "setup: stopped, the build needs ${need[*]}." >&2
    exit 1
  fi
  echo "setup: only optional packages are missing; going on without them." >&2
  exit 0
fi

install() {
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "$@"
}
echo "setup: installing ${need[*]} ${want[*]}"
"${as_root[@]}" apt-get update -qq || echo "setup: apt-get update failed; trying the lists there are" >&2
if [ ${#need[@]} -gt 0 ] && ! install "${need[@]}"; then
  echo "setup: stopped, could not install what the build needs: ${need[*]}" >&2
  exit 1
fi
# One at a time, so that one package this release lacks does not keep out the others.
for p in "${want[@]}"; do
  install "$p" || echo "setup: optional package $p not installed; going on without it" >&2
done
