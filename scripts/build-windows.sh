#!/usr/bin/env bash
# Builds the game for 64-bit Windows from the committed tree and packs it, in build/windows:
#   quimbel-VERSION-win64.zip   a folder Quimbel/ with quimbel.exe and what it needs beside it
#   quimbel-VERSION-setup.exe   the installer (NSIS), per machine under Program Files
# Qt for Windows comes from windows-qt.sh (built once, then cached).
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/windows
work=$out/work

bash scripts/windows-setup.sh build
qt=$(bash scripts/windows-qt.sh)

# The committed tree, not whatever else lies in the worktree.
rm -rf "$work"
mkdir -p "$work/source"
git archive HEAD | tar -x -C "$work/source"
version=$(sed -n 's/^project(quimbel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

cmake -S "$work/source" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/$work/source/cmake/mingw-w64-x86_64.cmake" \
  -DBUILD_TESTING=OFF -DQUIMBEL_BUILD_BENCHMARKS=OFF -DQUIMBEL_BUILD_TOOLS=OFF
cmake --build "$work/build" --parallel "${QUIMBEL_JOBS:-$(nproc)}"

# There is no windeployqt in a cross build: each file's DLLs, as objdump names
# them, are taken from Qt and the compiler where they are; the rest are Windows' own.
objdump=x86_64-w64-mingw32-objdump
mapfile -t search < <(bash scripts/windows-dll-dirs.sh "$qt")
folder=$work/Quimbel
mkdir -p "$folder/platforms" "$folder/styles" "$folder/translations"
cp "$work/build/src/quimbel.exe" "$folder/"
cp "$qt/plugins/platforms/qwindows.dll" "$folder/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$folder/styles/"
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
        break
      fi
    done
  done
done
# Qt finds its plugins and texts beside the program.
cp "$qt/translations/qtbase_de.qm" "$folder/translations/"
printf '[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n' >"$folder/qt.conf"
x86_64-w64-mingw32-strip "$folder"/*.dll "$folder"/*/*.dll "$folder/quimbel.exe"

rm -f "$out/quimbel-$version-win64.zip" "$out/quimbel-$version-setup.exe"
(cd "$work" && zip -q -r -9 "../quimbel-$version-win64.zip" Quimbel)

# The installer's File lines and the uninstaller's Delete lines, from the same list.
files=$work/files.nsh removals=$work/removals.nsh
(cd "$folder" && find . -type f | sed 's|^\./||' | sort) | while read -r file; do
  dir=$(dirname "$file")
  [ "$dir" = . ] && dir= || dir="\\${dir//\//\\}"
  echo "SetOutPath \"\$INSTDIR$dir\""
  echo "File \"$PWD/$folder/$file\""
  echo "Delete \"\$INSTDIR\\${file//\//\\}\"" >&3
done >"$files" 3>"$removals"
echo 'SetOutPath "$INSTDIR"' >>"$files"
(cd "$folder" && find . -mindepth 1 -type d | sed 's|^\./||' | sort -r) | while read -r dir; do
  echo "RMDir \"\$INSTDIR\\${dir//\//\\}\""
done >>"$removals"
size_kb=$(du -sk "$folder" | cut -f1)
makensis -V2 -DVERSION="$version" -DFILES="$PWD/$files" -DREMOVALS="$PWD/$removals" \
  -DSIZE_KB="$size_kb" -DICON="$PWD/data/windows/quimbel.ico" \
  -DOUTFILE="$PWD/$out/quimbel-$version-setup.exe" data/windows/quimbel.nsi
echo "build-windows: $(du -h "$out/quimbel-$version-win64.zip" | cut -f1) zip," \
     "$(du -h "$out/quimbel-$version-setup.exe" | cut -f1) installer in $out"
