#!/bin/sh
# Starts the sandbox's check of its display language in the Wine that
# scripts/sandbox --english sets up, in a prefix and on a display of its own.
#   sandbox-english.sh SOURCE_DIR TEST_PROGRAM DIR
set -eu
program=$2
dir=$3
cd "$1"
rm -rf "$dir"
mkdir -p "$dir"
export WINEPREFIX="$dir/prefix"
. scripts/japanese-wine.sh
trap 'end_wine_session "$dir"' EXIT
prefix_on_own_display "$dir" 1024x768 >"$dir/prefix.log" 2>&1 || { cat "$dir/prefix.log" >&2; exit 1; }
use_wine_desktop tests 1024x768
display_in_english
BKPALVENOR_SANDBOX_DISPLAY=english wine "$program" \
    --gtest_filter=SandboxTest.TheSetupDialogReadsInTheDisplayLanguageOfItsScript </dev/null
