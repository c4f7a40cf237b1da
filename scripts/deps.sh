#!/usr/bin/env bash
# Installs the Debian 12 packages that Quillbar needs, only those not yet
# installed. "deps.sh run" installs what building and playing need;
# "deps.sh test" adds what the tests and benchmarks need.
set -euo pipefail

run_packages=(
    cmake g++ make
    qt6-base-dev qt6-base-dev-tools qt6-wayland libxcb1-dev libpulse-dev libsdl2-dev pkgconf
    qt6-l10n-tools  # lrelease
    fonts-liberation fonts-urw-base35  # Latin, Greek and Cyrillic (Nimbus: Kazakh's letters)
    fonts-ipafont-gothic  # Japanese characters
    fonts-wqy-microhei  # Simplified Chinese and Korean characters
    fonts-arphic-uming  # Traditional Chinese characters
    fonts-dejavu-core  # Arabic and Georgian characters
    fonts-freefont-ttf  # Devanagari characters
    fonts-noto-ui-core  # Khmer and Malayalam characters
    python3  # the desktop entry's and metainfo's translations are merged at build time
)
test_packages=(
    libgtest-dev libbenchmark-dev
    xvfb xauth xdotool x11-utils x11-xkb-utils imagemagick libx11-dev
    desktop-file-utils appstream
    openbox weston
    dpkg-dev file lintian man-db diffoscope-minimal
    qt6-base-private-dev
    dbus-daemon dbus-bin at-spi2-core python3-pyatspi gir1.2-atspi-2.0 procps
    pulseaudio pulseaudio-utils pipewire pipewire-pulse wireplumber
    python3-xlib
    orca speech-dispatcher speech-dispatcher-espeak-ng
    clang-14 libfuzzer-14-dev valgrind
    clang-tidy-14
)

wanted=("${run_packages[@]}")
if [[ "${1:-run}" == test ]]; then
    wanted+=("${test_packages[@]}")
fi

missing=()
for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
if ! "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; then
    "${sudo[@]}" apt-get update
    "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
