#!/bin/sh
# Runs inside the X server that scripts/screenshots.sh starts.
set -eu
out=$1
program=$(mktemp -d)
export XDG_RUNTIME_DIR="$program/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
pid=""
trap '[ -n "$pid" ] && kill $pid 2>/dev/null || true; rm -rf "$program"' EXIT
cp build/guildkeep "$program/"
mkdir "$program/Profiles"

"$program/guildkeep" &
pid=$!
window=""
for _ in $(seq 50); do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.2
done
[ -n "$window" ] || { echo "the main window did not open" >&2; exit 1; }

# A filled-in card, typed as a user would.
xdotool mousemove --window "$window" 170 40 click 1
first=true
for value in "Night Owls" "NO" "Captain" "Ravel" "Hoot" "Ravel Smith" "19" "Lyon" \
    "ravaim" "rav@msn.example" "ravyahoo" "rav@example.org"; do
    $first || xdotool key Tab
    first=false
    xdotool type --delay 5 "$value"
done
sleep 0.5
import -window "$window" "$out/main-window.png"
echo "$out/main-window.png"
