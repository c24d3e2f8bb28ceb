#!/bin/sh
# Builds the Debian packages from debian/ with dpkg-buildpackage, in a copy of the source in
# build-deb/, which receives build-deb/guildkeep_<version>_<architecture>.deb and its
# -dbgsym package. The program is in /usr/lib/guildkeep, started as /usr/bin/guildkeep; each
# user's cards go to their own data folder.
#   scripts/package.sh --site https://updates.example.org
#   --site   the update and news site the packaged program checks: https, and not this
#            machine, whose every user could otherwise pose as it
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

# dpkg-buildpackage writes its packages beside the source: a copy of it, without builds.
rm -rf build-deb
mkdir -p build-deb/guildkeep
tar -c --exclude=./.git --exclude='./build*' --exclude='./obj-*' . | tar -x -C build-deb/guildkeep
(cd build-deb/guildkeep && GUILDKEEP_SITE=$site dpkg-buildpackage -us -uc -b) \
    >build-deb/build.log 2>&1 || { cat build-deb/build.log; exit 1; }
ls build-deb/*.deb
echo "Built for the update site $site; the build's output is in build-deb/build.log"
