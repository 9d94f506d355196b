#!/usr/bin/env bash
# Installs, builds and starts the system on its embedded default: the homologation tax authority,
# the mail sink, the application server on a SQLite database in the installation folder (created
# and seeded on first start), then the launcher.
# CARROVELOX_NO_BUILD=1 skips the set-up and the build and runs what BUILD_DIR already holds.
# CARROVELOX_NO_SEFAZ=1 and CARROVELOX_NO_CORREIO=1 leave the authority and the mail sink out.
# Their logs and the server's stay in the installation's "Logs" folder (the run before as ".1").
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
LOGS="$HOME_DIR/Logs"
mkdir -p "$LOGS"
# The logs outlive the run, for reading after the launcher ends; the previous run's stays as .1.
log() {
  local f="$LOGS/$1.log"
  if [ -f "$f" ]; then mv -f "$f" "$f.1"; fi
  : > "$f"
  echo "$f"
}
SERVER_LOG=$(log carrovelox-server)
SERVER= SEFAZ= CORREIO=
trap 'for p in $SERVER $SEFAZ $CORREIO; do kill $p 2>/dev/null; wait $p 2>/dev/null; done' EXIT
WAIT=${CARROVELOX_SERVER_WAIT:-120}
export CARROVELOX_HOME="$HOME_DIR"
# Waits until the program of pid $1 writes "listening on port" in its log $2; $3 names it.
wait_listening() {
  for ((i = 0; i < WAIT * 4; i++)); do
    grep -q "listening on port" "$2" && break
    if ! kill -0 "$1" 2>/dev/null; then
      cat "$2" >&2
      echo "run: $3 did not start (see above)" >&2
      exit 1
    fi
    sleep 0.25
  done
  cat "$2" >&2
  if ! grep -q "listening on port" "$2"; then
    echo "run: $3 is not listening after ${WAIT} s (log: $2)" >&2
    exit 1
  fi
}
# The homologation tax authority, first: it lays its certificate, root and addresses into the
# installation, which the server's start then gives the demo branches.
if [ "${CARROVELOX_NO_SEFAZ:-}" != 1 ]; then
  SEFAZ_LOG=$(log carrovelox-sefaz)
  SEFAZ_PORT=${CARROVELOX_SEFAZ_PORT:-$((PORT + 1))}
  "$BIN/carrovelox-sefaz" --port "$SEFAZ_PORT" 2>"$SEFAZ_LOG" &
  SEFAZ=$!
  wait_listening "$SEFAZ" "$SEFAZ_LOG" "the homologation tax authority"
fi
# The mail sink keeps what the demo sends in the installation's "Correio" folder; the server,
# told its port, points the demo's mailboxes on this machine at it.
if [ "${CARROVELOX_NO_CORREIO:-}" != 1 ]; then
  CORREIO_LOG=$(log carrovelox-correio)
  CORREIO_PORT=${CARROVELOX_CORREIO_PORT:-$((PORT + 2))}
  "$BIN/carrovelox-correio" --port "$CORREIO_PORT" 2>"$CORREIO_LOG" &
  CORREIO=$!
  wait_listening "$CORREIO" "$CORREIO_LOG" "the mail sink"
  export CARROVELOX_CORREIO_PORT="$CORREIO_PORT"
else
  unset CARROVELOX_CORREIO_PORT
fi
"$BIN/carrovelox-server" --port "$PORT" --address 127.0.0.1 --init --demo 2>"$SERVER_LOG" &
SERVER=$!
# A first start applies the schema and seeds the demo before listening: the launcher waits for it.
wait_listening "$SERVER" "$SERVER_LOG" "the server"
echo "run: logs in $LOGS" >&2
"$BIN/carrovelox"
