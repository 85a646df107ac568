#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Find on big books, against its two budgets:
#   - the desktop program: from a key typed into the filter field to the
#     narrowed tree drawn (bench_gui --find, inside the process, offscreen);
#   - orv find: at most twice the time of `grep -c TEXT` over the same file
#     plus the time the book takes to load (`orv check`), with hyperfine.
# Every figure is wall-clock time: run it on a quiet machine.
#
# Usage: scripts/bench_find.sh [--sizes 10000,100000] [--repetitions 5]
# (also reached as scripts/bench.sh --find ...)
set -euo pipefail
cd "$(dirname "$0")/.."

sizes=10000,100000
repetitions=5
while [ $# -gt 0 ]; do
  case "$1" in
    --sizes) sizes=$2; shift 2 ;;
    --repetitions) repetitions=$2; shift 2 ;;
    *) echo "usage: scripts/bench_find.sh [--sizes N,N] [--repetitions N]" >&2; exit 2 ;;
  esac
done

scripts/deps.sh build bench
build=build/bench-gui
cmake -S . -B $build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORV_BUILD_BENCH=ON >/dev/null
cmake --build $build -j "$(nproc)" --target orv_bench orv bench_gui
data=build/bench/data
mkdir -p $data
echo "load average $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors" >&2
$build/bench/orv_bench --data $data --sizes "$sizes" --repetitions 1 --only "(books only)" --no-hostile >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Mean of a hyperfine run in ms; grep and orv find end with 1 when nothing
# matches. The output goes through a pipe: grep stops at the first match
# when it writes to /dev/null.
mean_ms() { hyperfine -N -i -w 1 -r "$repetitions" --output=pipe --export-json "$work/t.json" "$@" >/dev/null 2>&1
            python3 -c 'import json,sys; print("%.0f" % (json.load(open(sys.argv[1]))["results"][0]["mean"] * 1000))' "$work/t.json"; }

echo
echo "### orv find against grep -c and the book's load (hyperfine, mean of $repetitions runs)"
echo
echo "| contacts | text | orv find, ms | grep -c, ms | orv check (load), ms | budget 2 × (grep + load), ms | within |"
echo "|---:|---|---:|---:|---:|---:|---|"
for n in ${sizes//,/ }; do
  book=$data/book-$n.orv.xml
  load=$(mean_ms "$build/app/cli/orv check $book")
  for text in Bristol "meadow lane" zzz; do
    find=$(mean_ms "$build/app/cli/orv find $book '$text'")
    grep=$(mean_ms "grep -c '$text' $book")
    budget=$(( 2 * (grep + load) ))
    within=$([ "$find" -le "$budget" ] && echo yes || echo NO)
    echo "| $n | $text | $find | $grep | $load | $budget | $within |"
  done
done

echo
echo "### The desktop program: each key typed into the filter field (bench_gui --find)"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work $build/tests/gui/bench_gui --find --sizes "$sizes" \
  --repetitions "$repetitions"
