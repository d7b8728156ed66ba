#!/usr/bin/env bash
# Formats every C++ file of the tree as .clang-format says: the one commit that brings the whole
# tree to the house style, made when no other branch is open.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 -r -n 50 clang-format -i --style=file
