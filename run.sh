#!/usr/bin/env bash
# Installs what is missing, builds (Release) and starts the Palpitron window.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh --target palpitron palpitron-cli
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Não há tela gráfica disponível (DISPLAY vazio): o Palpitron precisa de uma sessão gráfica para abrir a janela." >&2
    exit 1
fi
exec "${BUILD_DIR:-build}/bin/palpitron" "$@"
