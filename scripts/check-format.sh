#!/usr/bin/env bash
# Checks that every C++ file of the tree is formatted as .clang-format says.
#   bash scripts/check-format.sh          check, print the first differences
#   bash scripts/check-format.sh --fix    format the files in place
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--fix" ]; then
  git ls-files -z '*.cpp' '*.h' | xargs -0 -r -n 50 clang-format -i --style=file
  exit 0
fi
if ! out=$(git ls-files -z '*.cpp' '*.h' | xargs -0 -r -n 50 -P "$(nproc)" clang-format --dry-run --Werror --style=file 2>&1); then
  head -n 60 <<<"$out"
  echo "check-format: the files above are not formatted; run: bash scripts/check-format.sh --fix"
  exit 1
fi
echo "check-format: every C++ file is formatted"
