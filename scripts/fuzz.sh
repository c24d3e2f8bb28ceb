#!/bin/sh
# Fuzzes one target with libFuzzer (clang, with AddressSanitizer and UBSan) for a time.
# Usage: scripts/fuzz.sh <profile_reader|profile_roundtrip|update_reply|text_decoding|vcard_reader|import_file|multistatus|card_cache> <seconds>
# New inputs collect in build-fuzz/corpus/<target>; a crash is saved in
# build-fuzz/crashes/. Add a crash's input to fuzz/corpus/<target> once it is fixed.
set -eu
cd "$(dirname "$0")/.."
if [ $# -ne 2 ]; then
    echo "usage: scripts/fuzz.sh <profile_reader|profile_roundtrip|update_reply|text_decoding|vcard_reader|import_file|multistatus|card_cache> <seconds>" >&2
    exit 2
fi
target=$1 seconds=$2
. scripts/packages.sh
scripts/install-packages.sh $build_packages $fuzz_packages

cmake -S . -B build-fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGUILDKEEP_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz --parallel "$(nproc)" --target "fuzz_$target"
mkdir -p "build-fuzz/corpus/$target" build-fuzz/crashes
exec "build-fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="build-fuzz/crashes/$target-" "build-fuzz/corpus/$target" "fuzz/corpus/$target"
