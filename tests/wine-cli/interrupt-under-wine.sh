#!/usr/bin/env bash
# Ctrl+C in the middle of a push under Wine. A terminal delivers Ctrl+C to a program under Wine
# as SIGINT, which Wine hands to the program's console control handler as CTRL_C_EVENT; this
# test sends the signal the same way. During '+(a{SLEEP 8000}b)' typomat.exe must let go of
# Shift, type no "b" and end with status 130.
#   interrupt-under-wine.sh BIN_FOLDER WINE_RUN
set -u
bin=$1
wine_run=$2
title="Typomat CLI Interrupt $$"
work=$(mktemp -d /tmp/typomat-cli-interrupt.XXXXXX)
keys="$work/keys.log"
receiver=
fail() {
  echo "interrupt test: $*"
  echo "-- key log:"; tr -d '\r' <"$keys" 2>/dev/null
  echo "-- typomat's standard error:"; cat "$work/err" 2>/dev/null
  exit 1
}
cleanup() {
  [ -n "$receiver" ] && kill "$receiver" 2>/dev/null && wait "$receiver" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "${BASH_SOURCE[0]}")/../wine-support/waits-for.sh"

"$wine_run" "$bin/typomat-receiver.exe" --title "$title" --log "Z:${keys//\//\\}" >/dev/null 2>&1 &
receiver=$!
listed() { "$wine_run" "$bin/typomat.exe" --list 2>/dev/null | tr -d '\r' | grep -qxF "$title"; }
waits_for 60 listed || fail "the receiver's window did not appear"

"$wine_run" "$bin/typomat.exe" --title "$title" '+(a{SLEEP 8000}b)' >/dev/null 2>"$work/err" &
launcher=$!
typed_a() { tr -d '\r' <"$keys" | grep -qx "up 41"; }
waits_for 60 typed_a || fail "the push did not reach the receiver"
# The process that runs typomat.exe: the launcher itself, or (a 64-bit program in some prefixes)
# one that Wine's start.exe began for it; its command line holds this run's own title.
typomat=$(ps -eo pid=,args= | awk -v wanted="typomat.exe --title $title " \
  'index($0, wanted) && !index($0, "start.exe") { print $1; exit }')
[ -n "$typomat" ] || fail "no process runs typomat.exe"
kill -INT "$typomat"
wait "$launcher"
status=$?

[ "$status" -eq 130 ] || fail "exit status $status, not 130"
grep -q "^typomat: interrupted after " "$work/err" || fail "no message about the interrupt"
tr -d '\r' <"$keys" | grep -qx "down 42" && fail "b was typed after the interrupt"
# Wine may report Shift as the left-hand key.
last_shift=$(tr -d '\r' <"$keys" | grep -E '^(down|up) (10|A0|A1)$' | tail -n 1)
[ "${last_shift%% *}" = up ] || fail "Shift is still down (last Shift event: $last_shift)"
echo "interrupt test: Shift released, nothing more typed, status 130"
