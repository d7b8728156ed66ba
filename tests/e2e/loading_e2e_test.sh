#!/usr/bin/env bash
# The real program's loading under Xvfb: with an empty data folder it reaches the finished
# loading screen with its click-here button (the bar itself outruns any screenshot; the unit
# tests follow it step by step), and a real click leads to the title. A start whose options
# name the player "Ann", who has no file yet, makes "profiles/Ann.dat" and keeps the name; one
# whose file cannot be made shows its report and ends on SIGTERM while the report waits.
# Usage: loading_e2e_test.sh <path to quillmere> <Data folder of the build> <screenshots folder>
set -euo pipefail
exe="$1"
data="$2"
keep="$3"
mkdir -p "$keep"

# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_start_xvfb
folder="$XDG_DATA_HOME/Brackenfold/Quillmere"
stages="$E2E_OUT/stages"

fail() { echo "FAIL: $*" >&2; exit 1; }

wait_for_stage() {
  for _ in $(seq 1 300); do
    grep -q "^$1 " "$stages" 2>/dev/null && return 0
    sleep 0.1
  done
  fail "the game never reached the stage $1"
}
window_origin() {
  local window
  window=$(xdotool search --name "$E2E_GAME_CAPTION" | head -1)
  [ -n "$window" ] || fail "no game window"
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  eval "$(xdotool getwindowgeometry --shell "$window")"
  WID=$window; WX=$X; WY=$Y
}
# Mean colour of a logical region of the loading screen's own picture (or of another).
picture_mean() {
  convert "$data/graphics/${5:-loadingscreen.jpg}" -crop "${3}x${4}+${1}+${2}" +repage \
    -format "%[fx:int(255*mean.r+0.5)] %[fx:int(255*mean.g+0.5)] %[fx:int(255*mean.b+0.5)]" info:
}

# ---- an empty data folder: the finished loading screen, then the title ----
[ ! -e "$folder" ] || fail "the data folder is not empty"
e2e_launch_game QUILLMERE_STAGE_FILE="$stages" "$exe"
wait_for_stage first-frame
# Large allocations come from huge pages where the system offers them: the program restarted
# itself once with that setting (same process).
if ! grep -q '\[never\]' /sys/kernel/mm/transparent_hugepage/enabled 2>/dev/null &&
   [ "$(getconf GNU_LIBC_VERSION | awk '{split($2, v, "."); print (v[1] > 2 || v[2] >= 35)}')" = 1 ]; then
  tr '\0' '\n' <"/proc/$E2E_APP_PID/environ" | grep -q '^GLIBC_TUNABLES=.*glibc.malloc.hugetlb=1' ||
    fail "the program did not ask for huge pages"
fi
window_origin
sleep 0.5
shot="$(e2e_shot loading-finished)"
cp "$shot" "$keep/loading-finished.png"
# The click-here button (180 x 44, centred at y 506) covers the background there; beside it,
# where the bar was, the background shows again.
read -r br bg bb <<<"$(picture_mean 320 512 160 30)"
e2e_expect_region_not "click-here button" "$shot" $((WX + 320)) $((WY + 512)) 160 30 "$br" "$bg" "$bb" 8
read -r pr pg pb <<<"$(picture_mean 110 520 150 20)"
e2e_expect_region "no bar beside the button" "$shot" $((WX + 110)) $((WY + 520)) 150 20 "$pr" "$pg" "$pb" 10
[ "$E2E_FAILURES" -eq 0 ] || fail "the finished loading screen looks wrong"

xdotool mousemove --window "$WID" 60 60 click 1
sleep 1.5
shot="$(e2e_shot title)"
cp "$shot" "$keep/loading-title.png"
# A corner of the title picture, away from the first player's name prompt and the pointer.
read -r tr tg tb <<<"$(picture_mean 700 20 60 60 title.jpg)"
e2e_expect_region "the title's page" "$shot" $((WX + 700)) $((WY + 20)) 60 60 "$tr" "$tg" "$tb" 8
[ "$E2E_FAILURES" -eq 0 ] || fail "a click did not lead to the title"
xdotool key Escape
sleep 0.8                      # the quit question opens
xdotool key y
e2e_wait_exit 5 || fail "Escape did not end the program"
[ "$EXIT_CODE" -eq 0 ] || fail "exit status $EXIT_CODE"

# ---- a remembered player without a file ----
printf 'PROFILE NAME=Ann\r\n' >"$folder/quillmere.ini"
rm -f "$stages"
e2e_launch_game QUILLMERE_STAGE_FILE="$stages" QUILLMERE_QUIT_AFTER_FRAMES=5 "$exe"
e2e_wait_exit 30 || fail "the second start did not end"
[ "$EXIT_CODE" -eq 0 ] || fail "exit status $EXIT_CODE of the second start"
[ -f "$folder/profiles/Ann.dat" ] || fail "profiles/Ann.dat was not made: $(ls -a "$folder/profiles")"
size=$(stat -c %s "$folder/profiles/Ann.dat")
[ "$size" -ge 440 ] || fail "profiles/Ann.dat holds $size bytes"
grep -q '^PROFILE NAME=Ann' "$folder/quillmere.ini" || fail "the options lost the name: $(cat "$folder/quillmere.ini")"
[ -f "$folder/inichanged.dat" ] || fail "no changed-options marker after loading a profile"

# ---- a remembered player whose file can be neither read nor made ----
# A folder stands where the file should be: one report in the game's box, and the program ends
# at once when it is told to while the box waits (SIGTERM, as a desktop's logout sends it). The
# options no longer name the player, so the next start does not meet the report again.
rm -f "$folder/profiles/Ann.dat"
mkdir "$folder/profiles/Ann.dat"
e2e_launch_game "$exe"
box=""
for _ in $(seq 1 300); do
  if xdotool search --name "$E2E_GAME_CAPTION" >/dev/null 2>&1; then
    window_origin
    shot="$(e2e_shot report)"
    # The box's grey face (600 x 100 in the middle of the screen), left of its centred lines.
    read -r r g b <<<"$(e2e_region_mean "$shot" $((WX + 110)) $((WY + 300)) 80 15)"
    if [ "$r" -eq 150 ] && [ "$g" -eq 150 ] && [ "$b" -eq 150 ]; then box=1; break; fi
  fi
  sleep 0.1
done
[ -n "$box" ] || fail "no report box for the unusable profile"
cp "$shot" "$keep/loading-report.png"
kill -TERM "$E2E_APP_PID"
e2e_wait_exit 10 || fail "the report box did not give way to SIGTERM"
[ "$EXIT_CODE" -eq 0 ] || fail "exit status $EXIT_CODE after SIGTERM over the report"
grep -q '^PROFILE NAME=\s*$' "$folder/quillmere.ini" || fail "the options still name the player: $(grep PROFILE "$folder/quillmere.ini")"
[ -d "$folder/profiles/Ann.dat" ] || fail "the folder in the profile's place was touched"
echo PASS
