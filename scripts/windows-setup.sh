#!/usr/bin/env bash
# Installs, where missing, the Debian packages the Windows build needs:
#   windows-setup.sh build   the cross compiler, the host's Qt tools, Qt's source tools, NSIS, zip
#   windows-setup.sh test    also wine, a private X server and the Verdana stand-in
# As root directly, otherwise through sudo; fails when something cannot be installed.
set -euo pipefail
packages=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 cmake ninja-build dpkg-dev
          qt6-base-dev qt6-base-dev-tools qt6-translations-l10n nsis zip)
case ${1:-test} in
  build) ;;
  test) packages+=(wine wine64 xvfb fonts-arkpandora) ;;
  *) echo "usage: $0 [build|test]" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "windows-setup: missing ${missing[*]}, and neither root nor sudo here" >&2
  exit 1
fi
apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
echo "windows-setup: installing ${missing[*]}" >&2
"${apt[@]}" update -qq || true
"${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}" >&2
