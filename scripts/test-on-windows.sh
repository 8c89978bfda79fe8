#!/usr/bin/env bash
# Builds the test suite for 64-bit Windows and runs it under wine, on a private X
# server with a private wine prefix; then builds the zip and the installer
# (build-windows.sh) and installs and uninstalls that. Where mingw-w64 or wine cannot be installed
# it says so in one line and stops without failing; anything else that fails, fails.
#   QUIMBEL_QT_WINDOWS_CACHE  where the Windows Qt is kept (see windows-qt.sh)
#   QUIMBEL_JOBS              compile jobs and tests at once (default: all cores)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${QUIMBEL_JOBS:-$(nproc)}

mkdir -p build
if ! bash scripts/windows-setup.sh test >build/windows-setup.log 2>&1; then
  echo "test-on-windows: skipped, mingw-w64 or wine cannot be installed here (build/windows-setup.log)"
  exit 0
fi
qt=$(bash scripts/windows-qt.sh)

build=build/windows-test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/tests/windows/run_in_wine.sh" \
  -DQUIMBEL_BUILD_BENCHMARKS=OFF
cmake --build "$build" --parallel "$jobs"

# The Verdana stand-in for Qt's offscreen platform, which reads fonts from a folder of its own.
fonts=$PWD/$build/fonts
mkdir -p "$fonts"
cp /usr/share/fonts/truetype/arkpandora/Veranda*.ttf "$fonts/"
export QUIMBEL_WINE_FONTS="Z:${fonts//\//\\}"
# Qt's DLLs and the compiler's runtime, where they are, as wine's search path.
winpath=
while read -r dir; do
  winpath+="${winpath:+;}Z:${dir//\//\\}"
done < <(bash scripts/windows-dll-dirs.sh "$qt")
export QUIMBEL_WINE_PATH=$winpath

start=$(date +%s)
bash scripts/on-wine.sh 96 "$PWD/$build/wine-prefix" \
  ctest --test-dir "$build" --output-on-failure --no-tests=error --parallel "$jobs" "$@"
# The window on the windows platform again at 125 % and 150 %, each in a prefix of that density.
for row in 120:1.25 144:1.5; do
  QUIMBEL_EXPECTED_SCALE=${row#*:} bash scripts/on-wine.sh "${row%:*}" "$PWD/$build/wine-prefix-${row%:*}" \
    ctest --test-dir "$build" --output-on-failure --no-tests=error -R '^native_window_test$'
done
echo "test-on-windows: $(wine --version): the suite took $(($(date +%s) - start)) s"

bash scripts/build-windows.sh
version=$(sed -n 's/^project(quimbel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
bash scripts/on-wine.sh 96 "$PWD/$build/install-prefix" bash tests/windows/installer_round_trip.sh \
  "build/windows/quimbel-$version-setup.exe" "build/windows/quimbel-$version-win64.zip"
