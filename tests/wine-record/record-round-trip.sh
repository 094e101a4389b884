#!/usr/bin/env bash
# The recorder's round trip under Wine. The user's keyboard is xdotool on the virtual display:
# it types into a receiver window, with capitals, punctuation, Enter, Tab, Backspace, arrows and
# a Ctrl chord, while typomat.exe --record runs, and ends the recording with Pause. The printed
# sequence, replayed with typomat.exe into a fresh receiver, must leave the same text there.
# Then Ctrl+C (SIGINT, as a terminal sends it) ends a second recording, which is printed too.
#   record-round-trip.sh BIN_FOLDER WINE_RUN
set -u
bin=$1
wine_run=$2
work=$(mktemp -d /tmp/typomat-record.XXXXXX)
pids=()
fail() {
  echo "record round trip: $*"
  echo "-- recorded sequence:"; cat "$work/sequence" 2>/dev/null
  echo "-- typomat's standard error:"; cat "$work/err" 2>/dev/null
  for f in "$work"/*.text; do echo "-- $f:"; od -c "$f" 2>/dev/null | head -20; done
  exit 1
}
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "${BASH_SOURCE[0]}")/../wine-support/waits-for.sh"

# receiver NAME: a receiver window titled for this run; its text goes to $work/NAME.log.text.
receiver() {
  local title="Typomat Record $1 $$"
  "$wine_run" "$bin/typomat-receiver.exe" --title "$title" --log "Z:${work//\//\\}\\$1.log" >/dev/null 2>&1 &
  pids+=($!)
  listed() { "$wine_run" "$bin/typomat.exe" --list 2>/dev/null | tr -d '\r' | grep -qxF "$title"; }
  waits_for 60 listed || fail "the receiver window \"$title\" did not appear"
}
holds() { [ -f "$work/$1.log.text" ] && [ "$(cat "$work/$1.log.text")" = "$2" ]; }

# What the user types, and the text that leaves in the window (line breaks as CR LF).
expected=$(printf 'Hello, World!\r\n\tPrice: 5%% (nxet)~end')

receiver typed
"$wine_run" "$bin/typomat.exe" --record >"$work/sequence" 2>"$work/err" &
recorder=$!
pids+=($recorder)
recording() { grep -q "^typomat: recording" "$work/err"; }
waits_for 60 recording || fail "typomat.exe --record did not start recording"

window=$(xdotool search --name "^Typomat Record typed $$\$" | head -n 1)
[ -n "$window" ] || fail "xdotool finds no receiver window"
xdotool windowfocus --sync "$window" || fail "xdotool cannot focus the receiver"
xdotool type --delay 40 'Hello, World!'
xdotool key --delay 40 Return Tab
xdotool type --delay 40 'Price: 5% (net)'
xdotool key --delay 40 BackSpace
xdotool type --delay 40 ')'
xdotool key --delay 40 Left Left Left
xdotool type --delay 40 'x'
xdotool key --delay 40 ctrl+End
xdotool type --delay 40 '~end'
waits_for 60 holds typed "$expected" || fail "the first receiver does not hold the typed text"
xdotool key Pause
waits_for 30 eval '! kill -0 $recorder 2>/dev/null' || fail "typomat.exe --record did not end on Pause"
wait "$recorder"
status=$?
[ "$status" -eq 0 ] || fail "typomat.exe --record ended with status $status"

sequence=$(tr -d '\r' <"$work/sequence")
# A text typed as it stands is that text, escaped; named keys by their names.
[ "$sequence" = 'Hello, World{!}~{TAB}Price: 5{%} (net){BS}){LEFT 3}x^{END}{~}end' ] ||
  fail "the recorded sequence is not the one expected"

receiver replayed
"$wine_run" "$bin/typomat.exe" --title "Typomat Record replayed $$" -- "$sequence" 2>"$work/err" ||
  fail "typomat.exe could not replay the sequence"
waits_for 60 holds replayed "$expected" || fail "the fresh receiver does not hold the same text"

"$wine_run" "$bin/typomat.exe" --record --stop F12 >"$work/sequence" 2>"$work/err" &
recorder=$!
pids+=($recorder)
waits_for 60 recording || fail "the second recording did not start"
# Into the fresh receiver, which the replay left in front.
window=$(xdotool search --name "^Typomat Record replayed $$\$" | head -n 1)
[ -n "$window" ] || fail "xdotool finds no fresh receiver window"
xdotool windowfocus --sync "$window" || fail "xdotool cannot focus the fresh receiver"
xdotool type --delay 40 'Ok'
waits_for 60 holds replayed "${expected}Ok" || fail "the fresh receiver does not hold the second text"
# The process that runs typomat.exe (see tests/wine-cli/interrupt-under-wine.sh).
typomat=$(ps -eo pid=,args= | awk 'index($0, "typomat.exe --record --stop F12") && !index($0, "start.exe") { print $1; exit }')
[ -n "$typomat" ] || fail "no process runs typomat.exe --record"
kill -INT "$typomat"
wait "$recorder"
status=$?
[ "$status" -eq 0 ] || fail "typomat.exe --record ended by Ctrl+C with status $status"
[ "$(tr -d '\r' <"$work/sequence")" = "Ok" ] || fail "the recording ended by Ctrl+C printed another sequence"
echo "record round trip: recorded \"$sequence\"; both windows hold the same text; Ctrl+C ends a recording"
