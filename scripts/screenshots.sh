#!/bin/sh
# Takes the README's screenshots from the real program in a virtual X server.
# Usage: scripts/screenshots.sh [folder]   (default docs/screenshots)
set -eu
cd "$(dirname "$0")/.."
. scripts/packages.sh
scripts/install-packages.sh $build_packages $server_packages $font_packages xvfb xauth xdotool imagemagick
cmake -S . -B build -DGUILDKEEP_DEMO_SITE=ON >/dev/null
cmake --build build --parallel "$(nproc)" --target guildkeep site-server update-archive
rm -rf build/demo-site
scripts/publish.sh 2.10 "build/$(cat build/update-archive-name.txt)" build/demo-site >/dev/null
out=$(realpath -m "${1:-docs/screenshots}")
mkdir -p "$out"
exec xvfb-run -a -s '-screen 0 1024x768x24' scripts/take-screenshots.sh "$out"
