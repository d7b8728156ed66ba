#!/usr/bin/env bash
# Runs a command under a private Xvfb with Mesa's software OpenGL.
# Usage: run_under_xvfb.sh OUTPUT_FOLDER COMMAND [ARGS...]
set -uo pipefail
E2E_OUT="$1"
shift
mkdir -p "$E2E_OUT"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_start_xvfb 1024x768x24
"$@"
