# Sourced by the scripts.
#   start_display [us|de]  starts a virtual X display (Xvfb) unless DISPLAY is already set, gives
#                          it the keyboard layout named (default us) and exports DISPLAY
#   set_keymap us|de       sets the layout of the display; before Wine starts on it
#   stop_display           ends what start_display started
#   german_locale          exports a German UTF-8 locale, built in the build tree if missing
#   prepare_wine           exports the Wine settings and creates the prefix once
#   prepare_shown_wine     the same for a prefix whose windows a reader is shown, with frames
xvfb_pid=

start_display() {
  [ -n "${DISPLAY:-}" ] && return 0
  local layout=${1:-us}
  # Xvfb picks a free display itself and writes its number once it accepts clients, so two
  # runs on one machine never share one. -noreset: Xvfb would otherwise put its default
  # keymap back whenever its last client disconnects, undoing set_keymap.
  local numberfile
  numberfile=$(mktemp)
  Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$numberfile" >/dev/null 2>&1 &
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

# German UTF-8 for the programs started after it (Wine's code pages follow it: OEM 850). The
# system's own locale when it has one, else one made once with localedef inside the build tree.
german_locale() {
  local name=de_DE.UTF-8
  if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8'; then
    local dir=$root/build/locale
    if [ ! -d "$dir/$name" ]; then
      mkdir -p "$dir"
      localedef -i de_DE -f UTF-8 "$dir/$name" >/dev/null 2>&1 || [ -f "$dir/$name/LC_CTYPE" ] ||
        { echo "german_locale: localedef could not make $name" >&2; return 1; }
    fi
    export LOCPATH=$dir
  fi
  # bash itself cannot switch to a locale under LOCPATH and would say so; the programs it starts can.
  { export LANG=$name LC_ALL=$name; } 2>/dev/null
}

# prepare_wine: a Wine prefix of the project's own, created once (it takes about 20 s).
prepare_wine() {
  export WINEPREFIX="${WINEPREFIX:-$root/build/wineprefix}"
  export WINEDEBUG="${WINEDEBUG:--all}"
  export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "== creating the Wine prefix $WINEPREFIX"
    wineboot -i >/dev/null 2>&1
    wineserver -w
  fi
}

# prepare_shown_wine: a prefix of its own for screenshots (scripts/demo, palette-screenshot).
# No window manager runs on a virtual display, so nothing would draw the windows' frames and
# title bars: here Wine draws them itself, with its own font for the caption buttons, as a user
# sees them. The tests' prefix is left as it is.
prepare_shown_wine() {
  export WINEPREFIX=$root/build/shown-wineprefix
  prepare_wine
  if ! grep -q '^"Decorated"="N"' "$WINEPREFIX/user.reg" 2>/dev/null; then
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
    wineserver -w
  fi
  local fonts=$WINEPREFIX/drive_c/windows/Fonts
  [ -f "$fonts/marlett.ttf" ] && return 0
  # The font is in Wine's fonts package, whose other fonts would change the text of every
  # Wine test: only this one, only here.
  local font=/usr/share/wine/fonts/marlett.ttf unpacked=$root/build/fonts-wine
  if [ ! -f "$font" ]; then
    font=$unpacked/usr/share/wine/fonts/marlett.ttf
    if [ ! -f "$font" ]; then
      mkdir -p "$unpacked"
      (cd "$unpacked" && apt-get download fonts-wine >/dev/null 2>&1) &&
        dpkg-deb -x "$(ls "$unpacked"/fonts-wine_*.deb | head -n 1)" "$unpacked" ||
        { echo "no caption-button font (Debian's fonts-wine): title bars show letters for their buttons" >&2; return 0; }
    fi
  fi
  cp "$font" "$fonts/"
}
