#!/usr/bin/env bash
# The three mini-games played from the hub under Xvfb with real clicks. The game starts at the
# hub with a new player named in the options file (QUILLMERE_START_AT_HUB), its generator
# fixed (QUILLMERE_FIXED_RANDOM: slot s of the memory board shows face s mod 10), and it names
# each screen it shows with its menu's buttons (QUILLMERE_SCREEN_FILE).
#   Memory match: a pair (slots 0 and 10) leaves the board, a miss (slots 1 and 2) turns back,
#   pause lays its panel over the board and resume shows the board as it was, quit Yes returns
#   to the hub.
#   Craft puzzle: two tiles swap places, a right click turns a third, the quit question (once the
#   screen file reports it) answered Yes returns.
#   Word game (a second start, as two games end the day): a topic, letters guessed in turn
#   until the screen file reports the results dialog, whose OK returns to the hub. Then the
#   craft puzzle again, each tile the screen file lists swapped onto its home until the board
#   is finished, whose OK returns to the hub at night, where the puzzle button shows the night
#   box.
# Positions come from the screens' tables, or from the buttons the program announces.
# Usage: minigames_e2e_test.sh <path to quillmere> <folder for the screenshots kept>
set -euo pipefail
exe="$1"
keep="$2"
mkdir -p "$keep"

# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_start_xvfb
E2E_SCREENS="$E2E_OUT/screens"
screens="$E2E_SCREENS"
poll="$E2E_OUT/poll.png"

log() { echo "[${SECONDS}s] $*"; }
fail() {
  echo "FAIL: $*" >&2
  echo "--- screens shown:" >&2
  grep '^screen' "$screens" >&2 || true
  import -window root "$keep/failure.png" 2>/dev/null || true  # the whole screen, in case
  exit 1
}

# ---- the program, its window and its screens ----

# Starts the game at the hub with a new player of the given name, in a data folder of its own.
start_game() {  # player
  e2e_game_home "$E2E_OUT/data-$1" "$1"
  e2e_start_game QUILLMERE_START_AT_HUB=1 QUILLMERE_FIXED_RANDOM=1 "$exe" || fail "no game window"
  WID="$E2E_WINDOW"
  # Any click leaves the finished loading screen (this place is on none of the hub's buttons).
  e2e_past_loading hub 60 50 || fail "the loading screen did not lead to the hub"
  # A new player is asked first, once the hub has faded in, whether she wants the tutorial: no.
  # N does nothing elsewhere in the hub.
  local i
  for i in 1 2 3 4 5 6; do
    sleep 0.3
    xdotool key n
  done
}

stop_game() {
  kill "$E2E_APP_PID" 2>/dev/null || true
  e2e_wait_exit 10 || kill -9 "$E2E_APP_PID" 2>/dev/null || true
  E2E_APP_PID=""
}

screens_shown() { grep -c "^screen $1\$" "$screens" 2>/dev/null || true; }

# Waits until the n-th showing of the screen.
wait_screen() {  # name n [seconds]
  local i
  for i in $(seq 1 $(( ${3:-15} * 10 ))); do
    [ "$(screens_shown "$1")" -ge "$2" ] && return 0
    kill -0 "$E2E_APP_PID" 2>/dev/null || fail "the game ended while waiting for $1"
    sleep 0.1
  done
  fail "the screen '$1' was not shown (time $2)"
}

# Whether the last report of the screen shown is the state given ("game question", ...).
state_is() {  # state
  [ "$(awk '/^screen /{ state = "" } /^game /{ state = $0 } END { print state }' "$screens")" = "$1" ]
}
wait_state() {  # state [seconds]
  local i
  for i in $(seq 1 $(( ${2:-5} * 10 ))); do
    state_is "$1" && return 0
    kill -0 "$E2E_APP_PID" 2>/dev/null || fail "the game ended while waiting for '$1'"
    sleep 0.1
  done
  fail "the screen file did not report '$1'"
}
# "x y" of the centre of a button of the screen shown last (or of its last reported state).
button_centre() {  # NAME
  local line
  line=$(awk -v name="$1" '/^screen /{ found = "" } $1 == "button" && $2 == name { found = $0 } END { print found }' "$screens")
  [ -n "$line" ] || fail "no button $1 on the screen"
  read -r _ _ x y w h <<<"$line"
  echo "$((x + w / 2)) $((y + h / 2))"
}

# A click as a player makes it: the board games look at the button's state each tick, so it is
# held for a moment, and the pointer stays until the release is seen. Then the pointer (which
# the game draws) is parked in the corner, out of the regions compared.
click() {  # x y [button]
  xdotool mousemove --window "$WID" "$1" "$2"
  sleep 0.1
  xdotool mousedown "${3:-1}"
  sleep 0.15
  xdotool mouseup "${3:-1}"
  sleep 0.3
  xdotool mousemove --window "$WID" 790 595
  sleep 0.05
}

# Clicks (again after the given seconds, two by default) until the n-th showing of the screen.
click_until() {  # x y screen n [seconds]
  local try i
  for try in $(seq 1 8); do
    click "$1" "$2"
    for i in $(seq 1 $(( ${5:-2} * 10 ))); do
      [ "$(screens_shown "$3")" -ge "$4" ] && return 0
      sleep 0.1
    done
  done
  fail "clicks at $1,$2 did not lead to '$3'"
}

# From the hub, the mini-game menu and one of its three play buttons (top-left corners from
# the menu's table); retried, as the hub may still be settling after a return.
play_from_hub() {  # button_x button_y screen
  local try i
  for try in $(seq 1 6); do
    xdotool key n
    read -r px py <<<"$(button_centre_or_table MAIN_PUZZLE 18 21)"
    click "$px" "$py"
    sleep 0.6  # the menu's 300 ms slide
    click $(( $1 + 20 )) $(( $2 + 15 ))
    for i in $(seq 1 15); do
      [ "$(screens_shown "$3")" -ge 1 ] && return 0
      sleep 0.1
    done
    log "the mini-game menu again"
  done
  fail "the mini-game menu did not lead to '$3'"
}
button_centre_or_table() {  # NAME x y
  local line
  line=$(grep -E "^button $1 " "$screens" | tail -1)
  if [ -n "$line" ]; then
    read -r _ _ x y w h <<<"$line"
    echo "$((x + w / 2)) $((y + h / 2))"
  else
    echo "$(( $2 + 10 )) $(( $3 + 10 ))"
  fi
}

# ---- pictures ----

# The window's own picture: positions in it are the game's.
shoot() { import -window "$WID" "$1"; }
keep_shot() {  # name: the last polled picture kept
  cp "$poll" "$keep/$1.png"
  echo "$keep/$1.png"
}
# Distance between two regions of two pictures of the window (see lib.sh).
distance() {  # a ax ay b bx by w h [turn]
  e2e_region_distance "$@"
}
# Whether a region is the same as a moment ago (the new picture is the polled one).
still() {  # x y w h
  local before="$E2E_OUT/before.png"
  cp "$poll" "$before"
  sleep 0.3
  shoot "$poll"
  [ "$(distance "$poll" "$1" "$2" "$before" "$1" "$2" "$3" "$4")" -lt 3 ]
}
# Polls screenshots until the named check passes (at most the given seconds).
poll_until() {  # seconds check [args...]
  local seconds="$1" i
  shift
  for i in $(seq 1 $(( seconds * 4 ))); do
    shoot "$poll"
    "$@" && return 0
    kill -0 "$E2E_APP_PID" 2>/dev/null || fail "the game ended"
    sleep 0.1
  done
  return 1
}

# ---- memory match ----
# A slot's card: top-left corner from the board's table, 96 x 130; the inside is compared.
card_x() { echo $(( 42 + 90 * ($1 % 5) + 8 )); }
card_y() { echo $(( 50 + 125 * ($1 / 5) + 8 )); }
CARD_W=80 CARD_H=114
BACK=15  # a slot never played: its card shows the back throughout
card_distance() {  # shot slot other_shot other_slot
  distance "$1" "$(card_x "$2")" "$(card_y "$2")" "$3" "$(card_x "$4")" "$(card_y "$4")" $CARD_W $CARD_H
}
face_down() { [ "$(card_distance "$poll" "$1" "$poll" $BACK)" -lt 25 ]; }
faces_down() { local s; for s in "$@"; do face_down "$s" || return 1; done; }
face_up_still() {  # slot: turned, and the same as a moment ago
  face_down "$1" && return 1
  local before="$E2E_OUT/before.png"
  cp "$poll" "$before"
  sleep 0.3
  shoot "$poll"
  [ "$(card_distance "$poll" "$1" "$before" "$1")" -lt 5 ]
}
click_card() { click $(( 42 + 90 * ($1 % 5) + 48 )) $(( 50 + 125 * ($1 / 5) + 65 )); }
# The ready and go signs (300 x 100, centred at 400, 300) cover the lower part of slot 8.
ready_gone() {
  [ "$(distance "$poll" 330 260 "$poll" 60 510 70 40)" -lt 25 ]
}

play_memory_match() {
  play_from_hub 423 196 "memory match"
  poll_until 20 ready_gone || fail "the ready and go signs did not go"
  keep_shot memory-board >/dev/null
  log "memory: ready"
  faces_down 0 1 2 10 || fail "the board does not start face down"

  click_card 0
  poll_until 5 face_up_still 0 || fail "slot 0 did not turn"
  first=$(keep_shot memory-first-card)
  click_card 10
  # Both cards of the pair turn, fade and stay off the board.
  poll_until 5 pair_gone "$first" || fail "the pair stayed on the board"
  pair=$(keep_shot memory-pair)
  log "memory: a pair"

  click_card 1
  poll_until 5 face_up_still 1 || fail "slot 1 did not turn"
  second=$(keep_shot memory-miss-first-card)
  [ "$(card_distance "$second" 1 "$first" 0)" -ge 25 ] || fail "slots 0 and 1 show the same face"
  click_card 2
  poll_until 6 faces_down 1 2 || fail "the missed pair did not turn back"
  miss=$(keep_shot memory-miss)
  face_down 0 && fail "the pair came back after the miss"
  log "memory: a miss"

  # Pause covers the board; resume shows it as it was.
  click $(( 517 + 25 )) $(( 14 + 25 ))
  poll_until 5 board_changed "$miss" || fail "the pause did not show"
  keep_shot memory-paused >/dev/null
  click $(( 89 + 75 )) $(( 360 + 25 ))
  poll_until 5 board_as "$miss" || fail "resume did not bring the board back"
  keep_shot memory-resumed >/dev/null
  log "memory: paused and resumed"

  # Leave: pause, quit, yes.
  click $(( 517 + 25 )) $(( 14 + 25 ))
  poll_until 5 board_changed "$miss" || fail "the second pause did not show"
  click $(( 290 + 75 )) $(( 360 + 25 ))
  sleep 0.3
  click_until $(( 331 + 70 )) $(( 422 + 25 )) hub 2
}
# The pause panel covers slot 12, in the middle of the board.
pair_gone() {  # picture with slot 0 face up
  ! face_down 0 && ! face_down 10 && [ "$(card_distance "$poll" 0 "$1" 0)" -ge 25 ] &&
    [ "$(card_distance "$poll" 10 "$1" 0)" -ge 25 ]
}
board_changed() { [ "$(card_distance "$poll" 12 "$1" 12)" -ge 25 ]; }
board_as() {
  [ "$(card_distance "$poll" 12 "$1" 12)" -lt 25 ] && [ "$(card_distance "$poll" 0 "$1" 0)" -lt 25 ]
}

# ---- craft puzzle ----
# A board cell's centre from the board's table; the inside 70 x 70 is compared.
cell_x() { echo $(( 346 + 110 * ($1 % 4) )); }
cell_y() { echo $(( 120 + 110 * ($1 / 4) )); }
cell_distance() {  # shot cell other_shot other_cell [turn]
  distance "$1" $(( $(cell_x "$2") - 35 )) $(( $(cell_y "$2") - 35 )) \
           "$3" $(( $(cell_x "$4") - 35 )) $(( $(cell_y "$4") - 35 )) 70 70 "${5:-0}"
}
board_still() { still 291 65 440 440; }
swapped() {  # board
  [ "$(cell_distance "$poll" 1 "$1" 2)" -lt "$SAME_TILE" ] && [ "$(cell_distance "$poll" 2 "$1" 1)" -lt "$SAME_TILE" ]
}
turned() {  # board
  local straight quarter three
  straight=$(cell_distance "$poll" 3 "$1" 3)
  quarter=$(cell_distance "$poll" 3 "$1" 3 90)
  three=$(cell_distance "$poll" 3 "$1" 3 270)
  [ "$straight" -ge "$SAME_TILE" ] && { [ "$quarter" -lt "$SAME_TILE" ] || [ "$three" -lt "$SAME_TILE" ]; }
}
SAME_TILE=40

play_craft() {
  play_from_hub 606 351 "craft game"
  sleep 0.5
  poll_until 10 board_still || fail "the board did not settle"
  board=$(keep_shot craft-board)
  log "craft: board"
  [ "$(cell_distance "$board" 1 "$board" 2)" -ge "$SAME_TILE" ] || fail "cells 1 and 2 look alike at the start"

  click "$(cell_x 1)" "$(cell_y 1)"
  sleep 0.3
  click "$(cell_x 2)" "$(cell_y 2)"
  poll_until 5 swapped "$board" ||
    fail "cells 1 and 2 did not swap ($(cell_distance "$poll" 1 "$board" 2), $(cell_distance "$poll" 2 "$board" 1))"
  keep_shot craft-swapped >/dev/null

  click "$(cell_x 3)" "$(cell_y 3)" 3
  poll_until 5 turned "$board" ||
    fail "cell 3 did not turn ($(cell_distance "$poll" 3 "$board" 3) $(cell_distance "$poll" 3 "$board" 3 90) $(cell_distance "$poll" 3 "$board" 3 270))"
  keep_shot craft-turned >/dev/null
  log "craft: swapped and turned"

  read -r qx qy <<<"$(button_centre QUITBUTTON)"
  click "$qx" "$qy"
  wait_state "game question"
  sleep 0.3
  shoot "$poll"
  keep_shot craft-quit-question >/dev/null
  read -r yx yy <<<"$(button_centre YES)"
  click_until "$yx" "$yy" hub 3
}

# ---- word game ----

play_word_game() {
  play_from_hub 422 505 "writing topic"
  sleep 0.5
  log "word game: topics"
  read -r tx ty <<<"$(button_centre TECHNICAL)"
  click_until "$tx" "$ty" "writing game" 1
  # The letters, once the fade-in is over.
  poll_until 10 still 272 279 520 170 || fail "the word game did not settle"
  keep_shot word-start >/dev/null
  log "word game: letters"
  # Letters in turn until the game ends, won or lost (five misses end it at the latest).
  local letter shown=""
  for letter in {A..Z}; do
    read -r lx ly <<<"$(button_centre "$letter")"
    click "$lx" "$ly"
    if state_is "game results"; then
      shown=$letter
      break
    fi
  done
  wait_state "game results"
  log "results after guessing up to ${shown:-Z}"
  sleep 0.3
  shoot "$poll"
  keep_shot word-results >/dev/null
  read -r ox oy <<<"$(button_centre OK)"
  click_until "$ox" "$oy" hub 2
}

# ---- the craft puzzle finished, and the night ----
# The tile lines ("tile k x y hx hy turn") of the last board the screen file reports.
board_tiles() {
  awk '/^(screen|game|hub) /{ tiles = "" } /^tile /{ tiles = tiles $0 "\n" } END { printf "%s", tiles }' "$screens"
}
finish_craft() {
  play_from_hub 606 351 "craft game"
  wait_state "game board" 10
  local swaps tiles before
  for swaps in $(seq 1 20); do
    tiles=$(board_tiles)
    [ -n "$tiles" ] || break
    read -r _ _ x y hx hy _ <<<"$(head -1 <<<"$tiles")"
    # A new state line, not just a longer file: rests and their texts are written too.
    before=$(grep -cE '^(screen|game|hub) ' "$screens")
    click "$x" "$y"
    click "$hx" "$hy"
    for _ in $(seq 1 20); do
      [ "$(grep -cE '^(screen|game|hub) ' "$screens")" -gt "$before" ] && break
      sleep 0.1
    done
  done
  wait_state "game results" 10
  log "craft: finished after $swaps swaps"
  sleep 0.5
  shoot "$poll"
  keep_shot craft-finished >/dev/null
  read -r ox oy <<<"$(button_centre BUTTON_OK)"
  click_until "$ox" "$oy" hub 3
}
# The last hub state line ("hub <box> day <d> part <p>").
hub_state() { grep '^hub ' "$screens" | tail -1; }
night_box() {
  local i
  for i in $(seq 1 6); do
    [ "$(hub_state | cut -d' ' -f2)" = none ] && break
    sleep 0.5
  done
  [ "$(hub_state | awk '{ print $6 }')" = 2 ] || fail "not night after two games: $(hub_state)"
  read -r px py <<<"$(button_centre_or_table MAIN_PUZZLE 18 21)"
  for i in $(seq 1 6); do
    click "$px" "$py"
    sleep 0.5
    [ "$(hub_state | cut -d' ' -f2)" = message ] && break
  done
  [ "$(hub_state | cut -d' ' -f2)" = message ] || fail "the puzzle button showed no night box: $(hub_state)"
  shoot "$poll"
  keep_shot hub-night-box >/dev/null
  read -r ox oy <<<"$(button_centre OK)"
  click "$ox" "$oy"
  sleep 0.5
  [ "$(hub_state | cut -d' ' -f2)" = none ] || fail "OK left the night box open: $(hub_state)"
  log "the night box"
}

start_game Ann
log "at the hub"
play_memory_match
log "memory match played"
play_craft
log "craft puzzle played"
stop_game

start_game Bea
log "at the hub again"
play_word_game
log "word game played"
finish_craft
log "craft puzzle finished"
night_box
stop_game
echo PASS
