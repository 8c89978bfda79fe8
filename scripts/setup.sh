#!/usr/bin/env bash
# Installs the Debian packages that building, testing and packaging need, where missing.
set -euo pipefail

packages=(
  cmake g++ make
  qt6-base-dev
  fonts-arkpandora fonts-dejavu-core
  desktop-file-utils appstream
  dpkg-dev file
  libbenchmark-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
