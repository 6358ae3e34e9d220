#!/bin/sh
# Runs a Windows test program as an ordinary user, for whom the platform
# refuses writes to read-only files and folders (root's writes succeed all
# the same). Run as root, it becomes the user nobody; run as anyone else, it
# stays that user. The program runs from a copy in DIR, with a Wine prefix of
# its own there, no display, and in BKPALVENOR_LOCKED_FOLDER a folder it may
# read but not write.
#   as-user.sh DIR PROGRAM [ARGUMENTS...]
# Listing the program's cases needs no user of its own: it is left to the
# runner of the other tests.
set -u
. "$(dirname "$0")/../../scripts/wine-common.sh"
use_wine_system ja_JP.UTF-8
dir=$1
program=$2
shift 2
if [ "${1-}" = --gtest_list_tests ]; then
    exec sh "$(dirname "$0")/run.sh" "$dir" "$program" "$@"
fi
as_user=""
[ "$(id -u)" -eq 0 ] && as_user="setpriv --reuid=65534 --regid=65534 --clear-groups"

rm -rf "$dir"
mkdir -p "$dir"
# nobody may not be able to reach a build tree under root's home; then the
# session lives in a folder of the temporary directory instead.
if [ -n "$as_user" ] && ! $as_user test -x "$dir"; then
    rm -rf "$dir"
    dir=$(mktemp -d /tmp/bkpalvenor-user.XXXXXX)
    trap 'rm -rf "$dir"' EXIT
fi
mkdir -p "$dir/home" "$dir/locked"
cp "$program" "$dir/"
[ -n "$as_user" ] && chown -R 65534:65534 "$dir" && chown 0:0 "$dir/locked"
chmod 555 "$dir/locked"

run() {
    $as_user env -u DISPLAY HOME="$dir/home" WINEPREFIX="$dir/prefix" \
        BKPALVENOR_LOCKED_FOLDER="Z:$dir/locked" "$@"
}
run wine "$dir/$(basename "$program")" "$@" </dev/null
status=$?
run wineserver -k 2>/dev/null
run wineserver -w 2>/dev/null
chmod 755 "$dir/locked"
exit $status
