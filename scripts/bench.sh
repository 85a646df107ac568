#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the benchmark and its peers (Debian packages only) in build/bench and
# prints the tables: orv's save, load and parser beside cereal, Boost.Serialization,
# pugixml, libxml2 and expat on generated books of 1,000, 10,000 and 100,000
# contacts, then the hostile documents. Takes about ten minutes; run it on a
# quiet machine, since every figure is wall-clock time.
#
# Then vCard import and export and iCalendar export of 10,000 and 100,000
# cards beside python3-vobject (about a minute), and a book kept as a vdir
# folder of 10,000 and 100,000 cards: open, save after one change (the
# first run writes the folders, about a minute with a flush per card), and
# orv init-vdir and orv export --vdir of a new folder beside orv export of
# the book to one .vcf file, with their ratio (--sizes, --repetitions and
# --only go to this part too), and the same books as one file of vCards.
#
# Usage: scripts/bench.sh [--sizes 1000,10000,100000] [--repetitions 5]
#                         [--only TEXT] [--no-hostile] [--hostile-only] [--limit SECONDS]
#                         [--no-vcard] [--vcard-only] [--no-vdir] [--vdir-only]
#        scripts/bench.sh --gui [--sizes 10000,100000] [--repetitions 5]
#   --gui: the desktop program instead, started from the outside under Xvfb
#          and measured inside (scripts/bench_gui.sh).
#        scripts/bench.sh --find [--sizes 10000,100000] [--repetitions 5]
#   --find: Find in the desktop program and orv find against their budgets
#          (scripts/bench_find.sh).
#        scripts/bench.sh --interchange [--sizes 10000,100000] [--repetitions 10]
#   --interchange: orv import and export, and orv email beside abook and khard
#          (scripts/bench_interchange.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = --gui ]; then
  shift
  exec scripts/bench_gui.sh "$@"
fi
if [ "${1:-}" = --find ]; then
  shift
  exec scripts/bench_find.sh "$@"
fi
if [ "${1:-}" = --interchange ]; then
  shift
  exec scripts/bench_interchange.sh "$@"
fi
xml=1
vcard=1
vdir=1
args=()
vdir_args=()  # what the vdir benchmark takes of the options too
while [ $# -gt 0 ]; do
  case "$1" in
    --no-vcard) vcard=0 ;;
    --vcard-only) xml=0 vdir=0 ;;
    --no-vdir) vdir=0 ;;
    --vdir-only) xml=0 vcard=0 ;;
    --sizes | --repetitions | --only)
      [ $# -ge 2 ] || { echo "scripts/bench.sh: $1 takes a value" >&2; exit 2; }
      args+=("$1" "$2")
      vdir_args+=("$1" "$2")
      shift
      ;;
    *) args+=("$1") ;;
  esac
  shift
done
scripts/deps.sh build bench
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORV_BUILD_BENCH=ON -DORV_BUILD_TESTS=OFF
cmake --build build/bench -j "$(nproc)" --target orv_bench orv_vcard_bench orv_vdir_bench orv_vcf_bench orv orv_tool
echo "load average $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors" >&2
if [ "$xml" -eq 1 ]; then build/bench/bench/orv_bench --data build/bench/data "${args[@]}"; fi
if [ "$vcard" -eq 1 ]; then build/bench/bench/orv_vcard_bench --data build/bench/data; fi
if [ "$vdir" -eq 1 ]; then
  build/bench/bench/orv_vdir_bench --data build/bench/data "${vdir_args[@]}"
  build/bench/bench/orv_vcf_bench --data build/bench/data
fi
