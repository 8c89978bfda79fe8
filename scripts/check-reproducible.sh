#!/usr/bin/env bash
# Two builds of one commit (default HEAD) from two clones, in folders of different names
# (one with a space), one after the other: the Windows zip, the unsigned installer, the
# sources file and the Debian package must be byte-identical. Where they are not,
# diffoscope names the difference and the check fails. Where the set-up cannot be done
# it says so in one line and exits 77; under CI (CI=true) that fails.
#   check-reproducible.sh [COMMIT]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
if ! bash scripts/setup.sh windows || ! bash scripts/setup.sh package; then
  if [ "${CI:-}" = true ]; then
    echo "check-reproducible: failed, the builds cannot be set up here" >&2
    exit 1
  fi
  echo "check-reproducible: skipped, the builds cannot be set up here" >&2
  exit 77
fi
commit=$(git rev-parse --verify "${1:-HEAD}^{commit}")
base=$root/build/reproducible
rm -rf "$base"
mkdir -p "$base"
clones=("$base/eins" "$base/zwei mit Leerzeichen")
# A signature would differ by design: both unsigned. Nothing of the caller's build options either.
unset QUIMBEL_SIGN_PKCS12 QUIMBEL_SIGN_PASSWORD SOURCE_DATE_EPOCH QUIMBEL_COMMIT QUIMBEL_WINDOWS_OUT
for clone in "${clones[@]}"; do
  git clone -q --no-checkout "$root" "$clone"
  git -C "$clone" checkout -q --detach "$commit"
  echo "check-reproducible: building $commit in $clone at $(date -u +%T)"
  (cd "$clone" && bash scripts/build-windows.sh && \
    DEB_BUILD_OPTIONS="nocheck parallel=${QUIMBEL_JOBS:-$(nproc)}" bash scripts/package.sh) \
    >"$base/$(basename "$clone").log" 2>&1 || {
    tail -n 30 "$base/$(basename "$clone").log" >&2
    echo "check-reproducible: the build in $clone failed (log: $base/$(basename "$clone").log)" >&2
    exit 1
  }
done

artifacts() {
  (cd "$1" && ls build/windows/quimbel-*-win64.zip build/windows/quimbel-*-setup.exe \
    build/windows/quimbel-*-windows-sources.tar.xz build/package/quimbel_*.deb)
}
[ "$(artifacts "${clones[0]}")" = "$(artifacts "${clones[1]}")" ] || {
  echo "check-reproducible: the two builds made different files" >&2
  exit 1
}
differ=0
printf '%-40s %-64s %-64s\n' file "$(basename "${clones[0]}")" "$(basename "${clones[1]}")"
while read -r file; do
  one=$(sha256sum <"${clones[0]}/$file" | cut -d' ' -f1)
  two=$(sha256sum <"${clones[1]}/$file" | cut -d' ' -f1)
  printf '%-40s %s %s %s\n' "$(basename "$file")" "$one" "$two" "$([ "$one" = "$two" ] && echo same || echo DIFFERENT)"
  if [ "$one" != "$two" ]; then
    differ=1
    diffoscope --text "$base/$(basename "$file").diff" "${clones[0]}/$file" "${clones[1]}/$file" >/dev/null 2>&1 || true
    head -n 60 "$base/$(basename "$file").diff" >&2
  fi
done < <(artifacts "${clones[0]}")
if [ "$differ" -ne 0 ]; then
  echo "check-reproducible: the builds differ; diffoscope's reports are in $base/*.diff" >&2
  exit 1
fi
echo "check-reproducible: two builds of $commit are byte-identical"
