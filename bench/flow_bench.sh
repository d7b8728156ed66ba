#!/usr/bin/env bash
# The real game played from a prepared saved game under the Xvfb that bench/run.sh started (or
# its own), pinned to one core, measured through its run hooks (app/run_hooks.h):
#   - start-up work on 1 core: process start to the interactive title, less the splash's time
#     on screen, the wait for the click on the finished loading screen and the two 500-ms fades
#   - first and second showing of each real screen: the worst frame from the fade-out of the
#     screen before it to the end of its own fade-in, as process CPU time (wall time beside it);
#     the second comes right after the first wherever the game allows it, and the work result is
#     reached in a second start with a heroine who has work assigned
#   - the park's switch frame: where its time went (Kill, Load, Start, textures, draw, ...)
#   - idle CPU on the title, the hub and a written story page (percent of one core over 10 s)
#   - resident memory at the title and once every screen has been shown, with the textures' part
# Median, minimum and maximum over the runs, with the load average at each run's start.
# Usage: flow_bench.sh <quillmere> <profile_tool> <scratch folder> [runs, default 5] [core]
# The core the game is pinned to is the fifth argument, else QUILLMERE_BENCH_CORE, else 0: pick
# one nothing else runs on, or every figure measures the neighbours too.
set -uo pipefail
exe="$1"
tool="$2"
scratch="$3"
RUNS="${4:-5}"
CORE="${5:-${QUILLMERE_BENCH_CORE:-0}}"
here="$(cd "$(dirname "$0")" && pwd)"
mkdir -p "$scratch"
E2E_OUT="$scratch"
# shellcheck source=../tests/e2e/lib.sh
source "$here/../tests/e2e/lib.sh"
# shellcheck source=flow_lib.sh
source "$here/flow_lib.sh"
[ -n "${DISPLAY:-}" ] && [ -n "${LIBGL_ALWAYS_SOFTWARE:-}" ] || e2e_start_xvfb 1024x768x24 >/dev/null

IDLE_SECONDS=10
# The hub's buttons and its boxes' buttons (inside their top-left corners, from the hub's tables).
HUB_CLOCK="55 510"; HUB_BOX="61 277"; HUB_SHOES="60 385"; HUB_GEAR="77 173"; HUB_PUZZLE="66 69"
TASK_LOOK="573 131"; TASK_WORK="465 290"; TASK_LIST_OK="555 440"; BOARD_OK="555 472"
OUTING_GO="617 353"; REST_SLEEP="540 330"
MEMORY_PLAY="443 211"; CRAFT_PLAY="626 366"; WORDS_PLAY="442 520"

log() { echo "  [${SECONDS}s] $*" >&2; }
ticks() { awk '{ print $14 + $15 }' "/proc/$E2E_APP_PID/stat"; }
rss_mib() { awk '/^VmRSS:/ { printf "%.1f\n", $2 / 1024 }' "/proc/$E2E_APP_PID/status"; }
# Percent of one core the game used over IDLE_SECONDS.
idle_cpu() {
  local a b
  a=$(ticks); sleep "$IDLE_SECONDS"; b=$(ticks)
  awk -v d=$(( b - a )) -v s="$IDLE_SECONDS" -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.1f\n", 100 * d / hz / s }'
}
stage() { awk -v s="$2" '$1 == s { print $2; exit }' "$1"; }
wait_stage() {  # file stage seconds
  local i
  for i in $(seq 1 $(( $3 * 10 ))); do
    grep -q "^$2 " "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  flow_fail "no stage $2"
}

# From the hub at rest, one of its buttons then a button of the box it opens, until the screen
# comes (its n-th showing; a button that leads there itself has no second); the hub may still be settling after a return, so both are retried.
from_hub() {  # "x y" "x y" screen n
  local try
  for try in 1 2 3 4 5 6; do
    wait_hub_rest || return 1
    SEEN=$(last_state_line)
    # shellcheck disable=SC2086
    click $1
    if [ -n "$2" ]; then
      wait_box_still || continue
      # shellcheck disable=SC2086
      click $2
    fi
    for _ in $(seq 1 30); do
      [ "$(screen_count "$3")" -ge "$4" ] && { SEEN=$(last_state_line); return 0; }
      sleep 0.1
    done
  done
  flow_fail "the hub did not lead to '$3'"
}
# The hub's box opened after line SEEN has come to rest (its slide is over); 1 after 6 s.
wait_box_still() {
  local i
  for i in $(seq 1 60); do
    awk -v from="$SEEN" 'NR > from && /^hub menu/ { m = NR } m && NR > m && /^rest / { found = 1 } END { exit !found }' \
      "$SCREENS" && return 0
    sleep 0.1
  done
  return 1
}
# The hub shown and no box open; a call that rings is declined, a question answered no.
wait_hub_rest() {
  local i state
  for i in $(seq 1 200); do
    if [ "$(last_screen)" = hub ]; then
      state=$(grep '^hub ' "$SCREENS" | tail -n1 | cut -d' ' -f2)
      case "$state" in
        none) sleep 0.3; return 0 ;;
        question) xdotool key n ;;
        phone) read -r x y <<<"$(centre_of button DECLINE)" && click "$x" "$y" ;;
        message) read -r x y <<<"$(centre_of button OK)" && click "$x" "$y" ;;
        mail | receipt)
          read -r x y <<<"$(last_block | awk '$1 == "button" { l = $0 } END { print l }' | { read -r _ _ a b w h && echo "$((a + w / 2)) $((b + h / 2))"; })"
          [ -n "$x" ] && click "$x" "$y"; sleep 0.5 ;;
        menu)
          sleep 0.5
          read -r x y <<<"$(centre_of button CLOSE_DIALOG || centre_of button BUTTON_EXIT)"
          [ -n "$x" ] && click "$x" "$y"
          sleep 0.5 ;;
      esac
    fi
    kill -0 "$E2E_APP_PID" 2>/dev/null || { flow_fail "the game ended waiting for the hub"; return 1; }
    sleep 0.1
  done
  flow_fail "the hub did not come to rest"
}
# Clicks the named button of the box the hub shows, once it is there.
box_click() {  # NAME
  local i x y
  for i in $(seq 1 50); do
    if read -r x y <<<"$(centre_of button "$1")" && [ -n "$x" ]; then
      sleep 0.7  # the box's slide
      click "$x" "$y"; SEEN=$(last_state_line); return 0
    fi
    sleep 0.1
  done
  flow_fail "no button $1 in the hub's box"
}
hub_part() { grep '^hub ' "$SCREENS" | tail -n1 | awk '{ print $6 }'; }
# Sleeps when the day's turns are spent, so the next outing or game can happen.
day_turn() {
  wait_hub_rest || return 1
  [ "$(hub_part)" = 2 ] || return 0
  from_hub "$HUB_CLOCK" "$REST_SLEEP" "sleep result" $(( $(screen_count "sleep result") + 1 )) || return 1
  sleep 1.5
  click_until 400 300 "^screen hub" 10 || return 1
  sleep 1  # the hub's fade-in
  wait_hub_rest
}
# "x y" of the centre of the n-th button of the last screen's menu.
nth_button() {
  awk -v k="$1" '/^screen /{ n = 0; l = "" } /^button /{ if (++n == k) l = $0 } /^(page|hub) /{ n = 99 } END { print l }' "$SCREENS" |
    { read -r _ _ a b w h && echo "$((a + w / 2)) $((b + h / 2))"; }
}
# A screen left by the n-th button of its own menu, back to the hub.
leave_by() {  # n
  local x y
  read -r x y <<<"$(nth_button "$1")"
  [ -n "$x" ] || { flow_fail "no button $1"; return 1; }
  click_until "$x" "$y" "^screen hub"
}
# A place through the itinerary: the arrow pressed n times, then OK; its scene played.
visit() {  # arrows
  local n x y before
  day_turn || return 1
  from_hub "$HUB_SHOES" "$OUTING_GO" itinerary $(( $(screen_count itinerary) + 1 )) || return 1
  sleep 0.8
  for n in $(seq 1 "$1"); do
    read -r x y <<<"$(nth_button 2)"  # the right arrow
    click "$x" "$y"; sleep 0.4
  done
  read -r x y <<<"$(nth_button 3)"  # OK
  before=$SEEN
  click_until "$x" "$y" "^screen (park|library|museum)" 6 || return 1
  PLACE=$(last_screen)
  play_scene "$PLACE" || return 1
  wait_state "$before" "^screen hub" 20
}
# A mini-game from the hub's puzzle box; left by its quit button and the question's Yes.
minigame() {  # "x y" screen
  local x y
  day_turn || return 1
  from_hub "$HUB_PUZZLE" "$1" "$2" $(( $(screen_count "$2") + 1 )) || return 1
  sleep 2.5
}
# A mini-game left by its quit button (each game names it its own way) and the question's Yes.
quit_game() {  # [button name]
  local x y
  read -r x y <<<"$(button_of_screen "${1:-QUITBUTTON}")" || { flow_fail "no quit button"; return 1; }
  click "$x" "$y"; sleep 0.6
  read -r x y <<<"$(centre_of button YES)" || { flow_fail "no quit question"; return 1; }
  click_until "$x" "$y" "^screen hub" 6
}

# One whole run; writes run-N/{stages,frames,screens,figures}.
one_run() {
  local run=$1 dir="$scratch/run-$1" folder launched x y
  rm -rf "$dir"; mkdir -p "$dir"
  export HOME="$dir/home"
  e2e_game_home "$dir/home/.local/share" Tess
  folder="$E2E_FOLDER"
  "$tool" "$folder/profiles" tour Tess >/dev/null || { echo "profile_tool failed"; return 1; }
  SCREENS="$dir/screens"; E2E_SCREENS="$SCREENS"; E2E_GAME_LOG="$dir/out"; SEEN=0
  figures="$dir/figures"; : >"$figures"
  echo "load $(cut -d' ' -f1 /proc/loadavg)" >>"$figures"
  launched=$(date +%s%N)
  e2e_launch_game QUILLMERE_FRAME_FILE="$dir/frames" QUILLMERE_STAGE_FILE="$dir/stages" \
    QUILLMERE_FIXED_RANDOM=1 taskset -c "$CORE" "$exe"
  echo "launched $launched" >>"$dir/stages-outside"
  wait_stage "$dir/stages" first-frame 60 || return 1
  e2e_game_window || return 1
  WID="$E2E_WINDOW"
  click_until 400 300 "^screen title" 6 || return 1
  wait_stage "$dir/stages" title-interactive 20 || return 1
  sleep 1
  echo "rss-title $(rss_mib)" >>"$figures"
  cat "/proc/$E2E_APP_PID/smaps" >"$dir/smaps-title" 2>/dev/null
  echo "idle-title $(idle_cpu)" >>"$figures"
  log "title"

  read -r x y <<<"$(button_of_screen PLAYGAME)"
  click "$x" "$y"
  # The heroine's name is asked for: hers, already given.
  for _ in $(seq 1 100); do
    awk -v from="$SEEN" 'NR > from && /^(title heroine|screen opening)/ { found = 1 } END { exit !found }' "$SCREENS" && break
    sleep 0.1
  done
  for _ in 1 2 3; do
    grep -q "^screen opening" "$SCREENS" && break
    sleep 0.5; xdotool key Return  # its OK
    wait_state "$SEEN" "^screen opening" 6 && break
  done
  grep -q "^screen opening" "$SCREENS" || { flow_fail "no opening"; return 1; }
  wait_state "$SEEN" "^page .* (choose|anywhere)" 20 || { flow_fail "no written page"; return 1; }
  sleep 0.5
  echo "idle-page $(idle_cpu)" >>"$figures"
  SEEN=$(grep -n '^screen opening' "$SCREENS" | tail -n1 | cut -d: -f1)
  play_scene opening || return 1
  wait_screen hub 1 || return 1
  log "opening"
  # The call due at her first turn.
  for _ in $(seq 1 100); do
    [ "$(grep '^hub ' "$SCREENS" | tail -n1 | cut -d' ' -f2)" = question ] && xdotool key n
    [ "$(grep '^hub ' "$SCREENS" | tail -n1 | cut -d' ' -f2)" = phone ] && break
    sleep 0.1
  done
  SEEN=$(last_state_line)
  read -r x y <<<"$(centre_of button OK)" || { flow_fail "no call rang"; return 1; }
  click_until "$x" "$y" "^screen phone call" || return 1
  play_scene "phone call" || return 1
  wait_hub_rest || return 1
  echo "idle-hub $(idle_cpu)" >>"$figures"
  log "call, hub"

  for n in 1 2; do
    from_hub "$HUB_BOX" "" inventory $n || return 1
    sleep 1.2; leave_by 1 || return 1
  done
  for n in 1 2; do
    from_hub "$HUB_SHOES" "$OUTING_GO" itinerary $n || return 1
    sleep 1.2; leave_by 4 || return 1
  done
  log "inventory, itinerary"
  # Each place twice in a row.
  for arrows in 2 0 1; do
    visit "$arrows" || return 1
    first_place=$PLACE
    visit "$arrows" || return 1
    log "$first_place, $PLACE"
  done
  for n in 1 2; do
    day_turn || return 1
    sleep 0.5
    # shellcheck disable=SC2086
    click $HUB_GEAR
    for try in 1 2 3; do
      box_click LOOK_FOR_JOBS && box_click JOB_OFFER_OK && break
      log "the job board again"; wait_hub_rest; sleep 0.5
      # shellcheck disable=SC2086
      click $HUB_GEAR
    done
    if ! wait_screen "job application result" $n 8 2>/dev/null; then
      log "no job offered"; box_click CLOSE_DIALOG; break
    fi
    wait_screen hub $(( $(screen_count hub) + 1 )) 20 || return 1
  done
  log "applications"
  for n in 1 2; do
    minigame "$MEMORY_PLAY" "memory match" || return 1
    # Pause (once the ready and go signs have gone), quit, yes.
    for _ in 1 2 3 4 5; do
      click 542 39; sleep 0.6; click 365 385; sleep 0.6; click 401 447
      wait_state "$SEEN" "^screen hub" 3 && break
    done
  done
  for n in 1 2; do
    minigame "$CRAFT_PLAY" "craft game" || return 1
    quit_game || return 1
  done
  for n in 1 2; do
    minigame "$WORDS_PLAY" "writing topic" || return 1
    read -r x y <<<"$(button_of_screen TECHNICAL)"
    click_until "$x" "$y" "^screen writing game" 6 || return 1
    sleep 2.5
    quit_game BUTTON_QUIT || return 1
  done
  log "mini-games"
  echo "rss-all $(rss_mib)" >>"$figures"
  cat "/proc/$E2E_APP_PID/smaps" >"$dir/smaps-all" 2>/dev/null  # where the memory went, for a closer look
  kill "$E2E_APP_PID" 2>/dev/null; wait "$E2E_APP_PID" 2>/dev/null; E2E_APP_PID=""
  analyse "$dir" >>"$figures"
  work_run "$dir" "$folder" >>"$figures" || return 1
}

# The work result needs a heroine with work assigned, which the opening's heroine has not yet: a
# second start with a worker, through the title (a start straight at the hub plays a new heroine).
work_run() {
  local dir=$1 folder=$2 n x y
  "$tool" "$folder/profiles" worker Hana >/dev/null || return 1
  e2e_game_home "$XDG_DATA_HOME" Hana
  SCREENS="$dir/screens-work"; E2E_SCREENS="$SCREENS"; E2E_GAME_LOG="$dir/out-work"; SEEN=0
  mkdir -p "$dir/work"
  e2e_start_game QUILLMERE_FRAME_FILE="$dir/work/frames" QUILLMERE_FIXED_RANDOM=1 taskset -c "$CORE" "$exe" || return 1
  WID="$E2E_WINDOW"
  wait_screen loading 1 60 || return 1
  sleep 1
  click_until 400 300 "^screen title" 10 || return 1
  sleep 1.5
  read -r x y <<<"$(button_of_screen PLAYGAME)" || { flow_fail "no play button"; return 1; }
  click_until "$x" "$y" "^screen hub" 10 || return 1
  for n in 1 2; do work_turn $n || return 1; done
  log "work"
  kill "$E2E_APP_PID" 2>/dev/null; wait "$E2E_APP_PID" 2>/dev/null; E2E_APP_PID=""
  : >"$dir/work/stages"; echo "launched 0" >"$dir/work/stages-outside"
  analyse "$dir/work" | grep '^show work_result'
}

# A turn of work on her job from the hub's task list, until the n-th work result; a press skips
# its meter, the next leaves.
work_turn() {  # n
  local try
  for try in 1 2 3; do
    day_turn || return 1
    sleep 0.5
    # shellcheck disable=SC2086
    click $HUB_GEAR
    box_click WORK_ON_JOB && box_click TASK_OK && wait_screen "work result" "$1" 8 2>/dev/null && break
    log "the task list again"
  done
  [ "$(screen_count "work result")" -ge "$1" ] || { flow_fail "no work result"; return 1; }
  sleep 1.5
  click_until 400 300 "^screen hub" 6
}

# "show <screen name with _> <n> <worst CPU ms> <wall ms of that frame> <worst wall ms>" for each
# showing, and the switch lines of the park.
analyse() {
  awk '
    # A build without the textures-for-the-Load figure writes one number fewer.
    $1 == "switch" && $NF == "park" && !park++ {
      if (NF == 11) print "switch-park", $2, $3, $4, "n/a", $5, $6, $7, $8, $9, $10
      else print "switch-park", $2, $3, $4, $5, $6, $7, $8, $9, $10, $11
    }
    $1 == "switch" { next }
    $1 == "textures" { textures = $2; next }
    $1 != "frame" { next }
    {
      name = $5; for (i = 6; i <= NF; ++i) name = name "_" $i
      n++; wall[n] = $2; cpu[n] = $3; fade[n] = $4; scr[n] = name
    }
    END {
      for (i = 2; i <= n; ++i) {
        if (scr[i] == scr[i - 1]) continue
        count[scr[i]]++
        a = i; while (a > 2 && fade[a - 1] == "out" && scr[a - 1] == scr[i - 1]) --a
        b = i; while (b < n && fade[b + 1] == "in" && scr[b + 1] == scr[i]) ++b
        worst = 0; worstwall = 0; at = 0
        for (j = a; j <= b; ++j) {
          c = (cpu[j] - cpu[j - 1]) / 1e6; w = (wall[j] - wall[j - 1]) / 1e6
          if (c > worst) { worst = c; at = w }
          if (w > worstwall) worstwall = w
        }
        if (count[scr[i]] <= 2) printf "show %s %d %.1f %.1f %.1f\n", scr[i], count[scr[i]], worst, at, worstwall
      }
      if (textures != "") printf "textures-all %.1f\n", textures / 1048576
    }' "$1/frames"
  local s="$1/stages" launched splash_start splash_end first confirmed title
  launched=$(awk '{ print $2 }' "$1/stages-outside")
  splash_start=$(stage "$s" splash-start); splash_end=$(stage "$s" splash-end)
  first=$(stage "$s" first-frame); confirmed=$(stage "$s" loading-confirmed); title=$(stage "$s" title-interactive)
  awk -v l="$launched" -v ss="$splash_start" -v se="$splash_end" -v f="$first" -v c="$confirmed" -v t="$title" 'BEGIN {
    printf "startup %.1f\n", ((f - l) - (se - ss) + (t - c)) / 1e6 - 1000 }'
  awk 'NR > 1 { printf "stage %s %.1f\n", $1, ($2 - prev) / 1e6 } { prev = $2 }' "$s"
}

# "median min max" of the numbers on standard input.
stats() {
  sort -g | awk '{ v[NR] = $1 } END {
    if (NR == 0) { print "n/a n/a n/a"; exit }
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%.1f %.1f %.1f\n", m, v[1], v[NR] }'
}
all_figures() { cat "$scratch"/run-*/figures 2>/dev/null; }
figure() { all_figures | awk -v k="$1" -v f="${2:-2}" '$1 == k { print $f }' | stats; }

for run in $(seq 1 "$RUNS"); do
  echo "run $run (load $(cut -d' ' -f1-3 /proc/loadavg))" >&2
  SECONDS=0
  if ! one_run "$run"; then
    echo "run $run failed; its figures are left out" >&2
    mv "$scratch/run-$run/figures" "$scratch/run-$run/figures.failed" 2>/dev/null
    [ -n "$E2E_APP_PID" ] && kill "$E2E_APP_PID" 2>/dev/null
    E2E_APP_PID=""
  fi
done

done_runs=$(ls "$scratch"/run-*/figures 2>/dev/null | wc -l)
echo "the real flow: $done_runs runs, one core (taskset -c $CORE), load average 1 min at their starts: $(figure load)"
echo "  (median, then min and max)"
read -r m lo hi < <(figure startup)
echo "start-up work on 1 core: $m ms ($lo .. $hi; target <= 1000)"
for s in start splash-start splash-end loading-screen tables sounds model loaded pictures cards profile first-frame loading-confirmed title-interactive; do
  read -r m lo hi < <(all_figures | awk -v s="$s" '$1 == "stage" && $2 == s { print $3 }' | stats)
  [ "$m" = n/a ] || printf "    %-18s %8s ms (%s .. %s)\n" "$s" "$m" "$lo" "$hi"
done
echo "first and second showing, worst frame from the click to the end of the fade-in: CPU ms (wall ms of that frame; worst wall ms) (targets: first < 50, second < 25 CPU ms)"
for s in title opening hub phone_call inventory itinerary park library museum work_result \
         job_application_result sleep_result memory_match craft_game writing_topic writing_game; do
  line="  $(printf '%-24s' "$s")"
  for k in 1 2; do
    read -r c clo chi < <(all_figures | awk -v s="$s" -v k="$k" '$1 == "show" && $2 == s && $3 == k { print $4 }' | stats)
    read -r w _ _ < <(all_figures | awk -v s="$s" -v k="$k" '$1 == "show" && $2 == s && $3 == k { print $5 }' | stats)
    read -r ww _ _ < <(all_figures | awk -v s="$s" -v k="$k" '$1 == "show" && $2 == s && $3 == k { print $6 }' | stats)
    [ "$c" = n/a ] && { line="$line   $( [ $k = 1 ] && echo first || echo second ): not shown"; continue; }
    line="$line   $( [ $k = 1 ] && echo first || echo second ) $c ($clo..$chi) [$w; $ww]"
  done
  echo "$line"
done
echo "the park's switch frame (medians, ms): Kill, Load, Start, textures for the Load, draw, present; picture decode, wait for a worker, texture upload, sound decode (anywhere in the frame)"
line="   "
for f in 2 3 4 5 6 7 8 9 10 11; do
  read -r m _ _ < <(all_figures | awk -v f="$f" '$1 == "switch-park" && $f != "n/a" { print $f / 1000 }' | stats)
  line="$line $m"
done
echo "$line"
for k in title hub page; do
  read -r m lo hi < <(figure "idle-$k")
  echo "idle CPU on the $k over ${IDLE_SECONDS} s: $m % of one core ($lo .. $hi)$( [ $k = page ] && echo '; target <= 5')"
done
read -r m lo hi < <(figure rss-title); echo "resident memory at the title: $m MiB ($lo .. $hi)"
read -r m lo hi < <(figure rss-all); echo "resident memory after every screen: $m MiB ($lo .. $hi; target <= 250)"
read -r m lo hi < <(figure textures-all); echo "  of which textures at the last screen switch: $m MiB ($lo .. $hi)"
