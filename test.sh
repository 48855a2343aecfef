#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through CTest.
# ./test.sh --fuzz SECONDS instead runs every file reader's fuzz program for that time (tools/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = "--fuzz" ]; then
    shift
    exec tools/fuzz.sh "$@"
fi
tools/setup.sh
cd "${BUILD_DIR:-build}"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" "$@"
