#!/usr/bin/env bash
# The real program under Xvfb: it starts, a second copy ends at once, a click leaves the
# finished loading screen for the title, F12 saves screenshots, a click switches from the
# title to the options through the fades, P pauses and resumes, and the quit question after
# Escape on the title ends the program with status 0.
# Usage: shell_e2e_test.sh <path to quillmere> <folder for the screenshots kept>
set -euo pipefail
exe="$1"
keep="$2"
mkdir -p "$keep"

# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_start_xvfb
folder="$XDG_DATA_HOME/Brackenfold/Quillmere"

fail() { echo "FAIL: $*" >&2; exit 1; }

e2e_start_game "$exe" || fail "no window with the game's caption"
window="$E2E_WINDOW"

# A second copy ends at once, quietly, and leaves the first running.
timeout 10 "$exe" || fail "second copy did not end cleanly"
kill -0 "$E2E_APP_PID" || fail "first copy ended"

sleep 3                        # the splash, then the loading
xdotool mousemove --window "$window" 400 300 click 1
sleep 1.5                      # the loading screen's fade-out and the title's fade-in
xdotool type --delay 50 Ann    # the first player's name
xdotool key Return
sleep 1
xdotool key F12
sleep 1.1                      # screenshot names carry whole seconds
e2e_logical_click "$window" 640 340
sleep 1.5                      # fade-out, switch, fade-in
xdotool key F12
sleep 0.3
xdotool key p
sleep 0.3
xdotool key p
sleep 0.3
e2e_logical_click "$window" 565 539
sleep 1.5                      # back to the title
xdotool key Escape
sleep 0.8
xdotool key y

e2e_wait_exit 5 || fail "Escape did not end the program"
[ "$EXIT_CODE" -eq 0 ] || fail "exit status $EXIT_CODE"

mapfile -t shots < <(ls "$folder" | grep -E '^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{6} screenshot\.png$' | sort)
[ "${#shots[@]}" -eq 2 ] || fail "expected 2 screenshots, found ${#shots[@]}: $(ls "$folder")"
cp "$folder/${shots[0]}" "$keep/shell-title.png"
cp "$folder/${shots[1]}" "$keep/shell-options.png"

# The clean exit leaves its marker, and the options file was written at the start.
[ -f "$folder/GoodExit.dat" ] || fail "no good-exit marker after the clean exit: $(ls "$folder")"
[ -f "$folder/quillmere.ini" ] || fail "no options file: $(ls "$folder")"

pixel() { convert "$1" -format '%[pixel:p{10,10}]' info:; }
title=$(pixel "$keep/shell-title.png")
options=$(pixel "$keep/shell-options.png")
[ "$title" != "$options" ] || fail "both screenshots show the same page ($title)"
echo "title $title, options $options"
echo PASS
