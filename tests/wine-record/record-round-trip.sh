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
test_name="record round trip"
source "$(dirname "${BASH_SOURCE[0]}")/recording.sh"

# What the user types, and the text that leaves in the window (line breaks as CR LF).
expected=$(printf 'Hello, World!\r\n\tPrice: 5%% (nxet)~end')

receiver typed
start_recording
focus typed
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
end_recording
# A text typed as it stands is that text, escaped; named keys by their names.
[ "$sequence" = 'Hello, World{!}~{TAB}Price: 5{%} (net){BS}){LEFT 3}x^{END}{~}end' ] ||
  fail "the recorded sequence is not the one expected"

receiver replayed
"$wine_run" "$bin/typomat.exe" --title "Typomat Record replayed $$" -- "$sequence" 2>"$work/err" ||
  fail "typomat.exe could not replay the sequence"
waits_for 60 holds replayed "$expected" || fail "the fresh receiver does not hold the same text"

start_recording --stop F12
# Into the fresh receiver, which the replay left in front.
focus replayed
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
