#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the project twice, optimised and with AddressSanitizer + UBSan (the
# presets "release" and "asan" of CMakePresets.json), and runs every test of
# each. Prints one line per failing test and a summary per build; the whole
# output of each step stays in build/<preset>/{configure,build,ctest}.log and
# the output of the failing tests in build/<preset>/failures.log.
#
# Usage: scripts/test.sh [PRESET...]      default: release asan
#        ORV_JOBS=N scripts/test.sh       at most N jobs (default: all processors)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
jobs=${ORV_JOBS:-$(nproc)}
presets=("$@")
[ ${#presets[@]} -eq 0 ] && presets=(release asan)

# The blocks of ctest's --output-on-failure log that belong to failed tests.
failure_blocks() {
    awk '/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / { keep = ($0 !~ / Passed +[0-9.]+ sec$/) }
         /^ *Start +[0-9]+: / { keep = 0 }
         /^[0-9]+% tests passed/ { keep = 0 }
         keep' "$1"
}

run() {
    local preset=$1 dir=build/$1 started=$SECONDS
    mkdir -p "$dir"
    printf '%s: configure' "$preset"
    if ! cmake --preset "$preset" >"$dir/configure.log" 2>&1; then
        printf ' FAILED\n'
        tail -n 20 "$dir/configure.log"
        echo "$preset: configure failed; whole output in $dir/configure.log"
        return 1
    fi
    printf ', build'
    if ! cmake --build --preset "$preset" -j "$jobs" >"$dir/build.log" 2>&1; then
        printf ' FAILED\n'
        grep -E '^FAILED:|error:' "$dir/build.log" | head -n 30 || tail -n 20 "$dir/build.log"
        echo "$preset: build failed; whole output in $dir/build.log"
        return 1
    fi
    printf ', test\n'
    local status=0
    ctest --preset "$preset" -j "$jobs" >"$dir/ctest.log" 2>&1 || status=1
    failure_blocks "$dir/ctest.log" >"$dir/failures.log"
    # ctest lists the failures at the end: "	 12 - model.Suite.Case (Failed)"
    sed -n '/^The following tests FAILED:/,$p' "$dir/ctest.log" |
        sed -n -E 's/^[[:space:]]+[0-9]+ - (.*) \(([^)]*)\)$/  FAILED  \1 (\2)/p'
    local summary
    summary=$(grep -E '^[0-9]+% tests passed' "$dir/ctest.log" || true)
    if [ -z "$summary" ]; then
        tail -n 20 "$dir/ctest.log"
        summary="no test ran"
        status=1
    fi
    echo "$preset: $summary ($((SECONDS - started)) s)"
    if [ "$status" -ne 0 ]; then
        echo "$preset: output of the failing tests in $dir/failures.log, everything in $dir/ctest.log"
    fi
    return "$status"
}

failed=()
for preset in "${presets[@]}"; do
    run "$preset" || failed+=("$preset")
done
if [ ${#failed[@]} -ne 0 ]; then
    echo "FAILED in: ${failed[*]} ($SECONDS s)"
    exit 1
fi
echo "All tests passed in: ${presets[*]} ($SECONDS s)"
