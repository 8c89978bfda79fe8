#!/usr/bin/env bash
# Cross-builds Qt for 64-bit Windows from Debian's own qt6-base source, once per
# Qt version, compiler and flags, and prints the folder it is installed in. Beside Qt
# that folder keeps what its licences ask for (source/): the Debian source package,
# the configure options and the toolchain file, Qt's attribution files with their
# licence texts, and for each DLL the source files that went into it.
#   QUIMBEL_QT_WINDOWS_CACHE  where the builds are kept (default /var/cache/quimbel/qt-windows,
#                             or ~/.cache/quimbel/qt-windows where that cannot be written)
#   QUIMBEL_QT_WINDOWS_JOBS   compile jobs for a build (default: all cores)
# Progress goes to stderr; stdout is only the folder.
set -euo pipefail
cd "$(dirname "$0")/.."
toolchain=$PWD/cmake/mingw-w64-x86_64.cmake

say() { echo "windows-qt: $*" >&2; }

# The host's Qt tools (moc, rcc, uic) serve the cross build, so both are one version.
source_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
compiler=x86_64-w64-mingw32-g++-posix
compiler_version=$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)

# Only what the game and its tests use. Debian's +dfsg source has no wintab
# headers, hence no tablet events; OpenGL off needs dynamic GL off too. Qt's own
# freetype is what brings the offscreen platform the tests run on.
options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DFEATURE_tabletevent=OFF
  -DFEATURE_opengl=OFF
  -DFEATURE_dynamicgl=OFF
  -DFEATURE_freetype=ON
  -DFEATURE_system_freetype=OFF
  -DFEATURE_fontconfig=OFF
  -DFEATURE_harfbuzz=ON
  -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_png=OFF
  -DFEATURE_system_jpeg=OFF
  -DFEATURE_jpeg=OFF
  -DFEATURE_gif=OFF
  -DFEATURE_sql=OFF
  -DFEATURE_network=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF
  -DFEATURE_testlib=ON
  -DFEATURE_widgets=ON
)
# The layout of the cached folder: raise it when what is kept beside Qt changes.
layout=2
key=$(printf '%s\n' "$layout" "$source_version" "$compiler_version" "${options[@]}" | cat - "$toolchain" | sha256sum | cut -c1-12)
cache=${QUIMBEL_QT_WINDOWS_CACHE:-/var/cache/quimbel/qt-windows}
# Without root the system's cache folder is not ours to write: the user's instead.
if [ -z "${QUIMBEL_QT_WINDOWS_CACHE:-}" ] && ! { mkdir -p "$cache" 2>/dev/null && [ -w "$cache" ]; }; then
  cache=${XDG_CACHE_HOME:-$HOME/.cache}/quimbel/qt-windows
fi
mkdir -p "$cache"
prefix=$cache/qt-${source_version%%+*}-mingw-${compiler_version%%-*}-$key

# The folder appears only by one rename of a finished build, so being there is being whole.
if [ -d "$prefix" ]; then
  say "cached in $prefix"
  echo "$prefix"
  exit 0
fi
# One build at a time; whoever waited finds the other's result.
exec 9>"$cache/.lock"
if ! flock -n 9; then
  say "waiting for another build of Qt in $cache"
  flock 9
fi
if [ -d "$prefix" ]; then
  say "cached in $prefix (built meanwhile)"
  echo "$prefix"
  exit 0
fi

# Under the lock the work folder is this run's alone; what an interrupted run left is cleared.
work=$cache/work-$key
rm -rf "$work"
trap 'rm -rf "$work"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP
mkdir -p "$work/apt/lists/partial" "$work/apt/archives/partial" "$work/apt/parts" "$work/source"
start=$(date +%s)

# A private apt configuration with the system's own archives as deb-src entries,
# so that the system's lists stay as they are.
sources=$work/apt/sources.list
: >"$sources"
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$file" ] && sed -n 's/^deb \(.*\)/deb-src \1/p' "$file" >>"$sources"
done
for file in /etc/apt/sources.list.d/*.sources; do
  [ -f "$file" ] && sed 's/^Types:.*/Types: deb-src/' "$file" >"$work/apt/parts/$(basename "$file")"
done
apt=(apt-get -q -o Dir::Etc::SourceList="$sources" -o Dir::Etc::SourceParts="$work/apt/parts"
     -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache="$work/apt" -o Debug::NoLocking=1)
say "fetching qt6-base $source_version from the Debian archive"
"${apt[@]}" update >&2
(cd "$work/source" && "${apt[@]}" source --only-source "qt6-base=$source_version" >&2)
src=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
[ -n "$src" ] || { say "no qt6-base source in $work/source"; exit 1; }

# Qt's build warns by the thousand; its log is shown only when it fails.
log=$cache/build-$key.log
stage=$work/stage
say "building Qt ${source_version%%+*} for Windows (${options[*]}), log in $log"
if ! {
  cmake -S "$src" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" &&
    cmake --build "$work/build" --parallel "${QUIMBEL_QT_WINDOWS_JOBS:-$(nproc)}" &&
    DESTDIR=$stage cmake --install "$work/build"
} >"$log" 2>&1; then
  tail -n 40 "$log" >&2
  say "the build of Qt failed; the whole log is $log"
  exit 1
fi
done_qt=$stage$prefix
# Qt's German texts are data, the same for every platform: the host's, of the same version.
mkdir -p "$done_qt/translations"
cp /usr/share/qt6/translations/qtbase_de.qm "$done_qt/translations/"

# What the LGPL and the bundled code's licences ask for, kept with the Qt they belong to.
kept=$done_qt/source
mkdir -p "$kept/inputs"
cp "$work/source"/qt6-base_*.dsc "$work/source"/qt6-base_*.orig.tar.* "$work/source"/qt6-base_*.debian.tar.* "$kept/"
cp "$toolchain" "$kept/"
{
  echo "cmake -S qt6-base-${source_version%-*} -B build -G Ninja \\"
  echo "  -DCMAKE_TOOLCHAIN_FILE=$(basename "$toolchain") \\"
  echo "  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \\"
  echo "  -DCMAKE_INSTALL_PREFIX=$prefix \\"
  printf '  %s \\\n' "${options[@]}" | sed '$ s/ \\$//'
} >"$kept/configure-options.txt"
printf '%s\n' "qt6-base $source_version" "g++-mingw-w64-x86-64-posix $compiler_version" \
  "host Qt tools: qt6-base-dev-tools $source_version" >"$kept/versions.txt"
python3 scripts/windows-release.py collect "$src" "$kept/attribution"
# The source files each DLL is made of, headers included, as the build's own graph and
# the compiler's dependency lists name them: the licence list is taken from these.
targets=$(ninja -C "$work/build" -t targets all)
(cd "$done_qt" && find bin plugins -name '*.dll' | sort) | while read -r dll; do
  target=$(sed -n "s|^\(.*/$(basename "$dll")\): .*|\1|p" <<<"$targets" | head -n1)
  [ -n "$target" ] || { say "no build target for $dll"; exit 1; }
  python3 scripts/windows-release.py inputs "$src" "$work/build" "$target" >"$kept/inputs/$(basename "$dll").txt"
done

# The finished folder takes its place in one step.
mv "$done_qt" "$prefix"
say "built in $(($(date +%s) - start)) s: $prefix"
echo "$prefix"
