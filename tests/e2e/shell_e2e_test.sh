#!/usr/bin/env bash
# The real program under Xvfb: it starts, a second copy ends at once, a click leaves the
# finished loading screen for the title page, F12 saves screenshots, a click switches from the
# title page to the hub page through the fades, P pauses and resumes, the hub answers Escape
# with its own question and leads back to the title, where Escape fades out and ends the
# program with status 0.
# Usage: shell_e2e_test.sh <path to quillmere> <folder for the screenshots kept>
set -euo pipefail
exe="$1"
keep="$2"
mkdir -p "$keep"

# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_temp_out
e2e_start_xvfb 1024x768x24
folder="$XDG_DATA_HOME/Brackenfold/Quillmere"

fail() { echo "FAIL: $*" >&2; exit 1; }

"$exe" & E2E_APP_PID=$!
window=$(e2e_find_window "^Quillmere: Tidewater Road Demo by Brackenfold$")
[ -n "$window" ] || fail "no window with the game's caption"

# A second copy ends at once, quietly, and leaves the first running.
timeout 10 "$exe" || fail "second copy did not end cleanly"
kill -0 "$E2E_APP_PID" || fail "first copy ended"

xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
sleep 0.5
xdotool mousemove --window "$window" 400 300 click 1
sleep 1.5                      # the loading screen's fade-out and the title's fade-in
xdotool key F12
sleep 1.1                      # screenshot names carry whole seconds
xdotool mousemove --window "$window" 400 300 click 1
sleep 1.5                      # fade-out, switch, fade-in
xdotool key F12
sleep 0.3
xdotool key p
sleep 0.3
xdotool key p
sleep 0.3
xdotool key n                  # no tutorial on this first visit
sleep 0.3
xdotool key Escape             # the hub asks "Exit to Title Screen?"
sleep 0.5
xdotool key y
sleep 1.5                      # fade-out to the title and its fade-in
xdotool key Escape

e2e_wait_exit 5 || fail "Escape did not end the program"
[ "$EXIT_CODE" -eq 0 ] || fail "exit status $EXIT_CODE"

mapfile -t shots < <(ls "$folder" | grep -E '^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{6} screenshot\.png$' | sort)
[ "${#shots[@]}" -eq 2 ] || fail "expected 2 screenshots, found ${#shots[@]}: $(ls "$folder")"
cp "$folder/${shots[0]}" "$keep/shell-title.png"
cp "$folder/${shots[1]}" "$keep/shell-hub.png"

# The clean exit leaves its marker, and the options file was written at the start.
[ -f "$folder/GoodExit.dat" ] || fail "no good-exit marker after the clean exit: $(ls "$folder")"
[ -f "$folder/quillmere.ini" ] || fail "no options file: $(ls "$folder")"

pixel() { convert "$1" -format '%[pixel:p{10,10}]' info:; }
title=$(pixel "$keep/shell-title.png")
hub=$(pixel "$keep/shell-hub.png")
[ "$title" != "$hub" ] || fail "both screenshots show the same page ($title)"
echo "title $title, hub $hub"
echo PASS
