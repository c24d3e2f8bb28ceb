#!/bin/sh
# Publishes a release: lays out an update site folder the way the program reads it.
#   <site>/VLKRroster/app.txt           the version, such as 2.1
#   <site>/VLKRroster/news.txt          the release notes, from the notes file
#   <site>/VLKRroster/app<digits>.zip   the archive (app21.zip for 2.1)
#   <site>/KF-NEWS/KFNews1.txt          the news, from site/news.txt
#   <site>/screenshots/*.png            the screenshots the AppStream metadata shows
# Upload the folder's contents to the site's root afterwards.
#
# Usage: scripts/publish.sh --notes <file> <version> <archive> <site folder>
set -eu
usage="usage: scripts/publish.sh --notes <file> <version> <archive> <site folder>"
[ $# -eq 5 ] && [ "$1" = --notes ] || { echo "$usage" >&2; exit 2; }
notes=$2 version=$3 archive=$4 site=$5
sources=$(dirname "$0")/..

fail() {
    echo "publish: $*" >&2
    exit 1
}

# A version as the update check reads it, in its shortest form: "2.10" is 2.1, "007" is 7,
# ".5" is 0.5. Empty when the check would not read it: it takes digits with at most one
# period, and at least one digit.
read_version() {
    case $1 in
    *[!0-9.]* | *.*.* | "" | .) return ;;
    esac
    whole=$(printf '%s' "${1%%.*}" | sed 's/^0*//')
    fraction=""
    case $1 in *.*) fraction=$(printf '%s' "${1#*.}" | sed 's/0*$//') ;; esac
    printf '%s%s' "${whole:-0}" "${fraction:+.$fraction}"
}

# Whether version $1 is older than $2, both as read_version gives them: the whole parts
# padded to one length with leading zeros and the fractions with trailing zeros, so that
# they sort as the numbers do.
older() {
    a_whole=${1%%.*} b_whole=${2%%.*} a_fraction="" b_fraction=""
    case $1 in *.*) a_fraction=${1#*.} ;; esac
    case $2 in *.*) b_fraction=${2#*.} ;; esac
    while [ ${#a_whole} -lt ${#b_whole} ]; do a_whole=0$a_whole; done
    while [ ${#b_whole} -lt ${#a_whole} ]; do b_whole=0$b_whole; done
    while [ ${#a_fraction} -lt ${#b_fraction} ]; do a_fraction=${a_fraction}0; done
    while [ ${#b_fraction} -lt ${#a_fraction} ]; do b_fraction=${b_fraction}0; done
    a=$a_whole.$a_fraction b=$b_whole.$b_fraction
    [ "$a" != "$b" ] && [ "$(printf '%s\n%s\n' "$a" "$b" | LC_ALL=C sort | head -n 1)" = "$a" ]
}

read=$(read_version "$version")
[ -n "$read" ] || fail "\"$version\" is not a version such as 2.1: digits with at most one period"
# The program lists the version as it reads it: what is written must read back the same.
[ "$read" = "$version" ] ||
    fail "\"$version\" would be listed as \"App v$read\": write $read"

# The program's own version, as the update check writes it: 2.1.5 is 2.15.
own=$(sed -n 's/^project(Guildkeep VERSION \([0-9]*\)\.\([0-9]\)\.\([0-9]\)[ )].*/\1.\2\3/p' \
    "$sources/CMakeLists.txt")
own=$(read_version "$own")
[ -n "$own" ] || fail "no version of the form 2.1.0 in project(VERSION) of CMakeLists.txt"
! older "$version" "$own" ||
    fail "$version is older than this program's own version, which reads as $own;" \
        "raise project(VERSION) in CMakeLists.txt first, or publish $own or newer"

if [ -f "$site/VLKRroster/app.txt" ]; then
    # As the update check cleans the reply: white space and a byte-order mark at both ends.
    offered=$(sed '1s/^\xEF\xBB\xBF//' "$site/VLKRroster/app.txt" | tr '\t\r\n' '   ' |
        sed 's/^ *//; s/ *$//')
    offered_read=$(read_version "$offered")
    [ -n "$offered_read" ] ||
        fail "$site/VLKRroster/app.txt holds \"$offered\", not a version; mend or remove it"
    older "$offered_read" "$version" ||
        fail "$version is not newer than $offered_read, which $site already offers"
fi

[ -f "$archive" ] || fail "no archive $archive"
[ -f "$notes" ] && [ -r "$notes" ] || fail "no release notes $notes"
[ -s "$notes" ] || fail "the release notes $notes are empty"

digits=$(printf '%s' "$version" | tr -d .)
mkdir -p "$site/VLKRroster" "$site/KF-NEWS"
cp "$archive" "$site/VLKRroster/app$digits.zip"
cp "$notes" "$site/VLKRroster/news.txt"
cp "$sources/site/news.txt" "$site/KF-NEWS/KFNews1.txt"
mkdir -p "$site/screenshots"
for shot in roster-card main-window address-book-server roster-de; do
    cp "$sources/docs/screenshots/$shot.png" "$site/screenshots/"
done
# app.txt last: the site offers the version only once its archive is there.
printf '%s\n' "$version" >"$site/VLKRroster/app.txt.new"
mv "$site/VLKRroster/app.txt.new" "$site/VLKRroster/app.txt"
echo "Published $version to $site: VLKRroster/app$digits.zip"
