#!/usr/bin/env bash
# Runs the tests of a built tree and prints what they cost: wall time, the CPU of the test
# programs and of the PostgreSQL cluster they ran on (on 2 cores CPU is what a run pays), the
# summed test time, and the costliest binaries and tests from CTest's log.
#
#   scripts/test-cost.sh [--build DIR] [--jobs N] [-- extra ctest arguments]
#
# A PostgreSQL cluster of its own is started and removed, as the test command does.
# CARROVELOX_TEST_STARTED_TEMPLATES=off measures the run without the models of the demo after a
# server start (every test server seeds its demo), CARROVELOX_TEST_TEMPLATES=off without any model.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$here/build} jobs=${TEST_JOBS:-$(( 2 * $(nproc) ))}
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$(cd "$2" && pwd); shift ;;
    --jobs) jobs=$2; shift ;;
    --) shift; break ;;
    *) echo "test-cost: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
work=$(mktemp -d /tmp/carrovelox-testcost.XXXXXX)
# a folder of its own: the cluster's owner may not enter $work
pgdir=$(mktemp -d /tmp/carrovelox-pg.XXXXXX)
trap 'bash "$here/scripts/pg-cluster.sh" stop "$pgdir"; rm -rf "$work"' EXIT
CARROVELOX_TEST_PG=$(bash "$here/scripts/pg-cluster.sh" start "$pgdir")
export CARROVELOX_TEST_PG
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work/xdg}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# CPU seconds of the cluster: the postmaster, the sessions it reaped and the helpers still alive.
pg_cpu() {
  local pm tck=$(getconf CLK_TCK)
  pm=$(head -1 "$pgdir/data/postmaster.pid")
  { awk '{ print $14 + $15 + $16 + $17 }' "/proc/$pm/stat"
    for c in $(pgrep -P "$pm"); do awk '{ print $14 + $15 }' "/proc/$c/stat" 2>/dev/null || true; done
  } | awk -v t="$tck" '{ s += $1 } END { printf "%.1f", s / t }'
}

echo "test-cost: $build, -j $jobs, load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
pg_before=$(pg_cpu)
rc=0
/usr/bin/time -f '%e %U %S' -o "$work/time" \
  ctest --test-dir "$build" -j "$jobs" --output-on-failure "$@" >"$work/ctest.log" 2>&1 || rc=$?
pg_after=$(pg_cpu)
echo "test-cost: load after:  $(cut -d' ' -f1-3 /proc/loadavg)"
grep -E 'tests passed|tests failed' "$work/ctest.log" || true
sed -n '/The following tests FAILED/,$p' "$work/ctest.log" | head -30
read -r wall user sys < <(tail -1 "$work/time")
awk -v w="$wall" -v u="$user" -v s="$sys" -v a="$pg_before" -v b="$pg_after" 'BEGIN {
  printf "wall %.0f s   test programs CPU %.0f s (user %.0f, system %.0f)   PostgreSQL CPU %.0f s   total CPU %.0f s (%.1f min)\n",
    w, u + s, u, s, b - a, u + s + b - a, (u + s + b - a) / 60 }'

# CTest's log: each test's program and time (head closes the pipes it has read enough of).
set +o pipefail
awk '/^[0-9]+\/[0-9]+ Test: / { name = $3 }
  /^Command: / { bin = $2; gsub(/"/, "", bin); sub(/.*\//, "", bin) }
  /Test time =/ { print $(NF - 1), bin, name }' "$build/Testing/Temporary/LastTest.log" >"$work/times"
awk '{ s += $1; n++ } END { printf "%d tests, %.0f s of test time summed\n", n, s }' "$work/times"
echo "costliest programs (test time, tests):"
awk '{ s[$2] += $1; c[$2]++ } END { for (b in s) printf "  %7.1f s %5d  %s\n", s[b], c[b], b }' "$work/times" | sort -rn | head -12
echo "costliest tests:"
sort -rn "$work/times" | head -15 | awk '{ printf "  %7.2f s  %s  %s\n", $1, $2, $3 }'
exit $rc
