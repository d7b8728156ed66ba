#!/usr/bin/env bash
# The gallery: every screen state a player meets, reached by real clicks on the real program
# under Xvfb, from saved games written by the profile tool, with the generator fixed
# (QUILLMERE_FIXED_RANDOM). Each state is shot once the screen file says it is at rest (no fade,
# nothing sliding, the hub's status display put away) and kept as <out>/<state>.png with the
# texts the game reported for that frame (<state>.texts). Then every text's contrast with the
# ground under it is judged (<out>/contrast.txt) and all the shots go on one contact sheet
# (<out>/contact-sheet.png). The states are listed in states.txt; a state missing fails the run.
# Usage: gallery_e2e_test.sh <quillmere> <profile_tool> <gallery_tool> <gallery source folder>
#        <out folder>
# GALLERY_PARTS (a space-separated list of the parts below) runs only those parts and judges
# only what they shot.
set -euo pipefail
exe="$1"
tool="$2"
judge="$3"
source_dir="$4"
out="$5"

# Story pages write white text straight on the scene's picture; until the scene art gives that
# text a calm, dark ground their contrast is reported, not failed. Set to 1 once it does.
STORY_PAGES_MUST_READ=0

rm -rf "$out"
mkdir -p "$out"

# shellcheck source=../e2e/lib.sh
source "$source_dir/../e2e/lib.sh"
e2e_temp_out
e2e_start_xvfb 1024x768x24
E2E_SCREENS="$E2E_OUT/screens"
WID=""

log() { echo "[${SECONDS}s] $*"; }
fail() {
  echo "FAIL: $*" >&2
  echo "--- the last of the screen file:" >&2
  grep -v '^text ' "$E2E_SCREENS" | tail -n 25 >&2 || true
  import -window root "$out/failure.png" 2>/dev/null || true
  exit 1
}

# ---- the program ----

# Starts the program with the data folder given (its profiles and options already written).
start_game() {  # data home [extra environment assignments...]
  local home="$1"
  shift
  export XDG_DATA_HOME="$home"
  : >"$E2E_SCREENS"
  env QUILLMERE_SCREEN_FILE="$E2E_SCREENS" QUILLMERE_FIXED_RANDOM=1 "$@" "$exe" >>"$E2E_OUT/game.log" 2>&1 &
  E2E_APP_PID=$!
  WID=$(e2e_find_window "^Quillmere: ")
  [ -n "$WID" ] || fail "no game window"
  xdotool windowactivate --sync "$WID" >/dev/null 2>&1 || true
}
stop_game() {
  kill "$E2E_APP_PID" 2>/dev/null || true
  e2e_wait_exit 10 || kill -9 "$E2E_APP_PID" 2>/dev/null || true
  E2E_APP_PID=""
}

# ---- input ----
click() { e2e_held_click "$WID" "$1" "$2"; }
key() {
  xdotool windowfocus --sync "$WID" >/dev/null 2>&1 || true
  xdotool key "$@"
}
wait_head() {  # head [button] [seconds]
  e2e_wait_head "$1" "${2:-}" "${3:-15}" || fail "the screen file did not report '$1' ${2:+with $2}"
}
wait_screen() {  # name [seconds]
  wait_head "screen $1" "" "${2:-20}"
}
# Presses the named button of the last state.
press() {  # NAME
  local x y
  read -r x y <<<"$(e2e_block_button "$1")" || fail "no button $1 in the last state"
  [ -n "$x" ] || fail "no button $1 in the last state"
  click "$x" "$y"
}
# Presses the named button of the screen's own menu.
press_screen() {  # NAME
  local x y
  read -r x y <<<"$(e2e_screen_named_button "$1")" || true
  [ -n "${x:-}" ] || fail "no button $1 on the screen"
  click "$x" "$y"
}
# Presses until the head is reported (a press the program was not ready for is made again).
press_until() {  # kind(press|press_screen) NAME head [button]
  local _
  for _ in 1 2 3 4 5; do
    "$1" "$2"
    e2e_wait_head "$3" "${4:-}" 4 && return 0
  done
  fail "$2 did not lead to '$3'"
}

# ---- the shots ----
SHOT=()
# Keeps the state's screenshot once the screen rests (after line `from` when given).
shot() {  # state [from]
  e2e_rest_shot "$WID" "$out" "$1" "${2:-0}" 30 || fail "the state '$1' never came to rest"
  SHOT+=("$1")
  log "shot $1"
}
# The screen file's length now: a shot after it waits for a rest that follows.
mark() { e2e_screen_lines; }

# ==== the parts ====

# A first start: the studio logo, the loading screen, the title and what it opens.
part_front() {
  local home="$E2E_OUT/front"
  mkdir -p "$home/Brackenfold/Quillmere"
  start_game "$home"
  wait_screen splash 30
  shot splash
  wait_screen loading 60
  shot loading
  e2e_click_until "$WID" 400 300 title 1 || fail "the loading screen did not lead to the title"
  wait_head "title name" OK
  shot title-name-prompt
  xdotool type --delay 40 Ann
  key Return
  wait_head "title none"
  shot title
  press_screen OPTIONS
  wait_screen options
  shot options
  grep -A30 '^screen options' "$E2E_SCREENS" | grep '^button' >&2
}

PARTS="${GALLERY_PARTS:-front}"
for part in $PARTS; do
  log "part $part"
  "part_$part"
  stop_game
done

# ---- the judgement and the sheet ----
states="$source_dir/states.txt"
if [ -n "${GALLERY_PARTS:-}" ]; then
  # Only the states shot, in the list's order.
  grep -E '^#' "$states" >"$E2E_OUT/states.txt" || true
  for s in "${SHOT[@]}"; do grep -E "^$s	" "$states" >>"$E2E_OUT/states.txt" || echo "$s	screen	(not listed)" >>"$E2E_OUT/states.txt"; done
  states="$E2E_OUT/states.txt"
fi
missing=0
while IFS=$'\t' read -r name _ _; do
  [[ -z "$name" || "$name" == \#* ]] && continue
  [ -f "$out/$name.png" ] || { echo "MISSING: $name"; missing=$((missing + 1)); }
done <"$states"
"$judge" sheet --states "$states" --shots "$out" --out "$out/contact-sheet.png" || fail "no contact sheet"
status=0
"$judge" contrast --states "$states" --shots "$out" --out "$out/contrast.txt" --art "$source_dir/awaiting_art.txt" \
  --story-fails "$STORY_PAGES_MUST_READ" || status=$?
cat "$out/contrast.txt"
log "the gallery: $out/contact-sheet.png, its contrast: $out/contrast.txt"
[ "$missing" -eq 0 ] || fail "$missing states were not shot"
[ "$status" -eq 0 ] || fail "$status texts read too faintly (see $out/contrast.txt)"
echo PASS
