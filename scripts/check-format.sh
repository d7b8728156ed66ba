#!/usr/bin/env bash
# Checks that the C++ lines this branch changes are formatted as .clang-format says, against the
# point where the branch left main (or the commit given as the first argument). Lines nobody
# touched are left to the one commit that formats the whole tree.
#   bash scripts/check-format.sh          check, print what clang-format would change
#   bash scripts/check-format.sh --fix    format the changed lines in the working tree
set -euo pipefail
cd "$(dirname "$0")/.."

fix=0
if [ "${1:-}" = "--fix" ]; then
  fix=1
  shift
fi
base_ref=${1:-}
if [ -z "$base_ref" ]; then
  for ref in origin/main main; do
    if git rev-parse -q --verify "$ref^{commit}" >/dev/null; then
      base_ref=$ref
      break
    fi
  done
fi
if [ -z "$base_ref" ]; then
  echo "check-format: no main branch to compare with, nothing checked"
  exit 0
fi
base=$(git merge-base HEAD "$base_ref")

if [ "$fix" -eq 1 ]; then
  git clang-format --quiet "$base" -- '*.cpp' '*.h' || true
  exit 0
fi
out=$(git clang-format --quiet --diff "$base" -- '*.cpp' '*.h' || true)
if grep -q '^diff ' <<<"$out"; then
  echo "$out"
  echo "check-format: the changed lines above are not formatted; run: bash scripts/check-format.sh --fix"
  exit 1
fi
echo "check-format: changed lines are formatted"
