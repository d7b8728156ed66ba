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

work=$(mktemp -d)
export XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run" QUILLMERE_NO_DIALOGS=1
mkdir -p "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
out="$work/out"

demo_pid=""
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
cleanup() {
  [ -n "$demo_pid" ] && kill "$demo_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- demo output:" >&2
  cat "$out" >&2 || true
  exit 1
}

for _ in $(seq 1 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -1 "$work/display")"

"$exe" >"$out" 2>"$work/err" & demo_pid=$!
window=""
for _ in $(seq 1 100); do
  window=$(xdotool search --name "^Quillmere widget demo$" 2>/dev/null | head -1 || true)
  [ -n "$window" ] && grep -q '^ready$' "$out" && break
  sleep 0.1
done
[ -n "$window" ] || fail "no demo window"
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
sleep 0.5

# Waits until the demo has printed a line matching the pattern.
expect() {
  for _ in $(seq 1 50); do
    grep -qE "$1" "$out" && return 0
    sleep 0.1
  done
  fail "expected a line matching: $1"
}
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
click_at $((lx + 50)) "$row_y"
expect '^list select 2 Cedar$'
xdotool click 1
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

status=0
for _ in $(seq 1 50); do
  kill -0 "$demo_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$demo_pid" 2>/dev/null; then fail "the demo did not end"; fi
wait "$demo_pid" || status=$?
demo_pid=""
[ "$status" -eq 0 ] || fail "exit status $status"
grep -q '^bye$' "$out" || fail "no clean end"

# The screenshots show something besides the background.
for name in widgets-message widgets-refused widgets-name widgets-list widgets-question; do
  [ -s "$keep/$name.png" ] || fail "no screenshot $name"
  colours=$(convert "$keep/$name.png" -format '%k' info:)
  [ "$colours" -gt 3 ] || fail "screenshot $name is nearly blank ($colours colours)"
done
echo "widgets e2e: ok"
