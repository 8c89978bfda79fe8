#!/usr/bin/env bash
# Builds the game for 64-bit Windows from a committed tree and packs it, in build/windows:
#   quimbel-VERSION-win64.zip             a folder Quimbel/ with quimbel.exe, what it needs
#                                         beside it, and the licences of all of it
#   quimbel-VERSION-setup.exe             the installer (NSIS), per machine under Program Files
#   quimbel-VERSION-windows-sources.tar.xz  the Qt source package that was built, with its
#                                         configure options and toolchain file
# Qt for Windows comes from windows-qt.sh (built once, then cached).
#   QUIMBEL_COMMIT         the commit to build (default HEAD)
#   QUIMBEL_WINDOWS_OUT    the folder instead of build/windows
#   QUIMBEL_SIGN_PKCS12    a .p12 certificate and key: quimbel.exe, the installer and its
#   QUIMBEL_SIGN_PASSWORD  uninstaller are signed with it (osslsigncode, SHA-256)
#   SOURCE_DATE_EPOCH      every time stored (default: the commit's), so that two builds of
#                          one commit give the same bytes
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${QUIMBEL_WINDOWS_OUT:-build/windows}")
work=$out/work

bash scripts/setup.sh windows
qt=$(bash scripts/windows-qt.sh)

commit=$(git rev-parse --verify "${QUIMBEL_COMMIT:-HEAD}^{commit}")
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct "$commit")}
if [ -n "${QUIMBEL_SIGN_PKCS12:-}" ]; then
  echo "build-windows: signing with $QUIMBEL_SIGN_PKCS12"
else
  echo "build-windows: unsigned (no QUIMBEL_SIGN_PKCS12 given)"
fi

# The committed tree, not whatever else lies in the worktree; what goes into the
# release (the helpers, the installer's script, the texts) is taken from it as well.
rm -rf "$work"
mkdir -p "$work/source"
git archive "$commit" | tar -x -C "$work/source"
src=$work/source build=$work/build
version=$(sed -n 's/^project(quimbel VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")

# No build folder's name in the program: the same bytes from any clone.
# CMake passes the flags to a shell as they stand: quoted, for a folder with a space.
maps="\"-ffile-prefix-map=$src=.\" \"-ffile-prefix-map=$build=.\""
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$src/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_C_FLAGS="$maps" -DCMAKE_CXX_FLAGS="$maps" \
  -DBUILD_TESTING=OFF -DQUIMBEL_BUILD_BENCHMARKS=OFF -DQUIMBEL_BUILD_TOOLS=OFF
cmake --build "$build" --parallel "${QUIMBEL_JOBS:-$(nproc)}"

# There is no windeployqt in a cross build: each file's DLLs, as objdump names
# them, are taken from Qt and the compiler where they are; the rest are Windows' own.
objdump=x86_64-w64-mingw32-objdump
mapfile -t search < <(bash scripts/windows-dll-dirs.sh "$qt")
folder=$work/Quimbel
mkdir -p "$folder/platforms" "$folder/styles" "$folder/translations"
cp "$build/src/quimbel.exe" "$folder/"
cp "$qt/plugins/platforms/qwindows.dll" "$folder/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$folder/styles/"
qt_dlls=(qwindows.dll qwindowsvistastyle.dll) runtime_dlls=()
queue=("$folder/quimbel.exe" "$folder/platforms/qwindows.dll" "$folder/styles/qwindowsvistastyle.dll")
while [ ${#queue[@]} -gt 0 ]; do
  file=${queue[0]}
  queue=("${queue[@]:1}")
  for name in $("$objdump" -p "$file" | sed -n 's/^\s*DLL Name: //p'); do
    [ -e "$folder/$name" ] && continue
    for dir in "${search[@]}"; do
      if [ -e "$dir/$name" ]; then
        cp "$dir/$name" "$folder/"
        queue+=("$folder/$name")
        if [ "$dir" = "$qt/bin" ]; then qt_dlls+=("$name"); else runtime_dlls+=("$dir/$name"); fi
        break
      fi
    done
  done
done
# Qt finds its plugins and texts beside the program.
cp "$qt/translations/qtbase_de.qm" "$folder/translations/"
printf '[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n' >"$folder/qt.conf"
x86_64-w64-mingw32-strip "$folder"/*.dll "$folder"/*/*.dll "$folder/quimbel.exe"
if [ -n "${QUIMBEL_SIGN_PKCS12:-}" ]; then bash "$src/scripts/windows-sign.sh" "$folder/quimbel.exe"; fi

# The licences: the game's, Qt's, the list of what Qt's shipped DLLs hold (from Qt's build),
# and the compiler runtime's, from the Debian packages the DLLs come from.
sources_name=quimbel-$version-windows-sources.tar.xz
licences=$folder/licenses
mkdir -p "$licences"
cp "$src/LICENSE" "$licences/Quimbel-MIT.txt"
cp "$qt/source/attribution/LICENSES/LGPL-3.0-only.txt" "$licences/Qt-LGPL-3.0.txt"
cp "$qt/source/attribution/LICENSES/GPL-3.0-only.txt" "$licences/Qt-GPL-3.0.txt"
cp "$qt/source/attribution/debian/copyright" "$licences/Qt-debian-copyright.txt"
inputs=()
for dll in "${qt_dlls[@]}"; do inputs+=("$qt/source/inputs/$dll.txt"); done
python3 "$src/scripts/windows-release.py" notice "$qt/source/attribution" "$licences" "${inputs[@]}"
runtime_lines=
for dll in "${runtime_dlls[@]}"; do
  package=$(dpkg -S "$(realpath "$dll")" | cut -d: -f1)
  cp "/usr/share/doc/$package/copyright" "$licences/$package-copyright.txt"
  runtime_lines+="  $(basename "$dll"): $package $(dpkg-query -W -f='${Version}' "$package"), licenses/$package-copyright.txt"$'\n'
done
qt_version=$(sed -n 's/^qt6-base \(\([^+-]*\).*\)/\2 (qt6-base \1)/p' "$qt/source/versions.txt")
qt_files=$(cd "$folder" && find . -name 'Qt6*.dll' -o -path ./platforms/\* -o -path ./styles/\* -o -name qtbase_de.qm |
  sed 's|^\./|    |' | LC_ALL=C sort)
sed -e "s|@VERSION@|$version|g" -e "s|@QT_VERSION@|$qt_version|g" -e "s|@SOURCES@|$sources_name|g" \
  "$src/data/windows/LIZENZEN.txt.in" |
  awk -v runtime="$runtime_lines" -v qt="$qt_files" \
    '{ if ($0 == "@RUNTIME@") printf "%s", runtime; else if ($0 == "@QT_FILES@") print qt; else print }' \
  >"$folder/LIZENZEN.txt"
{ cat "$src/LICENSE"; echo; echo; cat "$folder/LIZENZEN.txt"; } >"$work/licence-page.txt"

# Every stored time is the commit's.
find "$folder" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
rm -f "$out"/quimbel-*-win64.zip "$out"/quimbel-*-setup.exe "$out"/quimbel-*-windows-sources.tar.xz
python3 "$src/scripts/windows-release.py" zip "$out/quimbel-$version-win64.zip" "$folder" "$SOURCE_DATE_EPOCH"
bash "$src/scripts/windows-installer.sh" "$folder" "$version" "$work/licence-page.txt" "$out/quimbel-$version-setup.exe"

# The sources the LGPL asks for, in a tar whose bytes depend on its contents only.
sources=$work/quimbel-$version-windows-sources
mkdir -p "$sources"
cp "$qt/source"/qt6-base_* "$qt/source/configure-options.txt" "$qt/source/versions.txt" \
  "$qt/source/mingw-w64-x86_64.cmake" "$sources/"
cp "$src/data/windows/SOURCES.txt" "$sources/LIESMICH-README.txt"
find "$sources" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
tar -C "$work" --sort=name --owner=0 --group=0 --numeric-owner --mode=u=rwX,go=rX \
  --pax-option=exthdr.name=%d/PaxHeaders/%f,delete=atime,delete=ctime \
  -cf - "$(basename "$sources")" | xz -T1 -6 >"$out/$sources_name"

echo "build-windows: $(du -h "$out/quimbel-$version-win64.zip" | cut -f1) zip," \
     "$(du -h "$out/quimbel-$version-setup.exe" | cut -f1) installer," \
     "$(du -h "$out/$sources_name" | cut -f1) sources in $out"
