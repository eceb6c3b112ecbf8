#!/usr/bin/env bash
# Installs the Debian 12 packages the play set needs to build, run and test.
# As root it runs apt-get itself; otherwise it prints the one line to run.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-mixer-dev
  libcairo2-dev libpango1.0-dev fonts-noto-cjk
  libcurl4-openssl-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  libavformat-dev libavcodec-dev libavutil-dev libswscale-dev libswresample-dev ffmpeg
)
if [[ "${1:-}" == "--tools" ]]; then
  # Only for regenerating the sound set (tools/sounds/make-sounds.sh).
  PACKAGES+=(sox libsox-fmt-all espeak-ng vorbis-tools)
fi
if [[ "${1:-}" == "--fuzz" ]]; then
  # Only for the libFuzzer build (-DPLAYPARK_FUZZ=ON, see fuzz/README.md): clang and its
  # fuzzer and sanitizer runtimes. The normal build and CI use GCC.
  PACKAGES+=(clang libclang-rt-dev)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
else
  echo "Missing packages. Run:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
