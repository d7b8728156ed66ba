#!/usr/bin/env bash
# The gallery: every screen state a player meets, reached by real clicks on the real program
# under Xvfb, from saved games written by the profile tool, with the generator fixed
# (QUILLMERE_FIXED_RANDOM). Each state is shot once the screen file says it is at rest (no fade,
# nothing sliding, the hub's status display put away) and kept as <out>/<state>.png with the
# texts the game reported for that frame (<state>.texts). Then every text's contrast with the
# ground under it is judged (<out>/contrast.txt) and all the shots go on one contact sheet
# (<out>/contact-sheet.png). The states are listed in states.txt; a state missing fails the run.
# The parts below are independent runs of the program, each on a display of its own; up to
# GALLERY_JOBS of them (2 by default) run at once.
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

# Story pages write white text straight on the scene's picture; the overlays give that text a
# calm, dark ground, so a page that reads too faintly fails like any other text.
STORY_PAGES_MUST_READ=1
# The longest parts first, so that the last ones running are short.
ALL_PARTS="venues memory hub craft board words market worker winner front manager sick news opening"

# shellcheck source=../e2e/lib.sh
source "$source_dir/../e2e/lib.sh"

log() { echo "[${SECONDS}s] ${PART:-gallery}: $*"; }

# ==== one part: its own display, its own program ====
if [ -n "${GALLERY_ONE_PART:-}" ]; then
PART="$GALLERY_ONE_PART"
e2e_start_xvfb >/dev/null
E2E_SCREENS="$E2E_OUT/screens"
E2E_GAME_LOG="$E2E_OUT/game.log"
WID=""

fail() {
  echo "FAIL ($PART): $*" >&2
  echo "--- the last of the screen file:" >&2
  grep -nE '^(screen|hub|page|title|game) ' "$E2E_SCREENS" | tail -n 8 >&2 || true
  echo "--- the last state:" >&2
  e2e_last_block >&2 || true
  grep -nE '^(rest|moving) ' "$E2E_SCREENS" | tail -n 4 >&2 || true
  import -window root "$out/failure-$PART.png" 2>/dev/null || true
  exit 1
}

# ---- the program ----
# A data folder of the part's own, with the saved games the profile tool writes there.
HOME_DIR="$E2E_OUT/data"
PROFILES="$HOME_DIR/Brackenfold/Quillmere/profiles"
mkdir -p "$HOME_DIR/Brackenfold/Quillmere"
profile() {  # kind name
  "$tool" "$PROFILES" "$1" "$2" >/dev/null || fail "profile_tool could not write $2 ($1)"
}
choose_player() {  # name
  printf 'PROFILE NAME=%s\r\n' "$1" >"$HOME_DIR/Brackenfold/Quillmere/quillmere.ini"
}

# Starts the program with the saved game named and plays it from the title (or, with "title",
# stays at the title); the tutorial question is declined when asked.
start_saved() {  # name [title]
  choose_player "$1"
  start_game
  past_loading title
  [ -n "${2:-}" ] && return 0
  press_until press_screen PLAYGAME "hub"
  decline_tutorial
}

# Starts the program (extra environment assignments given) and waits for its window.
start_game() {
  export XDG_DATA_HOME="$HOME_DIR"
  e2e_start_game QUILLMERE_FIXED_RANDOM=1 "$@" "$exe" || fail "no game window"
  WID="$E2E_WINDOW"
}
stop_game() {
  [ -n "$E2E_APP_PID" ] || return 0
  kill "$E2E_APP_PID" 2>/dev/null || true
  e2e_wait_exit 10 || kill -9 "$E2E_APP_PID" 2>/dev/null || true
  E2E_APP_PID=""
}
# From the finished loading screen to the title, or (with QUILLMERE_START_AT_HUB) the hub.
past_loading() {  # screen
  e2e_past_loading "$1" || fail "the loading screen did not lead to $1"
}
# Starts at the hub with the saved game named; the tutorial question is declined when asked
# (unless "ask" is given: then it is left open).
start_at_hub() {  # name [ask]
  choose_player "$1"
  start_game QUILLMERE_START_AT_HUB=1
  past_loading hub
  wait_head "hub" "" 20
  [ -n "${2:-}" ] && return 0
  decline_tutorial
}
decline_tutorial() {
  local _
  for _ in $(seq 1 20); do
    if e2e_head_is "hub question"; then
      e2e_block_button NO >/dev/null && press NO
    elif e2e_head_is "hub"; then
      return 0
    fi
    sleep 0.5
  done
  fail "the hub did not settle after it started"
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
  read -r x y <<<"$(e2e_block_button "$1")" || true
  [ -n "${x:-}" ] || fail "no button $1 in the last state"
  click "$x" "$y"
}
# Presses the last button of the last state (a box's close button).
press_last() {
  local x y w h
  read -r _ _ x y w h <<<"$(e2e_last_block | grep '^button ' | tail -1)" || true
  [ -n "${x:-}" ] || fail "no button in the last state"
  click $(( x + w / 2 )) $(( y + h / 2 ))
}
# Presses the named button of the screen's own menu.
press_screen() {  # NAME
  local x y
  read -r x y <<<"$(e2e_screen_named_button "$1")" || true
  [ -n "${x:-}" ] || fail "no button $1 on the screen"
  click "$x" "$y"
}
# Presses (the named button of the last state, or of the screen with press_screen) until the
# head is reported: a press the program was not ready for is made again.
press_until() {  # press|press_screen NAME head [button]
  local _
  for _ in 1 2 3 4 5 6; do
    "$1" "$2"
    e2e_wait_head "$3" "${4:-}" 3 && return 0
    # A box's button gone means the press was taken: a loaded machine is slow, not deaf.
    if [ "$1" = press ] && ! e2e_block_button "$2" >/dev/null; then
      e2e_wait_head "$3" "${4:-}" 30 && return 0
      break
    fi
  done
  fail "$2 did not lead to '$3'"
}
# Clicks a point until the head is reported.
click_until_head() {  # x y head [button]
  local _
  for _ in 1 2 3 4 5 6; do
    click "$1" "$2"
    e2e_wait_head "$3" "${4:-}" 3 && return 0
  done
  fail "the click at $1,$2 did not lead to '$3'"
}
key_until_head() {  # key head [button]
  local _
  for _ in 1 2 3 4 5 6; do
    key "$1"
    e2e_wait_head "$2" "${3:-}" 3 && return 0
  done
  fail "$1 did not lead to '$2'"
}

# ---- the shots ----
# Keeps the state's screenshot once the screen rests.
shot() {  # state [from: a line of the screen file the rest must follow]
  e2e_rest_shot "$WID" "$out" "$1" "${2:-0}" 30 || fail "the state '$1' did not come to rest before it was left"
  echo "$1" >>"$out/.shot-$PART"
  log "shot $1"
}

# ---- the hub ----
# Opens a box of the hub by its button, retried while the hub is still settling.
hub_box() {  # HUB_BUTTON head [button]
  wait_head "hub none"
  press_until press_screen "$1" "$2" "${3:-}"
}
# Closes the box open with its close button.
close_box() {  # [NAME]
  press_until press "${1:-CLOSE_DIALOG}" "hub none"
}
# A story page at rest with its choices shown.
wait_page() {
  local _
  e2e_wait_head "page" "" 60 || fail "no story page"
  for _ in $(seq 1 40); do
    e2e_wait_head "page" "" 5 || fail "no story page"
    local state
    state=$(e2e_last_block | head -1 | awk '{ print $3 }')
    [ "$state" = choose ] && return 0
    click 120 30  # a click beside the text writes the rest of it at once
    sleep 0.5
  done
  fail "no page with choices"
}

# ==== the parts ====

# A first start: the studio logo, the loading screen, the title and what it opens.
part_front() {
  start_game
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
  press_until press_screen OPTIONS "screen options"
  shot options
  press_until press_screen CREDITS "screen credits"
  shot credits
  key_until_head Escape "screen options"
  press_until press_screen OK "title none"
  press_until press_screen GALLERY "screen gallery"
  shot gallery
  press_until press_screen BUTTON_EXIT "title none"
  key_until_head Escape "title question" YES
  shot title-quit-question
  press_until press NO "title none"
  press_until press_screen PLAYGAME "title heroine"
  shot title-heroine-prompt
}

# The player list: its delete question, the refusal to empty it and its new player's name. (A list
# with nobody in it is never shown: a first start asks a name before the title, and the list
# refuses to delete its last player.)
part_manager() {
  profile worker Hana
  profile worker Ines
  start_saved Hana title
  press_until press_screen CHANGEPLAYER "title players"
  sleep 0.5
  click 400 218  # the second row
  press_until press DELETE "title players question" YES
  shot manager-delete-question
  press_until press YES "title players" CREATE
  shot manager-one-player
  press_until press DELETE "title players message" OK
  shot manager-last-player-message
  press_until press OK "title players" CREATE
  press_until press CREATE "title players name" OK
  shot manager-new-player-name
}

# A new player at the hub: the tutorial question, each menu and box, the job board's tabs, the
# inventory and the itinerary.
part_hub() {
  start_at_hub Ann ask
  wait_head "hub question" NO 20
  shot hub-tutorial-question
  press_until press NO "hub none"
  shot hub
  hub_box MAIN_CLOCK "hub menu" CLOSE_DIALOG
  shot hub-rest-menu
  close_box
  hub_box MAIN_PUZZLE "hub menu" PLAY_MEMMATCH
  shot hub-minigame-menu
  close_box
  hub_box MAIN_GEAR "hub menu" LOOK_FOR_JOBS
  shot hub-task-menu
  press_until press WORK_ON_JOB "hub menu" TASK_OK
  shot hub-task-list-empty
  press_until press TASK_OK "hub menu" LOOK_FOR_JOBS
  press_until press CHECK_PERSONAL_PROJECTS "hub menu" CLOSE_DIALOG
  shot hub-projects
  press_until press CLOSE_DIALOG "hub menu" LOOK_FOR_JOBS
  close_box
  hub_box MAIN_SHOES "hub menu" BUTTON_EXIT
  shot hub-outing-box
  close_box BUTTON_EXIT
  key_until_head Escape "hub question" YES
  shot hub-quit-question
  press_until press NO "hub none"
  press_until press_screen MAIN_BOX "screen inventory"
  shot inventory
  press_until press_screen BUTTON_EXIT "hub none"
  hub_box MAIN_SHOES "hub menu" BUTTON_OUTSIDE
  press_until press BUTTON_OUTSIDE "screen itinerary"
  shot itinerary
}

# The job board on each tab and each page of buying a membership, by a player who can pay for
# one of them only.
part_board() {
  profile saver Sara
  start_saved Sara
  hub_box MAIN_GEAR "hub menu" LOOK_FOR_JOBS
  press_until press LOOK_FOR_JOBS "hub menu" JOB_OFFER_OK
  shot job-board-basic
  click_until_head 581 43 "hub menu" BUY_PREMIUM_OK
  shot job-board-premium-offer
  press_until press BUY_PREMIUM_OK "hub menu" CONFIRM_BUY_PREMIUM_OK
  shot job-board-premium-confirm
  press CONFIRM_BUY_PREMIUM_OK
  wait_head "hub menu" BUY_COMPLETE_OK 20
  shot job-board-purchase-complete
  press_until press BUY_COMPLETE_OK "hub menu" LOOK_FOR_JOBS
  press_until press LOOK_FOR_JOBS "hub menu" JOB_OFFER_OK
  local from
  from=$(e2e_screen_lines)
  click 581 43
  shot job-board-premium "$from"
  click_until_head 714 43 "hub menu" BUY_PRO_OK
  shot job-board-pro-offer
  press_until press BUY_PRO_OK "hub menu" CONFIRM_BUY_PRO_OK
  shot job-board-pro-confirm
  press CONFIRM_BUY_PRO_OK
  wait_head "hub menu" BUY_ERROR_OK 20
  shot job-board-purchase-error
}

# A worker chosen among seven players: her task list, a work turn, an application, the night,
# sleep.
part_worker() {
  profile worker Hana
  for other in Xena Yara Yves Zara Zoe Ines; do profile worker "$other"; done
  start_saved Hana title
  press_until press_screen CHANGEPLAYER "title players"
  shot manager-seven-players
  press_until press CANCEL "title none"
  press_until press_screen PLAYGAME "hub"
  decline_tutorial
  hub_box MAIN_GEAR "hub menu" LOOK_FOR_JOBS
  press_until press WORK_ON_JOB "hub menu" TASK_OK
  shot hub-task-list
  press TASK_OK
  wait_screen "work result"
  shot work-result
  click_until_head 400 300 "hub none"
  hub_box MAIN_GEAR "hub menu" LOOK_FOR_JOBS
  press_until press LOOK_FOR_JOBS "hub menu" JOB_OFFER_OK
  press JOB_OFFER_OK
  wait_screen "job application result"
  shot job-application-result
  wait_head "hub none" "" 20
  shot hub-night
  hub_box MAIN_PUZZLE "hub message" OK
  shot hub-night-box
  close_box OK
  hub_box MAIN_CLOCK "hub menu" BUTTON_SLEEP
  press BUTTON_SLEEP
  wait_screen "sleep result"
  shot sleep-result
}

# A morning with news: the reply to an application and a call.
part_news() {
  profile events Nell
  start_saved Nell
  local _ box
  for _ in $(seq 1 8); do
    e2e_wait_head "hub" "" 15 || fail "no hub"
    box=$(e2e_last_block | head -1 | awk '{ print $2 }')
    case "$box" in
      mail) [ -e "$out/hub-mail.png" ] || shot hub-mail; press_last; sleep 1 ;;
      # The call's first page follows its screen at once: the page is what is waited for.
      phone) shot hub-phone; press_until press OK "page"; break ;;
      *) sleep 0.5 ;;
    esac
  done
  wait_page
  shot story-phone-call
}

# Too unwell to go out.
part_sick() {
  profile sick Sian
  start_saved Sian
  hub_box MAIN_SHOES "hub message" OK
  shot hub-sick-box
}

# The memory board: its board, pause panel, quit question, Escape question and finish.
part_memory() {
  start_at_hub Mia
  hub_box MAIN_PUZZLE "hub menu" PLAY_MEMMATCH
  press PLAY_MEMMATCH
  wait_head "game board" "" 20
  shot memory-board
  click_until_head 542 39 "game pause"
  shot memory-pause
  press_until press BUTTON_QUIT "game question"
  shot memory-quit-question
  press_until press BUTTON_NO "game pause"
  press_until press BUTTON_RESUME "game board"
  key_until_head Escape "game exit"
  shot memory-exit-question
  press_until press NO "game board"
  local s
  for s in 0 1 2 3 4 5 6 7 8 9; do
    click $(( 42 + 90 * (s % 5) + 48 )) $(( 50 + 125 * (s / 5) + 65 ))
    local t=$(( s + 10 ))
    click $(( 42 + 90 * (t % 5) + 48 )) $(( 50 + 125 * (t / 5) + 65 ))
    sleep 0.3
  done
  wait_head "game results" "" 20
  shot memory-finish
}

# The craft puzzle: its board, quit and Escape questions, and its finished board.
part_craft() {
  start_at_hub Cora
  hub_box MAIN_PUZZLE "hub menu" PLAY_TILESWAP
  press PLAY_TILESWAP
  wait_head "game board" "" 20
  shot craft-board
  press_until press_screen QUITBUTTON "game question"
  shot craft-quit-question
  press_until press NO "game board"
  key_until_head Escape "game exit"
  shot craft-exit-question
  press_until press NO "game board"
  local swaps tiles before x y hx hy
  for swaps in $(seq 1 20); do
    tiles=$(awk '/^(screen|game|hub) /{ tiles = "" } /^tile /{ tiles = tiles $0 "\n" } END { printf "%s", tiles }' "$E2E_SCREENS")
    [ -n "$tiles" ] || break
    read -r _ _ x y hx hy _ <<<"$(head -1 <<<"$tiles")"
    before=$(e2e_last_head_line)
    click "$x" "$y"
    click "$hx" "$hy"
    for _ in $(seq 1 20); do
      [ "$(e2e_last_head_line)" -gt "$before" ] && break
      sleep 0.1
    done
  done
  wait_head "game results" "" 20
  shot craft-finish
}

# The word game: its topics, its board, quit and Escape questions and its results.
part_words() {
  start_at_hub Wynn
  hub_box MAIN_PUZZLE "hub menu" PLAY_WORDGAME
  press PLAY_WORDGAME
  wait_screen "writing topic"
  shot words-topics
  press_until press_screen TECHNICAL "game board"
  shot words-board
  press_until press_screen BUTTON_QUIT "game question"
  shot words-quit-question
  press_until press_last - "game board"
  key_until_head Escape "game exit"
  shot words-exit-question
  press_until press NO "game board"
  local letter x y
  for letter in {A..Z}; do
    e2e_head_is "game results" && break
    read -r x y <<<"$(e2e_screen_named_button "$letter")" || continue
    click "$x" "$y"
  done
  wait_head "game results" "" 20
  shot words-results
}

# A new game: the opening's first page with choices.
part_opening() {
  start_game
  past_loading title
  wait_head "title name" OK
  xdotool type --delay 40 Ann
  key Return
  wait_head "title none"
  press_until press_screen PLAYGAME "title heroine"
  key Return
  wait_page
  shot story-opening
}

# One page of each place, and a place's exit question.
part_venues() {
  profile worker Vera
  start_saved Vera
  local place index
  for place in library:0 museum:1 park:2; do
    index=${place#*:}
    place=${place%:*}
    hub_box MAIN_SHOES "hub menu" BUTTON_OUTSIDE
    press_until press BUTTON_OUTSIDE "screen itinerary"
    sleep 1
    local i
    for i in 1 2 3; do press_screen ARROW_LEFT; done
    for ((i = 0; i < index; ++i)); do press_screen ARROW_RIGHT; done
    press_until press_screen BUTTON_OK "page"
    wait_page
    shot "story-$place"
    if [ "$place" = park ]; then break; fi
    key_until_head Escape "page" YES
    [ "$place" = library ] && shot story-exit-question
    press_until press YES "title none"
    press_until press_screen PLAYGAME "hub"
    decline_tutorial
  done
}

# A Saturday at the park: Wanda offers a corner of her stall, the heroine takes it and sells,
# and the receipt of the day's sales meets her at home. (The receipt follows only a sale made in
# a story scene; the draws fixed from the first make the sale a sure one.)
part_market() {
  profile market Mara
  start_saved Mara
  hub_box MAIN_SHOES "hub menu" BUTTON_OUTSIDE
  press_until press BUTTON_OUTSIDE "screen itinerary"
  sleep 1
  local i
  for i in 1 2 3; do press_screen ARROW_LEFT; done
  for i in 1 2; do press_screen ARROW_RIGHT; done
  press_until press_screen BUTTON_OK "page Market_Phase01"
  # Every page's first choice: take the corner, try the face, stay until the market packs up, go
  # home.
  local _ x y w h
  for _ in $(seq 1 40); do
    e2e_head_is "hub" && break
    if e2e_head_is "page" && [ "$(e2e_last_block | head -1 | awk '{ print $3 }')" = choose ]; then
      read -r _ _ x y w h <<<"$(e2e_last_block | grep '^choice ' | head -1)"
      click $(( x + w / 2 )) $(( y + h / 2 ))
      sleep 1
    else
      click 120 30  # a click beside the text writes the rest of it at once
      sleep 0.3
    fi
  done
  wait_head "hub receipt" CLOSE_DIALOG 30
  shot hub-receipt
}

# The win (a job's pay makes up the last coin), an ending and the end-of-game choice.
part_winner() {
  profile nearwin Wren
  start_saved Wren
  hub_box MAIN_GEAR "hub menu" LOOK_FOR_JOBS
  press_until press WORK_ON_JOB "hub menu" TASK_OK
  press TASK_OK
  wait_screen "work result"
  local _
  for _ in $(seq 1 20); do
    e2e_head_is "hub win" && break
    e2e_head_is "screen work result" && click 400 300
    sleep 0.5
  done
  wait_head "hub win" "" 30
  shot hub-win
  wait_page
  shot story-ending
  for _ in $(seq 1 40); do
    e2e_head_is "screen end-of-game choice" && break
    local x y w h
    if e2e_head_is "page" && [ "$(e2e_last_block | head -1 | awk '{ print $3 }')" = choose ]; then
      read -r _ _ x y w h <<<"$(e2e_last_block | grep '^choice ' | head -1)"
      click $(( x + w / 2 )) $(( y + h / 2 ))
    else
      click 120 30
    fi
    sleep 0.3
  done
  wait_screen "end-of-game choice"
  shot end-of-game-choice
}

"part_$PART"
stop_game
exit 0
fi

# ==== the whole run: the parts, then the judgement and the sheet ====
rm -rf "$out"
mkdir -p "$out/logs"
PARTS="${GALLERY_PARTS:-$ALL_PARTS}"
JOBS="${GALLERY_JOBS:-2}"
declare -A PIDS=()
failed=""
for part in $PARTS; do
  while [ "$(jobs -rp | wc -l)" -ge "$JOBS" ]; do wait -n || true; done
  log "part $part"
  GALLERY_ONE_PART="$part" bash "$0" "$@" >"$out/logs/$part.log" 2>&1 &
  PIDS[$part]=$!
done
retry=""
for part in "${!PIDS[@]}"; do
  wait "${PIDS[$part]}" || retry+=" $part"
done
# A state that leaves by itself (the sleep and work results, the win) may leave before a loaded
# machine has shot it: a failed part is run once more.
declare -A AGAIN=()
for part in $retry; do
  while [ "$(jobs -rp | wc -l)" -ge "$JOBS" ]; do wait -n || true; done
  log "part $part again"
  mv "$out/logs/$part.log" "$out/logs/$part.first.log"
  rm -f "$out/.shot-$part"
  GALLERY_ONE_PART="$part" bash "$0" "$@" >"$out/logs/$part.log" 2>&1 &
  AGAIN[$part]=$!
done
for part in "${!AGAIN[@]}"; do
  if ! wait "${AGAIN[$part]}"; then
    failed+=" $part"
    echo "--- part $part failed:"
    tail -n 30 "$out/logs/$part.log"
  fi
done
log "parts done${failed:+, failed:$failed}"

states="$source_dir/states.txt"
if [ -n "${GALLERY_PARTS:-}" ]; then
  # Only the states shot, in the list's order.
  cat "$out"/.shot-* 2>/dev/null | sort -u >"$out/.shot-all" || true
  : >"$out/states.txt"
  while IFS=$'\t' read -r name kind what; do
    [[ -z "$name" || "$name" == \#* ]] && continue
    grep -qx "$name" "$out/.shot-all" && printf '%s\t%s\t%s\n' "$name" "$kind" "$what" >>"$out/states.txt"
  done <"$states"
  states="$out/states.txt"
fi
missing=0
while IFS=$'\t' read -r name _ _; do
  [[ -z "$name" || "$name" == \#* ]] && continue
  [ -f "$out/$name.png" ] || { echo "MISSING: $name"; missing=$((missing + 1)); }
done <"$states"
"$judge" sheet --states "$states" --shots "$out" --out "$out/contact-sheet.png" || { echo "FAIL: no contact sheet"; exit 1; }
status=0
"$judge" contrast --states "$states" --shots "$out" --out "$out/contrast.txt" --art "$source_dir/awaiting_art.txt" \
  --story-fails "$STORY_PAGES_MUST_READ" || status=$?
grep -E "^[a-z]|FAIL|^[0-9]" "$out/contrast.txt"
log "the gallery: $out/contact-sheet.png, its contrast: $out/contrast.txt"
[ -z "$failed" ] || { echo "FAIL: parts failed:$failed"; exit 1; }
[ "$missing" -eq 0 ] || { echo "FAIL: $missing states were not shot"; exit 1; }
[ "$status" -eq 0 ] || { echo "FAIL: $status texts read too faintly (see $out/contrast.txt)"; exit 1; }
echo PASS
