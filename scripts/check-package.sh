#!/bin/sh
# Checks the Debian package that scripts/package.sh built: lintian finds no error and no
# warning, it holds exactly the files it should, its version is the program's, its
# dependencies are filled in, its debug symbols are in a -dbgsym package beside it, and its
# desktop entry names the program on the path; installed with apt, the program answers, and
# removed, it leaves nothing.
# Usage: scripts/check-package.sh <package.deb>
set -eu
[ $# -eq 1 ] || { echo "usage: scripts/check-package.sh <package.deb>" >&2; exit 2; }
deb=$1
status=0
fail() {
    echo "check-package: $*" >&2
    status=1
}

echo "== lintian $deb"
# Informational tags are shown and allowed: see the README.
lintian --display-info --fail-on error,warning "$deb" || fail "lintian found errors or warnings"

echo "== dpkg-deb --info"
info=$(dpkg-deb --info "$deb")
printf '%s\n' "$info"
architecture=$(dpkg --print-architecture)
version=$(sed -n 's/^project(Guildkeep VERSION \([0-9.]*\)[ )].*/\1/p' CMakeLists.txt)
for field in "Package: guildkeep" "Version: $version" "Architecture: $architecture" \
    "Depends: .*libqt6widgets6" "Recommends: .*fonts-noto-cjk"; do
    printf '%s\n' "$info" | grep -q "^ $field" || fail "the control file has no \"$field\""
done

echo "== dpkg-deb --contents"
contents=$(dpkg-deb --contents "$deb")
printf '%s\n' "$contents"
# The paths of the files and links; folders are checked for being empty below.
files=$(printf '%s\n' "$contents" | awk '$1 !~ /^d/ { print $6 }' | LC_ALL=C sort)
expected=$(LC_ALL=C sort <<END
./usr/bin/guildkeep
./usr/lib/guildkeep/guildkeep
./usr/share/applications/org.guildkeep.Guildkeep.desktop
./usr/share/doc/guildkeep/README.md.gz
./usr/share/doc/guildkeep/changelog.gz
./usr/share/doc/guildkeep/copyright
./usr/share/icons/hicolor/128x128/apps/guildkeep.png
./usr/share/icons/hicolor/16x16/apps/guildkeep.png
./usr/share/icons/hicolor/256x256/apps/guildkeep.png
./usr/share/icons/hicolor/32x32/apps/guildkeep.png
./usr/share/icons/hicolor/48x48/apps/guildkeep.png
./usr/share/icons/hicolor/64x64/apps/guildkeep.png
./usr/share/man/man1/guildkeep.1.gz
./usr/share/metainfo/org.guildkeep.Guildkeep.metainfo.xml
END
)
if [ "$files" != "$expected" ]; then
    fail "the package's files differ from the expected ones (< expected, > in the package):"
    printf '%s\n' "$expected" >"${TMPDIR:-/tmp}/check-package.expected.$$"
    printf '%s\n' "$files" | diff "${TMPDIR:-/tmp}/check-package.expected.$$" - >&2 || true
    rm -f "${TMPDIR:-/tmp}/check-package.expected.$$"
fi
empty=$(printf '%s\n' "$contents" | awk '
    { path[NR] = $6; folder[NR] = ($1 ~ /^d/) }
    END {
        for (i = 1; i <= NR; ++i) {
            if (!folder[i]) continue
            used = 0
            for (j = 1; j <= NR; ++j)
                if (j != i && index(path[j], path[i]) == 1) { used = 1; break }
            if (!used) print path[i]
        }
    }')
[ -z "$empty" ] || fail "empty folders in the package: $empty"
printf '%s\n' "$contents" | grep -q ' ./usr/bin/guildkeep -> ../lib/guildkeep/guildkeep$' ||
    fail "/usr/bin/guildkeep does not lead to the program"

entry=$(dpkg-deb --fsys-tarfile "$deb" |
    tar -xO ./usr/share/applications/org.guildkeep.Guildkeep.desktop)
# The program by its name on the path, handed the files a file manager opens with it.
for line in 'Exec=guildkeep %F' TryExec=guildkeep 'MimeType=text/vcard;text/x-vcard;'; do
    printf '%s\n' "$entry" | grep -qx "$line" || fail "the desktop entry has no $line"
done

dbgsym=$(dirname "$deb")/guildkeep-dbgsym_${version}_$architecture.deb
echo "== dpkg-deb --contents $dbgsym"
symbols=$(dpkg-deb --contents "$dbgsym")
printf '%s\n' "$symbols" | grep -q ' ./usr/lib/debug/.build-id/../.*\.debug$' ||
    fail "no debug symbols of the program in $dbgsym"
program=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/lib/guildkeep/guildkeep | file -)
case $program in
*", stripped"*) ;;
*) fail "the program in the package is not stripped: $program" ;;
esac

# Installed as apt installs it, the program answers from the path; removed, nothing of it
# is left. Not over a guildkeep installed already, which the check would take away.
echo "== apt install, run, remove"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
if dpkg -s guildkeep >/dev/null 2>&1; then
    echo "check-package: a guildkeep package is installed already: not installing this one"
else
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        "$(realpath "$deb")" >/dev/null || fail "apt could not install $deb"
    answer=$(guildkeep --version 2>&1) || fail "the installed guildkeep --version failed: $answer"
    case $answer in
    *"$version"*) echo "guildkeep --version: $answer" ;;
    *) fail "the installed guildkeep --version says \"$answer\", not $version" ;;
    esac
    installed=$(dpkg -L guildkeep)
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q guildkeep >/dev/null ||
        fail "apt could not remove guildkeep"
    for path in $installed; do
        [ -d "$path" ] || [ ! -e "$path" ] || fail "$path is left after apt remove"
    done
fi

[ $status -eq 0 ] && echo "== $deb: checked"
exit $status
