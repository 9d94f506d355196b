#!/usr/bin/env bash
# Builds a fresh tree and prints what it cost: wall time, user and system CPU of the configure
# and the build, how busy the machine was, and the ten costliest steps from .ninja_log.
#
#   scripts/build-cost.sh [--clone] [--ccache] [--keep] [--jobs N] [--source DIR] [--build DIR]
#                         [--target T]... [-- extra cmake arguments]
#
# --clone   build a fresh clone of the checkout's HEAD (what CI sees) instead of the checkout
# --ccache  let ccache serve hits; by default it is off, so the figures are a cold build's
# --keep    keep the build folder (and the clone) afterwards
# --keep-going  build what can be built past a failed step, and still print the figures
# Last, a replay of the steps on 2 cores (scripts/ninja-schedule.py; SCHEDULE=0 skips it).
# BUILD_TYPE (Release by default, as the test command builds) and JOBS (nproc) as elsewhere.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
src=$here clone=0 use_ccache=0 keep=0 keep_going=0 jobs=${JOBS:-$(nproc)} build="" targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --clone) clone=1 ;;
    --ccache) use_ccache=1 ;;
    --keep) keep=1 ;;
    --keep-going) keep_going=1 ;;
    --jobs) jobs=$2; shift ;;
    --source) src=$(cd "$2" && pwd); shift ;;
    --build) build=$2; shift ;;
    --target) targets+=("$2"); shift ;;
    --) shift; break ;;
    *) echo "build-cost: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done

work=$(mktemp -d /tmp/carrovelox-cost.XXXXXX)
cleanup() { [ "$keep" = 1 ] || rm -rf "$work" "${build:-$work}"; }
trap cleanup EXIT
if [ "$clone" = 1 ]; then
  git clone -q --no-hardlinks "$src" "$work/src"
  git -C "$work/src" checkout -q "$(git -C "$src" rev-parse HEAD)"
  src=$work/src
fi
# Inside the tree, as scripts/build.sh builds, so that ccache sees every path under its base;
# in a clone under the build script's own name, so that --ccache hits what a build of another
# checkout left (the generated headers' paths are part of what ccache compares).
if [ -z "$build" ]; then
  if [ "$clone" = 1 ]; then build=$src/build; else build=$src/build-cost; fi
fi
rm -rf "$build"

if [ "$use_ccache" = 1 ]; then
  export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
  export CCACHE_BASEDIR=$src
  unset CCACHE_DISABLE
else
  export CCACHE_DISABLE=1
fi

# the compiler the build script chooses, so the figures are what CI pays
if [ -z "${CXX:-}" ] && command -v clang++ >/dev/null; then
  export CC=clang CXX=clang++
fi

echo "build-cost: $src -> $build, $jobs jobs, ccache $([ "$use_ccache" = 1 ] && echo on || echo off)"
echo "build-cost: load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
timing=$work/time
/usr/bin/time -f '%e %U %S' -o "$timing" bash -c '
  set -e
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" "${@:6}" >"$2.configure.log"
  k=(); [ "$5" = 1 ] && k=(-- -k 0)
  if [ -n "$4" ]; then cmake --build "$2" -j "$3" --target $4 "${k[@]}"; else cmake --build "$2" -j "$3" "${k[@]}"; fi
' build-cost "$src" "$build" "$jobs" "${targets[*]:-}" "$keep_going" "$@" >"$work/build.log" 2>&1 || {
  grep -A5 FAILED "$work/build.log" | head -40; echo "build-cost: THE BUILD FAILED (log in $work/build.log)" >&2
  keep=1; [ "$keep_going" = 1 ] || exit 1; }
echo "build-cost: load after:  $(cut -d' ' -f1-3 /proc/loadavg)"
read -r wall user sys < <(tail -1 "$timing")
awk -v w="$wall" -v u="$user" -v s="$sys" 'BEGIN {
  printf "wall %.0f s (%.1f min)   user %.0f s   system %.0f s   CPU %.1f min\n", w, w/60, u, s, (u+s)/60 }'

# .ninja_log: start end mtime output hash, times in ms; a step with several outputs is listed
# once per output, so steps are told apart by command hash.
awk -F'\t' '!/^#/ { if (!($5 in seen)) { seen[$5] = 1; print $2 - $1 "\t" $4; n++; total += $2 - $1 } }
  END { printf "%d steps, %.0f s summed\n", n, total / 1000 > "/dev/stderr" }' "$build/.ninja_log" \
  2>"$work/sum" | sort -rn >"$work/steps"
cat "$work/sum"
echo "summed by kind:"
awk -F'\t' '{ k = "compile"; if ($2 ~ /^(bin|tests|bench)\/[^\/]*$/ || $2 ~ /\.a$/) k = "link/archive";
  else if ($2 ~ /autogen|moc_|qrc_|\.rcc/) k = "moc/rcc (autogen)"; else if ($2 ~ /\.(pch|gch)$/) k = "precompiled header";
  s[k] += $1; c[k]++ } END { for (k in s) printf "  %-20s %5d steps %8.0f s\n", k, c[k], s[k] / 1000 }' "$work/steps" | sort -k4 -rn
echo "ten costliest steps:"
head -10 "$work/steps" | awk -F'\t' '{ printf "  %7.1f s  %s\n", $1 / 1000, $2 }'
# What the same steps would take on a 2-core machine (CI's smallest), their wall times scaled
# to the CPU the build used, so a loaded machine does not make the estimate worse.
if command -v python3 >/dev/null && [ "${SCHEDULE:-1}" = 1 ]; then
  scale=$(awk -v u="$user" -v s="$sys" '{ t = $1 } END { printf "%.3f", (u + s) / t }' \
    <(sed 's/ s summed//; s/.*, //' "$work/sum"))
  python3 "$here/scripts/ninja-schedule.py" --scale "$scale" "$build" 2 | sed 's/^/replay: /'
fi
if [ "$keep" = 1 ]; then echo "build-cost: kept $work"; fi
