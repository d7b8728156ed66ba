#!/usr/bin/env bash
# The periphery demo under Xvfb, driven by real mouse and keys: resting on a button brings up
# its tool tip, which fades in and fades out again once the pointer leaves; a click starts a
# particle generator at the pointer; Space plays a two-slide show with a cross-fade between
# letter-box bars; Q ends the demo. The demo prints one line per change, which this script
# checks; screenshots are kept for people to look at.
# Usage: periphery_e2e_test.sh <path to periphery_demo> <folder for the screenshots kept>
set -euo pipefail
exe="$1"
keep="$2"
mkdir -p "$keep"

# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_start_xvfb
e2e_demo_start "$exe" "Quillmere periphery demo"
out="$E2E_DEMO_OUT"
window="$E2E_WINDOW"

# Only the window, so positions in the picture are the demo's own.
shot() { import -window "$window" "$keep/$1.png"; }

read -r _ _ bx by bw bh <<<"$(grep -E '^button HINT ' "$out" | tail -1)"
[ -n "${bx:-}" ] || e2e_demo_fail "no button announced"

# The tool tip: rest on the button, then leave.
xdotool mousemove --window "$window" 50 550
sleep 0.2
xdotool mousemove --window "$window" $((bx + bw / 2)) $((by + bh / 2))
e2e_demo_expect '^tip up$'
e2e_demo_expect '^tip opaque$'
shot periphery-tip
grep -q '^tip gone$' "$out" && e2e_demo_fail "the tip went while the pointer rested on the button"
xdotool mousemove --window "$window" 60 520
e2e_demo_expect '^tip gone$'

# A click away from the button starts a generator at the pointer.
xdotool mousemove --window "$window" 600 450
sleep 0.2
xdotool click 1
e2e_demo_expect '^generator start 600 450$'
sleep 0.25
shot periphery-particles
e2e_demo_expect '^generator done$'
e2e_demo_expect '^particles gone [0-9]+$' 10
sparks=$(grep -E '^particles gone ' "$out" | tail -1 | awk '{print $3}')
[ "$sparks" -ge 2 ] || e2e_demo_fail "no sparks were alive together ($sparks)"

# The slide show: the second slide cross-fades in between the bars.
xdotool mousemove --window "$window" 20 20
xdotool key space
e2e_demo_expect '^slides start$'
e2e_demo_expect '^slide 2$'
sleep 0.5
shot periphery-slides
e2e_demo_expect '^slides end$' 10

xdotool key q
e2e_wait_exit 5 || e2e_demo_fail "the demo did not end"
[ "$EXIT_CODE" -eq 0 ] || e2e_demo_fail "exit status $EXIT_CODE"
grep -q '^bye$' "$out" || e2e_demo_fail "no clean end"

# The pictures: the tip's paper colour below the button, sparks near the click, black bars
# above and below a picture band that mixes the two slides.
brightest=$(convert "$keep/periphery-particles.png" -crop 240x240+480+300 +repage \
  -format '%[fx:int(255*maxima.r)]' info:)
if [ "$brightest" -lt 150 ]; then
  echo "FAIL: no spark near the click (brightest red $brightest)"
  E2E_FAILURES=$((E2E_FAILURES+1))
else
  echo "ok: sparks near the click (brightest red $brightest)"
fi
e2e_expect_region "top bar" "$keep/periphery-slides.png" 0 0 800 70 0 0 0 4
e2e_expect_region "bottom bar" "$keep/periphery-slides.png" 0 530 800 70 0 0 0 4
e2e_expect_region_not "picture band is not black" "$keep/periphery-slides.png" 100 200 600 200 0 0 0
tip_y=$((by + bh / 2 + 18 + 5))
e2e_expect_region "tip below the pointer" "$keep/periphery-tip.png" $((bx + bw / 2 + 20)) $((tip_y + 4)) 20 8 245 230 184 20
[ "$E2E_FAILURES" -eq 0 ] || e2e_demo_fail "$E2E_FAILURES picture checks failed"
echo "periphery e2e: ok"
