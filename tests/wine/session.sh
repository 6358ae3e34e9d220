#!/bin/sh
# Starts or stops the Wine session that every test of one CTest run shares: a
# fresh Wine prefix inside the build tree, an Xvfb display of its own and a
# persistent wineserver, so that no test depends on what an earlier run left.
# Every program of the session shows inside one Wine desktop window, where
# the windows stack, take the focus and have title bars as on Windows, and
# draws with the fonts of a user's Windows. DESKTOP_KEEPER (a Windows
# program) keeps that desktop open until the session stops. Before any test
# runs, FONT_CHECK (another) makes sure that those fonts are there: a dialog
# drawn in boxes proves nothing; and PLUGIN_CHECK that the built plug-in
# loads into the stand-in client and starts: one that refuses it fails the
# session at once rather than every test after a wait.
#   session.sh start DIR DESKTOP_KEEPER FONT_CHECK PLUGIN_CHECK | session.sh stop DIR
set -eu
action=$1
dir=$2

. "$(dirname "$0")/environment.sh"

stop() {
    end_wine_session "$dir"
}

# Says what went wrong, with the log that tells why, and gives up.
fail() {
    echo "$1" >&2
    [ -f "$2" ] && cat "$2" >&2
    exit 1
}

start() {
    stop
    rm -rf "$dir"
    # The server needs the prefix's folder to exist; wineboot fills it.
    mkdir -p "$WINEPREFIX"
    # Detached, with every descriptor redirected, as Xvfb is.
    setsid wineserver -p </dev/null >"$dir/wineserver.log" 2>&1 ||
        fail "The wineserver did not start:" "$dir/wineserver.log"
    # Creating a prefix takes some seconds; the desktop process it starts
    # stays up for the whole run.
    { prefix_on_own_display "$dir" 1280x1024 && use_wine_desktop tests 1280x1024; } \
        >"$dir/wineboot.log" 2>&1 || fail "The Wine session could not be made:" "$dir/wineboot.log"
    # A test program that crashes ends at once instead of waiting behind
    # Wine's crash dialog for a click nobody makes.
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
        </dev/null >>"$dir/wineboot.log" 2>&1 ||
        fail "The prefix's registry cannot be written:" "$dir/wineboot.log"
    # Detached, with every descriptor redirected, as the server is; the
    # desktop must be up before any other program starts it.
    setsid wine "$1" </dev/null >"$dir/desktop.log" 2>&1 &
    tries=0
    until grep -q ready "$dir/desktop.log"; do
        tries=$((tries + 1))
        [ $tries -le 600 ] || fail "The Wine desktop did not open:" "$dir/desktop.log"
        sleep 0.1
    done
    # The dialogs' fonts on a Japanese and on an English code page, each
    # with both languages' dialogs.
    (use_wine_system ja_JP.UTF-8 && wine "$2" </dev/null) || exit 1
    (use_wine_system en_US.UTF-8 && wine "$2" </dev/null) || exit 1
    wine "$3" </dev/null || exit 1
    echo "Wine session ready in $WINEPREFIX on display $DISPLAY"
}

case $action in
start) start "$3" "$4" "$5" ;;
stop) stop ;;
*) echo "usage: session.sh start DIR DESKTOP_KEEPER FONT_CHECK PLUGIN_CHECK | session.sh stop DIR" >&2; exit 2 ;;
esac
