#!/usr/bin/env bash
# Installs, builds and starts the system on its embedded default: the application server on a
# SQLite database in the installation folder (created and seeded on first start), then the launcher.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
BIN=${BUILD_DIR:-build}/bin
PORT=${CARROVELOX_PORT:-211}
"$BIN/carrovelox-server" --port "$PORT" --init --demo &
SERVER=$!
trap 'kill $SERVER 2>/dev/null; wait $SERVER 2>/dev/null' EXIT
"$BIN/carrovelox"
