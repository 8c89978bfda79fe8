#!/usr/bin/env bash
# Builds the test suite for 64-bit Windows and runs it under wine, on a private X
# server with a private wine prefix; then builds the release (build-windows.sh), signed
# with a throwaway certificate, checks its licences and sources file and all three
# signatures, and installs it over an older and over the same version, and uninstalls it.
# The suite and the release are built from one tree, the commit HEAD (uncommitted changes
# are in neither). Where the set-up cannot be done it says so in one line and exits 77;
# under CI (CI=true) that fails like anything else.
#   QUIMBEL_QT_WINDOWS_CACHE  where the Windows Qt is kept (see windows-qt.sh)
#   QUIMBEL_JOBS              compile jobs and tests at once (default: all cores)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${QUIMBEL_JOBS:-$(nproc)}

if ! bash scripts/setup.sh windows; then
  if [ "${CI:-}" = true ]; then
    echo "test-on-windows: failed, the Windows build and its tests cannot be set up here" >&2
    exit 1
  fi
  echo "test-on-windows: skipped, the Windows build and its tests cannot be set up here" >&2
  exit 77
fi
qt=$(bash scripts/windows-qt.sh)

commit=$(git rev-parse --verify HEAD)
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  echo "test-on-windows: uncommitted changes are not tested; the suite and the release are of HEAD" >&2
fi
build=build/windows-test
rm -rf "$build/source"
mkdir -p "$build/source"
git archive "$commit" | tar -x -C "$build/source"
source=$PWD/$build/source

cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$source/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$source/tests/windows/run_in_wine.sh" \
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
# Now and then a program under wine ends at its start or hangs at its exit, about once in
# two runs of the suite and never in the same test: a failed test runs once more, and
# every such test is named, so that a test that fails twice fails the run.
bash scripts/on-wine.sh 96 "$PWD/$build/wine-prefix" \
  ctest --test-dir "$build" --output-on-failure --no-tests=error --parallel "$jobs" \
  --repeat until-pass:2 "$@" | tee "$build/suite.log"
again=$(sed -n 's/^.*Test *#[0-9]*: \([^ ]*\) .*\*\*\*\(Failed\|Timeout\|Exception\).*/\1/p' "$build/suite.log" | sort -u | tr '\n' ' ')
[ -z "$again" ] || echo "test-on-windows: failed once under wine and passed when run again: $again"
# The window on the windows platform again at 125 % and 150 %, each in a prefix of that density.
for row in 120:1.25 144:1.5; do
  QUIMBEL_EXPECTED_SCALE=${row#*:} bash scripts/on-wine.sh "${row%:*}" "$PWD/$build/wine-prefix-${row%:*}" \
    ctest --test-dir "$build" --output-on-failure --no-tests=error -R '^native_window_test$'
done
echo "test-on-windows: $(wine --version): the suite took $(($(date +%s) - start)) s"

# The release of the same commit, signed once with a certificate made for this run only.
release=$PWD/$build/release
keys=$PWD/$build/keys
rm -rf "$keys"
mkdir -p "$keys"
openssl req -x509 -newkey rsa:2048 -sha256 -days 2 -nodes -subj "/CN=Quimbel test signature" \
  -keyout "$keys/key.pem" -out "$keys/cert.pem" 2>/dev/null
openssl pkcs12 -export -inkey "$keys/key.pem" -in "$keys/cert.pem" -passout pass:wegwerf \
  -out "$keys/test.p12"
QUIMBEL_COMMIT=$commit QUIMBEL_WINDOWS_OUT=$release QUIMBEL_SIGN_PKCS12=$keys/test.p12 \
  QUIMBEL_SIGN_PASSWORD=wegwerf bash scripts/build-windows.sh
version=$(sed -n 's/^project(quimbel VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")
zip=$release/quimbel-$version-win64.zip setup=$release/quimbel-$version-setup.exe
bash tests/windows/release_contents.sh "$zip" "$release/quimbel-$version-windows-sources.tar.xz" "$source/LICENSE"
unzip -p "$zip" Quimbel/quimbel.exe >"$keys/quimbel.exe"
bash tests/windows/verify_signature.sh "$keys/cert.pem" "$keys/quimbel.exe" "$setup"

# An older version with a file of its own, for the installer to replace.
older=$PWD/$build/older
rm -rf "$older"
mkdir -p "$older"
cp -a "$release/work/Quimbel" "$older/"
echo "nur in der alten Version" >"$older/Quimbel/alt.txt"
bash scripts/windows-installer.sh "$older/Quimbel" 0.9.0 "$source/LICENSE" "$older/quimbel-0.9.0-setup.exe"
bash scripts/on-wine.sh 96 "$PWD/$build/install-prefix" bash tests/windows/installer_round_trip.sh \
  "$setup" "$zip" "$older/quimbel-0.9.0-setup.exe" "$keys/cert.pem"
