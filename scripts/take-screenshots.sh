#!/bin/sh
# Runs inside the X server that scripts/screenshots.sh starts.
set -eu
out=$1
program=$(mktemp -d)
export XDG_RUNTIME_DIR="$program/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
pid=""
scripts/start-demo-site.sh build-demo/demo-site 8642 "$program/site.log"
server=$(cat "$program/site.log.pid")
trap 'kill $server $pid 2>/dev/null || true; rm -rf "$program"' EXIT
cp build-demo/guildkeep "$program/"
mkdir "$program/Profiles"
# A clan's cards saved earlier, whose names the user name box offers and the roster lists:
# card <user name> <rank> <real name> <age> <location> [file name]
card() {
    {
        printf '%s\r\n' '~{Korrin`Forge Present Guildkeep v2.0.}~' '|Clan Name|' 'Night Owls' \
            '|Clan Tag|' NO '|Clan Rank|' "$2" '|Username|' "$1" '|Bots Name|' "${1}Bot" \
            ----------------------------------- '|Real Name|' "$3" '|Age|' "$4" \
            '|Location|' "$5" '|AIM|' "${1}aim" '|MSN|' "$1@msn.example" '|Yahoo|' "${1}_y" \
            '|E-Mail|' "$1@example.org" ----------------------------------- \
            '~{End Of Profile}~'
    } >"$program/Profiles/${6:-$1}.txt"
}
card Raven Officer "Raven Ito" 24 Kyoto
card Rasmus "Rank 2" "Rasmus Berg" 31 Oslo
card Mira Leader "Mira Stone" 23 Köln
card Mira Officer "Mira Stone" 23 Köln "Mira (conflicted copy)"
card Hoot Captain "Hoot Smith" 16 Lyon
card Zoë "Rank 10" "Zoë Ünal" 19 Köln
card Tamsin Recruit "Tamsin Vale" 27 Cork
card Björn Veteran "Björn Berg" 36 "São Paulo"
card Keiko "Rank 2" "Keiko Ito" 22 Kraków
card Omar "Rank 10" "Omar Vale" 26 Austin
card Priya Captain "Priya Stone" 21 Lyon
card Sven Veteran "Sven Smith" 34 Oslo
printf 'half a card\r\n|Clan Name|\r\n' >"$program/Profiles/Broken.txt"
# Raven's card holds the accounts of today too, and a photo beside it.
printf '%s\r\n' '|Discord|' '"raven.ito"' '|Steam|' '"ravenito"' '|Battle.net|' '"Raven#2291"' \
    '|Twitch|' '"raven_plays"' '|Phone|' '"+81 75 123 4567"' '|Birthday|' '"2002-04-23"' \
    '|Notes|' '"Leads the Friday raids.\nHeals when needed."' >>"$program/Profiles/Raven.txt"
convert -size 224x224 xc:'#29476b' -fill '#e8b04a' -draw 'circle 112,86 112,40' \
    -draw 'ellipse 112,224 78,70 180,360' "$program/Profiles/Raven.png"
# The clan's ranks, highest first.
printf '%s\n' Leader Officer Captain Veteran Recruit >"$program/Profiles/Clan Ranks.list"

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

window=$(find_window "Guildkeep") || exit 1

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

# The user name box offers the saved names as the user types; the list is a window of its
# own, so the shot is taken of the screen around the main window.
xdotool mousemove --window "$window" 175 196 click 1
xdotool key ctrl+a BackSpace
xdotool type "ra"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
import -window root -crop "577x530+$X+$Y" "$out/user-names.png"
echo "$out/user-names.png"
xdotool key Escape ctrl+a BackSpace
xdotool type "Ravel"

# Updater, Update To New Version, then Check for Update, which has the focus.
xdotool key alt+u Return
update=$(find_window "Live Update") || exit 1
xdotool key --window "$update" space
shoot "$update" update-window.png

# Without a way to start a browser, Download Updates shows the address to copy.
if ! command -v xdg-open >/dev/null; then
    xdotool key --window "$update" Tab space
    box=$(find_window "^Guildkeep$") || exit 1
    shoot "$box" no-browser.png
    xdotool key Return
fi

# The main window takes the keys again: a click where no control and no other window is.
focus_main() {
    xdotool mousemove --window "$window" 250 440 click 1
}

# Updater, the news item.
focus_main
xdotool key alt+u Down Return
news=$(find_window "News") || exit 1
shoot "$news" news-window.png

# Help, About and Help, Special Thanks.
focus_main
xdotool key alt+h Return
about=$(find_window "About MyApp") || exit 1
shoot "$about" about-window.png
focus_main
xdotool key alt+h Down Return
thanks=$(find_window "Special Thanks") || exit 1
shoot "$thanks" thanks-window.png

# Roster, View Roster: the clan's cards, one of them unreadable and one a sync tool's
# conflicted copy; then filtered. Taken of the screen, where the window shows whole.
focus_main
xdotool key ctrl+r
roster=$(find_window "^Roster$") || exit 1
sleep 1
shoot_screen() {
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$1")"
    import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" "$out/$2"
    echo "$out/$2"
}
shoot_screen "$roster" roster.png
xdotool key ctrl+f
xdotool type --delay 20 "koln"
shoot_screen "$roster" roster-filtered.png

# The card panel: Raven found by the filter, Down into the table, the card beside it.
xdotool key ctrl+a BackSpace
xdotool type --delay 20 "raven"
xdotool key Down
shoot_screen "$roster" roster-card.png
xdotool key ctrl+f ctrl+a BackSpace

# Roster, Clan Ranks…: the ladder the Rank column sorts by.
xdotool windowraise "$window"
focus_main
xdotool key alt+r Down Return
ranks=$(find_window "^Clan Ranks$") || exit 1
shoot "$ranks" clan-ranks.png

# Roster, Address Book Server…: connected to a Radicale on this machine, with an address
# book made there from the window.
mkdir "$program/dav"
printf 'clan:owls\n' >"$program/dav/users"
printf '[server]\nhosts = 127.0.0.1:8643\n[auth]\ntype = htpasswd\nhtpasswd_filename = %s\nhtpasswd_encryption = plain\n[storage]\nfilesystem_folder = %s\n[rights]\ntype = owner_only\n' \
    "$program/dav/users" "$program/dav/collections" >"$program/dav/config"
/usr/bin/radicale --config "$program/dav/config" 2>"$program/dav/log" &
dav=$!
trap 'kill $server $pid $dav 2>/dev/null || true; rm -rf "$program"' EXIT
xdotool key Escape
focus_main
xdotool key alt+r Down Down Down Down Down Down Return
books=$(find_window "^Address Book Server$") || exit 1
xdotool type --delay 5 "http://127.0.0.1:8643/"
xdotool key Tab
xdotool type --delay 5 "clan"
xdotool key Tab
xdotool type --delay 5 "owls"
xdotool key Tab space
sleep 2
xdotool key space
sleep 1
xdotool type --delay 5 "Night Owls"
xdotool key Return
shoot_screen "$books" address-book-server.png

# The roster in German, as a member whose desktop speaks German sees it: the longer texts
# must fit. The card panel shows Raven, found by the filter.
# The program ends here whatever the window does with the key (it may have closed already).
xdotool key Escape || true
kill "$pid"
wait "$pid" 2>/dev/null || true
LANGUAGE=de "$program/guildkeep" &
pid=$!
trap 'kill $server $pid $dav 2>/dev/null || true; rm -rf "$program"' EXIT
window=$(find_window "Guildkeep") || exit 1
focus_main
xdotool key ctrl+r
roster=$(find_window "^Mitgliederliste$") || exit 1
sleep 1
xdotool key ctrl+f
xdotool type --delay 20 "raven"
xdotool key Down
shoot_screen "$roster" roster-de.png
