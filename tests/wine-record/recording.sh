# Sourced by the recorder's Wine tests. Before: bin (the programs' folder), wine_run, and a name
# for fail's first words in test_name. The user's keyboard is xdotool on the test's virtual display.
#   receiver NAME            a receiver window titled for this run; its text goes to $work/NAME.log.text
#   focus NAME               the user clicks into it
#   holds NAME TEXT          true once it holds exactly TEXT
#   start_recording ARGS...  typomat.exe --record ARGS in the background ($recorder), once it records
#   end_recording            the user presses Pause; the sequence printed, in $sequence
# A test's own steps before its programs end, however it ends: a function before_cleanup.
work=$(mktemp -d /tmp/typomat-record.XXXXXX)
pids=()
fail() {
  echo "$test_name: $*"
  echo "-- recorded sequence:"; cat "$work/sequence" 2>/dev/null
  echo "-- typomat's standard error:"; cat "$work/err" 2>/dev/null
  for f in "$work"/*.text; do echo "-- $f:"; od -c "$f" 2>/dev/null | head -20; done
  exit 1
}
cleanup() {
  local pid
  declare -F before_cleanup >/dev/null && before_cleanup
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "${BASH_SOURCE[0]}")/../wine-support/waits-for.sh"

title_of() { echo "Typomat Record $1 $$"; }
receiver() {
  local title
  title=$(title_of "$1")
  "$wine_run" "$bin/typomat-receiver.exe" --title "$title" --log "Z:${work//\//\\}\\$1.log" >/dev/null 2>&1 &
  pids+=($!)
  listed() { "$wine_run" "$bin/typomat.exe" --list 2>/dev/null | tr -d '\r' | grep -qxF "$title"; }
  waits_for 60 listed || fail "the receiver window \"$title\" did not appear"
}
focus() {
  local window
  window=$(xdotool search --name "^$(title_of "$1")\$" | head -n 1)
  [ -n "$window" ] || fail "xdotool finds no receiver window $1"
  xdotool windowfocus --sync "$window" || fail "xdotool cannot focus the receiver $1"
}
holds() { [ -f "$work/$1.log.text" ] && [ "$(cat "$work/$1.log.text")" = "$2" ]; }
recording() { grep -q "^typomat: recording" "$work/err"; }
start_recording() {
  "$wine_run" "$bin/typomat.exe" --record "$@" >"$work/sequence" 2>"$work/err" &
  recorder=$!
  pids+=($recorder)
  waits_for 60 recording || fail "typomat.exe --record did not start recording"
}
end_recording() {
  xdotool key Pause
  waits_for 30 eval '! kill -0 $recorder 2>/dev/null' || fail "typomat.exe --record did not end on Pause"
  wait "$recorder"
  local status=$?
  [ "$status" -eq 0 ] || fail "typomat.exe --record ended with status $status"
  sequence=$(tr -d '\r' <"$work/sequence")
}
