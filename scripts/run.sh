#!/usr/bin/env bash
# Installs, builds and starts the system on its embedded default: the application server on a
# SQLite database in the installation folder (created and seeded on first start), then the launcher.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
BIN=${BUILD_DIR:-build}/bin
# 211 is the system's port; below 1024 it needs root, so others get 2110 unless they choose.
if [ "$(id -u)" = 0 ]; then PORT=${CARROVELOX_PORT:-211}; else PORT=${CARROVELOX_PORT:-2110}; fi
HOME_DIR=${CARROVELOX_HOME:-$HOME/Carrovelox 3.0}
mkdir -p "$HOME_DIR"
if [ ! -f "$HOME_DIR/Host.Ini" ]; then
  printf '[Host]\r\nServidor=127.0.0.1\r\nNome=SERVIDOR PADRAO\r\nPorta=%s\r\nBancoDeDados=\r\nSenhaDoBancoDeDados=\r\n[TipoDeConexao]\r\nConexao=Socket\r\n[Login]\r\nHost=SERVIDOR PADRAO\r\n' "$PORT" > "$HOME_DIR/Host.Ini"
fi
"$BIN/carrovelox-server" --port "$PORT" --address 127.0.0.1 --init --demo &
SERVER=$!
trap 'kill $SERVER 2>/dev/null; wait $SERVER 2>/dev/null' EXIT
"$BIN/carrovelox"
