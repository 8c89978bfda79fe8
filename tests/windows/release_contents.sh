#!/usr/bin/env bash
# The release's licences and sources file: the zip's folder carries the game's licence,
# Qt's LGPL, a list of the third-party code in Qt naming every library the Qt build
# bundles, and the runtime's licences; the note names every DLL and the sources file;
# the sources file unpacks to the Qt source package that was built, with its options.
#   release_contents.sh ZIP SOURCES.tar.xz LICENSE
set -euo pipefail
zip=$1 sources=$2 licence=$3
fail() { echo "release: $*" >&2; exit 1; }
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
unzip -q "$zip" -d "$run/zip"
folder=$run/zip/Quimbel
for file in LIZENZEN.txt licenses/Quimbel-MIT.txt licenses/Qt-LGPL-3.0.txt licenses/Qt-GPL-3.0.txt \
            licenses/Qt-Drittanbieter-third-party.txt; do
  [ -s "$folder/$file" ] || fail "no $file in the zip"
done
cmp -s "$licence" "$folder/licenses/Quimbel-MIT.txt" || fail "the game's licence is not the tree's"
grep -q "GNU LESSER GENERAL PUBLIC LICENSE" "$folder/licenses/Qt-LGPL-3.0.txt" || fail "Qt-LGPL-3.0.txt is no LGPL"
note=$folder/LIZENZEN.txt
# Every DLL shipped is named in the note, and the note's files are there.
while read -r dll; do
  grep -qF "$(basename "$dll")" "$note" || fail "LIZENZEN.txt does not name $dll"
done < <(cd "$folder" && find . -name '*.dll')
while read -r named; do
  [ -e "$folder/$named" ] || fail "LIZENZEN.txt names $named, which is not in the zip"
done < <(grep -o 'licenses/[A-Za-z0-9._+-]*[A-Za-z0-9]' "$note" | sort -u)
grep -qF "$(basename "$sources")" "$note" || fail "LIZENZEN.txt does not name the sources file"
grep -q "GCC RUNTIME LIBRARY EXCEPTION" "$folder"/licenses/*runtime-copyright.txt || fail "no GCC Runtime Library Exception"
# What Qt's options bundle instead of taking the system's is in the list, with its text.
list=$folder/licenses/Qt-Drittanbieter-third-party.txt
# (by their Ids in Qt's attribution files, which name their texts).
for id in freetype harfbuzz-ng pcre2 zlib libpng; do
  grep -qx "  Text: qt-third-party/$id.txt" "$list" || fail "the third-party list lacks $id: $(grep -v '^ ' "$list")"
done
while read -r text; do
  [ -s "$folder/licenses/$text" ] || fail "the third-party list names $text, which is missing"
done < <(sed -n 's/^  Text: //p' "$list")

# The sources: the Debian source package unpacks (its checksums hold), beside the options and toolchain.
tar -xJf "$sources" -C "$run"
dir=$(find "$run" -mindepth 1 -maxdepth 1 -type d -name '*-windows-sources')
for file in configure-options.txt mingw-w64-x86_64.cmake versions.txt LIESMICH-README.txt; do
  [ -s "$dir/$file" ] || fail "no $file in the sources file"
done
(cd "$dir" && ls qt6-base_*.orig.tar.* qt6-base_*.debian.tar.* >/dev/null) || fail "the sources file lacks the tarballs"
(cd "$run" && dpkg-source -x --no-copy "$dir"/qt6-base_*.dsc qt6-base >"$run/unpack.log" 2>&1) ||
  fail "the source package does not unpack: $(tail -n 5 "$run/unpack.log")"
[ -f "$run/qt6-base/src/corelib/global/qglobal.h" ] || fail "the source package holds no Qt"
echo "release: the licences of $(find "$folder" -name '*.dll' | wc -l) DLLs and $(grep -c '^  Text: ' "$list") third-party texts, and the Qt sources unpack"
