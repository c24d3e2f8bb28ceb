#!/bin/sh
# Removes what scripts/install.sh put below a prefix, as the install recorded it in the
# program folder (install-files.txt), and then the folders it made (install-folders.txt)
# that are empty. Profiles folders holding cards stay, and are named.
# Usage: scripts/uninstall.sh <prefix>
set -eu
[ $# -eq 1 ] || { echo "usage: scripts/uninstall.sh <prefix>" >&2; exit 2; }
prefix=$(realpath -m -- "$1")

# The program folder is where bin/guildkeep leads; lib/guildkeep when the link is gone.
folder=$prefix/lib/guildkeep
link=$(readlink "$prefix/bin/guildkeep" 2>/dev/null || true)
case $link in
/*) ;;
?*) folder=$(realpath -m -- "$prefix/bin/$(dirname -- "$link")") ;;
esac
records=$folder/install-files.txt
if [ ! -f "$records" ]; then
    echo "uninstall: no $records: scripts/install.sh did not install Guildkeep in $prefix" >&2
    exit 1
fi

# Only paths below the prefix; the records are read whole before they are removed.
below_prefix() {
    case /$1/ in
    //* | */../* | */./*) return 1 ;;
    esac
}
files=$(cat "$records")
folders=$(cat "$folder/install-folders.txt" 2>/dev/null || true)
removed=0
while IFS= read -r file; do
    [ -n "$file" ] && below_prefix "$file" || continue
    if [ -L "$prefix/$file" ] || [ -f "$prefix/$file" ]; then
        rm -f -- "$prefix/$file"
        removed=$((removed + 1))
    fi
done <<END
$files
END
# The cache of which program opens what, refreshed without the entry; a cache of nothing in
# a folder the install made goes with the folder.
applications=$prefix/share/applications
if [ -f "$applications/mimeinfo.cache" ] && command -v update-desktop-database >/dev/null; then
    update-desktop-database -q "$applications" || true
    if [ "$(ls -A "$applications")" = mimeinfo.cache ] &&
        printf '%s\n' "$folders" | grep -qx 'share/applications'; then
        rm -f -- "$applications/mimeinfo.cache"
    fi
fi
# Deepest first, so that a folder's own folders are gone before it.
printf '%s\n' "$folders" | LC_ALL=C sort -r | while IFS= read -r made; do
    if [ "$made" = . ]; then
        rmdir -- "$prefix" 2>/dev/null || true
    elif [ -n "$made" ] && below_prefix "$made"; then
        rmdir -- "$prefix/$made" 2>/dev/null || true
    fi
done
echo "Removed $removed files of Guildkeep from $prefix."

if [ -d "$folder/Profiles" ]; then
    echo "The cards in $folder/Profiles stay; remove that folder when you no longer need them."
fi
data=${XDG_DATA_HOME:-$HOME/.local/share}/guildkeep/Profiles
if [ -d "$data" ]; then
    echo "The cards saved in your own data folder stay in $data."
fi
