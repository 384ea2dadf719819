#!/usr/bin/env bash
# Installs every Debian package the suite needs to build, run and test. The package lists are
# updated, and apt is run, only when something is missing.
set -euo pipefail
PKGS=(cmake ninja-build g++ pkg-config
      qt6-base-dev libfluidsynth-dev fluidsynth timgm6mb-soundfont
      libsdl2-mixer-dev libmp3lame-dev lame
      libgtest-dev libgmock-dev libbenchmark-dev libxcb1-dev
      fonts-liberation fonts-dejavu xvfb xauth clang-format
      x11-session-utils x11-xserver-utils xdotool)
missing=()
for pkg in "${PKGS[@]}"; do
  if [ "$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null)" != "installed" ]; then
    missing+=("$pkg")
  fi
done
[ "${#missing[@]}" -eq 0 ] && exit 0
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
