#!/usr/bin/env bash
# The real program meeting what a player's machine may do to it: a start with no display ends
# with its message and status 255, and a window in the background (another window has the
# focus) still ends on its close button and on SIGTERM.
# Usage: window_faults_e2e_test.sh <path to quillmere> <path to send_close>
set -euo pipefail
exe="$1"
send_close="$2"

# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_start_xvfb
folder="$XDG_DATA_HOME/Brackenfold/Quillmere"

fail() { echo "FAIL: $*" >&2; exit 1; }

# ---- no display: the window cannot be made, and nothing runs on unseen ----
for run in first second; do
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 30 "$exe" 2>"$E2E_OUT/no-display.err" || status=$?
  [ "$status" -eq 255 ] || fail "$run start without a display ended with status $status: $(cat "$E2E_OUT/no-display.err")"
  grep -q "Cannot create Windowed Mode at 800x600" "$E2E_OUT/no-display.err" ||
    fail "no message for the missing display: $(cat "$E2E_OUT/no-display.err")"
done
echo "ok: without a display the program says so and ends with 255, every time"

# ---- a window in the background ----
xev -geometry 200x200+600+500 -name "the other window" >/dev/null 2>&1 & other_pid=$!
trap 'kill "$other_pid" 2>/dev/null || true; e2e_cleanup' EXIT
other=$(e2e_find_window "^the other window$")
[ -n "$other" ] || fail "the other window did not appear"

for way in "close button" SIGTERM; do
  rm -f "$folder/GoodExit.dat"
  e2e_start_game "$exe" || fail "no game window"
  window="$E2E_WINDOW"
  xdotool windowfocus --sync "$window" >/dev/null 2>&1 || true
  sleep 4                         # the splash, the loading; the title has faded in
  xdotool windowfocus --sync "$other" >/dev/null 2>&1 || true
  sleep 0.5                       # the game has seen the focus go
  [ "$(xdotool getwindowfocus)" = "$other" ] || fail "the other window did not take the focus"
  if [ "$way" = "SIGTERM" ]; then
    kill -TERM "$E2E_APP_PID"
  else
    "$send_close" "$window"
  fi
  e2e_wait_exit 5 || fail "the $way did not end the program while it was in the background"
  [ "$EXIT_CODE" -eq 0 ] || fail "exit status $EXIT_CODE after the $way"
  [ -f "$folder/GoodExit.dat" ] || fail "no good-exit marker after the $way"
  echo "ok: the $way ends a program in the background"
done
echo PASS
