# Shared helpers for end-to-end scripts: a private Xvfb, the game started on it, screenshots and
# region checks. Source it, then call e2e_start_xvfb (in the folder E2E_OUT when set, else in a
# temporary one); cleanup runs on exit whatever happens. The program under test goes in
# E2E_APP_PID so it is ended too.

E2E_XVFB_PID=""
E2E_APP_PID=""
E2E_FAILURES=0
E2E_REMOVE_OUT=""

e2e_cleanup() {
  if [ -n "$E2E_APP_PID" ] && kill -0 "$E2E_APP_PID" 2>/dev/null; then
    kill "$E2E_APP_PID" 2>/dev/null || true
    sleep 0.5
    kill -9 "$E2E_APP_PID" 2>/dev/null || true
  fi
  if [ -n "$E2E_XVFB_PID" ] && kill -0 "$E2E_XVFB_PID" 2>/dev/null; then
    kill "$E2E_XVFB_PID" 2>/dev/null || true
    wait "$E2E_XVFB_PID" 2>/dev/null || true
  fi
  if [ -n "$E2E_REMOVE_OUT" ]; then rm -rf "$E2E_OUT"; fi
}
trap e2e_cleanup EXIT

# Makes E2E_OUT a fresh temporary folder, removed with everything in it on exit.
e2e_temp_out() {
  E2E_OUT="$(mktemp -d)"
  E2E_REMOVE_OUT=1
}

# Waits up to the given seconds for E2E_APP_PID to end. On its end sets EXIT_CODE to its
# status and returns 0; on a timeout sets EXIT_CODE to 124 and returns 1.
e2e_wait_exit() {
  local i
  for i in $(seq 1 $(( $1 * 10 ))); do
    if ! kill -0 "$E2E_APP_PID" 2>/dev/null; then
      EXIT_CODE=0
      wait "$E2E_APP_PID" || EXIT_CODE=$?
      E2E_APP_PID=""
      return 0
    fi
    sleep 0.1
  done
  EXIT_CODE=124
  return 1
}

# Starts Xvfb on a display number it picks itself (so parallel runs never collide) and
# exports DISPLAY and the software-rendering settings.
e2e_start_xvfb() {
  local size="${1:-1024x768x24}"
  local fdfile
  [ -n "${E2E_OUT:-}" ] || e2e_temp_out
  fdfile="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp -noreset 3>"$fdfile" 2>"$E2E_OUT/xvfb.log" &
  E2E_XVFB_PID=$!
  local i
  for i in $(seq 1 100); do
    if [ -s "$fdfile" ]; then break; fi
    sleep 0.1
  done
  if [ ! -s "$fdfile" ]; then
    echo "FAIL: Xvfb did not start"; cat "$E2E_OUT/xvfb.log"; rm -f "$fdfile"; exit 1
  fi
  export DISPLAY=":$(head -n1 "$fdfile" | tr -d '[:space:]')"
  rm -f "$fdfile"
  export LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null QUILLMERE_NO_DIALOGS=1 SDL_VIDEODRIVER=x11
  # Keep whatever the program writes out of the user's own folders.
  export HOME="$E2E_OUT/home" XDG_DATA_HOME="$E2E_OUT/home/.local/share" XDG_RUNTIME_DIR="$E2E_OUT/run"
  mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  echo "Xvfb on $DISPLAY"
}

# Waits (ten seconds by default) for a window whose name matches the pattern and prints its id
# (nothing when none came).
e2e_find_window() {  # pattern [seconds]
  local window="" i
  for i in $(seq 1 $(( ${2:-10} * 10 ))); do
    window=$(xdotool search --name "$1" 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  echo "$window"
}

# ---- the real game ----
E2E_GAME_CAPTION="^Quillmere: Tidewater Road Demo by Brackenfold\$"

# e2e_game_home DIR [PLAYER]: the data home the game starts with (XDG_DATA_HOME, exported) moved
# to DIR, with the game's folder (E2E_FOLDER) made in it; with a player's name, the options file
# names her, so the game starts with that player.
e2e_game_home() {
  export XDG_DATA_HOME="$1"
  E2E_FOLDER="$XDG_DATA_HOME/Brackenfold/Quillmere"
  mkdir -p "$E2E_FOLDER"
  [ -z "${2:-}" ] || printf 'PROFILE NAME=%s\r\n' "$2" >"$E2E_FOLDER/quillmere.ini"
}

# e2e_launch_game [NAME=VALUE ...] COMMAND [ARGS ...]: starts the game (or a command that runs it,
# such as taskset) in the background as E2E_APP_PID, the settings given added to its environment
# (QUILLMERE_FIXED_RANDOM=1, QUILLMERE_STAGE_FILE=..., QUILLMERE_START_AT_HUB=1). The screen file
# E2E_SCREENS, when set, is emptied and handed to it; its output is appended to E2E_GAME_LOG when
# that is set.
e2e_launch_game() {
  local -a screens=()
  if [ -n "${E2E_SCREENS:-}" ]; then
    : >"$E2E_SCREENS"
    screens=("QUILLMERE_SCREEN_FILE=$E2E_SCREENS")
  fi
  if [ -n "${E2E_GAME_LOG:-}" ]; then
    env "${screens[@]}" "$@" >>"$E2E_GAME_LOG" 2>&1 &
  else
    env "${screens[@]}" "$@" &
  fi
  E2E_APP_PID=$!
}

# Waits (up to 30 s: a loaded machine may be slow to start the game) for the game's window
# (E2E_WINDOW) and brings it forward; returns 1 when none came.
e2e_game_window() {
  E2E_WINDOW=$(e2e_find_window "$E2E_GAME_CAPTION" 30)
  [ -n "$E2E_WINDOW" ] || return 1
  xdotool windowactivate --sync "$E2E_WINDOW" >/dev/null 2>&1 || true
}

# e2e_start_game [NAME=VALUE ...] COMMAND [ARGS ...]: e2e_launch_game, then e2e_game_window.
e2e_start_game() {
  e2e_launch_game "$@" && e2e_game_window
}

# e2e_past_loading SCREEN [seconds] [tenths]: waits (60 s by default) for the game's loading
# screen, then clicks its "Click Here" (again every `tenths` tenths of a second, 20 by default)
# until SCREEN shows ("title", or "hub" for a game started there); returns 1 when either did not
# come.
e2e_past_loading() {
  e2e_wait_screen loading 1 "${2:-60}" || return 1
  e2e_click_until "$E2E_WINDOW" 400 300 "$1" 1 "${3:-20}"
}

e2e_shot() {  # name -> path of a root-window screenshot kept in the output folder
  local path="$E2E_OUT/$1.png"
  import -display "$DISPLAY" -window root "$path"
  echo "$path"
}

# Mean colour "R G B" (0-255) of a w x h region at x,y of a picture.
e2e_region_mean() {
  convert "$1" -crop "${4}x${5}+${2}+${3}" +repage \
    -format "%[fx:int(255*mean.r+0.5)] %[fx:int(255*mean.g+0.5)] %[fx:int(255*mean.b+0.5)]" info:
}

# Checks that a region's mean colour is within `tol` of R G B in every channel.
# e2e_expect_region label shot x y w h R G B [tol]
e2e_expect_region() {
  local label="$1" shot="$2" x="$3" y="$4" w="$5" h="$6" r="$7" g="$8" b="$9" tol="${10:-12}"
  local got
  got="$(e2e_region_mean "$shot" "$x" "$y" "$w" "$h")"
  read -r gr gg gb <<<"$got"
  if [ $(( (gr-r)*(gr-r) > tol*tol || (gg-g)*(gg-g) > tol*tol || (gb-b)*(gb-b) > tol*tol )) -eq 1 ]; then
    echo "FAIL: $label: region ${w}x${h}+${x}+${y} of $(basename "$shot") is ($got), expected ($r $g $b)"
    E2E_FAILURES=$((E2E_FAILURES+1))
  else
    echo "ok: $label ($got)"
  fi
}

# Checks that a region is not (close to) the given colour: something was drawn there.
e2e_expect_region_not() {
  local label="$1" shot="$2" x="$3" y="$4" w="$5" h="$6" r="$7" g="$8" b="$9" tol="${10:-6}"
  local got
  got="$(e2e_region_mean "$shot" "$x" "$y" "$w" "$h")"
  read -r gr gg gb <<<"$got"
  if [ $(( (gr-r)*(gr-r) <= tol*tol && (gg-g)*(gg-g) <= tol*tol && (gb-b)*(gb-b) <= tol*tol )) -eq 1 ]; then
    echo "FAIL: $label: region ${w}x${h}+${x}+${y} of $(basename "$shot") is plain ($got)"
    E2E_FAILURES=$((E2E_FAILURES+1))
  else
    echo "ok: $label ($got)"
  fi
}

# ---- demo programs that print one line per event ----
# e2e_demo_start exe title: runs the demo with its output in $E2E_OUT/out (E2E_DEMO_OUT), waits
# for its window and its "ready" line, and brings the window forward (E2E_WINDOW).
e2e_demo_start() {
  E2E_DEMO_OUT="$E2E_OUT/out"
  "$1" >"$E2E_DEMO_OUT" 2>"$E2E_OUT/err" & E2E_APP_PID=$!
  E2E_WINDOW=""
  local i
  for i in $(seq 1 100); do
    E2E_WINDOW=$(xdotool search --name "^$2\$" 2>/dev/null | head -1 || true)
    [ -n "$E2E_WINDOW" ] && grep -q '^ready$' "$E2E_DEMO_OUT" && break
    sleep 0.1
  done
  [ -n "$E2E_WINDOW" ] || e2e_demo_fail "no demo window"
  xdotool windowactivate --sync "$E2E_WINDOW" >/dev/null 2>&1 || true
  sleep 0.5
}

# Ends the test with the message and what the demo printed.
e2e_demo_fail() {
  echo "FAIL: $*" >&2
  echo "--- demo output:" >&2
  cat "$E2E_DEMO_OUT" >&2 || true
  exit 1
}

# e2e_demo_expect pattern [seconds]: waits (5 s by default) for a line matching the pattern.
e2e_demo_expect() {
  local i
  for i in $(seq 1 $(( ${2:-5} * 10 ))); do
    grep -qE "$1" "$E2E_DEMO_OUT" && return 0
    sleep 0.1
  done
  e2e_demo_fail "expected a line matching: $1"
}

# ---- demo programs that print one line per state ----
# Waits until the file holds the n-th line matching the pattern (default the first); returns 1
# after about 8 seconds without it.
e2e_wait_line() {  # file pattern [n]
  local count="${3:-1}"
  for _ in $(seq 1 80); do
    [ "$(grep -cE "$2" "$1" 2>/dev/null)" -ge "$count" ] && return 0
    sleep 0.1
  done
  return 1
}

# "x y" of the centre of the last line "<kind> <name> x y w h" in the file; nothing when none.
e2e_announced_centre() {  # file kind name
  local line
  line=$(grep -E "^$2 $3 " "$1" | tail -1)
  [ -n "$line" ] || return 1
  read -r _ _ x y w h <<<"$line"
  echo "$((x + w / 2)) $((y + h / 2))"
}

# Moves the pointer to a position in the window and clicks the left button.
e2e_click() {  # window x y
  xdotool mousemove --window "$1" "$2" "$3"
  sleep 0.15
  xdotool click 1
  sleep 0.3
}

# Clicks a point of the game's 800 x 600 logical screen, wherever the window shows it (a full
# screen window letterboxes and scales it).
e2e_logical_click() {  # window x y
  local WIDTH HEIGHT X Y SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  read -r px py <<<"$(awk -v w="$WIDTH" -v h="$HEIGHT" -v x="$2" -v y="$3" 'BEGIN {
    s = w / 800; if (h / 600 < s) s = h / 600
    printf "%d %d", (w - 800 * s) / 2 + x * s, (h - 600 * s) / 2 + y * s }')"
  e2e_click "$1" "$px" "$py"
}

# Distance (root-mean-square, in thousandths of full scale) between a w x h region at ax,ay of
# picture a and one at bx,by of picture b; b's region is turned clockwise by `turn` degrees
# first when given. Near 0 when the two regions show the same thing.
e2e_region_distance() {  # a ax ay b bx by w h [turn]
  local second="${4}[${7}x${8}+${5}+${6}]"
  if [ "${9:-0}" != 0 ]; then
    second="png:$(mktemp --suffix=.png)"
    convert "${4}[${7}x${8}+${5}+${6}]" -rotate "$9" "$second"
  fi
  { compare -metric RMSE "${1}[${7}x${8}+${2}+${3}]" "$second" null: 2>&1 || true; } |
    sed -n 's/.*(\([0-9.e+-]*\)).*/\1/p' | awk '{ printf "%d\n", $1 * 1000 + 0.5 }'
  if [ "${9:-0}" != 0 ]; then rm -f "${second#png:}"; fi
}

# ---- the real program's screen file (QUILLMERE_SCREEN_FILE) ----
# Set E2E_SCREENS to the file before starting the program.

# How many times the screen of that name has been shown so far.
e2e_screen_count() {  # name
  grep -c "^screen $1\$" "$E2E_SCREENS" 2>/dev/null || true
}

# Waits (15 s by default) until the screen has been shown n times; returns 1 when it was not,
# or when the program ended first.
e2e_wait_screen() {  # name n [seconds]
  local i
  for i in $(seq 1 $(( ${3:-15} * 10 ))); do
    [ "$(e2e_screen_count "$1")" -ge "$2" ] && return 0
    kill -0 "$E2E_APP_PID" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# "x y" of the centre of the k-th shown button (from 1) of the screen shown last.
e2e_screen_button() {  # k
  awk -v k="$1" '/^screen /{ n = 0; found = "" } /^button /{ if (++n == k) found = $0 } END { print found }' \
    "$E2E_SCREENS" | { read -r _ _ x y w h && echo "$((x + w / 2)) $((y + h / 2))"; }
}

# A click as a player makes it, at a point of the window: the button is held for a moment and
# the pointer stays until the release is seen; then the pointer (which the game draws) is
# parked in the corner, out of the regions compared.
e2e_held_click() {  # window x y
  xdotool mousemove --window "$1" "$2" "$3"
  sleep 0.1
  xdotool mousedown 1
  sleep 0.15
  xdotool mouseup 1
  sleep 0.3
  xdotool mousemove --window "$1" 795 595
  sleep 0.05
}

# Clicks at the point, again every `tenths` tenths of a second (20 by default), until the screen
# has been shown n times; returns 1 after twelve clicks without it.
e2e_click_until() {  # window x y screen n [tenths]
  local _
  for _ in $(seq 1 12); do
    e2e_held_click "$1" "$2" "$3"
    for _ in $(seq 1 "${6:-20}"); do
      [ "$(e2e_screen_count "$4")" -ge "$5" ] && return 0
      sleep 0.1
    done
  done
  return 1
}

# ---- states, rests and texts in the screen file ----
# A state's head is a "screen", "hub", "page", "title" or "game" line; "button", "choice" and
# "tile" lines follow it. "rest" (then "text" lines) and "moving" tell when the screen is still.

# The last state block: its head line and the lines listed under it.
e2e_last_block() {
  awk '/^(screen|hub|page|title|game) /{ block = "" } /^(screen|hub|page|title|game|button|choice|tile) /{ block = block $0 "\n" }
       END { printf "%s", block }' "$E2E_SCREENS"
}

# Waits (10 s by default) until the last state's head starts with the words given and, when a
# button name is given, lists that button; returns 1 when it did not, or the program ended.
e2e_wait_head() {  # head [button] [seconds]
  local i block
  for i in $(seq 1 $(( ${3:-10} * 10 ))); do
    block=$(e2e_last_block)
    if [ "${block#"$1"}" != "$block" ] && { [ -z "${2:-}" ] || grep -q "^button $2 " <<<"$block"; }; then
      return 0
    fi
    kill -0 "$E2E_APP_PID" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# "x y" of the centre of the named button of the last state; returns 1 when it lists none.
e2e_block_button() {  # NAME
  local line
  line=$(e2e_last_block | grep -E "^button $1 " | tail -1)
  [ -n "$line" ] || return 1
  read -r _ _ x y w h <<<"$line"
  echo "$((x + w / 2)) $((y + h / 2))"
}

# "x y" of the centre of the named button listed with the screen shown last (its own menu).
e2e_screen_named_button() {  # NAME
  local line
  line=$(awk -v name="$1" '/^screen /{ found = ""; own = 1 } /^(hub|page|title|game) /{ own = 0 }
         own && $1 == "button" && $2 == name { found = $0 } END { print found }' "$E2E_SCREENS")
  [ -n "$line" ] || return 1
  read -r _ _ x y w h <<<"$line"
  echo "$((x + w / 2)) $((y + h / 2))"
}

# Whether the last state's head starts with the words given, now.
e2e_head_is() {  # head
  local block
  block=$(e2e_last_block)
  [ "${block#"$1"}" != "$block" ]
}

# The number of lines the screen file holds.
e2e_screen_lines() { wc -l <"$E2E_SCREENS"; }

# The number of the line of the last rest after the last state head and after line `from`;
# nothing when the state has not come to rest yet, or moved again since.
e2e_current_rest() {  # [from]
  awk -v from="${1:-0}" '/^(screen|hub|page|title|game|moving) /{ rest = 0 } /^rest /{ rest = NR }
       END { if (rest > from) print rest }' "$E2E_SCREENS"
}

# The number of the line of the last state head.
e2e_last_head_line() { awk '/^(screen|hub|page|title|game) /{ n = NR } END { print n + 0 }' "$E2E_SCREENS"; }

# A screenshot of the window once the screen rests in the last state (after line `from` of the
# screen file when given), kept as <dir>/<name>.png with the texts the game reported for that
# rest in <dir>/<name>.texts. What moves after a rest (a blink, a caret) may show; the shot counts
# when no other state began while it was taken. Returns 1 when another state follows first, or
# after the given seconds (20 by default) without a rest.
e2e_rest_shot() {  # window dir name [from] [seconds]
  local i rest head from
  head=$(e2e_last_head_line)
  from=$(( ${4:-0} > head ? ${4:-0} : head ))
  for i in $(seq 1 $(( ${5:-20} * 20 ))); do
    [ "$(e2e_last_head_line)" = "$head" ] || return 1
    rest=$(e2e_current_rest "$from")
    if [ -n "$rest" ]; then
      # xwd starts at once, where a loaded machine may keep import for a second: the grab is
      # made first and converted once it is known to show the state.
      xwd -id "$1" -silent >"$2/$3.xwd"
      if [ "$(e2e_last_head_line)" = "$head" ]; then
        convert "xwd:$2/$3.xwd" "$2/$3.png"
        rm -f "$2/$3.xwd"
        awk -v from="$rest" 'NR > from && /^text / { print } NR > from && !/^text / { exit }' "$E2E_SCREENS" >"$2/$3.texts"
        return 0
      fi
      rm -f "$2/$3.xwd"
      return 1
    fi
    kill -0 "$E2E_APP_PID" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}
