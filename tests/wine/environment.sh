# The environment of a Wine session in the folder $dir: its own prefix, no
# debug chatter, no Mono or Gecko installers, a Japanese locale so that the
# ANSI code page is 932 as on the users' machines.
export WINEPREFIX="$dir/prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=ja_JP.UTF-8
export LC_ALL=ja_JP.UTF-8
[ -s "$dir/display" ] && export DISPLAY=":$(cat "$dir/display")"
