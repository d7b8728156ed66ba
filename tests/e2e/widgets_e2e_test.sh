#!/usr/bin/env bash
# The widget demo under Xvfb, driven by real mouse and keys: a menu opens a message, a name
# prompt (one refused name, then an accepted one) and a yes/no question; a list box takes
# clicks, a double click and the arrow keys; the money tally counts to its end. The demo prints
# one line per answer, which this script checks; screenshots are kept for people to look at.
# Usage: widgets_e2e_test.sh <path to widget_demo> <folder for the screenshots kept>
set -euo pipefail
exe="$1"
keep="$2"
mkdir -p "$keep"

# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_start_xvfb
e2e_demo_start "$exe" "Quillmere widget demo"
out="$E2E_DEMO_OUT"
window="$E2E_WINDOW"
fail() { e2e_demo_fail "$@"; }
expect() { e2e_demo_expect "$@"; }

read -r wx wy <<<"$(xdotool getwindowgeometry "$window" | awk '/Position/ {split($2, p, ","); print p[1], p[2]}')"

# The centre of a button the demo announced ("button NAME x y w h" or "dialog NAME ...").
centre() {
  local line
  line=$(grep -E "^$1 $2 " "$out" | tail -1)
  [ -n "$line" ] || fail "no $1 $2 announced"
  read -r _ _ x y w h <<<"$line"
  echo "$((x + w / 2)) $((y + h / 2))"
}
click_at() {
  xdotool mousemove --window "$window" "$1" "$2"
  sleep 0.1
  xdotool click 1
  sleep 0.2
}
shot() { import -window root "$keep/$1.png"; }

# The tally counts from 0 to 345 in five steps of 60 ms.
expect '^tally 345$'

# The message: opened from the menu, answered with Enter after its 300 ms opening.
read -r mx my <<<"$(centre button MESSAGE)"
click_at "$mx" "$my"
expect '^menu MESSAGE$'
sleep 0.6
shot widgets-message
xdotool key Return
expect '^message 1$'
sleep 0.2

# The name prompt: a refused name shows the error box; then a name that is accepted.
read -r nx ny <<<"$(centre button NAME)"
click_at "$nx" "$ny"
expect '^menu NAME$'
sleep 0.2
xdotool type --delay 60 "nobody"
sleep 0.2
xdotool key Return
expect '^refused That name is taken\.$'
sleep 0.2
shot widgets-refused
xdotool key Return
sleep 0.3
for _ in 1 2 3 4 5 6; do xdotool key BackSpace; sleep 0.06; done
xdotool type --delay 60 "zoe/:"
sleep 0.2
shot widgets-name
xdotool key Return
expect '^name 1 Zoe$'
sleep 0.2

# The list box: a click selects, a second click on the same row is a double click, Down moves.
read -r _ lx ly lh <<<"$(grep -E '^list [0-9]+ [0-9]+ [0-9]+$' "$out" | head -1)"
row_y=$((ly + 2 * lh + lh / 2))
# Both clicks from one xdotool, 150 ms apart: well inside the 500 ms a double click may take,
# even on a busy machine.
xdotool mousemove --window "$window" $((lx + 50)) "$row_y"
sleep 0.1
xdotool click --repeat 2 --delay 150 1
expect '^list select 2 Cedar$'
expect '^list double 2$'
# The arrow keys are read as held keys: hold Down as a person does.
xdotool keydown Down
sleep 0.1
xdotool keyup Down
expect '^list select 3 Damson$'
shot widgets-list

# The question: N answers no; then the Yes button ends the demo.
read -r qx qy <<<"$(centre button QUESTION)"
click_at "$qx" "$qy"
expect '^menu QUESTION$'
sleep 0.2
xdotool key n
expect '^yesno -1$'
sleep 0.2
click_at "$qx" "$qy"
expect '^dialog YES '
sleep 0.2
shot widgets-question
read -r yx yy <<<"$(centre dialog YES)"
click_at "$yx" "$yy"
expect '^yesno 1$'

e2e_wait_exit 5 || fail "the demo did not end"
[ "$EXIT_CODE" -eq 0 ] || fail "exit status $EXIT_CODE"
grep -q '^bye$' "$out" || fail "no clean end"

# The question wears the game's wooden dialog picture (300x190, centred) around its caption.
e2e_expect_region_not "the question's background picture" "$keep/widgets-question.png" \
  $((wx + 350)) $((wy + 262)) 100 16 40 44 52
[ "$E2E_FAILURES" -eq 0 ] || fail "the dialogs do not show the game's pictures"

# The screenshots show something besides the background.
for name in widgets-message widgets-refused widgets-name widgets-list widgets-question; do
  [ -s "$keep/$name.png" ] || fail "no screenshot $name"
  colours=$(convert "$keep/$name.png" -format '%k' info:)
  [ "$colours" -gt 3 ] || fail "screenshot $name is nearly blank ($colours colours)"
done
echo "widgets e2e: ok"
