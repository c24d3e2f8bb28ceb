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
# Another copy of the demo, building or serving its site from build-demo/, is left alone:
# one copy at a time holds the lock, for as long as it runs.
exec 9>build-demo.lock
if ! flock -n 9; then
    echo "guildkeep: another copy of scripts/run.sh or scripts/screenshots.sh is building or" \
        "running the demo in build-demo/. Nothing was built or started." >&2
    exit 1
fi
if ! perl -MIO::Socket::INET -e 'IO::Socket::INET->new(LocalAddr => "127.0.0.1",
        LocalPort => 8642, Proto => "tcp", Listen => 1, ReuseAddr => 1) or exit 1'; then
    echo "guildkeep: port 8642 of 127.0.0.1, where the demo site is served, is taken: another" \
        "copy of scripts/run.sh, or another program, holds it (ss -ltnp 'sport = :8642' names" \
        "it). Nothing was built or started." >&2
    exit 1
fi
scripts/demo-build.sh
scripts/start-demo-site.sh build-demo/demo-site 8642 build-demo/demo-site.log
server=$(cat build-demo/demo-site.log.pid)
trap 'kill $server 2>/dev/null || true' EXIT INT TERM
build-demo/guildkeep "$@"
