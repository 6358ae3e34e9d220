#!/bin/sh
# Runs a Windows test program in the Wine session in DIR.
#   run.sh DIR PROGRAM [ARGUMENTS...]
# Listing a program's cases (--gtest_list_tests) happens when CTest starts,
# before any session does: it runs in a prefix of its own beside the
# sessions', with no display, kept from one run to the next since it runs no
# test. Wine ends its lines with CRLF, which the listing must not have.
# When a case fails, the screen at its first failure is kept as a PNG beside
# the test logs, in Testing/screens of the build tree.
# With BKPALVENOR_TEST_DPI set, the program runs at that DPI, as a user's
# display scaled so has it (Wine tells every process the same DPI); the
# session's own comes back after it. The session runs one program at a time.
set -u
dir=$1
shift
. "$(dirname "$0")/environment.sh"

if [ "${2-}" = --gtest_list_tests ]; then
    export WINEPREFIX="$(dirname "$dir")/wine-list/prefix"
    unset DISPLAY
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        mkdir -p "$WINEPREFIX"
        wineboot -i </dev/null >/dev/null 2>&1 || { echo "wineboot failed in $WINEPREFIX" >&2; exit 1; }
    fi
    listing=$(wine "$@" </dev/null)
    status=$?
    printf '%s\n' "$listing" | tr -d '\r'
    exit $status
fi

# The program saves the screen at its first failure, while its windows are
# still up, as a bitmap; it is kept as a PNG.
screens="$(dirname "$dir")/Testing/screens"
case_name=$(printf '%s' "${2-}" | sed -n 's/^--gtest_filter=//p' | tr -c 'A-Za-z0-9_.-' '_')
shot="$screens/$(basename "$1" .exe)${case_name:+-$case_name}${BKPALVENOR_TEST_SYSTEM:+-$BKPALVENOR_TEST_SYSTEM}"
mkdir -p "$screens"
rm -f "$shot.bmp" "$shot.png"
desktop_key='HKCU\Control Panel\Desktop'
if [ -n "${BKPALVENOR_TEST_DPI-}" ]; then
    wine reg add "$desktop_key" /v LogPixels /t REG_DWORD /d "$BKPALVENOR_TEST_DPI" /f >/dev/null 2>&1
fi
BKPALVENOR_SCREEN_FILE="Z:$shot.bmp" wine "$@"
status=$?
if [ -n "${BKPALVENOR_TEST_DPI-}" ]; then
    wine reg delete "$desktop_key" /v LogPixels /f >/dev/null 2>&1
fi
if [ -f "$shot.bmp" ]; then
    if command -v convert >/dev/null && convert "$shot.bmp" "$shot.png" 2>/dev/null; then
        rm -f "$shot.bmp"
        echo "The screen at the first failure: $shot.png" >&2
    else
        echo "The screen at the first failure: $shot.bmp" >&2
    fi
fi
exit $status
