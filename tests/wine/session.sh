#!/bin/sh
# Starts or stops the Wine session that every test of one CTest run shares: a
# fresh Wine prefix inside the build tree, an Xvfb display of its own and a
# persistent wineserver, so that no test depends on what an earlier run left.
#   session.sh start DIR | session.sh stop DIR
set -u
action=$1
dir=$2

. "$(dirname "$0")/environment.sh"

stop() {
    if [ -d "$WINEPREFIX" ]; then
        wineserver -k 2>/dev/null
        wineserver -w 2>/dev/null
    fi
    if [ -f "$dir/xvfb.pid" ]; then
        kill "$(cat "$dir/xvfb.pid")" 2>/dev/null
        rm -f "$dir/xvfb.pid"
    fi
}

start() {
    stop
    rm -rf "$dir"
    mkdir -p "$dir"
    # Every descriptor is redirected: CTest waits for the pipes of a test to
    # close, and these processes outlive this script.
    setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
        3>"$dir/display" </dev/null >"$dir/xvfb.log" 2>&1 &
    echo $! >"$dir/xvfb.pid"
    tries=0
    until [ -s "$dir/display" ]; do
        tries=$((tries + 1))
        if [ $tries -gt 100 ]; then
            echo "Xvfb did not start:" >&2
            cat "$dir/xvfb.log" >&2
            exit 1
        fi
        sleep 0.1
    done
    export DISPLAY=":$(cat "$dir/display")"
    setsid wineserver -p </dev/null >"$dir/wineserver.log" 2>&1
    # Creating a prefix takes some seconds; the desktop process it starts
    # stays up for the whole run.
    wineboot -i </dev/null >"$dir/wineboot.log" 2>&1
    # With no window manager on the display, Wine would wait for one to
    # acknowledge every window it hides or destroys.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f \
        </dev/null >>"$dir/wineboot.log" 2>&1
    # A test program that crashes ends at once instead of waiting behind
    # Wine's crash dialog for a click nobody makes.
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
        </dev/null >>"$dir/wineboot.log" 2>&1
    echo "Wine session ready in $WINEPREFIX on display $DISPLAY"
}

case $action in
start) start ;;
stop) stop ;;
*) echo "usage: session.sh start|stop DIR" >&2; exit 2 ;;
esac
