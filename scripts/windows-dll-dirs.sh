#!/usr/bin/env bash
# Prints the folders a Windows build's DLLs come from, one a line: Qt's (its folder
# given as $1) and the cross compiler's runtime (libstdc++, libgcc, winpthread).
set -euo pipefail
echo "$1/bin"
for dll in libstdc++-6.dll libwinpthread-1.dll; do
  dirname "$(realpath "$(x86_64-w64-mingw32-g++-posix -print-file-name=$dll)")"
done | sort -u
