# The environment of a Wine session in the folder $dir: its own prefix, no
# debug chatter, no Mono or Gecko installers, and a Japanese system, as on
# most users' machines. A test that plays another system names its locale in
# BKPALVENOR_TEST_LOCALE, which sets the ANSI code page (en_US.UTF-8 gives
# 1252), and its display language in BKPALVENOR_TEST_MESSAGES, which Wine
# takes from LC_MESSAGES; it follows the locale unless named. Wine reads both
# per process from its environment, so no caller's LC_ALL or LC_CTYPE may
# stand over them.
export WINEPREFIX="$dir/prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset LC_ALL LC_CTYPE
export LANG="${BKPALVENOR_TEST_LOCALE:-ja_JP.UTF-8}"
export LC_MESSAGES="${BKPALVENOR_TEST_MESSAGES:-$LANG}"
[ -s "$dir/display" ] && export DISPLAY=":$(cat "$dir/display")"
