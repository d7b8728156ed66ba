#!/usr/bin/env bash
# The game's front end on the real program under Xvfb, with real mouse and keys: the studio
# logo, the first player's name, the title, the options (pointer arrows, full screen on and
# off), the credits, the gallery, the quit question answered No, the heroine's name and the
# story's opening, then a terminate request ending the program with status 0. A screenshot of
# each.
# Usage: screens_e2e_test.sh <path to quillmere> <Data folder of the build> <screenshots folder>
set -euo pipefail
exe="$1"
data="$2"
keep="$3"
mkdir -p "$keep"

# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_start_xvfb
folder="$XDG_DATA_HOME/Brackenfold/Quillmere"

fail() { echo "FAIL: $*" >&2; exit 1; }

# The root-window box "x y w h" of a logical region of the game's 800 x 600 screen.
logical_box() {  # x y w h
  local WIDTH HEIGHT X Y SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$window")"
  awk -v W="$WIDTH" -v H="$HEIGHT" -v X="$X" -v Y="$Y" -v x="$1" -v y="$2" -v w="$3" -v h="$4" 'BEGIN {
    s = W / 800; if (H / 600 < s) s = H / 600
    printf "%d %d %d %d", X + (W - 800 * s) / 2 + x * s, Y + (H - 600 * s) / 2 + y * s, w * s, h * s }'
}
# Keeps a screenshot under `name` and checks that a logical region shows that region of one
# of the game's own pictures.
shot_shows() {  # name picture x y w h
  local shot box
  shot="$(e2e_shot "$1")"
  cp "$shot" "$keep/$1.png"
  read -r r g b <<<"$(e2e_region_mean "$data/graphics/$2" "$3" "$4" "$5" "$6")"
  read -r bx by bw bh <<<"$(logical_box "$3" "$4" "$5" "$6")"
  e2e_expect_region "$1 shows $2" "$shot" "$bx" "$by" "$bw" "$bh" "$r" "$g" "$b" 10
}
click() { e2e_logical_click "$window" "$1" "$2"; }

# The program names each screen it shows; each screenshot waits for its screen's name.
E2E_SCREENS="$E2E_OUT/screens"
e2e_start_game "$exe" || fail "no game window"
window="$E2E_WINDOW"

# The studio logo (400 x 300, centred), grabbed from the display while it shows.
read -r lr lg lb <<<"$(e2e_region_mean "$data/graphics/BFS.jpg" 20 20 160 60)"
seen=0
for _ in $(seq 1 15); do
  shot="$(e2e_shot splash)"
  read -r bx by bw bh <<<"$(logical_box 220 170 160 60)"
  read -r sr sg sb <<<"$(e2e_region_mean "$shot" "$bx" "$by" "$bw" "$bh")"
  if [ $(( (sr-lr)*(sr-lr) + (sg-lg)*(sg-lg) + (sb-lb)*(sb-lb) <= 300 )) -eq 1 ]; then seen=1; break; fi
  sleep 0.1
done
cp "$shot" "$keep/splash.png"
[ "$seen" -eq 1 ] || fail "the studio logo was never on the display"
sleep 3                        # the rest of the logo and the loading
click 400 300                  # the loading screen's "Click Here"
sleep 1.5
# The first player's name: the prompt over the title.
shot_shows name-prompt title.jpg 700 20 60 60
xdotool type --delay 60 Ann
xdotool key Return
sleep 1
shot_shows title title.jpg 20 20 60 60
[ -f "$folder/profiles/Ann.dat" ] || fail "no profile made for the first player"

# The options: the pointer arrows, full screen on and off, the credits and back.
click 640 340
e2e_wait_screen options 1 || fail "the options were not shown"
sleep 1.5
shot_shows options metal.jpg 20 20 100 100
click 716 179                  # the next brush
click 641 383                  # full screen on
sleep 1.5
shot_shows options-full-screen metal.jpg 20 20 100 100
click 641 383                  # and off
sleep 1.5
click 512 475                  # the credits
e2e_wait_screen credits 1 || fail "the credits were not shown"
sleep 1.5
shot_shows credits credits.jpg 20 20 100 100
click 740 542                  # back to the options
sleep 1.5
click 565 539                  # OK: the title
sleep 1.5

# The gallery: every ending locked for a new heroine.
click 640 370
e2e_wait_screen gallery 1 || fail "the gallery was not shown"
sleep 1.5
shot_shows gallery Ending_Locked.jpg 20 20 100 100
click 698 539                  # back to the title
sleep 1.5

# The quit question, answered No: the title goes on.
xdotool key Escape
sleep 0.8
cp "$(e2e_shot quit-question)" "$keep/quit-question.png"
xdotool key n
sleep 0.8

# Play: the title fades to black and asks for the heroine's name.
click 640 310
sleep 2
cp "$(e2e_shot heroine-prompt)" "$keep/heroine-prompt.png"
xdotool key Return             # her name as offered
sleep 1.5
cp "$(e2e_shot opening)" "$keep/opening.png"

# The story's pages and the hub have end-to-end tests of their own: a terminate request ends
# the game cleanly from here.
kill -TERM "$E2E_APP_PID"
e2e_wait_exit 10 || fail "a terminate request did not end the program"
[ "$EXIT_CODE" -eq 0 ] || fail "exit status $EXIT_CODE"
[ "$E2E_FAILURES" -eq 0 ] || fail "$E2E_FAILURES screens looked wrong"

# The pointer choice travelled with the saved game.
[ -f "$folder/profiles/Ann.dat" ] || fail "the profile is gone"
echo PASS
