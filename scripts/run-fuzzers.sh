#!/bin/sh
# Builds the libFuzzer targets with clang and runs each for a fixed time
# (seconds, default 20) from its seed corpus. Any crash, sanitizer report or
# leak fails the run.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-20}
build=${TAVRIN_FUZZ_BUILD_DIR:-$here/build-fuzz}
"$here/scripts/install-deps.sh" --ci
flags="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVRIN_BUILD_FUZZERS=ON \
    -DTAVRIN_BUILD_TESTS=OFF -DTAVRIN_BUILD_DEMO=OFF -DCMAKE_CXX_FLAGS="$flags" >/dev/null
cmake --build "$build" -j"$(nproc 2>/dev/null || echo 4)" >/dev/null
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:fast_unwind_on_malloc=0"
export LSAN_OPTIONS="suppressions=$here/.ci/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
for fuzzer in "$build"/tests/fuzz/fuzz_*; do
    [ -f "$fuzzer" ] && [ -x "$fuzzer" ] || continue
    name=$(basename "$fuzzer")
    seeds="$here/tests/fuzz/corpus/${name#fuzz_}"
    work="$build/corpus/$name"
    mkdir -p "$work"
    echo "fuzzing $name for ${seconds}s"
    status=0
    (cd "$build" && "$fuzzer" -max_total_time="$seconds" "$work" "$seeds") >"$build/$name.log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        tail -40 "$build/$name.log"
        echo "$name failed (exit $status); the input is in $build" >&2
        exit 1
    fi
    grep -E "^Done [0-9]+ runs" "$build/$name.log" || true
done
