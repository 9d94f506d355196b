#!/usr/bin/env bash
# Configures and builds into build/ (BUILD_DIR to change). ccache keeps warm builds short.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
# Paths relative to the checkout, so another clone of the same sources hits the cache.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(pwd)}
JOBS=${JOBS:-$(nproc)}
# clang compiles our sources in less CPU than gcc: a batch of test sources (-O0) 8.9 s against
# 12.5 s, a batch of screens (-O2) 17.6 s against 20.0 s. CXX and CC choose another compiler.
if [ -z "${CXX:-}" ] && command -v clang++ >/dev/null; then
  export CC=clang CXX=clang++
fi
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} "$@"
fi
cmake --build "$BUILD_DIR" -j "$JOBS"
