# Driving the real game by its screen file (QUILLMERE_SCREEN_FILE), for the benchmark's flows:
# waiting for a screen or a state, clicking what the game says is where, playing story pages.
# Needs SCREENS (the screen file), WID (the game window) and E2E_APP_PID set by the caller.

flow_fail() {
  echo "flow: $*" >&2
  echo "--- the last of the screen file:" >&2
  tail -n 25 "$SCREENS" >&2 || true
  return 1
}

# Waits until a state line ("screen", "page", "hub") after line n matches the pattern; sets SEEN
# to its line number. Returns 1 after the given seconds.
wait_state() {  # n pattern seconds
  local i hit
  for i in $(seq 1 $(( $3 * 20 ))); do
    hit=$(awk -v from="$1" -v pattern="$2" \
      'NR > from && /^(screen|page|hub) / && $0 ~ pattern { print NR; exit }' "$SCREENS")
    if [ -n "$hit" ]; then SEEN=$hit; return 0; fi
    kill -0 "$E2E_APP_PID" 2>/dev/null || { flow_fail "the game ended while waiting for: $2"; return 1; }
    sleep 0.05
  done
  return 1
}
last_block() { awk '/^(screen|page|hub) /{ block = "" } { block = block $0 "\n" } END { printf "%s", block }' "$SCREENS"; }
last_state_line() { awk '/^(screen|page|hub) /{ n = NR } END { print n + 0 }' "$SCREENS"; }
last_screen() { grep '^screen ' "$SCREENS" | tail -n1 | cut -d' ' -f2-; }
screen_count() { grep -c "^screen $1\$" "$SCREENS" 2>/dev/null || true; }
# "x y" of the centre of the box of that kind and name in the last block.
centre_of() {  # kind name
  local line
  line=$(last_block | awk -v kind="$1" -v name="$2" '$1 == kind && $2 == name { print; exit }')
  [ -n "$line" ] || return 1
  read -r _ _ x y w h <<<"$line"
  echo "$((x + w / 2)) $((y + h / 2))"
}
# "x y" of the centre of a button of the last screen shown (not of a box over it).
button_of_screen() {  # NAME
  local line
  line=$(awk -v name="$1" '/^screen /{ found = ""; page = 0 } $1 == "button" && $2 == name && !page { found = $0 }
         /^(page|hub) /{ page = 1 } END { print found }' "$SCREENS")
  [ -n "$line" ] || return 1
  read -r _ _ x y w h <<<"$line"
  echo "$((x + w / 2)) $((y + h / 2))"
}

# A click as a player makes it: pressed for a moment, the pointer then parked in a corner.
click() {  # x y
  xdotool mousemove --window "$WID" "$1" "$2" sleep 0.05 mousedown 1 sleep 0.08 mouseup 1 sleep 0.05 \
    mousemove --window "$WID" 795 595
}
# Clicks until a state after SEEN matches (three tries).
click_until() {  # x y pattern [seconds per try]
  local try
  for try in 1 2 3; do
    click "$1" "$2"
    wait_state "$SEEN" "$3" "${4:-4}" && return 0
  done
  flow_fail "clicks at $1 $2 did not lead to: $3"
}
# Waits for the n-th showing of a screen.
wait_screen() {  # name n [seconds]
  local i
  for i in $(seq 1 $(( ${3:-15} * 10 ))); do
    [ "$(screen_count "$1")" -ge "$2" ] && return 0
    kill -0 "$E2E_APP_PID" 2>/dev/null || { flow_fail "the game ended waiting for $1"; return 1; }
    sleep 0.1
  done
  flow_fail "the screen '$1' was not shown (time $2)"
}

# ---- story pages ----
# Plays the scene's pages until another screen shows: lines shown with a click, then a choice
# taken (each page's choices in turn when it comes back).
play_scene() {  # scene
  local scene="$1" head page state turn line n
  local -a block choices
  declare -A visits=()
  wait_state "$SEEN" "^page " 15 || { flow_fail "$scene: no page shown"; return 1; }
  for turn in $(seq 1 120); do
    mapfile -t block < <(awk '/^screen /{ screen = $0 } /^(screen|page|hub) /{ at = NR; n = 0 }
      { lines[++n] = $0 } END { print screen; print at; for (i = 1; i <= n; ++i) print lines[i] }' "$SCREENS")
    [ "${block[0]}" = "screen $scene" ] || return 0
    SEEN=${block[1]}
    head=${block[2]}
    if [[ "$head" != page* ]]; then
      wait_state "$SEEN" "^(page|screen) " 10 || { flow_fail "$scene: nothing after its screen"; return 1; }
      continue
    fi
    read -r _ page state <<<"$head"
    case "$state" in
      typing | anywhere) click 120 30 ;;
      choose)
        choices=()
        for line in "${block[@]:3}"; do [[ "$line" == choice\ * ]] && choices+=("$line"); done
        [ "${#choices[@]}" -gt 0 ] || { flow_fail "$scene: page $page offers no choice"; return 1; }
        n=$(( ${visits[$page]:-0} ))
        visits[$page]=$(( n + 1 ))
        read -r _ _ x y w h <<<"${choices[$(( n % ${#choices[@]} ))]}"
        click $(( x + w / 2 )) $(( y + h / 2 )) ;;
      question) xdotool key n ;;
    esac
    wait_state "$SEEN" "^(page|screen) " 4 || true
  done
  flow_fail "$scene: not left after 120 steps"
}

# ---- the hub ----
hub_state() { last_block | head -n1; }
# Waits until the hub shows the box (a pattern: none, menu, phone, question, mail, receipt).
wait_hub() {  # box seconds
  local i
  for i in $(seq 1 $(( $2 * 10 ))); do
    if [ "$(last_screen)" = hub ] && hub_state | grep -qE "^hub $1 "; then SEEN=$(last_state_line); sleep 0.3; return 0; fi
    kill -0 "$E2E_APP_PID" 2>/dev/null || { flow_fail "the game ended waiting for the hub"; return 1; }
    sleep 0.1
  done
  flow_fail "the hub did not show its $1 box"
}
# From the hub at rest: one of its buttons, then a button of the box it opens, until the screen
# comes (the n-th time).
hub_to() {  # HUB_BUTTON BOX_BUTTON screen n
  local x y bx by try
  for try in 1 2 3 4; do
    wait_hub none 20 || return 1
    read -r x y <<<"$(button_of_screen "$1")" || { flow_fail "no hub button $1"; return 1; }
    click "$x" "$y"
    wait_state "$SEEN" "^hub menu " 3 || continue
    sleep 0.5
    read -r bx by <<<"$(centre_of button "$2")" || { flow_fail "the box shows no $2"; return 1; }
    click "$bx" "$by"
    for _ in $(seq 1 40); do
      [ "$(screen_count "$3")" -ge "$4" ] && return 0
      sleep 0.1
    done
  done
  flow_fail "the hub did not lead to '$3'"
}
