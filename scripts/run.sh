#!/usr/bin/env bash
# Installs, builds and starts the system on its embedded default: the homologation tax authority,
# the application server on a SQLite database in the installation folder (created and seeded on
# first start), then the launcher.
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
SEFAZ_LOG=$(mktemp /tmp/carrovelox-sefaz.XXXXXX)
SERVER= SEFAZ=
trap 'for p in $SERVER $SEFAZ; do kill $p 2>/dev/null; wait $p 2>/dev/null; done; rm -f "$SERVER_LOG" "$SEFAZ_LOG"' EXIT
WAIT=${CARROVELOX_SERVER_WAIT:-120}
export CARROVELOX_HOME="$HOME_DIR"
# The homologation tax authority, first: it lays its certificate, root and addresses into the
# installation, which the server's start then gives the demo branches. CARROVELOX_NO_SEFAZ=1 leaves it out.
if [ "${CARROVELOX_NO_SEFAZ:-}" != 1 ]; then
  SEFAZ_PORT=${CARROVELOX_SEFAZ_PORT:-$((PORT + 1))}
  "$BIN/carrovelox-sefaz" --port "$SEFAZ_PORT" 2>"$SEFAZ_LOG" &
  SEFAZ=$!
  for ((i = 0; i < WAIT * 4; i++)); do
    grep -q "listening on port" "$SEFAZ_LOG" && break
    if ! kill -0 "$SEFAZ" 2>/dev/null; then
      cat "$SEFAZ_LOG" >&2
      echo "run: the homologation tax authority did not start (see above)" >&2
      exit 1
    fi
    sleep 0.25
  done
  cat "$SEFAZ_LOG" >&2
fi
"$BIN/carrovelox-server" --port "$PORT" --address 127.0.0.1 --init --demo 2>"$SERVER_LOG" &
SERVER=$!
# A first start applies the schema and seeds the demo before listening: the launcher waits for it.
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
