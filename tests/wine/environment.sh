# The environment of a Wine session in the folder $dir: its own prefix, no
# debug chatter, no Mono or Gecko installers, a Japanese locale so that the
# ANSI code page is 932 as on most users' machines. A test that plays another
# system names its locale in BKPALVENOR_TEST_LOCALE (en_US.UTF-8 gives code
# page 1252); Wine takes the code page per process from its environment.
export WINEPREFIX="$dir/prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export LANG="${BKPALVENOR_TEST_LOCALE:-ja_JP.UTF-8}"
export LC_ALL="$LANG"
[ -s "$dir/display" ] && export DISPLAY=":$(cat "$dir/display")"
