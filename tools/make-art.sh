#!/bin/sh
# Redraws the program's pictures into resources/pictures. The results are committed.
set -eu
cd "$(dirname "$0")/.."
cmake -S . -B build-art -DBUILD_TESTING=OFF >/dev/null
cmake --build build-art --target make-art
QT_QPA_PLATFORM=offscreen build-art/tools/make-art resources/pictures
