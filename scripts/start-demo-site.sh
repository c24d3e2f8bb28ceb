#!/bin/sh
# Starts the demo site's server, as scripts/demo-build.sh built it, in the background and
# returns once it listens; its process id goes to <log>.pid. Fails, saying why, when the
# port is taken or the server stops.
# Usage: scripts/start-demo-site.sh <site folder> <port> <log>
set -eu
site=$1 port=$2 log=$3
build-demo/tools/site-server "$site" "$port" >"$log" 2>&1 &
echo $! >"$log.pid"
for _ in $(seq 100); do
    grep -q '^listening' "$log" && exit 0
    kill -0 "$(cat "$log.pid")" 2>/dev/null || break
    sleep 0.05
done
cat "$log" >&2
echo "The demo site could not start on 127.0.0.1:$port. Stop the program that holds the port" \
    "(ss -ltnp 'sport = :$port' names it) and try again." >&2
kill "$(cat "$log.pid")" 2>/dev/null || true
exit 1
