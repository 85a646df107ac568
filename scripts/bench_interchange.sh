#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The interchange commands as a user meets them, with hyperfine: orv import
# and orv export of generated address books, then the query of mail clients,
# orv email --parsable, beside Debian's abook --mutt-query and khard email
# --parsable on the same contacts. The peers' books are made from orv's own
# export: abook converts it to its file, khard reads it as a vdir (one .vcf
# per contact) through a configuration in a HOME of its own. Every figure is
# wall-clock time: run it on a quiet machine. khard takes seconds per query
# at 10,000 contacts and about a minute at 100,000, so it runs fewer times.
#
# Usage: scripts/bench_interchange.sh [--sizes 10000,100000] [--repetitions 10]
# (also reached as scripts/bench.sh --interchange ...)
set -euo pipefail
cd "$(dirname "$0")/.."

sizes=10000,100000
repetitions=10
while [ $# -gt 0 ]; do
  case "$1" in
    --sizes) sizes=$2; shift 2 ;;
    --repetitions) repetitions=$2; shift 2 ;;
    *) echo "usage: scripts/bench_interchange.sh [--sizes N,N] [--repetitions N]" >&2; exit 2 ;;
  esac
done

scripts/deps.sh build bench
build=build/bench
cmake -S . -B $build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORV_BUILD_BENCH=ON -DORV_BUILD_TESTS=OFF >&2
cmake --build $build -j "$(nproc)" --target orv orv_tool orv_vcard_bench >&2
orv=$(realpath $build/app/cli/orv)
echo "load average $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors" >&2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Mean and standard deviation in ms of a hyperfine run of one command, after
# one run that is not counted; the output goes through a pipe, as a mail
# client reads it. Exit status 1 (no match) is no failure.
timed() {
  local runs=$1 warmup=$2
  shift 2
  hyperfine -N -i -w "$warmup" -r "$runs" --output=pipe --export-json "$work/t.json" "$@" >/dev/null 2>&1
  python3 -c 'import json, sys
r = json.load(open(sys.argv[1]))["results"][0]
print("%.1f ± %.1f" % (r["mean"] * 1000, r["stddev"] * 1000 if r["stddev"] else 0))' "$work/t.json"
}
mean_of() { echo "${1%% *}"; }

declare -A import_times export_times sizes_mb
for n in ${sizes//,/ }; do
  dir=$work/$n
  mkdir -p "$dir/vdir" "$dir/home/.config/khard"
  $build/bench/orv_vcard_bench --write-cards "$n" "$dir/cards.vcf"
  sizes_mb[$n]=$(python3 -c "import os; print('%.1f' % (os.path.getsize('$dir/cards.vcf') / 1e6))")
  echo "$n contacts: import and export ..." >&2
  # Each run starts a new book; the last one stays for what follows.
  import_times[$n]=$(timed 5 1 --prepare "rm -f $dir/book.xml" "$orv import $dir/book.xml $dir/cards.vcf")
  export_times[$n]=$(timed 5 1 "$orv export $dir/book.xml $dir/export.vcf")

  # The peers' books, from orv's export in vCard 3.0.
  "$orv" export --vcard-version 3.0 "$dir/book.xml" "$dir/peers.vcf"
  HOME=$dir/home abook --convert --informat vcard --infile "$dir/peers.vcf" --outformat abook \
    --outfile "$dir/addressbook" >/dev/null
  python3 - "$dir/peers.vcf" "$dir/vdir" <<'EOF'
import sys
text = open(sys.argv[1], encoding="utf-8", newline="").read()
for i, card in enumerate(text.split("BEGIN:VCARD\r\n")[1:]):
    with open(f"{sys.argv[2]}/{i:06d}.vcf", "w", encoding="utf-8", newline="") as out:
        out.write("BEGIN:VCARD\r\n" + card)
EOF
  printf '[addressbooks]\n[[book]]\npath = %s\n\n[general]\neditor = /bin/false\nmerge_editor = /bin/false\n' \
    "$dir/vdir" >"$dir/home/.config/khard/khard.conf"
done

echo
echo "### orv import and export (hyperfine, mean ± σ of 5 runs after one more)"
echo
echo "| contacts | vCard MB | orv import BOOK cards.vcf (new book), ms | orv export BOOK out.vcf, ms |"
echo "|---:|---:|---:|---:|"
for n in ${sizes//,/ }; do
  echo "| $n | ${sizes_mb[$n]} | ${import_times[$n]} | ${export_times[$n]} |"
done

echo
echo "### orv email --parsable beside abook --mutt-query and khard email --parsable"
echo
echo "Mean ± σ in ms of $repetitions runs after one more (khard: 3 runs at 10,000 contacts, 1 above, none"
echo "more); in brackets the answer's"
echo "address lines. abook's conversion keeps one e-mail address of a card whose others are grouped"
echo "(item1.EMAIL), so it answers fewer."
echo
echo "| contacts | book MB (orv / abook) | query | orv email | abook --mutt-query | khard email | fastest |"
echo "|---:|---|---|---:|---:|---:|---|"
for n in ${sizes//,/ }; do
  dir=$work/$n
  khard_runs=$([ "$n" -le 10000 ] && echo 3 || echo 1)
  book_mb=$(python3 -c "import os; print('%.1f / %.1f' % (os.path.getsize('$dir/book.xml') / 1e6, os.path.getsize('$dir/addressbook') / 1e6))")
  for query in "harper baker" campbell zzqq; do
    echo "$n contacts: '$query' ..." >&2
    lines_orv=$("$orv" email --parsable --remove-first-line "$dir/book.xml" "$query" | wc -l || true)
    lines_abook=$(HOME=$dir/home abook --datafile "$dir/addressbook" --mutt-query "$query" | tail -n +2 | wc -l || true)
    lines_khard=$(HOME=$dir/home khard email --parsable --remove-first-line "$query" 2>/dev/null | wc -l || true)
    t_orv=$(timed "$repetitions" 1 "$orv email --parsable $dir/book.xml '$query'")
    t_abook=$(HOME=$dir/home timed "$repetitions" 1 "abook --datafile $dir/addressbook --mutt-query '$query'")
    t_khard=$(HOME=$dir/home timed "$khard_runs" 0 "khard email --parsable '$query'")
    fastest=$(python3 -c "import sys; t = {'orv': $(mean_of "$t_orv"), 'abook': $(mean_of "$t_abook"), 'khard': $(mean_of "$t_khard")}; print(min(t, key=t.get))")
    echo "| $n | $book_mb | $query | $t_orv ($lines_orv) | $t_abook ($lines_abook) | $t_khard ($lines_khard) | $fastest |"
  done
done
