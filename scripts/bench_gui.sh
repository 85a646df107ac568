#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The desktop program with big books, as a user waits for it: starts orv_gui
# under Xvfb on the generated books (the benchmark's, from bench/gen) and
# times, from the moment the process is started,
#   - until the window title names the file (xdotool, from the outside), and
#   - until the window has drawn the book and is ready for input
#     (ORV_GUI_QUIT_AFTER_SHOW), with the resident memory at that moment;
# then runs bench_gui, which splits opening into load and view and measures
# one edit's view update, paging, expanding, the contact card following the
# caret (onto contacts with and without a photo) and printing inside the process.
# Every figure is wall-clock time: run it on a quiet machine.
#
# Usage: scripts/bench_gui.sh [--sizes 10000,100000] [--repetitions 5] [--outside-only]
# (also reached as scripts/bench.sh --gui ...)
set -euo pipefail
cd "$(dirname "$0")/.."

sizes=10000,100000
repetitions=5
inside=1
while [ $# -gt 0 ]; do
  case "$1" in
    --sizes) sizes=$2; shift 2 ;;
    --repetitions) repetitions=$2; shift 2 ;;
    --outside-only) inside=0; shift ;;
    *) echo "usage: scripts/bench_gui.sh [--sizes N,N] [--repetitions N] [--outside-only]" >&2; exit 2 ;;
  esac
done

scripts/deps.sh build bench gui
build=build/bench-gui
cmake -S . -B $build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORV_BUILD_BENCH=ON >/dev/null
cmake --build $build -j "$(nproc)" --target orv_bench orv_gui bench_gui
data=build/bench/data
mkdir -p $data
echo "load average $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors" >&2

# The books, made as scripts/bench.sh makes them (nothing else is run).
$build/bench/orv_bench --data $data --sizes "$sizes" --repetitions 1 --only "(books only)" --no-hostile >/dev/null

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.05; done
export DISPLAY=$display XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb
chmod 700 "$work"
# Settings (the recent-file list) go to the scratch folder, not the user's.
export XDG_CONFIG_HOME=$work/config

now_ms() { date +%s%3N; }
median() { sort -n | awk '{a[NR]=$1} END {if (NR % 2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }
status_kb() { awk -v f="$2:" '$1 == f {print $2}' "/proc/$1/status"; }

echo
echo "### orv_gui started from the outside (median of $repetitions starts)"
echo
echo "| contacts | file MB | to the title naming the file, ms | VmRSS then, MB | to the window drawn and ready, ms | VmRSS then, MB | VmHWM then, MB | VmRSS ÷ file |"
echo "|---:|---:|---:|---:|---:|---:|---:|---:|"
for n in ${sizes//,/ }; do
  book=$data/book-$n.orv.xml
  file_bytes=$(stat -c %s "$book")
  : >"$work/title" ; : >"$work/shown"
  for _ in $(seq "$repetitions"); do
    # The title: poll the X server until a window carries it.
    start=$(now_ms)
    $build/app/gui/orv_gui "$book" >/dev/null 2>&1 &
    pid=$!
    deadline=$(( start + 120000 ))
    until xdotool search --name "$(basename "$book") - orv" >/dev/null 2>&1; do
      if [ "$(now_ms)" -gt $deadline ] || ! kill -0 $pid 2>/dev/null; then
        echo "bench_gui.sh: orv_gui never showed $book" >&2; exit 1
      fi
      sleep 0.005
    done
    echo "$(( $(now_ms) - start )) $(status_kb $pid VmRSS)" >>"$work/title"
    kill $pid; wait $pid 2>/dev/null || true

    # Drawn and ready: the program says so, then quits.
    start=$(now_ms)
    line=$(ORV_GUI_QUIT_AFTER_SHOW=1 $build/app/gui/orv_gui "$book" 2>/dev/null | grep '^shown at')
    shown=$(echo "$line" | sed -E 's/^shown at ([0-9]+) ms.*/\1/')
    rss=$(echo "$line" | sed -E 's/.*VmRSS: ([0-9]+) kB.*/\1/')
    hwm=$(echo "$line" | sed -E 's/.*VmHWM: ([0-9]+) kB.*/\1/')
    echo "$(( shown - start )) $rss $hwm" >>"$work/shown"
  done
  title_ms=$(cut -d' ' -f1 "$work/title" | median)
  title_rss=$(cut -d' ' -f2 "$work/title" | median)
  shown_ms=$(cut -d' ' -f1 "$work/shown" | median)
  shown_rss=$(cut -d' ' -f2 "$work/shown" | median)
  shown_hwm=$(cut -d' ' -f3 "$work/shown" | median)
  awk -v n="$n" -v f="$file_bytes" -v tm="$title_ms" -v tr="$title_rss" -v sm="$shown_ms" -v sr="$shown_rss" \
      -v sh="$shown_hwm" 'BEGIN {printf "| %d | %.1f | %d | %.0f | %d | %.0f | %.0f | %.2f |\n",
        n, f / 1e6, tm, tr * 1024 / 1e6, sm, sr * 1024 / 1e6, sh * 1024 / 1e6, sr * 1024 / f}'
done

if [ "$inside" = 1 ]; then
  echo
  echo "### Inside the process (bench_gui, offscreen)"
  QT_QPA_PLATFORM=offscreen $build/tests/gui/bench_gui --sizes "$sizes" --repetitions "$repetitions"
fi
