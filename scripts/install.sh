#!/bin/sh
# Installs what is missing, builds the program for release into build-release/, and installs
# it below a prefix, recording what it made so that scripts/uninstall.sh can remove it.
# Usage: scripts/install.sh [--site <address>] [prefix]   (default ~/.local)
#   --site   the update site this build checks, such as https://updates.example.org;
#            without it, the demo site that scripts/run.sh serves
set -eu
usage="usage: scripts/install.sh [--site <address>] [prefix]"
site=""
while [ $# -gt 0 ]; do
    case $1 in
    --site)
        [ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }
        site=$2
        shift 2
        ;;
    --site=*) site=${1#--site=}; shift ;;
    -*) echo "$usage" >&2; exit 2 ;;
    *) break ;;
    esac
done
[ $# -le 1 ] || { echo "$usage" >&2; exit 2; }
prefix=$(realpath -m -- "${1:-$HOME/.local}")
cd "$(dirname "$0")/.."
. scripts/packages.sh
scripts/install-packages.sh $build_packages $font_packages

# Without --site the build goes back to the default, not the site of an earlier run.
if [ -n "$site" ]; then
    site_setting="-DGUILDKEEP_SITE=$site"
else
    site_setting="-UGUILDKEEP_SITE"
fi
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF "$site_setting"
cmake --build build-release --parallel "$(nproc)" --target guildkeep
cmake --install build-release --prefix "$prefix"
# Desktops look up which program opens a vCard in the folder's cache, as a package's
# trigger refreshes it.
if command -v update-desktop-database >/dev/null; then
    update-desktop-database -q "$prefix/share/applications" || true
fi

site=$(sed -n 's/^GUILDKEEP_SITE:STRING=//p' build-release/CMakeCache.txt)
echo
echo "Installed Guildkeep in $prefix; scripts/uninstall.sh \"$prefix\" removes it."
echo "The installed program checks $site for updates."
