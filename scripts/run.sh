#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORV_BUILD_TESTS=OFF
cmake --build build/release -j "$(nproc)"

gui=build/release/app/gui/orv_gui
if [ ! -x "$gui" ]; then
  echo "Built the libraries; the desktop program is not part of this tree yet."
  exit 0
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Built $gui, but there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)."
  echo "Run it from a desktop session, or through X forwarding: ssh -X, then scripts/run.sh."
  exit 1
fi
exec "$gui" "$@"
