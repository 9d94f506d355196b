#!/usr/bin/env bash
# Installs, builds and starts the system on its embedded default: the application server on a
# SQLite database in the installation folder (created and seeded on first start), then the launcher.
# CARROVELOX_NO_BUILD=1 skips the set-up and the build and runs what BUILD_DIR already holds.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${CARROVELOX_NO_BUILD:-}" != 1 ]; then
  bash scripts/setup.sh
  bash scripts/build.sh
fi
BIN=${BUILD_DIR:-build}/bin
# 211 is the system's port; below 1024 it needs root, so others get 2110 unless they choose.
if [ "$(id -u)" = 0 ]; then PORT=${CARROVELOX_PORT:-211}; else PORT=${CARROVELOX_PORT:-2110}; fi
HOME_DIR=${CARROVELOX_HOME:-$HOME/Carrovelox 3.0}
mkdir -p "$HOME_DIR"
if [ ! -f "$HOME_DIR/Host.Ini" ]; then
  printf '[Host]\r\nServidor=127.0.0.1\r\nNome=SERVIDOR PADRAO\r\nPorta=%s\r\nBancoDeDados=\r\nSenhaDoBancoDeDados=\r\n[TipoDeConexao]\r\nConexao=Socket\r\n[Login]\r\nHost=SERVIDOR PADRAO\r\n' "$PORT" > "$HOME_DIR/Host.Ini"
fi
SERVER_LOG=$(mktemp /tmp/carrovelox-server.XXXXXX)
"$BIN/carrovelox-server" --port "$PORT" --address 127.0.0.1 --init --demo 2>"$SERVER_LOG" &
SERVER=$!
trap 'kill $SERVER 2>/dev/null; wait $SERVER 2>/dev/null; rm -f "$SERVER_LOG"' EXIT
# A first start applies the schema and seeds the demo before listening: the launcher waits for it.
WAIT=${CARROVELOX_SERVER_WAIT:-120}
for ((i = 0; i < WAIT * 4; i++)); do
  grep -q "listening on port" "$SERVER_LOG" && break
  if ! kill -0 "$SERVER" 2>/dev/null; then
    cat "$SERVER_LOG" >&2
    echo "run: the server did not start (see above)" >&2
    exit 1
  fi
  sleep 0.25
done
cat "$SERVER_LOG" >&2
if ! grep -q "listening on port" "$SERVER_LOG"; then
  echo "run: the server is not listening on port $PORT after ${WAIT} s" >&2
  exit 1
fi
"$BIN/carrovelox"
