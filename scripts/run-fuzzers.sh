#!/bin/sh
# Builds the libFuzzer targets with clang, under AddressSanitizer,
# UndefinedBehaviorSanitizer and leak checks, and runs them one at a time:
#
#   scripts/run-fuzzers.sh --replay [target...]
#       Runs every input committed under tests/fuzz/corpus/<target>/ once,
#       in a fixed order: the same commit always runs the same inputs. CI
#       does this.
#   scripts/run-fuzzers.sh [seconds] [target...]
#       Explores each target for that many seconds (default 20) from its
#       committed corpus; what it finds stays in the build tree.
#
# Targets are named without their "fuzz_" prefix (converter, permissions...);
# without names, all of them run. Every target runs to its end, also when
# one before it failed; the run fails if any did, and names the input that
# failed. TAVRIN_FUZZ_BUILD_DIR chooses the build tree (default build-fuzz).
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${TAVRIN_FUZZ_BUILD_DIR:-$here/build-fuzz}

mode=explore
seconds=20
if [ "${1:-}" = "--replay" ]; then
    mode=replay
    shift
elif [ -n "${1:-}" ] && [ -z "$(printf '%s' "$1" | tr -d 0-9)" ]; then
    seconds=$1
    shift
fi

"$here/scripts/install-deps.sh" --ci
flags="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVRIN_BUILD_FUZZERS=ON \
    -DTAVRIN_BUILD_TESTS=OFF -DTAVRIN_BUILD_DEMO=OFF -DTAVRIN_WARNINGS_AS_ERRORS=ON -DCMAKE_CXX_FLAGS="$flags" \
    >/dev/null
cmake --build "$build" -j"$(nproc 2>/dev/null || echo 4)" >/dev/null

if [ "$#" -eq 0 ]; then
    for fuzzer in "$build"/tests/fuzz/fuzz_*; do
        [ -f "$fuzzer" ] && [ -x "$fuzzer" ] || continue
        name=$(basename "$fuzzer")
        set -- "$@" "${name#fuzz_}"
    done
fi

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$here/.ci/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen

failed=""
summary=""
for target in "$@"; do
    name=fuzz_$target
    fuzzer="$build/tests/fuzz/$name"
    seeds="$here/tests/fuzz/corpus/$target"
    if [ ! -x "$fuzzer" ] || [ ! -d "$seeds" ]; then
        summary="$summary
  $name: FAILED, no such target or no corpus in $seeds"
        failed="$failed $name"
        continue
    fi
    # What libFuzzer finds (the input of a crash, leak or time-out) goes to
    # a folder of its own, emptied first, so that it holds this run's only.
    artifacts="$build/artifacts/$name"
    rm -rf "$artifacts"
    mkdir -p "$artifacts"
    log="$build/$name.log"
    status=0
    if [ "$mode" = replay ]; then
        # -runs=0 runs each file of the folders once and stops. The first
        # folder is the one libFuzzer may write to: a scratch one, so that
        # the committed corpus is only read. No shuffling: a fixed order.
        scratch="$build/replay/$name"
        rm -rf "$scratch"
        mkdir -p "$scratch"
        count=$(find "$seeds" -type f | wc -l)
        echo "replaying $name: $count inputs"
        (cd "$build" && "$fuzzer" -runs=0 -shuffle=0 -seed=1 -timeout=60 -artifact_prefix="$artifacts/" \
            "$scratch" "$seeds") >"$log" 2>&1 || status=$?
        result="$count inputs"
    else
        # New inputs go to the build tree's corpus, never to the committed one.
        work="$build/corpus/$name"
        mkdir -p "$work"
        echo "fuzzing $name for ${seconds}s"
        (cd "$build" && "$fuzzer" -max_total_time="$seconds" -timeout=60 -print_final_stats=1 \
            -artifact_prefix="$artifacts/" "$work" "$seeds") >"$log" 2>&1 || status=$?
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        result="${seconds}s, ${runs:-?} runs"
    fi
    if [ "$status" -eq 0 ]; then
        summary="$summary
  $name: $result, passed"
        continue
    fi
    tail -40 "$log"
    summary="$summary
  $name: $result, FAILED (exit $status); log: $log"
    for input in "$artifacts"/*; do
        [ -f "$input" ] && summary="$summary
    failing input: $input"
    done
    failed="$failed $name"
done

echo "summary:$summary"
if [ -n "$failed" ]; then
    echo "failed:$failed" >&2
    exit 1
fi
echo "all targets passed"
