#!/usr/bin/env bash
# Installs what is needed, builds everything and runs the whole test suite: unit, scenario and
# end-to-end tests, then the unit tests again under ASan and UBSan.
#
# Two builds, not three, so that a small machine finishes in time:
#  - the main build uses CMake's default generator (Unix Makefiles), which must build everything,
#    its asset rules included, in parallel (Make runs a rule once per target that reaches it),
#    as a release build that compiles without a single warning; the whole suite runs on it;
#  - the sanitizer build embeds the Data/ tree the main build generated and builds only the
#    programs of the unit tests it runs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

jobs=$(nproc)

# The whole tree is held to .clang-format.
bash scripts/check-format.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DQUILLMERE_TESTS=ON -DCMAKE_CXX_FLAGS=-Werror
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUILLMERE_TESTS=ON \
  -DQUILLMERE_SANITIZE=ON -DQUILLMERE_BENCH=OFF -DQUILLMERE_PREBUILT_DATA="$PWD/build/Data"
cmake --build build-asan -j "$jobs" --target quillmere_unit_programs
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -L unit
