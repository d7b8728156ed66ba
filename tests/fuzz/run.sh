#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (plus ASan and UBSan) in build-fuzz/ and runs
# each for a while, starting from its seed corpus.
#   tests/fuzz/run.sh [seconds per target, default 30] [target...]
# New inputs libFuzzer finds go to build-fuzz/corpus/<target>/; crashes to build-fuzz/crashes/.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/install-deps.sh fuzz
seconds=${1:-30}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(bitmap_font data_file ini_file parse_int pixmap profile profile_list sound stream itm_file tsk_file dif_file save_block text_tables page_text)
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
  # A picture is decoded only up to 8192 px a side and 4 Mpx (16 MiB of pixels), so the
  # libFuzzer default of 2 GiB leaves room for the targets that load the game's own tables.
  if ! UBSAN_OPTIONS=print_stacktrace=1 "build-fuzz/tests/fuzz/${t}_fuzzer" \
      -max_total_time="$seconds" -rss_limit_mb=2048 -malloc_limit_mb=2048 -timeout=20 \
      -print_final_stats=1 -artifact_prefix="build-fuzz/crashes/${t}-" \
      "build-fuzz/corpus/$t" "tests/fuzz/corpus/$t"; then
    status=1
  fi
done
exit $status
