# The environment of a Wine session in the folder $dir: its own prefix and a
# Japanese system, as on most users' machines. A test that plays another
# system names it in BKPALVENOR_TEST_SYSTEM, as a Linux locale, which sets the
# ANSI code page (en_US.UTF-8 gives 1252) and the display language, or as
# "<locale>+<messages locale>", whose second locale sets the display language
# (Wine takes it from LC_MESSAGES). Wine reads both per process from its
# environment, so no caller's LC_ALL or LC_CTYPE may stand over them.
. "$(dirname "$0")/../../scripts/wine-common.sh"
export WINEPREFIX="$dir/prefix"
system="${BKPALVENOR_TEST_SYSTEM:-ja_JP.UTF-8}"
unset LC_ALL LC_CTYPE
export LANG="${system%%+*}"
export LC_MESSAGES="${system#*+}"
if [ -s "$dir/display" ]; then export DISPLAY=":$(cat "$dir/display")"; fi
