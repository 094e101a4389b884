# Sourced: virtual X displays with a checked keyboard layout, for programs that type.
#   start_display [us|de]  starts a virtual X display (Xvfb) unless DISPLAY is already set, gives
#                          it the keyboard layout named (default us) and exports DISPLAY
#   set_keymap us|de       sets the layout of the display; before Wine starts on it
#   stop_display           ends what start_display started
xvfb_pid=

start_display() {
  [ -n "${DISPLAY:-}" ] && return 0
  local layout=${1:-us}
  # Xvfb picks a free display itself and writes its number once it accepts clients, so two
  # runs on one machine never share one. -noreset: Xvfb would otherwise put its default
  # keymap back whenever its last client disconnects, undoing set_keymap. Its own output goes
  # nowhere: a caller that reads ours (ctest) does not wait for Xvfb to end.
  local numberfile
  numberfile=$(mktemp)
  Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$numberfile" </dev/null >/dev/null 2>&1 &
  xvfb_pid=$!
  local i number=
  for i in $(seq 200); do
    number=$(head -n 1 "$numberfile")
    [ -n "$number" ] && [ "$(wc -l <"$numberfile")" -ge 1 ] && break
    number=
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  rm -f "$numberfile"
  if [ -z "$number" ]; then
    echo "no virtual display could be started" >&2
    stop_display
    return 1
  fi
  export DISPLAY=":$number"
  set_keymap "$layout" || { stop_display; unset DISPLAY; return 1; }
}

# Wine reads the keymap when its server starts, and prefers a key that types a character
# unshifted. Xvfb's keymaps have unshifted "(" and ")" on the extra keys 187 and 188, so Wine
# would give "(" and ")" no key at all; cleared here. The US keymap also has "<" on the 102nd
# key (94), which Windows' US layout gives \ and |. Then Wine's keys are those of Windows.
set_keymap() {
  local layout=$1 fixes=(-e 'keycode 187 = NoSymbol' -e 'keycode 188 = NoSymbol') check
  case "$layout" in
    us) fixes+=(-e 'keycode 94 = backslash bar'); check='^keycode  29 = y Y' ;;
    de) check='^keycode  29 = z Z' ;;
    *) echo "set_keymap: no layout \"$layout\" (us or de)" >&2; return 1 ;;
  esac
  setxkbmap -layout "$layout" && xmodmap "${fixes[@]}" ||
    { echo "set_keymap: cannot set the keymap of $DISPLAY" >&2; return 1; }
  # The key right of T (keycode 29) tells the two layouts apart.
  local keymap
  keymap=$(xmodmap -pke)
  if ! grep -q "$check" <<<"$keymap" || grep -qE '^keycode 18[78] = .' <<<"$keymap"; then
    echo "set_keymap: the keymap of $DISPLAY is not the $layout layout:" >&2
    grep -E '^keycode +(29|94|187|188) ' <<<"$keymap" >&2
    return 1
  fi
}

stop_display() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
  fi
}
