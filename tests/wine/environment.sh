# The environment of a Wine session in the folder $dir: its own prefix and a
# Japanese system, as on most users' machines. A test that plays another
# system names it in BKPALVENOR_TEST_SYSTEM, as a Linux locale, which sets the
# ANSI code page (en_US.UTF-8 gives 1252) and the display language, or as
# "<locale>+<messages locale>", whose second locale sets the display language
# (see use_wine_system).
. "$(dirname "$0")/../../scripts/wine-common.sh"
export WINEPREFIX="$dir/prefix"
use_wine_system "${BKPALVENOR_TEST_SYSTEM:-ja_JP.UTF-8}"
if [ -s "$dir/display" ]; then export DISPLAY=":$(cat "$dir/display")"; fi
