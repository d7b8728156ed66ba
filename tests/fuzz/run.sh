#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (plus ASan and UBSan) in build-fuzz/ and runs
# each for a while, starting from its seed corpus.
#   tests/fuzz/run.sh [seconds per target, default 30] [target...]
# New inputs libFuzzer finds go to build-fuzz/corpus/<target>/; crashes to build-fuzz/crashes/.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-30}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(bitmap_font data_file ini_file parse_int pixmap profile sound stream itm_file tsk_file dif_file save_block text_tables page_text)
fi

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DQUILLMERE_FUZZ=ON -DQUILLMERE_TESTS=ON -DQUILLMERE_BENCH=OFF >/dev/null
cmake --build build-fuzz -j 4 --target "${targets[@]/%/_fuzzer}"

mkdir -p build-fuzz/crashes
status=0
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t"
  echo "== $t: $seconds s"
  # Pictures may be as large as 16384 x 16384 by design, so a decode may take 1 GiB.
  if ! UBSAN_OPTIONS=print_stacktrace=1 "build-fuzz/tests/fuzz/${t}_fuzzer" \
      -max_total_time="$seconds" -rss_limit_mb=4096 -malloc_limit_mb=4096 -timeout=20 \
      -print_final_stats=1 -artifact_prefix="build-fuzz/crashes/${t}-" \
      "build-fuzz/corpus/$t" "tests/fuzz/corpus/$t"; then
    status=1
  fi
done
exit $status
