#!/usr/bin/env bash
# The real game under the Xvfb that bench/run.sh started (DISPLAY, HOME and the software
# rendering settings come from there), measured through its run hooks (app/run_hooks.h):
#   - game start to title ready on one core, with the time of each loading stage
#   - resident memory once the title is shown
#   - the worst frame while a made-up showcase screen shows bank pictures for the first time
#     (synthetic: bench/flow_bench.sh measures the real screens)
# Each figure is the median, min and max of 5 runs.
# Usage: game_bench.sh <path to quillmere> <scratch folder> [ready|memory|frames: one only]
set -uo pipefail
exe="$1"
scratch="$2"
only="${3:-}"
mkdir -p "$scratch"
RUNS=5

# "median min max" of the numbers on standard input.
stats() {
  sort -g | awk '{v[NR]=$1} END {
    if (NR == 0) { print "n/a n/a n/a"; exit }
    m = (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2
    printf "%.1f %.1f %.1f\n", m, v[1], v[NR] }'
}

# ns of a stage in a stage file.
stage() { awk -v s="$2" '$1 == s {print $2; exit}' "$1"; }

wait_for_stage() {  # file stage seconds
  local i
  for i in $(seq 1 $(( $3 * 10 ))); do
    grep -q "^$2 " "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

game_window() { xdotool search --name "^Quillmere: Tidewater Road Demo by Brackenfold$" 2>/dev/null | head -1; }

# Ends a running game: Escape on the title fades out and ends it; a kill if it lingers.
end_game() {
  local pid=$1 window
  window=$(game_window)
  [ -n "$window" ] && xdotool key --window "$window" Escape >/dev/null 2>&1
  for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}

confirm_loading() {  # clicks the finished loading screen
  local window
  window=$(game_window)
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  xdotool mousemove --window "$window" 400 300 click 1 >/dev/null 2>&1
}

wanted() { [ -z "$only" ] || [ "$only" = "$1" ]; }

# ---- game start to title ready, one core ----
if wanted ready; then
# One start first, so every measured run finds its options file and a warm file cache.
QUILLMERE_QUIT_AFTER_FRAMES=1 taskset -c 0 "$exe" >/dev/null 2>&1
: >"$scratch/ready.txt"; : >"$scratch/from-process.txt"; : >"$scratch/stages.txt"
for run in $(seq 1 $RUNS); do
  file="$scratch/stages-$run"
  rm -f "$file"
  launched=$(date +%s%N)
  QUILLMERE_QUIT_AFTER_FRAMES=1 QUILLMERE_STAGE_FILE="$file" taskset -c 0 "$exe" >/dev/null 2>&1
  splash=$(stage "$file" splash); first=$(stage "$file" first-frame)
  if [ -z "$splash" ] || [ -z "$first" ]; then echo "run $run: no stage marks"; continue; fi
  echo "$(( (first - splash) / 1000 ))" | awk '{print $1/1000}' >>"$scratch/ready.txt"
  echo "$(( (first - launched) / 1000 ))" | awk '{print $1/1000}' >>"$scratch/from-process.txt"
  awk 'NR > 1 {printf "%s %.3f\n", $1, ($2 - prev) / 1e6} {prev = $2}' "$file" >>"$scratch/stages.txt"
done
read -r med lo hi < <(stats <"$scratch/ready.txt")
read -r pmed plo phi < <(stats <"$scratch/from-process.txt")
echo "game start to title ready (1 core): ${med} ms median (min ${lo}, max ${hi}; target <= 1000)" \
     "- from process start: ${pmed} ms (min ${plo}, max ${phi})"
for s in splash loading-screen tables sounds pictures cards profile model loaded first-frame; do
  read -r smed slo shi < <(awk -v s="$s" '$1 == s {print $2}' "$scratch/stages.txt" | stats)
  printf "    %-15s %8s ms (min %s, max %s)\n" "$s" "$smed" "$slo" "$shi"
done
fi

# ---- resident memory at the title ----
if wanted memory; then
: >"$scratch/rss.txt"
for run in $(seq 1 $RUNS); do
  file="$scratch/memory-$run"
  rm -f "$file"
  QUILLMERE_STAGE_FILE="$file" "$exe" >/dev/null 2>&1 &
  pid=$!
  if wait_for_stage "$file" first-frame 30; then
    confirm_loading
    sleep 2  # the fade to the title and its fade-in
    awk '/^VmRSS:/ {print $2 / 1024}' "/proc/$pid/status" >>"$scratch/rss.txt"
  else
    echo "run $run: the game did not finish loading"
  fi
  end_game "$pid"
done
read -r med lo hi < <(stats <"$scratch/rss.txt")
echo "resident memory at the title: ${med} MiB median (min ${lo}, max ${hi}; target <= 250)"
fi

# ---- worst frame on first showing of a screen ----
if wanted frames; then
# A full-screen background, a full-screen portrait and two blink and tear strips, shown
# together for the first time by the showcase screen.
pictures="new_game_BG,Isolde_Looking01,Corwin_blink01_180x210x3,emotes_tears01_320x140x10"
: >"$scratch/worst.txt"
for run in $(seq 1 $RUNS); do
  file="$scratch/show-$run"; frames="$scratch/frames-$run"
  rm -f "$file" "$frames"
  QUILLMERE_SHOWCASE="$pictures" QUILLMERE_STAGE_FILE="$file" QUILLMERE_FRAME_FILE="$frames" \
    "$exe" >/dev/null 2>&1 &
  pid=$!
  if wait_for_stage "$file" first-frame 30; then
    confirm_loading
    wait_for_stage "$file" showcase-end 20 || echo "run $run: the showcase did not end"
    sleep 1.5
  fi
  end_game "$pid"
  from=$(stage "$file" showcase-start); to=$(stage "$file" showcase-end)
  if [ -z "$from" ] || [ -z "$to" ]; then echo "run $run: no showcase marks"; continue; fi
  # The longest frame from the showcase's start to its end. The first is timed from the start
  # of the screen (the switch itself shows the fade's black frame before it).
  awk -v a="$from" -v b="$to" '$1 >= a && $1 <= b { d = $1 - (prev ? prev : a); if (d > worst) worst = d; prev = $1 }
       END { printf "%.3f\n", worst / 1e6 }' "$frames" >>"$scratch/worst.txt"
done
read -r med lo hi < <(stats <"$scratch/worst.txt")
echo "worst frame on first showing of the showcase screen (synthetic): ${med} ms median (min ${lo}, max ${hi}; target < 50)"
fi
