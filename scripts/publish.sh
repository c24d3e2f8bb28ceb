#!/bin/sh
# Publishes a release: lays out an update site folder the way the program reads it.
#   <site>/VLKRroster/app.txt           the version, such as 2.10
#   <site>/VLKRroster/news.txt          the release notes, from site/release-notes.txt
#   <site>/VLKRroster/app<digits>.zip   the archive (app210.zip for 2.10)
#   <site>/KF-NEWS/KFNews1.txt          the news, from site/news.txt
# Upload the folder's contents to the site's root afterwards.
#
# Usage: scripts/publish.sh <version> <archive> <site folder>
set -eu
if [ $# -ne 3 ]; then
    echo "usage: scripts/publish.sh <version> <archive> <site folder>" >&2
    exit 2
fi
version=$1 archive=$2 site=$3
sources=$(dirname "$0")/../site

# The program reads only digits with at most one period.
case $version in
*[!0-9.]* | *.*.* | "" | .)
    echo "publish: \"$version\" is not a version such as 2.10" >&2
    exit 1
    ;;
esac
[ -f "$archive" ] || { echo "publish: no archive $archive" >&2; exit 1; }

digits=$(printf '%s' "$version" | tr -d .)
mkdir -p "$site/VLKRroster" "$site/KF-NEWS"
cp "$archive" "$site/VLKRroster/app$digits.zip"
cp "$sources/release-notes.txt" "$site/VLKRroster/news.txt"
cp "$sources/news.txt" "$site/KF-NEWS/KFNews1.txt"
# app.txt last: the site offers the version only once its archive is there.
printf '%s\n' "$version" > "$site/VLKRroster/app.txt.new"
mv "$site/VLKRroster/app.txt.new" "$site/VLKRroster/app.txt"
echo "Published $version to $site: VLKRroster/app$digits.zip"
