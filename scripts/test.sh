#!/usr/bin/env bash
# Installs, builds and runs every test: a throwaway PostgreSQL cluster is started for the
# PostgreSQL tests and removed afterwards whatever the result.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# No debug information: a fresh machine builds everything, and the links are most of it.
BUILD_TYPE=${BUILD_TYPE:-Release} bash scripts/build.sh
PGDIR=$(mktemp -d /tmp/carrovelox-pg.XXXXXX)
trap 'bash scripts/pg-cluster.sh stop "$PGDIR"' EXIT
export CARROVELOX_TEST_PG=$(bash scripts/pg-cluster.sh start "$PGDIR")
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d /tmp/carrovelox-xdg.XXXXXX)}
# Twice as many tests as cores: about half of a test's time is spent waiting (on the
# PostgreSQL server, the fake authority, timers), not computing.
jobs=${TEST_JOBS:-$(( 2 * ${JOBS:-$(nproc)} ))}
if [ $# -gt 0 ]; then
  # a choice of tests: ctest, a process per case
  ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j "$jobs" "$@"
else
  # all of them: a share of a test program per process (see run-tests.py)
  python3 scripts/run-tests.py --build-dir "${BUILD_DIR:-build}" -j "$jobs"
fi
