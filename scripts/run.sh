#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the desktop program and starts it on the sample contact book, or on
# the file given as the argument.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target orv_gui

gui=build/release/app/gui/orv_gui
if [ $# -eq 0 ]; then
  set -- data/sample-contacts.xml
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<MSG
Built $gui, but there is no display to show it on
(neither DISPLAY nor WAYLAND_DISPLAY is set). To see the program, either
  - run scripts/run.sh from a terminal of a desktop session, or
  - log in with X forwarding (ssh -X this-machine) and run scripts/run.sh, or
  - start a virtual X display and run it there:
      apt-get install -y xvfb && Xvfb :99 & DISPLAY=:99 scripts/run.sh
To check only that it starts, with nothing shown:
  QT_QPA_PLATFORM=offscreen $gui $*
MSG
  exit 1
fi
exec "$gui" "$@"
