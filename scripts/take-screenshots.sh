#!/bin/sh
# Runs inside the X server that scripts/screenshots.sh starts.
set -eu
out=$1
program=$(mktemp -d)
export XDG_RUNTIME_DIR="$program/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
pid=""
build/tools/site-server site 8642 &
server=$!
trap 'kill $server $pid 2>/dev/null || true; rm -rf "$program"' EXIT
cp build/guildkeep "$program/"
mkdir "$program/Profiles"

"$program/guildkeep" &
pid=$!
# Waits for a window of the program whose title matches, and prints its id.
find_window() {
    for _ in $(seq 50); do
        found=$(xdotool search --all --onlyvisible --pid "$pid" --name "$1" 2>/dev/null | head -1)
        [ -n "$found" ] && { echo "$found"; return; }
        sleep 0.2
    done
    echo "no window \"$1\" opened" >&2
    exit 1
}

shoot() {
    sleep 0.5
    import -window "$1" "$out/$2"
    echo "$out/$2"
}

window=$(find_window "Guildkeep")

# A filled-in card, typed as a user would.
xdotool mousemove --window "$window" 170 40 click 1
first=true
for value in "Night Owls" "NO" "Captain" "Ravel" "Hoot" "Ravel Smith" "19" "Lyon" \
    "ravaim" "rav@msn.example" "ravyahoo" "rav@example.org"; do
    $first || xdotool key Tab
    first=false
    xdotool type --delay 5 "$value"
done
shoot "$window" main-window.png

# Updater, Update To New Version, then Check for Update, which has the focus.
xdotool key alt+u Return
update=$(find_window "Live Update")
xdotool key --window "$update" space
shoot "$update" update-window.png
