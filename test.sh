#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through CTest.
#   ./test.sh [CTEST ARGUMENTS...]         the Release build in build/
#   ./test.sh --asan [CTEST ARGUMENTS...]  the same tests built with AddressSanitizer and
#                                          UndefinedBehaviorSanitizer, in build-asan/
#   ./test.sh --fuzz SECONDS               every file reader's fuzz program for that time (tools/fuzz.sh)
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = "--fuzz" ]; then
    shift
    exec tools/fuzz.sh "$@"
fi
if [ "${1:-}" = "--asan" ]; then
    shift
    export BUILD_DIR=${ASAN_BUILD_DIR:-build-asan}
    export PALPITRON_CMAKE_ARGS="-DCMAKE_BUILD_TYPE=RelWithDebInfo -DPALPITRON_SANITIZERS=ON -DPALPITRON_BENCH=OFF"
    # Leaks count as findings too.
    export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1:check_initialization_order=1}
    export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
fi
tools/setup.sh
cd "${BUILD_DIR:-build}"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" "$@"
