#!/bin/sh
# Installs what is missing, builds, and starts Guildkeep, with a demo update and news site
# served on 127.0.0.1:8642 while it runs: this build's archive published as version 2.10,
# so that the live update window has something newer to offer.
set -eu
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "guildkeep: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)" >&2
    exit 1
fi
. scripts/packages.sh
scripts/install-packages.sh $build_packages $server_packages $font_packages

cmake -S . -B build -DGUILDKEEP_DEMO_SITE=ON
cmake --build build --parallel "$(nproc)" --target guildkeep site-server update-archive
rm -rf build/demo-site
scripts/publish.sh 2.10 "build/$(cat build/update-archive-name.txt)" build/demo-site
scripts/start-demo-site.sh build/demo-site 8642 build/demo-site.log
server=$(cat build/demo-site.log.pid)
trap 'kill $server 2>/dev/null || true' EXIT INT TERM
build/guildkeep
