#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that a step needs and that are missing.
# Usage: scripts/deps.sh build|test|package|bench|fuzz|gui ...
set -euo pipefail

packages=()
for what in "$@"; do
  case "$what" in
    build) packages+=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-tools-dev qt6-l10n-tools
                      qt6-translations-l10n
                      libx11-dev fonts-dejavu-core) ;;
    test)  packages+=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-tools-dev qt6-l10n-tools
                      libx11-dev fonts-dejavu-core
                      qt6-translations-l10n
                      libgtest-dev locales-all poppler-utils python3 python3-vobject python3-icalendar
                      dpkg-dev file appstream man-db desktop-file-utils lintian
                      radicale vdirsyncer khard khal curl
                      apache2-utils openssl libsecret-tools gnome-keyring dbus-daemon dbus-bin
                      bash-completion zsh fish) ;;
    package) packages+=(dpkg-dev file lintian) ;;
    bench) packages+=(libbenchmark-dev libcereal-dev libboost-serialization-dev libpugixml-dev python3-vobject
                      libxml2-dev libexpat1-dev valgrind hyperfine python3 abook khard) ;;
    fuzz)  packages+=(clang libclang-rt-14-dev) ;;
    gui)   packages+=(xvfb xdotool x11-utils) ;;
    *) echo "deps.sh: unknown step '$what'" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then SUDO=sudo; else
    echo "deps.sh: run as root (or install sudo) to install: ${missing[*]}" >&2; exit 1
  fi
else
  SUDO=
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
