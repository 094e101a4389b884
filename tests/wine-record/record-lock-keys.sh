#!/usr/bin/env bash
# The recorder and the lock keys under Wine. Wine brings its lock lights in line with the X
# keyboard's as the next key arrives, with a lock key's tap of its own that the low-level hook
# sees as the user's: here X has Num Lock on while Wine's light is off (a push turned it off), as
# when Wine starts with Num Lock on; the recording holds no {NUMLOCK}. Then Caps Lock is on before
# typomat.exe --record starts, a program whose key state has read none of the user's keys: the
# letters are recorded as they arrived, and replayed they arrive so again.
#   record-lock-keys.sh BIN_FOLDER WINE_RUN
set -u
bin=$1
wine_run=$2
test_name="record lock keys"
source "$(dirname "${BASH_SOURCE[0]}")/recording.sh"

light() { xset q | grep -o "$1 Lock: *[a-z]*" | grep -o '[a-z]*$'; }
# However the test ends, the user taps each light that is on in the receiver: off in X, and in
# Wine at once or, where the two differ, with Wine's sync at the next key.
before_cleanup() {
  local lock window
  window=$(xdotool search --name "^$(title_of typed)\$" | head -n 1)
  [ -n "$window" ] && xdotool windowfocus --sync "$window" || return
  for lock in Caps Num; do
    [ "$(light $lock)" = on ] && xdotool key "${lock}_Lock"
  done
}
[ "$(light Caps)" = off ] && [ "$(light Num)" = off ] ||
  fail "Caps Lock and Num Lock must be off as the test begins: $(xset q | grep 'Caps Lock')"

receiver typed
focus typed
xdotool type --delay 40 'x'
waits_for 60 holds typed "x" || fail "the receiver does not hold the first letter"

# Num Lock on in X and in Wine, then a push's tap turns Wine's light off.
xdotool key Num_Lock
"$wine_run" "$bin/typomat.exe" --title "$(title_of typed)" "{NUMLOCK}" 2>"$work/err" ||
  fail "typomat.exe could not tap Num Lock"
start_recording
focus typed
xdotool type --delay 40 'ab'
waits_for 60 holds typed "xab" || fail "the receiver does not hold the letters typed under Num Lock"
end_recording
[ "$sequence" = ab ] || fail "the recording under Num Lock holds another sequence than \"ab\""

# Caps Lock on, then the recording starts.
xdotool key Caps_Lock
start_recording
focus typed
xdotool key --delay 40 a b shift+c 1
waits_for 60 holds typed "xabABc1" || fail "the receiver does not hold the letters typed under Caps Lock"
end_recording
[ "$sequence" = ABc1 ] || fail "the recording under Caps Lock holds another sequence than \"ABc1\""

receiver replayed
"$wine_run" "$bin/typomat.exe" --title "$(title_of replayed)" -- "$sequence" 2>"$work/err" ||
  fail "typomat.exe could not replay the sequence"
waits_for 60 holds replayed "ABc1" || fail "the fresh receiver does not hold the same text"
echo "record lock keys: Wine's Num Lock sync left out; under Caps Lock \"$sequence\" recorded and replayed as it arrived"
