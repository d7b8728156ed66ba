#!/usr/bin/env bash
# The story on the real program under Xvfb, with real mouse and keys, from a new game: the title,
# the heroine's name, the opening played page by page to its end, the tutorial the hub offers,
# a visit to the park (where the exit question is opened with Escape and declined), the library
# and the museum, each back at the hub a part of the day later, and the phone call that comes due
# with the new day, answered and played to its end.
# The program names what it shows in its screen file (QUILLMERE_SCREEN_FILE): each screen with
# its buttons, each story page with the places of its choices, the hub with its open box and the
# time of day. Every click goes where the program says the thing is drawn. Each page played is
# checked against the page sources of its place; a screenshot of each scene's first page with
# choices is kept and must differ, where the page is written, from the screen shown before it.
# The opening's first page and a page that uses the most rows of any page (from the readable
# script the compiler writes) are kept as "page-opening01.png" and "page-most-rows-<page>.png";
# the run fails when it shows no page with the most rows. Each kept page reports how dark its
# text column is, as the contrast of the white text with the column's mean (not a gate).
# Usage: story_e2e_test.sh <path to quillmere> <page sources folder> <folder for screenshots>
#        <story script folder>
set -euo pipefail
exe="$1"
pages="$2"
keep="$3"
script="$4"
mkdir -p "$keep"
rm -f "$keep"/*.png

# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_start_xvfb
E2E_SCREENS="$E2E_OUT/screens"
screens="$E2E_SCREENS"

log() { echo "[${SECONDS}s] $*"; }
fail() {
  echo "FAIL: $*" >&2
  echo "--- the last of the screen file:" >&2
  tail -n 40 "$screens" >&2 || true
  import -window root "$keep/failure.png" 2>/dev/null || true
  exit 1
}

# ---- the screen file ----

# Waits until a state line ("screen", "page", "hub") after line n matches the pattern; sets SEEN
# to the number of that line. Returns 1 after the given seconds.
wait_state() {  # n pattern seconds
  local i hit
  for i in $(seq 1 $(( $3 * 20 ))); do
    hit=$(awk -v from="$1" -v pattern="$2" \
      'NR > from && /^(screen|page|hub) / && $0 ~ pattern { print NR; exit }' "$screens")
    if [ -n "$hit" ]; then SEEN=$hit; return 0; fi
    kill -0 "$E2E_APP_PID" 2>/dev/null || fail "the game ended while waiting for: $2"
    sleep 0.05
  done
  return 1
}
# The last state block.
last_block() { awk '/^(screen|page|hub) /{ block = "" } { block = block $0 "\n" } END { printf "%s", block }' "$screens"; }
# The number of the last state line.
last_state_line() { awk '/^(screen|page|hub) /{ n = NR } END { print n + 0 }' "$screens"; }
last_screen() { grep '^screen ' "$screens" | tail -n1; }
# "x y" of the centre of the box of that kind and name in the last block.
centre_of() {  # kind name
  local line
  line=$(last_block | awk -v kind="$1" -v name="$2" '$1 == kind && $2 == name { print; exit }')
  [ -n "$line" ] || return 1
  read -r _ _ x y w h <<<"$line"
  echo "$((x + w / 2)) $((y + h / 2))"
}
# "x y" of the centre of a button listed under the last "screen" line.
button_of_screen() {  # NAME
  local line
  line=$(awk -v name="$1" '/^screen /{ found = "" } $1 == "button" && $2 == name && !page { found = $0 }
         /^(page|hub) /{ page = 1 } /^screen /{ page = 0 } END { print found }' "$screens")
  [ -n "$line" ] || fail "no button $1 on the screen"
  read -r _ _ x y w h <<<"$line"
  echo "$((x + w / 2)) $((y + h / 2))"
}

# ---- input and pictures ----

# A click as a player makes it, the button held for a few frames.
click() {  # x y
  xdotool mousemove --window "$WID" "$1" "$2" sleep 0.05 mousedown 1 sleep 0.08 mouseup 1
}
# Clicks until a state line matching the pattern follows (a click the program was not yet ready
# for is made again), or fails with the message.
click_until() {  # x y pattern message [seconds per try]
  local try
  for try in 1 2 3; do
    click "$1" "$2"
    wait_state "$SEEN" "$3" "${5:-4}" && return 0
  done
  fail "$4"
}
shot() {  # name: a picture of the window kept under that name, the pointer (which the game
  # draws) parked in a corner first
  xdotool mousemove --window "$WID" 795 595 sleep 0.1
  import -window "$WID" "$keep/$1.png"
  echo "$keep/$1.png"
}
# Where a page is written: its lines and its choices.
TEXT_X=230 TEXT_Y=60 TEXT_W=540 TEXT_H=500
differs_there() {  # label shot reference
  local d
  d=$(e2e_region_distance "$2" $TEXT_X $TEXT_Y "$keep/$3.png" $TEXT_X $TEXT_Y $TEXT_W $TEXT_H)
  [ -n "$d" ] && [ "$d" -ge 40 ] || fail "$1: the page region looks like the $3 screenshot (distance $d)"
  log "ok: $1 differs from the $3 screenshot where the page is written ($d)"
}

# ---- the kept pages ----

# The rows each page of the script uses, and the pages that use the most.
rows_per_page() { awk '/^--- /{ if (p != "") print n, p; p = $2; n = 0 } /^    \| /{ n++ } END { if (p != "") print n, p }' "$script"/*.txt; }
MOST_ROWS=$(rows_per_page | awk '$1 > most { most = $1 } END { print most + 0 }')
MOST_ROWS_PAGES=$(rows_per_page | awk -v most="$MOST_ROWS" '$1 == most { print $2 }' | sort -u)
[ -n "$MOST_ROWS_PAGES" ] || { echo "FAIL: no page rows in the script folder $script" >&2; exit 1; }
MOST_ROWS_SHOT=""
# The contrast of white text with the mean of the text column (linear light), for the log.
column_contrast() {  # shot
  local mean
  mean=$(convert "$1" -crop 530x335+230+65 +repage -colorspace LinearGray -format "%[fx:mean]" info:)
  awk -v l="$mean" 'BEGIN { printf "%.1f:1 (column mean luminance %.3f)", 1.05 / (l + 0.05), l }'
}
# Keeps the page shown now when it is one of the kept pages.
keep_page() {  # page
  local name=""
  if [ "$1" = opening01 ] && [ ! -e "$keep/page-opening01.png" ]; then
    name=page-opening01
  elif [ -z "$MOST_ROWS_SHOT" ] && grep -qx "$1" <<<"$MOST_ROWS_PAGES"; then
    name="page-most-rows-$1"
    MOST_ROWS_SHOT="$1"
  fi
  [ -n "$name" ] || return 0
  local path
  path=$(shot "$name")
  log "kept $path: $1, text contrast $(column_contrast "$path")"
}

# ---- playing a scene ----

# Whether a page belongs to the sources of a place.
page_of_place() {  # page place
  grep -rqx "=== page ${1%.dif}" "$pages/$2"
}

# Plays the scene shown now page by page until it is left for another screen: a page being
# written is finished by a click beside it, a click-anywhere page by a click, a page with
# choices by a click on one of them (the first on a first visit, the next one on each visit
# after, so that no loop holds the run). Records the pages in PLAYED (one per line), checks each
# against the sources of the place, and keeps a screenshot of the first page with choices, which
# must differ from the reference screenshot where the page is written. The hook for the exit
# question runs at the first page with choices when asked.
play_scene() {  # scene place shot reference [question]
  local scene="$1" place="$2" name="$3" reference="$4" question="${5:-}"
  local from=$SEEN head page state turn=0 last="" shot_taken=""
  local -a block
  PLAYED=""
  declare -A visits=()
  wait_state "$from" "^page " 15 || fail "$scene: no page shown"
  for turn in $(seq 1 80); do
    # The state acted on and its line (what comes after it answers this step's click), read in
    # one pass: the last screen, the last state line's number, then that state's block.
    mapfile -t block < <(awk '/^screen /{ screen = $0 } /^(screen|page|hub) /{ at = NR; n = 0 }
      { lines[++n] = $0 } END { print screen; print at; for (i = 1; i <= n; ++i) print lines[i] }' "$screens")
    [ "${block[0]}" = "screen $scene" ] || break
    SEEN=${block[1]}
    head=${block[2]}
    if [[ "$head" != page* ]]; then
      wait_state "$SEEN" "^(page|screen) " 10 || fail "$scene: nothing after its screen"
      continue
    fi
    read -r _ page state <<<"$head"
    log "$scene: $page $state"
    if [ "$page" != "$last" ]; then
      page_of_place "$page" "$place" || fail "$scene: page $page is not one of the $place pages"
      PLAYED+="$page"$'\n'
      last="$page"
    fi
    case "$state" in
      typing | anywhere)
        click 120 30 ;;
      choose)
        keep_page "$page"
        if [ -z "$shot_taken" ]; then
          local first
          first=$(shot "$name")
          log "$scene page $page: text contrast $(column_contrast "$first")"
          differs_there "$scene page $page" "$first" "$reference"
          shot_taken=1
          if [ -n "$question" ]; then "$question"; continue; fi
        fi
        local -a choices=()
        local line
        for line in "${block[@]:3}"; do
          [[ "$line" == choice\ * ]] && choices+=("$line")
        done
        [ "${#choices[@]}" -gt 0 ] || fail "$scene: page $page offers no choice to take"
        local n=$(( ${visits[$page]:-0} ))
        visits[$page]=$(( n + 1 ))
        read -r _ _ x y w h <<<"${choices[$(( n % ${#choices[@]} ))]}"
        click $(( x + w / 2 )) $(( y + h / 2 )) ;;
      question)
        fail "$scene: an exit question nobody asked for" ;;
    esac
    # The page moves on (a new state, also the same page written again) or the scene is left;
    # a click lost on the way is made again.
    wait_state "$SEEN" "^(page|screen) " 4 || log "$scene: $page again ($state)"
  done
  [ "$(last_screen)" != "screen $scene" ] || fail "$scene: not left after 80 steps"
  log "$scene: $(grep -c . <<<"$PLAYED") pages: $(tr '\n' ' ' <<<"$PLAYED")"
}

# The exit question over the park's first page with choices: Escape opens it, No closes it and
# the same page waits again.
park_question() {
  local before=$SEEN page
  page=$(last_block | head -n1 | awk '{ print $2 }')
  xdotool key Escape
  wait_state "$before" "^page $page question" 5 || fail "Escape did not open the exit question"
  sleep 0.3
  local q d
  q=$(shot park-exit-question)
  d=$(e2e_region_distance "$q" 0 0 "$keep/park.png" 0 0 800 600)
  [ "$d" -ge 40 ] || fail "the exit question looks like the page (distance $d)"
  read -r x y <<<"$(centre_of button NO)" || fail "the question lists no No button"
  click_until "$x" "$y" "^page $page choose" "after No the park page does not wait again"
  log "ok: the exit question opened and was declined; the visit goes on"
}

# ---- the hub ----

# The hub's state line once nothing moves: "hub <box> day <d> part <p>".
hub_state() { last_block | head -n1; }
# Waits until the hub shows the given box (its latest state).
wait_hub() {  # box seconds
  local i
  for i in $(seq 1 $(( $2 * 10 ))); do
    if hub_state | grep -qE "^hub $1 "; then SEEN=$(last_state_line); sleep 0.4; return 0; fi
    kill -0 "$E2E_APP_PID" 2>/dev/null || fail "the game ended while waiting for the hub"
    sleep 0.1
  done
  fail "the hub did not show its $1 box"
}
# From the hub, out through the itinerary to the place at the given index of its list.
travel() {  # scene index
  local x y i
  wait_hub none 15
  log "to the $1: the shoes"
  read -r x y <<<"$(button_of_screen MAIN_SHOES)"
  for i in 1 2 3 4; do
    click "$x" "$y"
    wait_state "$SEEN" "^hub menu " 3 && break
  done
  sleep 0.5
  read -r x y <<<"$(centre_of button BUTTON_OUTSIDE)" || fail "the outing box shows no way out"
  click_until "$x" "$y" "^screen itinerary" "the outing box did not lead to the itinerary"
  log "to the $1: the itinerary"
  sleep 1.2
  read -r lx ly <<<"$(button_of_screen ARROW_LEFT)"
  read -r rx ry <<<"$(button_of_screen ARROW_RIGHT)"
  for i in 1 2 3; do click "$lx" "$ly"; sleep 0.15; done
  for ((i = 0; i < $2; ++i)); do click "$rx" "$ry"; sleep 0.15; done
  read -r x y <<<"$(button_of_screen BUTTON_OK)"
  click_until "$x" "$y" "^screen $1\$" "the itinerary's place $2 did not lead to the $1" 8
}
# A venue visited from the hub and played to its end, back at the hub a part of the day later.
visit() {  # scene index place shot [question]
  local before after
  before=$(hub_state | awk '{ print $4 * 3 + $6 }')
  travel "$1" "$2"
  play_scene "$1" "$3" "$4" hub "${5:-}"
  wait_hub "[a-z]+" 15
  after=$(hub_state | awk '{ print $4 * 3 + $6 }')
  [ "$after" -eq $(( before + 1 )) ] || fail "the $1 visit took $(( after - before )) turns"
  log "ok: back from the $1 at $(hub_state)"
}

# ---- the run ----

e2e_start_game QUILLMERE_FIXED_RANDOM=1 "$exe" || fail "no game window"
WID="$E2E_WINDOW"
e2e_past_loading title 30 || fail "no title"
SEEN=0
wait_state 0 "^screen title" 1 || fail "no title"
sleep 1.5
xdotool type --delay 60 Ann                      # the first player's name
xdotool key Return
sleep 1
shot title >/dev/null
read -r x y <<<"$(button_of_screen PLAYGAME)"
click "$x" "$y"
sleep 2
xdotool key Return                               # the heroine's name as offered
wait_state "$SEEN" "^screen opening" 10 || fail "Play and the heroine's name did not lead to the opening"
play_scene opening opening opening title
[ "$(head -n1 <<<"$PLAYED")" = opening01 ] || fail "the opening did not start on opening01"
[ "$(grep -c . <<<"$PLAYED")" -ge 10 ] || fail "the opening was shorter than ten pages"

# The hub asks whether she wants the tutorial: yes, by its button.
wait_hub question 15
shot hub-tutorial-question >/dev/null
read -r x y <<<"$(centre_of button YES)" || fail "the tutorial question has no Yes button"
click_until "$x" "$y" "^screen tutorial" "Yes did not lead to the tutorial"
play_scene tutorial help tutorial hub-tutorial-question
[ "$(head -n1 <<<"$PLAYED")" = A_Help_Opening_01 ] || fail "the tutorial did not start on A_Help_Opening_01"

wait_hub none 15
sleep 1
shot hub >/dev/null
# Morning, afternoon and night: the places are listed library, museum, park.
visit park 2 park park park_question
visit library 0 library library
visit museum 1 museum museum

# The new day: the phone rings, as the countdown of a new game ends with the first night.
wait_hub phone 15
shot hub-phone-ringing >/dev/null
read -r x y <<<"$(centre_of button OK)" || fail "the ringing phone has no answer button"
click_until "$x" "$y" "^screen phone call" "answering did not lead to the call" 8
play_scene "phone call" phone phone-call hub-phone-ringing
wait_hub "[a-z]+" 15
log "ok: after the call: $(hub_state)"

[ -n "$MOST_ROWS_SHOT" ] || fail "no page with the most rows ($MOST_ROWS) was shown: $(tr '\n' ' ' <<<"$MOST_ROWS_PAGES")"
[ -e "$keep/page-opening01.png" ] || fail "the opening's first page was not kept"

kill -TERM "$E2E_APP_PID"
e2e_wait_exit 10 || fail "a terminate request did not end the program"
[ "$EXIT_CODE" -eq 0 ] || fail "exit status $EXIT_CODE"
echo PASS
