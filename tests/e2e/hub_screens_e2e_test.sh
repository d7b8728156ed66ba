#!/usr/bin/env bash
# The screens the hub opens, and a won game, on the real program under Xvfb with real mouse and
# keys. Seven saved games are written first through the game's own hooks (profile_tool): Hana,
# who holds a job, Wren, who has the winning amount and has seen one ending before, and five
# more that fill the profile manager's rows.
#   Hana, from the title: the inventory (the wardrobe arrows change her outfit, which the hub
#   then shows), a work turn on her job (the work result and its meter), an application on the
#   job board (its result), the night box the puzzle button shows at night, the itinerary
#   (arrows, Exit back), sleep (its result), the itinerary again with OK to the place shown,
#   and that place's exit question answered yes.
#   Wren, chosen in the title's profile manager: the hub leads to her ending, whose pages are
#   played by clicks to the end-of-game choice; "NEW GAME PLUS" rewrites her file (read back
#   through the game's reader: money 0, skills and endings seen kept, this ending marked,
#   opening unseen); the gallery shows the ending she saw. The title's quit question answered
#   yes ends the program with status 0.
# A screenshot of each screen is kept; each must differ from the one before where it draws.
# The program names each screen it shows (QUILLMERE_SCREEN_FILE); its generator is fixed
# (QUILLMERE_FIXED_RANDOM). Positions are the game's own, in its 800 x 600 window.
# Usage: hub_screens_e2e_test.sh <path to quillmere> <path to profile_tool> <screenshots folder>
set -euo pipefail
exe="$1"
tool="$2"
keep="$3"
rm -rf "$keep"
mkdir -p "$keep"

# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_start_xvfb
E2E_SCREENS="$E2E_OUT/screens"
folder="$XDG_DATA_HOME/Brackenfold/Quillmere"
profiles="$folder/profiles"

log() { echo "[${SECONDS}s] $*"; }
fail() {
  echo "FAIL: $*" >&2
  echo "--- screens shown:" >&2
  grep '^screen' "$E2E_SCREENS" >&2 || true
  import -window root "$keep/failure.png" 2>/dev/null || true
  exit 1
}

# ---- input and pictures ----
click() { e2e_held_click "$WID" "$1" "$2"; }
# Clicks until the n-th showing of the screen.
click_to() {  # x y screen n [tenths of a second between clicks]
  e2e_click_until "$WID" "$1" "$2" "$3" "$4" "${5:-20}" || fail "clicks at $1,$2 did not lead to '$3'"
}
wait_screen() {  # screen n [seconds]
  e2e_wait_screen "$1" "$2" "${3:-15}" || fail "the screen '$1' was not shown (time $2)"
}
# A screenshot of the window kept under the name; prints its path.
shot() {
  import -window "$WID" "$keep/$1.png"
  echo "$keep/$1.png"
}
# The region (x y w h, the whole window by default) of the new screenshot must differ from the
# same region of the one before it.
differs() {  # label new old [x y w h]
  local d
  d=$(e2e_region_distance "$keep/$2.png" "${4:-0}" "${5:-0}" "$keep/$3.png" "${4:-0}" "${5:-0}" "${6:-800}" "${7:-600}")
  [ "$d" -ge 15 ] || fail "$1: $2 looks like $3 (distance $d)"
  log "ok: $1 (distance $d)"
}
field() {  # name: a field of the profile the tool printed
  awk -v f="$1" '$1 == f { $1 = ""; sub(/^ /, ""); print }' "$E2E_OUT/profile"
}

# ---- the hub's buttons and boxes (top-left corners from the hub's tables, clicked inside) ----
HUB_CLOCK="55 510"; HUB_GEAR="77 173"; HUB_BOX="61 277"; HUB_SHOES="60 385"; HUB_PUZZLE="66 69"
TASK_LOOK="573 131"; TASK_WORK="465 290"; TASK_LIST_OK="555 440"; BOARD_OK="555 472"
OUTING_GO="617 353"; REST_SLEEP="540 330"; PHONE_DECLINE="596 396"
CHOICE_ONE="445 420"   # a scene's first choice
AVATAR="220 230 160 280"  # the heroine in the hub's mirror

# From the hub, a box button then a button of its box (the hub may still be settling after a
# return, so both are retried until the screen comes).
hub_to() {  # hub_button box_button screen n
  for _ in $(seq 1 6); do
    # shellcheck disable=SC2086
    click $1
    sleep 0.7  # the box's slide
    # shellcheck disable=SC2086
    click $2
    for _ in $(seq 1 15); do
      [ "$(e2e_screen_count "$3")" -ge "$4" ] && return 0
      sleep 0.1
    done
    log "the hub again for $3"
  done
  fail "the hub did not lead to '$3'"
}

# ---- the saved games ----
"$tool" "$profiles" worker Hana >/dev/null || fail "profile_tool could not write Hana"
"$tool" "$profiles" winner Wren >/dev/null || fail "profile_tool could not write Wren"
# Five more, after Wren in the list, fill the profile manager's seven rows.
for other in Xena Yara Yves Zara Zoe; do
  "$tool" "$profiles" worker "$other" >/dev/null || fail "profile_tool could not write $other"
done
printf 'PROFILE NAME=Hana\r\n' >"$folder/quillmere.ini"

e2e_start_game QUILLMERE_FIXED_RANDOM=1 "$exe" || fail "no game window"
WID="$E2E_WINDOW"
e2e_past_loading title 30 || fail "the loading screen did not lead to the title"
sleep 1
shot title >/dev/null
read -r px py <<<"$(e2e_screen_button 2)" # PLAYGAME
click_to "$px" "$py" hub 1
sleep 1
shot hub >/dev/null
log "Hana at the hub"

# ---- the inventory: two steps through the wardrobe, then back ----
# shellcheck disable=SC2086
click_to $HUB_BOX inventory 1
sleep 1
shot inventory >/dev/null
differs "inventory" inventory hub
read -r rx ry <<<"$(e2e_screen_button 3)" # the wardrobe's right arrow
click "$rx" "$ry"; sleep 0.4
shot inventory-next-outfit >/dev/null
differs "wardrobe arrow" inventory-next-outfit inventory 320 340 440 200
click "$rx" "$ry"; sleep 0.4
shot inventory-smock >/dev/null
differs "wardrobe arrow again" inventory-smock inventory-next-outfit 320 340 440 200
read -r ex ey <<<"$(e2e_screen_button 1)" # Exit
click_to "$ex" "$ey" hub 2
sleep 1
shot hub-new-outfit >/dev/null
# shellcheck disable=SC2086
differs "the hub shows the outfit" hub-new-outfit hub $AVATAR

# ---- a work turn on her job ----
# shellcheck disable=SC2086
click $HUB_GEAR; sleep 0.7
# shellcheck disable=SC2086
click $TASK_WORK; sleep 0.7
shot task-list >/dev/null
differs "task list" task-list hub-new-outfit 400 20 400 560
# shellcheck disable=SC2086
click_to $TASK_LIST_OK "work result" 1
sleep 1.5                             # the fade-in and the meter's first bar
shot work-result >/dev/null
differs "work result" work-result task-list
click_to 400 300 hub 3                # a press skips the meter, the next leaves
sleep 1
shot hub-after-work >/dev/null
differs "the turn passed" hub-after-work hub-new-outfit 0 540 110 60

# ---- an application on the job board ----
# shellcheck disable=SC2086
click $HUB_GEAR; sleep 0.7
# shellcheck disable=SC2086
click $TASK_LOOK; sleep 0.7
shot job-board >/dev/null
differs "job board" job-board hub-after-work 400 20 400 560
# shellcheck disable=SC2086
click $BOARD_OK
wait_screen "job application result" 1
sleep 0.8
shot job-application-result >/dev/null
differs "job application result" job-application-result job-board
wait_screen hub 4 15                   # it leaves by itself
sleep 1
shot hub-night >/dev/null
differs "night" hub-night hub-after-work
# At night the puzzle button shows the night box instead of the mini-games.
# shellcheck disable=SC2086
click $HUB_PUZZLE
e2e_wait_line "$E2E_SCREENS" "^hub message day [0-9]+ part 2" || fail "the puzzle button showed no night box"
sleep 0.3
shot hub-night-box >/dev/null
differs "night box" hub-night-box hub-night 220 190 400 220
read -r ox oy <<<"$(awk '/^(screen|hub) /{ b = "" } /^button OK /{ b = $0 } END { print b }' "$E2E_SCREENS" |
  { read -r _ _ x y w h && echo "$((x + w / 2)) $((y + h / 2))"; })"
click "$ox" "$oy"
e2e_wait_line "$E2E_SCREENS" "^hub none day [0-9]+ part 2" 2 || fail "OK left the night box open"

# ---- the itinerary: a step through the places, then Exit ----
hub_to "$HUB_SHOES" "$OUTING_GO" itinerary 1
sleep 1
shot itinerary >/dev/null
differs "itinerary" itinerary hub-night
read -r rx ry <<<"$(e2e_screen_button 2)" # the right arrow
click "$rx" "$ry"; sleep 0.4
shot itinerary-next-place >/dev/null
differs "itinerary arrow" itinerary-next-place itinerary 400 160 330 280
read -r ex ey <<<"$(e2e_screen_button 4)" # Exit
click_to "$ex" "$ey" hub 5
sleep 1

# ---- sleep ----
hub_to "$HUB_CLOCK" "$REST_SLEEP" "sleep result" 1
sleep 1
shot sleep-result >/dev/null
differs "sleep result" sleep-result hub-night
click_to 400 300 hub 6 30
sleep 1
shot hub-morning >/dev/null
# A call may ring in the morning: it is declined (the place is on none of the hub's buttons).
# shellcheck disable=SC2086
click $PHONE_DECLINE

# ---- the itinerary's OK: the place shown, and its exit question ----
hub_to "$HUB_SHOES" "$OUTING_GO" itinerary 2
sleep 1
read -r ox oy <<<"$(e2e_screen_button 3)" # OK
click "$ox" "$oy"
wait_screen library 1
sleep 1
shot library >/dev/null
differs "the place shown" library itinerary
xdotool key Escape
sleep 0.8
shot library-exit-question >/dev/null
differs "exit question" library-exit-question library 250 200 300 200
xdotool key y
wait_screen title 2
sleep 1
log "Hana back at the title"

# ---- Wren: the profile manager, the hub, her ending and the end-of-game choice ----
shot title-again >/dev/null
read -r cx cy <<<"$(e2e_screen_button 1)" # CHANGEPLAYER
click "$cx" "$cy"
e2e_wait_line "$E2E_SCREENS" "^title players" || fail "no profile manager"
sleep 1
shot profile-manager >/dev/null
differs "profile manager" profile-manager title-again
click 400 220; sleep 0.3                  # the second row: Wren
read -r ox oy <<<"$(awk '/^(screen|title) /{ b = "" } /^button OK /{ b = $0 } END { print b }' "$E2E_SCREENS" |
  { read -r _ _ x y w h && echo "$((x + w / 2)) $((y + h / 2))"; })"
click "$ox" "$oy"; sleep 1                # the manager's OK
shot title-wren >/dev/null
differs "welcome Wren" title-wren title-again 560 104 200 24
grep -aq 'PROFILE NAME=Wren' "$folder/quillmere.ini" || fail "the options do not name Wren"
read -r px py <<<"$(e2e_screen_button 2)" # PLAYGAME
click_to "$px" "$py" hub 7
wait_screen closing 1 20
sleep 1
shot closing >/dev/null
differs "closing" closing title-wren
# Each page: Space shows all its lines, then a click takes its one choice (on the last page,
# which has none, Space itself leads on).
for _ in $(seq 1 25); do
  xdotool key space
  sleep 0.2
  # shellcheck disable=SC2086
  click $CHOICE_ONE
  for _ in 1 2 3 4; do
    [ "$(e2e_screen_count "end-of-game choice")" -ge 1 ] && break 2
    sleep 0.1
  done
done
wait_screen "end-of-game choice" 1 2
sleep 1
shot end-of-game-choice >/dev/null
differs "end-of-game choice" end-of-game-choice closing
read -r nx ny <<<"$(e2e_screen_button 2)" # NEW GAME PLUS
click_to "$nx" "$ny" title 3
sleep 1
log "NEW GAME PLUS"

"$tool" "$profiles" print Wren >"$E2E_OUT/profile" || fail "Wren's file could not be read"
cat "$E2E_OUT/profile"
[ "$(field money)" = 0 ] || fail "money after a new game plus: $(field money)"
[ "$(field technicalskill)" = 420 ] || fail "technical skill not kept"
[ "$(field socialskill)" = 45 ] || fail "social skill not kept"
[ "$(field renown)" = 35 ] || fail "renown not kept"
[ "$(field seenopening)" = 0 ] || fail "the opening is marked seen"
# The ending seen before (entry 2) is kept, and this one (entry 14, no story keys) is marked.
[ "$(field endingsviewed)" = "0 0 1 0 0 0 0 0 0 0 0 0 0 0 1 0" ] ||
  fail "endings seen: $(field endingsviewed)"

# ---- the gallery: the ending Wren saw before (the third picture) between the arrows ----
read -r gx gy <<<"$(e2e_screen_button 4)" # the gallery ("instructions")
click_to "$gx" "$gy" gallery 1
sleep 1
read -r rx ry <<<"$(e2e_screen_button 2)" # the right arrow
click "$rx" "$ry"; sleep 0.3
click "$rx" "$ry"; sleep 0.5
shot gallery-ending >/dev/null
read -r ex ey <<<"$(e2e_screen_button 3)" # Exit
click_to "$ex" "$ey" title 4
sleep 1

# ---- the quit question, yes ----
shot title-after-ending >/dev/null
xdotool key Escape
sleep 0.8
shot quit-question >/dev/null
differs "quit question" quit-question title-after-ending
xdotool key y
e2e_wait_exit 10 || fail "the quit question's yes did not end the program"
[ "$EXIT_CODE" -eq 0 ] || fail "exit status $EXIT_CODE"
log "PASS"
echo PASS
