#!/usr/bin/env bash
# Shared by run.sh and test.sh: installs the Debian packages the build needs (only the missing ones),
# then configures and builds incrementally in build/.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(build-essential cmake ninja-build qt6-base-dev libgtest-dev libbenchmark-dev
          fonts-dejavu-core fonts-liberation qt6-translations-l10n)

missing=()
for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Instalando pacotes: ${missing[*]}"
    if [ "$(id -u)" -eq 0 ]; then SUDO=(); elif command -v sudo >/dev/null; then SUDO=(sudo -n); else
        echo "Faltam os pacotes ${missing[*]}; instale-os como administrador (apt-get install)." >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${SUDO[@]}" apt-get update -qq
    "${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

BUILD_DIR=${BUILD_DIR:-build}
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
    # PALPITRON_CMAKE_ARGS: what a special build (test.sh --asan) sets; later -D options win.
    # shellcheck disable=SC2086
    cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release ${PALPITRON_CMAKE_ARGS:-}
fi
cmake --build "$BUILD_DIR" "$@"
