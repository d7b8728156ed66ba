#!/usr/bin/env bash
# End-to-end run of the platform demo program under a private Xvfb with Mesa's software
# OpenGL: real key and mouse events through XTEST, screenshots checked region by region.
# Usage: platform_demo.sh DEMO SEND_CLOSE OUTPUT_FOLDER
set -uo pipefail
APP="$1"
SEND_CLOSE="$2"
E2E_OUT="$3"
rm -rf "$E2E_OUT"
mkdir -p "$E2E_OUT"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_start_xvfb 1024x768x24

BG="20 30 60"
RED="220 40 40"; GREEN="40 200 60"; BLUE="40 80 220"; YELLOW="230 210 40"; GREY="128 128 128"

start_app() {
  # The demo writes this file when its first frame is on the screen; a busy machine may take
  # far longer than usual to get there.
  local first_frame="$E2E_OUT/first-frame-$1"
  rm -f "$first_frame"
  QUILLMERE_FIRST_FRAME_FILE="$first_frame" "$APP" >"$E2E_OUT/app-$1.log" 2>&1 &
  E2E_APP_PID=$!
  WID="$(timeout 20 xdotool search --sync --onlyvisible --name '^Quillmere platform demo$' | head -n1)"
  if [ -z "$WID" ]; then
    echo "FAIL: no window appeared"; cat "$E2E_OUT/app-$1.log"; exit 1
  fi
  local i
  for i in $(seq 1 200); do
    [ -s "$first_frame" ] && break
    sleep 0.1
  done
  sleep 1
  xdotool windowfocus --sync "$WID" 2>/dev/null || xdotool windowfocus "$WID"
  window_origin
}

window_origin() {
  eval "$(xdotool getwindowgeometry --shell "$WID")"
  WX=$X; WY=$Y; WW=$WIDTH; WH=$HEIGHT
}

# Logical region -> screen region of the windowed 800x600 view.
expect() {  # label shot lx ly w h R G B
  e2e_expect_region "$1" "$2" $(( $3 + WX )) $(( $4 + WY )) "$5" "$6" "${@:7}"
}
expect_not() {
  e2e_expect_region_not "$1" "$2" $(( $3 + WX )) $(( $4 + WY )) "$5" "$6" "${@:7}"
}

# ---- run 1: the picture, keys, mouse, full screen and the close button ----
start_app 1
echo "window $WID at $WX,$WY size ${WW}x${WH}"
[ "$WW" = 800 ] && [ "$WH" = 600 ] || { echo "FAIL: window is ${WW}x${WH}"; E2E_FAILURES=$((E2E_FAILURES+1)); }

s="$(e2e_shot 01-start)"
expect "background" "$s" 300 520 40 30 $BG
expect "picture red quadrant" "$s" 50 50 60 40 $RED
expect "picture green quadrant" "$s" 160 50 60 40 $GREEN
expect "picture blue quadrant" "$s" 50 130 60 40 $BLUE
expect "picture yellow quadrant" "$s" 160 130 60 40 $YELLOW
expect "strip frame 0 at the centre of the turned square" "$s" 396 146 8 8 $RED
expect_not "title text in the default font" "$s" 40 220 184 16 $BG
expect "grey box" "$s" 510 410 60 30 $GREY
if grep -q "no embedded test card" "$E2E_OUT/app-1.log"; then
  echo "skip: this build embeds no test card"
else
  expect_not "test card loaded from the embedded files" "$s" 610 50 108 108 $BG
fi

xdotool key Right
sleep 0.5
s="$(e2e_shot 02-right-key)"
expect "Right key shows strip frame 1" "$s" 396 146 8 8 $GREEN

# Two wheel notches away from the user grow the frame from 1.5 to 2.0 times: a point 39 pixels
# below its centre along the turned axis falls inside it only after that.
expect "before the wheel the point is background" "$s" 379 182 3 3 $BG
xdotool mousemove $((WX + 700)) $((WY + 60)) click 4 click 4
sleep 0.5
s="$(e2e_shot 03-wheel)"
expect "wheel grew the frame" "$s" 379 182 3 3 $GREEN

xdotool type --delay 60 abc
xdotool key BackSpace
sleep 0.5
s="$(e2e_shot 04-typed)"
expect_not "typed a and b" "$s" 56 260 16 16 $BG
expect "Backspace removed c" "$s" 72 260 8 16 $BG

xdotool mousemove $((WX + 600)) $((WY + 450)) click 1
sleep 0.3
xdotool mousemove $((WX + 300)) $((WY + 520))
sleep 0.5
s="$(e2e_shot 05-mouse)"
expect "click turned the box green" "$s" 510 410 60 30 $GREEN
expect "pointer marker follows the mouse" "$s" 298 518 5 5 255 255 255

# Full screen and back: the letterboxed view is scaled and every texture survives.
xdotool key F2
sleep 1.5
s="$(e2e_shot 06-fullscreen)"
e2e_expect_region "full screen: picture red quadrant scaled" "$s" $((50*128/100)) $((50*128/100)) 60 40 $RED
e2e_expect_region "full screen: picture yellow quadrant scaled" "$s" $((170*128/100)) $((140*128/100)) 60 40 $YELLOW
xdotool key F2
sleep 1.5
window_origin
s="$(e2e_shot 07-windowed-again)"
expect "windowed again: picture green quadrant" "$s" 160 50 60 40 $GREEN
expect "windowed again: strip frame" "$s" 396 146 8 8 $GREEN

"$SEND_CLOSE" "$WID"
e2e_wait_exit 10
if [ "$EXIT_CODE" -ne 0 ]; then
  echo "FAIL: closing the window ended with $EXIT_CODE"; E2E_FAILURES=$((E2E_FAILURES+1))
  cat "$E2E_OUT/app-1.log"
else
  echo "ok: the close button ends the program with 0"
fi

# ---- run 2: Escape ends the program ----
start_app 2
xdotool key Escape
e2e_wait_exit 10
if [ "$EXIT_CODE" -ne 0 ]; then
  echo "FAIL: Escape ended the program with $EXIT_CODE"; E2E_FAILURES=$((E2E_FAILURES+1))
  cat "$E2E_OUT/app-2.log"
else
  echo "ok: Escape ends the program with 0"
fi

echo "screenshots in $E2E_OUT"
if [ "$E2E_FAILURES" -ne 0 ]; then
  echo "$E2E_FAILURES check(s) failed"
  exit 1
fi
echo "all checks passed"
