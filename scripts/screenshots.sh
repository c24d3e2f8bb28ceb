#!/bin/sh
# Takes the README's screenshots from the real program in a virtual X server.
# Usage: scripts/screenshots.sh [folder]   (default docs/screenshots)
set -eu
cd "$(dirname "$0")/.."
. scripts/packages.sh
scripts/install-packages.sh xvfb xauth xdotool imagemagick radicale
# Not while scripts/run.sh builds or runs the demo: this build would replace its files.
exec 9>build-demo.lock
flock -n 9 || { echo "screenshots: the demo in build-demo/ is in use by scripts/run.sh" >&2; exit 1; }
scripts/demo-build.sh >/dev/null
out=$(realpath -m "${1:-docs/screenshots}")
mkdir -p "$out"
exec xvfb-run -a -s '-screen 0 1280x900x24' scripts/take-screenshots.sh "$out"
