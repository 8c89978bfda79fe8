#!/usr/bin/env bash
# Makes the Debian package with debian/: the committed tree (git's files at HEAD, never
# untracked, ignored or uncommitted ones) is built by dpkg-buildpackage in build/package/,
# where the .deb and the source package land; lintian checks both if present (with
# QUIMBEL_WERROR set, its warnings fail too).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh package

if ! git rev-parse --verify -q HEAD >/dev/null 2>&1; then
  echo "package: the package is made from git's committed tree; this is no git clone" >&2
  exit 1
fi
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  echo "package: uncommitted changes are not in the package; it is made from HEAD" >&2
fi
version=$(dpkg-parsechangelog -S Version)
out=$PWD/build/package
tree=$out/quimbel-$version
rm -rf "$out"
mkdir -p "$tree"
# dpkg-buildpackage writes next to the tree it builds, so it builds a copy inside build/.
git archive --format=tar HEAD | tar -xf - -C "$tree"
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
