#!/bin/sh
# Builds the program for a demo into build-demo/ (no tests, so nothing more to install),
# with the demo site's server, and publishes this build's archive to build-demo/demo-site
# as version 2.1, so that the live update window has something newer to offer.
# Used by scripts/run.sh and scripts/screenshots.sh.
set -eu
cd "$(dirname "$0")/.."
. scripts/packages.sh
scripts/install-packages.sh $build_packages $server_packages $font_packages

cmake -S . -B build-demo -DBUILD_TESTING=OFF -DGUILDKEEP_DEMO_SITE=ON >/dev/null
cmake --build build-demo --parallel "$(nproc)" --target guildkeep site-server update-archive
rm -rf build-demo/demo-site
scripts/publish.sh --notes site/release-notes-2.1.txt 2.1 \
    "build-demo/$(cat build-demo/update-archive-name.txt)" build-demo/demo-site
