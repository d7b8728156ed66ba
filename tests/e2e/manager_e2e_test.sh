#!/usr/bin/env bash
# The title's profile manager under Xvfb, driven by real mouse and keys: with "Ann.dat" in the
# profiles folder, "bob" is typed into the name prompt ("Bob.dat" is made, chosen and the
# manager closes); reopened, Ann is chosen; reopened again, Bob is deleted after the question,
# and "Ann.dat" stays. Screenshots are kept for people to look at.
# Usage: manager_e2e_test.sh <path to manager_demo> <folder for the screenshots kept>
set -euo pipefail
exe="$1"
keep="$2"
mkdir -p "$keep"

# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_temp_out
out="$E2E_OUT/out"
profiles="$E2E_OUT/profiles"
mkdir -p "$profiles"
# A profile written earlier: a whole header of zeros and no game block.
head -c 440 /dev/zero >"$profiles/Ann.dat"

fail() {
  echo "FAIL: $*" >&2
  echo "--- demo output:" >&2
  cat "$out" >&2 || true
  echo "--- profiles: $(ls -a "$profiles")" >&2
  exit 1
}

e2e_start_xvfb 1024x768x24

"$exe" "$profiles" >"$out" 2>"$E2E_OUT/err" & E2E_APP_PID=$!
window=""
for _ in $(seq 1 100); do
  window=$(xdotool search --name "^Quillmere profile manager demo$" 2>/dev/null | head -1 || true)
  [ -n "$window" ] && grep -q '^open$' "$out" && break
  sleep 0.1
done
[ -n "$window" ] || fail "no demo window"
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
sleep 0.5

expect() { e2e_wait_line "$out" "$1" "${2:-1}" || fail "expected line ${2:-1} matching: $1"; }
centre() { e2e_announced_centre "$out" "$1" "$2" || fail "no $1 $2 announced"; }
# The centre of the last announced list row holding a name.
row() {
  local line
  line=$(grep -E "^row [0-9]+ $1 " "$out" | tail -1)
  [ -n "$line" ] || fail "no row $1 listed"
  read -r _ _ _ x y w h <<<"$line"
  echo "$((x + w / 2)) $((y + h / 2))"
}
click_at() { e2e_click "$window" "$1" "$2"; }
shot() { import -window root "$keep/$1.png"; }

# ---- a new player typed in lower case ----
shot manager-open
grep -qE '^row 0 Ann ' "$out" || fail "Ann is not listed"
read -r cx cy <<<"$(centre button CREATE)"
click_at "$cx" "$cy"
expect '^prompt$'
sleep 0.3
xdotool type --delay 80 "bob"
sleep 0.2
shot manager-prompt
xdotool key Return
expect '^chosen Bob$'
expect '^closed$'
[ -f "$profiles/Bob.dat" ] || fail "Bob.dat was not made"

# ---- reopened: Ann chosen ----
xdotool key r
expect '^open$' 2
read -r rx ry <<<"$(row Ann)"
click_at "$rx" "$ry"
read -r ox oy <<<"$(centre button OK)"
click_at "$ox" "$oy"
expect '^chosen Ann$'
expect '^closed$' 2

# ---- reopened: Bob deleted after the question ----
xdotool key r
expect '^open$' 3
grep -qE '^row 1 Bob ' "$out" || fail "Bob is not listed"
read -r rx ry <<<"$(row Bob)"
click_at "$rx" "$ry"
read -r dx dy <<<"$(centre button DELETE)"
click_at "$dx" "$dy"
expect '^dialog YES '
sleep 0.3
shot manager-question
read -r yx yy <<<"$(centre dialog YES)"
click_at "$yx" "$yy"
for _ in $(seq 1 30); do [ -f "$profiles/Bob.dat" ] || break; sleep 0.1; done
[ ! -f "$profiles/Bob.dat" ] || fail "Bob.dat is still there"
[ -f "$profiles/Ann.dat" ] || fail "Ann.dat went too"
shot manager-after-delete
read -r kx ky <<<"$(centre button CANCEL)"
click_at "$kx" "$ky"
expect '^cancelled$'

# Escape on the empty screen ends the demo.
xdotool key Escape
e2e_wait_exit 5 || fail "the demo did not end"
[ -f "$profiles/Ann.dat" ] || fail "Ann.dat went at the end"
echo PASS
