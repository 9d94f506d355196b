#!/usr/bin/env bash
# The load test: N simulated workstations, four sessions each, working for M seconds against the
# in-process server over loopback TCP, on SQLite, PostgreSQL or both. Prints operations per second,
# latencies per kind, refusals and the data checks; exits non-zero when a check fails or a request
# was turned away busy. Bounded in time and never part of the test suite or CI.
#
# usage: scripts/load-test.sh [-n WORKSTATIONS] [-s SECONDS] [-e sqlite|postgres|both] [-p POOL]
# PostgreSQL needs CARROVELOX_TEST_PG (scripts/pg-cluster.sh start DIR prints one). POOL: the
# server's database connections at once (default: the back end's, 45 on PostgreSQL).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
n=20 s=60 e=sqlite p=0
while getopts "n:s:e:p:" o; do
  case $o in
    n) n=$OPTARG ;; s) s=$OPTARG ;; e) e=$OPTARG ;; p) p=$OPTARG ;;
    *) sed -n '7,9p' "$0"; exit 2 ;;
  esac
done
case $e in
  sqlite) filter='postgres:0' ;;
  postgres) filter='postgres:1' ;;
  both) filter='Workstations' ;;
  *) echo "load-test: -e sqlite, postgres or both" >&2; exit 2 ;;
esac
ninja -C "$BUILD_DIR" -j "${JOBS:-3}" cv_appserver_load_bench >/dev/null
export QT_QPA_PLATFORM=offscreen
export CARROVELOX_LOAD_WORKSTATIONS=$n CARROVELOX_LOAD_SECONDS=$s CARROVELOX_LOAD_POOL=$p
exec "$BUILD_DIR/bench/cv_appserver_load_bench" --benchmark_filter="$filter"
