#!/bin/sh
# Installs what is missing, builds, and runs every test: in a normal build; then builds the
# Debian package and checks it (scripts/package.sh, scripts/check-package.sh); then runs the
# tests again in a build with AddressSanitizer and UndefinedBehaviorSanitizer. The fuzz
# targets' corpora are replayed as tests in both builds.
#   scripts/test.sh --quick   runs the normal build's tests only
set -eu
cd "$(dirname "$0")/.."
. scripts/packages.sh
scripts/install-packages.sh $build_packages $server_packages $font_packages $test_packages
jobs=$(nproc)

cmake -S . -B build -DBUILD_TESTING=ON -DGUILDKEEP_DEMO_SITE=ON
cmake --build build --parallel "$jobs"
ctest --test-dir build --output-on-failure --parallel "$jobs"

[ "${1:-}" = --quick ] && exit 0

echo "== the Debian package"
scripts/package.sh --site https://updates.example.org # a real site, never this machine
scripts/check-package.sh build-deb/guildkeep_*.deb # package.sh leaves only its own

echo "== again, with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-sanitize -DBUILD_TESTING=ON -DGUILDKEEP_DEMO_SITE=ON -DGUILDKEEP_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
cmake --build build-sanitize --parallel "$jobs"
ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs"
