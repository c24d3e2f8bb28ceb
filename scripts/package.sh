#!/bin/sh
# Builds the Debian package build-deb/guildkeep_<version>-1_amd64.deb: a release build with
# Debian's hardening flags, installed to /usr. The program is in /usr/lib/guildkeep, started
# as /usr/bin/guildkeep; each user's cards go to their own data folder.
#   scripts/package.sh --site https://updates.example.org
#   --site                  the update and news site the packaged program checks: https, and
#                           not this machine, whose every user could otherwise pose as it
#   DEBFULLNAME, DEBEMAIL   the maintainer named in the package (a placeholder without them)
set -eu
cd "$(dirname "$0")/.."
usage="usage: scripts/package.sh --site https://<host>[:port]"
site=""
while [ $# -gt 0 ]; do
    case $1 in
    --site) [ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }; site=$2; shift 2 ;;
    --site=*) site=${1#--site=}; shift ;;
    *) echo "package: unknown argument \"$1\"" >&2; echo "$usage" >&2; exit 2 ;;
    esac
done
if [ -z "$site" ]; then
    echo "package: name the update site the package checks, with --site https://<host>." >&2
    echo "$usage" >&2
    exit 2
fi
case $site in
https://*) ;;
*)
    echo "package: the update site \"$site\" is not https://: a package never fetches its" \
        "updates in the clear." >&2
    exit 2
    ;;
esac
# The host, without its port or the brackets of an IPv6 address.
host=${site#https://}
case $host in
\[*) host=${host%%]*}; host=${host#[} ;;
*) host=${host%%:*} ;;
esac
this_machine() {
    echo "package: the update site \"$site\" is this machine: any user of it who listens there" \
        "would be the update and news site of everyone who installs the package." >&2
    exit 2
}
case $(echo "$host" | tr '[:upper:]' '[:lower:]') in
localhost | *.localhost | localhost. | ip6-localhost | ip6-loopback | 127.* | 0.0.0.0 | ::1 | \
    0:0:0:0:0:0:0:1 | ::ffff:127.*)
    this_machine
    ;;
esac
# Other names and numbers for this machine (its own host name, 0x7f000001, [0::1], [::]) are
# known by where they lead: a loopback address, or one of its own. A name that does not
# resolve here is taken as written: the package may be built offline.
own=" $(hostname -I 2>/dev/null) "
for address in $(getent ahosts "$host" 2>/dev/null | awk '{ print $1 }' | sort -u); do
    case $address in
    127.* | 0.0.0.0 | ::1 | :: | ::ffff:127.* | ::ffff:0.0.0.0) this_machine ;;
    esac
    case $own in
    *" $address "*) this_machine ;;
    esac
done
. scripts/packages.sh
scripts/install-packages.sh $build_packages $package_packages

version=$(sed -n 's/^project(Guildkeep VERSION \([0-9.]*\)[ )].*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "package: no project(VERSION) in CMakeLists.txt" >&2; exit 1; }
package_version=$version-1
maintainer="${DEBFULLNAME:-Guildkeep packaging} <${DEBEMAIL:-guildkeep@packaging.invalid}>"
# The date of the last commit, so that the same source gives the same package.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}
export SOURCE_DATE_EPOCH

# The flags a Debian package is built with, hardening included. CMake reads no CPPFLAGS.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CXXFLAGS LDFLAGS
# Configuring checks the site's form as for any build.
cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr -DGUILDKEEP_PROGRAM_DIR=lib/guildkeep \
    -DGUILDKEEP_SITE="$site" >/dev/null
cmake --build build-deb --parallel "$(nproc)" --target guildkeep

# dpkg-shlibdeps wants the files where a package build keeps them: debian/<package>/.
work=build-deb/package
root=$work/debian/guildkeep
rm -rf "$work"
umask 022
mkdir -p "$root"
# Without the "folder" component: the profiles folder, README and licence of a program
# folder of one's own have no place in /usr/lib.
for component in program desktop; do
    DESTDIR=$(realpath "$root") cmake --install build-deb --component "$component" >/dev/null
done
gzip -9n "$root/usr/share/man/man1/guildkeep.1"
# As Debian's own packages are stripped: no notes of the compiler either.
strip --remove-section=.comment --remove-section=.note "$root/usr/lib/guildkeep/guildkeep"

doc=$root/usr/share/doc/guildkeep
mkdir -p "$doc"
# The licence as machine-readable copyright: the notice's holder, and the text indented.
holder=$(sed -n 's/^Copyright (c) //p' LICENSE)
{
    echo "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
    echo "Upstream-Name: Guildkeep"
    echo
    echo "Files: *"
    echo "Copyright: $holder"
    echo "License: Expat"
    echo "Comment: The MIT licence, as in the LICENSE file of the source."
    echo
    echo "License: Expat"
    sed -n '/^Permission is hereby granted/,$p' LICENSE | sed 's/^$/./; s/^/ /'
} >"$doc/copyright"
{
    echo "guildkeep ($package_version) bookworm; urgency=medium"
    echo
    echo "  * Guildkeep $version, packaged by scripts/package.sh."
    echo
    echo " -- $maintainer  $(LC_ALL=C date -u -R -d "@$SOURCE_DATE_EPOCH")"
} | gzip -9n >"$doc/changelog.Debian.gz"
# A package built here is not meant for Debian's archive, where a first upload closes the
# bug that asked for the package.
mkdir -p "$root/usr/share/lintian/overrides"
echo "guildkeep: initial-upload-closes-no-bugs" >"$root/usr/share/lintian/overrides/guildkeep"

mkdir -p "$root/DEBIAN" # where dpkg-shlibdeps recognises the package's root
cat >"$work/debian/control" <<EOF
Source: guildkeep

Package: guildkeep
Architecture: amd64
EOF
depends=$(cd "$work" && dpkg-shlibdeps -O -edebian/guildkeep/usr/lib/guildkeep/guildkeep |
    sed -n 's/^shlibs:Depends=//p')
[ -n "$depends" ] || { echo "package: dpkg-shlibdeps found no dependencies" >&2; exit 1; }
# As dpkg-gencontrol counts: each file's KiB rounded up, 1 for each folder and link.
installed_size=$(cd "$root" && find usr \( -type f -printf '%s\n' \) -o -printf '1024\n' |
    awk '{ total += int(($1 + 1023) / 1024) } END { print total }')
cat >"$root/DEBIAN/control" <<EOF
Package: guildkeep
Version: $package_version
Architecture: amd64
Maintainer: $maintainer
Installed-Size: $installed_size
Depends: $depends
Recommends: fonts-dejavu-core, fonts-roboto-unhinted
Section: utils
Priority: optional
Description: clan member profile cards
 Guildkeep keeps the profile card of an online gaming clan's member: clan
 name, tag and rank, user name, the member's bot, real name, age, location,
 and AIM, MSN, Yahoo and e-mail addresses. Each card is saved as a plain
 text file and loaded back by its user name, which the user name box offers
 as you type.
 .
 It also checks the maker's site for a newer version, hands its download to
 the web browser, and shows the maker's news.
EOF
(cd "$root" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum >DEBIAN/md5sums)

deb=build-deb/guildkeep_${package_version}_amd64.deb
rm -f build-deb/guildkeep_*.deb
dpkg-deb --root-owner-group --build "$root" "$deb" >/dev/null
echo "Built $deb, checking $site for updates"
