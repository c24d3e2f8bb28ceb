#!/bin/sh
# Installs what is missing, builds the program for release, and installs it below a prefix.
# Usage: scripts/install.sh [prefix]   (default ~/.local)
set -eu
cd "$(dirname "$0")/.."
prefix=${1:-$HOME/.local}
. scripts/packages.sh
scripts/install-packages.sh $build_packages $font_packages

cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build-release --parallel "$(nproc)" --target guildkeep
cmake --install build-release --prefix "$prefix"
