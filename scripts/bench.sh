#!/bin/sh
# Builds and runs the benchmarks, each beside its baseline measured in the same run:
# saving and loading a profile, a profile with 100 MB after it, hostile profiles, the
# update check, fetched text shown, the roster at 1,000, 10,000 and 100,000 cards
# (ROSTER_IDLE_SECONDS of idle time each, 60 by default), importing cards, syncing
# SYNC_CARDS cards (1,000 by default) with Radicale and Xandikos both ways and
# SYNC_SEEDED_CARDS (10,000 by default) down from a Radicale filled on its disk, and start-up
# to the first paint under offscreen and under Xvfb.
set -eu
cd "$(dirname "$0")/.."
. scripts/packages.sh
scripts/install-packages.sh $build_packages $server_packages $bench_packages

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DGUILDKEEP_BENCH=ON >/dev/null
cmake --build build-bench --parallel "$(nproc)" \
    --target bench_files bench_shown_text bench_roster bench_import bench_sync guildkeep_startup \
    startup_menu_baseline \
    startup_baseline \
    startup_runner \
    >build-bench/build.log 2>&1 || { cat build-bench/build.log; exit 1; }
bench=build-bench/bench
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime"

status=0
echo "== $(date -u +%Y-%m-%d), $(nproc) cores: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2)"
echo "== profile files and the update check"
"$bench/bench_files" --benchmark_min_time=0.5 --benchmark_color=false || status=1
echo
echo "== fetched text shown, offscreen"
QT_QPA_PLATFORM=offscreen "$bench/bench_shown_text" --benchmark_min_time=1 --benchmark_color=false \
    2>"$runtime/errors" || { status=1; grep -v propagateSizeHints "$runtime/errors" || true; }
echo
echo "== the roster, offscreen"
for cards in 1000 10000 100000; do
    QT_QPA_PLATFORM=offscreen "$bench/bench_roster" $cards "${ROSTER_IDLE_SECONDS:-60}" \
        2>"$runtime/errors" || { status=1; grep -v propagateSizeHints "$runtime/errors" || true; }
done
echo
echo "== importing cards, offscreen"
QT_QPA_PLATFORM=offscreen "$bench/bench_import" 2>"$runtime/errors" ||
    { status=1; grep -v propagateSizeHints "$runtime/errors" || true; }
echo
echo "== syncing with a CardDAV server, against vdirsyncer (servers' storage in memory)"
TMPDIR=/dev/shm "$bench/bench_sync" "${SYNC_CARDS:-1000}" 2>"$runtime/errors" ||
    { status=1; grep -v "INFO\|WARNING" "$runtime/errors" || true; }
TMPDIR=/dev/shm "$bench/bench_sync" "${SYNC_SEEDED_CARDS:-10000}" seeded 2>"$runtime/errors" ||
    { status=1; grep -v "INFO\|WARNING" "$runtime/errors" || true; }
echo
echo "== start-up, offscreen"
startup="$bench/guildkeep_startup $bench/startup_menu_baseline $bench/startup_baseline"
# the offscreen platform's warnings go to a file, shown only when a run fails
QT_QPA_PLATFORM=offscreen "$bench/startup_runner" 31 $startup 2>"$runtime/errors" ||
    { status=1; grep -v propagateSizeHints "$runtime/errors" || true; }
echo "== start-up, Xvfb"
QT_QPA_PLATFORM=xcb xvfb-run -a -s '-screen 0 1024x768x24' \
    "$bench/startup_runner" 31 $startup || status=1
exit $status
