#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets with clang (AddressSanitizer and UBSan on) in
# build/fuzz and fuzzes each target for a while, all at once. A crash, time-out
# or out-of-memory input is written to fuzz/regressions/<target>/, which the
# normal test run replays, and makes the script fail.
#
# Usage: scripts/fuzz.sh [SECONDS]          fuzz each target SECONDS (default 60)
#        scripts/fuzz.sh --update-corpus    also merge new coverage into fuzz/corpus/
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=60
update_corpus=0
for arg in "$@"; do
  case "$arg" in
    --update-corpus) update_corpus=1 ;;
    ''|*[!0-9]*) echo "usage: scripts/fuzz.sh [SECONDS] [--update-corpus]" >&2; exit 2 ;;
    *) seconds=$arg ;;
  esac
done

scripts/deps.sh build fuzz
build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DORV_SANITIZE=ON -DORV_BUILD_FUZZ=ON -DORV_BUILD_TESTS=OFF
targets=(parser vcard mail table)
if grep -q '^build open_fuzzer:' "$build/build.ninja"; then targets+=(open roundtrip vcf_book); fi
cmake --build "$build" -j "$(nproc)" --target "${targets[@]/%/_fuzzer}"

declare -A pids
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t" "fuzz/regressions/$t"
  # New inputs go to the build folder; the committed seeds are only read.
  dict=fuzz/xml.dict
  [ -f "fuzz/$t.dict" ] && dict=fuzz/$t.dict
  [ "$t" = vcf_book ] && dict=fuzz/vcard.dict
  "$build/fuzz/${t}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -dict="$dict" -artifact_prefix="fuzz/regressions/$t/" -print_final_stats=1 \
    "$build/corpus/$t" "fuzz/corpus/$t" > "$build/$t.log" 2>&1 &
  pids[$t]=$!
done

failed=()
for t in "${targets[@]}"; do
  if ! wait "${pids[$t]}"; then failed+=("$t"); fi
  runs=$(grep -o "stat::number_of_executed_units: *[0-9]*" "$build/$t.log" | tail -1 | grep -o "[0-9]*$" || true)
  echo "fuzz $t: $runs executions in ${seconds} s (log: $build/$t.log)"
done

if [ ${#failed[@]} -ne 0 ]; then
  for t in "${failed[@]}"; do
    echo "fuzz $t FAILED:" >&2
    grep -E 'ERROR|fuzz check failed|SUMMARY|Test unit written' "$build/$t.log" | head -20 >&2 || tail -20 "$build/$t.log" >&2
  done
  echo "New inputs in fuzz/regressions/ reproduce the failures; add them to git with the fix." >&2
  exit 1
fi

if [ "$update_corpus" -eq 1 ]; then
  for t in "${targets[@]}"; do
    "$build/fuzz/${t}_fuzzer" -merge=1 -max_len=65536 "fuzz/corpus/$t" "$build/corpus/$t" > "$build/$t.merge.log" 2>&1
    echo "fuzz $t: corpus now $(ls "fuzz/corpus/$t" | wc -l) files"
  done
fi
