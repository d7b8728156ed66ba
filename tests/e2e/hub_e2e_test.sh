#!/usr/bin/env bash
# The real program under Xvfb with real mouse and keys: a fresh start reaches the hub, answers
# the tutorial question, then opens by clicks the rest menu, the mini-game menu, the task menu,
# the job board (a premium purchase waited out), the task list, the project page, the outing
# box, the inventory and back, and the "Exit to Title Screen?" question. Each screenshot is
# taken once the program's screen file (QUILLMERE_SCREEN_FILE) reports the state it is named
# for, and each must differ from the bare hub where its box stands.
# The start goes straight from the loading screen to the hub with a new player.
# Usage: hub_e2e_test.sh <path to quillmere> <folder for the screenshots kept>
set -euo pipefail
exe="$1"
keep="$2"
rm -rf "$keep"
mkdir -p "$keep"

# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_start_xvfb
E2E_SCREENS="$E2E_OUT/screens"

log() { echo "[${SECONDS}s] $*"; }
fail() {
  echo "FAIL: $*" >&2
  echo "--- the last of the screen file:" >&2
  tail -n 30 "$E2E_SCREENS" >&2 || true
  import -window root "$keep/failure.png" 2>/dev/null || true
  exit 1
}

# A new player named in the options file; the finished loading screen leads straight to the hub
# (the title and the opening have end-to-end tests of their own).
e2e_game_home "$E2E_OUT/data" Hana
e2e_start_game QUILLMERE_START_AT_HUB=1 QUILLMERE_FIXED_RANDOM=1 "$exe" || fail "no game window"
window="$E2E_WINDOW"

# ---- the screen file ----
# The last state line (the hub's "hub <box> ...") and the button lines under it.
last_state() {
  awk '/^(hub|screen|game|page) /{ block = $0 "\n"; next } /^(button|choice) /{ block = block $0 "\n" } END { printf "%s", block }' \
    "$E2E_SCREENS"
}
# Waits (10 s by default) until the last state's head starts with the words given and, when a
# button name is given, lists that button.
wait_state() {  # head [button] [seconds]
  local i block
  for i in $(seq 1 $(( ${3:-10} * 10 ))); do
    block=$(last_state)
    if [ "${block#"$1"}" != "$block" ] && { [ -z "${2:-}" ] || grep -q "^button $2 " <<<"$block"; }; then
      return 0
    fi
    kill -0 "$E2E_APP_PID" 2>/dev/null || fail "the game ended while waiting for '$1 ${2:-}'"
    sleep 0.1
  done
  fail "the screen file did not report '$1' ${2:+with $2}"
}
# "x y" of the centre of the named button of the last state.
button() {  # NAME
  local line
  line=$(last_state | grep -E "^button $1 " | tail -1)
  [ -n "$line" ] || fail "no button $1 in the last state"
  read -r _ _ x y w h <<<"$line"
  echo "$((x + w / 2)) $((y + h / 2))"
}
# "x y" of the centre of the named button of the screen shown last.
screen_button() {  # NAME
  local line
  line=$(awk -v name="$1" '/^screen /{ found = "" } $1 == "button" && $2 == name { found = $0 } END { print found }' \
    "$E2E_SCREENS")
  [ -n "$line" ] || fail "no button $1 on the screen"
  read -r _ _ x y w h <<<"$line"
  echo "$((x + w / 2)) $((y + h / 2))"
}

# ---- input and pictures ----
click() { e2e_held_click "$window" "$1" "$2"; }
press() {  # NAME: the named button of the last state
  local x y
  read -r x y <<<"$(button "$1")"
  click "$x" "$y"
}
press_hub() {  # NAME: the named button of the hub itself
  local x y
  read -r x y <<<"$(screen_button "$1")"
  click "$x" "$y"
}
# A screenshot of the window, kept under the name given, once a box has finished sliding in.
shot() {
  sleep "${2:-0.6}"
  import -display "$DISPLAY" -window "$window" "$keep/$1.png"
  echo "$keep/$1.png"
}
# The region where the hub's boxes stand must look different from the bare hub.
differs() {  # label shot
  local base got
  base=$(e2e_region_mean "$keep/hub.png" 420 100 330 400)
  got=$(e2e_region_mean "$2" 420 100 330 400)
  [ "$base" != "$got" ] || fail "$1: the box region looks like the bare hub ($got)"
  log "ok: $1 ($got)"
}

# How far apart (the largest channel difference of their mean colours) her reflection's legs,
# below where her reaction stands, are from the empty glass beside them.
reflection_gap() {  # shot
  local gr gg gb lr lg lb
  read -r gr gg gb <<<"$(e2e_region_mean "$1" 200 470 40 30)"
  read -r lr lg lb <<<"$(e2e_region_mean "$1" 290 440 30 50)"
  printf '%s\n' $(( gr > lr ? gr - lr : lr - gr )) $(( gg > lg ? gg - lg : lg - gg )) \
    $(( gb > lb ? gb - lb : lb - gb )) | sort -n | tail -1
}

e2e_past_loading hub || fail "the loading screen did not lead to the hub"
wait_state "hub question" NO 15
shot hub-tutorial-question 0.5 >/dev/null
press NO                                 # no tutorial
wait_state "hub none"
shot hub 0.8 >/dev/null
log "at the hub"

press_hub MAIN_CLOCK
wait_state "hub menu" CLOSE_DIALOG
differs "rest menu" "$(shot hub-rest-menu)"
press CLOSE_DIALOG
wait_state "hub none"

press_hub MAIN_PUZZLE
wait_state "hub menu" PLAY_MEMMATCH
differs "mini-game menu" "$(shot hub-minigame-menu)"
press CLOSE_DIALOG
wait_state "hub none"

press_hub MAIN_GEAR
wait_state "hub menu" LOOK_FOR_JOBS
differs "task menu" "$(shot hub-task-menu)"
# With a box open the mirror clouds over, so her reaction beside the box is the only heroine in
# view: her reflection, plain in the bare hub, is lost in the glass.
[ "$(reflection_gap "$keep/hub.png")" -gt 30 ] || fail "no reflection in the bare hub's mirror"
gap=$(reflection_gap "$keep/hub-task-menu.png")
[ "$gap" -le 10 ] || fail "her reflection shows behind her reaction (gap $gap)"
log "ok: the reflection is hidden while a box is open (gap $gap)"
press LOOK_FOR_JOBS
wait_state "hub menu" JOB_OFFER_OK
differs "job board" "$(shot hub-job-board)"
click 581 43                             # the premium tab (the tabs are not in the box's menu)
wait_state "hub menu" BUY_PREMIUM_OK
differs "premium offer" "$(shot hub-purchase-offer 0.3)"
press BUY_PREMIUM_OK
wait_state "hub menu" CONFIRM_BUY_PREMIUM_OK
press CONFIRM_BUY_PREMIUM_OK
wait_state "hub menu" BUY_ERROR_OK 15        # seven steps of 600 ms; a new player cannot pay
differs "purchase result" "$(shot hub-purchase-result 0.3)"
press BUY_ERROR_OK
wait_state "hub menu" LOOK_FOR_JOBS
press WORK_ON_JOB
wait_state "hub menu" TASK_OK
differs "task list" "$(shot hub-task-list)"
press TASK_OK                            # nothing to work on: the task menu again
wait_state "hub menu" LOOK_FOR_JOBS
press CHECK_PERSONAL_PROJECTS
wait_state "hub menu" CLOSE_DIALOG
differs "project page" "$(shot hub-project-page)"
press CLOSE_DIALOG
wait_state "hub menu" LOOK_FOR_JOBS
press CLOSE_DIALOG
wait_state "hub none"
shot hub-after-menus >/dev/null
log "menus done"

press_hub MAIN_SHOES
wait_state "hub menu" BUTTON_EXIT
differs "outing box" "$(shot hub-outing-box)"
press BUTTON_EXIT
wait_state "hub none"

press_hub MAIN_BOX
e2e_wait_screen inventory 1 || fail "the box button did not lead to the inventory"
shot hub-inventory 1.0 >/dev/null
read -r ex ey <<<"$(screen_button BUTTON_EXIT)"
e2e_click_until "$window" "$ex" "$ey" hub 2 || fail "the inventory's exit did not lead back to the hub"
wait_state "hub none"
# Escape asks; the hub may still be settling after the return, so the key is sent until it does.
for _ in $(seq 1 10); do
  xdotool windowfocus --sync "$window" >/dev/null 2>&1 || true
  xdotool key Escape
  sleep 0.5
  [ "$(last_state | head -1 | cut -d' ' -f1-2)" = "hub question" ] && break
done
wait_state "hub question" YES
shot hub-exit-question 0.3 >/dev/null
press YES
e2e_wait_screen title 1 || fail "yes did not lead to the title"
kill -TERM "$E2E_APP_PID"               # the title's own ways out have their own test
e2e_wait_exit 10 || fail "a terminate request did not end the program"
[ "$EXIT_CODE" -eq 0 ] || fail "exit status $EXIT_CODE"

# The inventory and the questions each show something else than the hub.
hub=$(e2e_region_mean "$keep/hub.png" 0 0 800 600)
for other in hub-inventory hub-exit-question hub-tutorial-question; do
  got=$(e2e_region_mean "$keep/$other.png" 0 0 800 600)
  [ "$got" != "$hub" ] || fail "$other looks like the hub"
done
echo PASS
