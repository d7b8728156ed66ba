#!/usr/bin/env bash
# Builds and runs the benchmarks under a private Xvfb with Mesa's software OpenGL: the
# platform's own figures, then the real game's (bench/game_bench.sh) and its real flow
# (bench/flow_bench.sh).
# Usage: bash bench/run.sh [build folder, default ./build]
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD="${1:-build}"
cmake -S . -B "$BUILD" -G Ninja >/dev/null
cmake --build "$BUILD" -j4 --target platform_bench platform_demo model_bench quillmere profile_tool >/dev/null || exit 1
E2E_OUT="$PWD/$BUILD/bench-out"
mkdir -p "$E2E_OUT"
source tests/e2e/lib.sh
e2e_start_xvfb 1024x768x24
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
echo "renderer: Mesa software OpenGL (LIBGL_ALWAYS_SOFTWARE=1)"
"$BUILD/bench/platform_bench" startup "$BUILD/tests/e2e/platform_demo"
"$BUILD/bench/platform_bench" quads
"$BUILD/bench/platform_bench" fades
"$BUILD/bench/platform_bench" still "$BUILD/tests/e2e/platform_demo"
"$BUILD/bench/model_bench" content assets/manifest.tsv
bash bench/game_bench.sh "$BUILD/app/quillmere" "$E2E_OUT/game"
bash bench/flow_bench.sh "$BUILD/app/quillmere" "$BUILD/tests/profile_tool" "$E2E_OUT/flow"
