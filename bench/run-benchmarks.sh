#!/bin/sh
# Builds the benchmarks (optimised) and prints one table of ratios, each
# figure measured against its baseline in the same run.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${TAVRIN_BENCH_BUILD_DIR:-$here/build-bench}
"$here/scripts/install-deps.sh"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTAVRIN_BUILD_BENCH=ON \
    -DTAVRIN_BUILD_TESTS=OFF -DTAVRIN_BUILD_DEMO=OFF >/dev/null
cmake --build "$build" -j"$(nproc 2>/dev/null || echo 4)" >/dev/null
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
printf '%-70s %10s %10s %7s %7s\n' "benchmark" "ours ms" "base ms" "ratio" "target"
for bench in "$build"/bench/bench_*; do
    [ -f "$bench" ] && [ -x "$bench" ] || continue
    QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" "$bench" | awk -F '\t' '$1 == "RESULT" {
        printf "%-70s %10s %10s %7s %7s%s\n", $2, $3, $4, $5, $6, ($5 + 0 > $6 + 0 ? "  MISSED" : "")
    }'
done
