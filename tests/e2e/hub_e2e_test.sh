#!/usr/bin/env bash
# The real program under Xvfb with real mouse and keys: a fresh start reaches the hub, answers
# the tutorial question, then opens by clicks the rest menu, the mini-game menu, the task menu,
# the job board (a premium purchase waited out), the task list, the project page, the outing
# box, the inventory and back, and the "Exit to Title Screen?" question. A screenshot of each is
# kept; each must differ from the bare hub where its box stands.
# The start goes straight from the loading screen to the hub with a new player.
# Usage: hub_e2e_test.sh <path to quillmere> <folder for the screenshots kept>
set -euo pipefail
exe="$1"
keep="$2"
mkdir -p "$keep"

# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_temp_out
e2e_start_xvfb 1024x768x24

fail() { echo "FAIL: $*" >&2; exit 1; }

# A new player named in the options file; the finished loading screen leads straight to the hub
# (the title and the opening have end-to-end tests of their own).
export XDG_DATA_HOME="$E2E_OUT/data"
mkdir -p "$XDG_DATA_HOME/Brackenfold/Quillmere"
printf 'PROFILE NAME=Hana\r\n' >"$XDG_DATA_HOME/Brackenfold/Quillmere/quillmere.ini"
QUILLMERE_START_AT_HUB=1 "$exe" & E2E_APP_PID=$!
window=$(e2e_find_window "^Quillmere: ")
[ -n "$window" ] || fail "no game window"
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
sleep 0.5

click() { e2e_click "$window" "$1" "$2"; sleep "${3:-0.6}"; }
# A screenshot of the window, kept under the name given.
shot() {
  import -display "$DISPLAY" -window "$window" "$keep/$1.png"
  echo "$keep/$1.png"
}
# The region where the hub's boxes stand must look different from the bare hub.
differs() {  # label shot
  local base got
  base=$(e2e_region_mean "$keep/hub.png" 420 100 330 400)
  got=$(e2e_region_mean "$2" 420 100 330 400)
  [ "$base" != "$got" ] || fail "$1: the box region looks like the bare hub ($got)"
  echo "ok: $1 ($got)"
}

click 400 300 3.0                       # the finished loading screen, then the hub's fade-in
shot hub-tutorial-question >/dev/null
xdotool key n                           # no tutorial
sleep 0.8
shot hub >/dev/null

click 27 475;  differs "rest menu" "$(shot hub-rest-menu)"
click 559 525                           # Close Dialog
click 38 41;   differs "mini-game menu" "$(shot hub-minigame-menu)"
click 555 560
click 49 145;  differs "task menu" "$(shot hub-task-menu)"
click 563 126; differs "job board" "$(shot hub-job-board)"
click 542 36                            # the premium tab
click 509 463                           # Buy Premium OK
click 509 463                           # Confirm Buy Premium OK
sleep 4.5                               # seven steps of 600 ms
differs "purchase result" "$(shot hub-purchase-result)"
click 509 463                           # Buy Error OK or Buy Complete OK: the task menu again
click 455 285; differs "task list" "$(shot hub-task-list)"
click 509 432                           # Task OK with nothing to work on: the task menu again
click 566 454; differs "project page" "$(shot hub-project-page)"
click 559 525                           # Close Dialog
click 559 525                           # the task menu's Close Dialog
shot hub-after-menus >/dev/null
click 32 350;  differs "outing box" "$(shot hub-outing-box)"
click 714 504                           # the exit button
click 33 249 1.5                        # the box button: the inventory
shot hub-inventory >/dev/null
click 746 568 1.5                       # the inventory's exit: back to the hub
xdotool key Escape
sleep 0.8
shot hub-exit-question >/dev/null
xdotool key y
sleep 1.5
kill -TERM "$E2E_APP_PID"               # the title's own ways out have their own test
e2e_wait_exit 10 || fail "a terminate request did not end the program"
[ "$EXIT_CODE" -eq 0 ] || fail "exit status $EXIT_CODE"

# The inventory and the question each show something else than the hub.
inv=$(e2e_region_mean "$keep/hub-inventory.png" 0 0 800 600)
hub=$(e2e_region_mean "$keep/hub.png" 0 0 800 600)
[ "$inv" != "$hub" ] || fail "the inventory looks like the hub"
q=$(e2e_region_mean "$keep/hub-exit-question.png" 0 0 800 600)
[ "$q" != "$hub" ] || fail "the exit question looks like the hub"
echo PASS
