#!/bin/sh
# Installs what is missing, builds into build-demo/, and starts Guildkeep, with a demo
# update and news site served on 127.0.0.1:8642 while it runs: this build's archive
# published as version 2.1, so that the live update window has something newer to offer.
# Options are passed to the program, such as --profiles <folder>.
set -eu
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "guildkeep: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)" >&2
    exit 1
fi
scripts/demo-build.sh
scripts/start-demo-site.sh build-demo/demo-site 8642 build-demo/demo-site.log
server=$(cat build-demo/demo-site.log.pid)
trap 'kill $server 2>/dev/null || true' EXIT INT TERM
build-demo/guildkeep "$@"
