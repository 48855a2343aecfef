#!/usr/bin/env bash
# ./test.sh --fuzz SECONDS: builds every file reader's fuzz program with clang, libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer in build-fuzz/, then runs each for SECONDS from its
# seed corpus in tests/fuzz/corpus/. Any crash, sanitizer report, leak, time-out or memory blow-up
# is a finding: the run fails and the input that caused it is left in build-fuzz/findings/.
# FUZZ_WORK_DIR=folder keeps what each program learns in folder/<program> for the next run (long
# runs in several sittings) and adds each run's count to folder/execucoes.log, so that the runs of all
# sittings add up; FUZZ_ONLY="fuzz_jogo fuzz_chaves" runs only those programs.
set -euo pipefail
cd "$(dirname "$0")/.."

SECONDS_EACH=${1:-}
if ! [[ "$SECONDS_EACH" =~ ^[0-9]+$ ]] || [ "$SECONDS_EACH" -lt 1 ]; then
    echo "uso: ./test.sh --fuzz SEGUNDOS" >&2
    exit 2
fi

# The fuzz path alone needs clang and its sanitizer and libFuzzer runtimes.
PACKAGES=(build-essential cmake ninja-build qt6-base-dev clang libclang-rt-dev)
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

BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
    launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DPALPITRON_FUZZ=ON -DPALPITRON_TESTS=OFF -DPALPITRON_BENCH=OFF "${launcher[@]}"
fi
cmake --build "$BUILD_DIR" --target fuzz

findings="$BUILD_DIR/findings"
mkdir -p "$findings"
# Allocation stacks in reports are short: recording deep ones on every allocation halves the run rate.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:malloc_context_size=5}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
failed=()
total=0
for seeds in tests/fuzz/corpus/*/; do
    name=$(basename "$seeds")
    if [ -n "${FUZZ_ONLY:-}" ] && [[ " $FUZZ_ONLY " != *" $name "* ]]; then continue; fi
    program="$BUILD_DIR/bin/$name"
    [ -x "$program" ] || { echo "Sem programa para o corpus $name" >&2; failed+=("$name"); continue; }
    # The seeds stay as they are in the repository; what the run learns goes to a scratch copy.
    if [ -n "${FUZZ_WORK_DIR:-}" ]; then
        work="$FUZZ_WORK_DIR/$name"
        mkdir -p "$work"
    else
        work=$(mktemp -d)
    fi
    echo "== $name ($SECONDS_EACH s)"
    if "$program" -max_total_time="$SECONDS_EACH" -timeout=25 -rss_limit_mb=2560 -max_len=16384 \
        -print_final_stats=1 -artifact_prefix="$findings/$name-" "$work" "$seeds" >"$work.log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work.log" | tail -1)
        echo "$name: ${runs:-?} execuções, nenhum achado"
        total=$((total + ${runs:-0}))
        if [ -n "${FUZZ_WORK_DIR:-}" ] && [ -n "$runs" ]; then
            echo "$(date -u +%FT%TZ) $name $SECONDS_EACH $runs" >>"$FUZZ_WORK_DIR/execucoes.log"
            echo "$name: $(awk -v n="$name" '$2 == n { s += $4 } END { print s }' "$FUZZ_WORK_DIR/execucoes.log") execuções guardadas em $FUZZ_WORK_DIR/execucoes.log"
        fi
    else
        tail -n 60 "$work.log" >&2
        echo "$name: ACHADO (entrada em $findings/)" >&2
        failed+=("$name")
    fi
    rm -f "$work.log"
    [ -n "${FUZZ_WORK_DIR:-}" ] || rm -rf "$work"
done
echo "Fuzzing: $total execuções no total"
if ((${#failed[@]})); then
    echo "Fuzzing falhou em: ${failed[*]}" >&2
    exit 1
fi
