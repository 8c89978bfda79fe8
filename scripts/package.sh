#!/usr/bin/env bash
# Makes the Debian package from this tree: sets up what is missing, builds in Release, runs cpack.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build/package --parallel "$(nproc)"
(cd build/package && cpack -G DEB)
deb=$(ls -t "$PWD"/build/package/quimbel_*.deb | head -n 1)
echo "Package: $deb"
