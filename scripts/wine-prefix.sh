# Sourced: the project's Wine prefixes, inside the build folder of the source tree that holds
# this file.
#   prepare_wine        exports the Wine settings and creates the tests' prefix once
#   prepare_shown_wine  the same for a prefix whose windows a reader is shown, with frames
typomat_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# prepare_wine: a Wine prefix of the project's own (build/wineprefix unless WINEPREFIX names
# another), created once: it takes about 20 s.
prepare_wine() {
  export WINEPREFIX="${WINEPREFIX:-$typomat_root/build/wineprefix}"
  export WINEDEBUG="${WINEDEBUG:--all}"
  export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "== creating the Wine prefix $WINEPREFIX"
    mkdir -p "$(dirname "$WINEPREFIX")"
    wineboot -i >/dev/null 2>&1
    wineserver -w
  fi
}

# prepare_shown_wine: a prefix of its own for screenshots (scripts/demo, palette-screenshot).
# No window manager runs on a virtual display, so nothing would draw the windows' frames and
# title bars: here Wine draws them itself, with its own font for the caption buttons, as a user
# sees them. The tests' prefix is left as it is.
prepare_shown_wine() {
  export WINEPREFIX=$typomat_root/build/shown-wineprefix
  prepare_wine
  if ! grep -q '^"Decorated"="N"' "$WINEPREFIX/user.reg" 2>/dev/null; then
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
    wineserver -w
  fi
  local fonts=$WINEPREFIX/drive_c/windows/Fonts
  [ -f "$fonts/marlett.ttf" ] && return 0
  # The font is in Wine's fonts package, whose other fonts would change the text of every
  # Wine test: only this one, only here.
  local font=/usr/share/wine/fonts/marlett.ttf unpacked=$typomat_root/build/fonts-wine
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
