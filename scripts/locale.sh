# Sourced: the German locale that the German keymap's tests run Wine in.
#   german_locale  exports a German UTF-8 locale, built in the build folder of the source tree
#                  that holds this file when the system lacks it
typomat_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# German UTF-8 for the programs started after it (Wine's code pages follow it: OEM 850). The
# system's own locale when it has one, else one made once with localedef inside the build tree.
german_locale() {
  local name=de_DE.UTF-8
  if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8'; then
    local dir=$typomat_root/build/locale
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
