#!/usr/bin/env bash
# Makes the Debian package with debian/: a clean copy of the tree is built by
# dpkg-buildpackage in build/package/, where the .deb and the source package land;
# lintian checks both if present (with QUIMBEL_WERROR set, its warnings fail too).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh package

version=$(dpkg-parsechangelog -S Version)
out=$PWD/build/package
tree=$out/quimbel-$version
rm -rf "$out"
mkdir -p "$tree"
# dpkg-buildpackage writes next to the tree it builds, so it builds a copy inside build/.
tar --exclude=./build --exclude=./.git -cf - . | tar -xf - -C "$tree"
export DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-parallel=$(nproc)}
# The source package too, so that lintian checks debian/ as well as the .deb.
(cd "$tree" && dpkg-buildpackage -us -uc)

deb=$out/quimbel_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb
if command -v lintian >/dev/null 2>&1; then
  fail_on=error
  case ${QUIMBEL_WERROR:-} in ON | on | 1 | TRUE | true | YES | yes) fail_on=error,warning ;; esac
  lintian --pedantic --info --fail-on "$fail_on" "$out"/quimbel_"${version}"_*.changes
fi
echo "Package: $deb"
