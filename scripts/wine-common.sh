# What every Wine this project starts has in common. Sourced by the test
# sessions and by the scripts that start Wine for a person to look at.

# No debug chatter, and no offer to install Mono or Gecko into a new prefix.
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

# start_xvfb DIR WIDTHxHEIGHT starts an Xvfb display of its own, in a session
# of its own, and exports DISPLAY. It leaves the display's number in
# DIR/display, its process in DIR/xvfb.pid and its output in DIR/xvfb.log.
# Every descriptor is redirected: CTest waits for the pipes of a test to
# close, and Xvfb outlives the script that starts it.
start_xvfb() {
    setsid Xvfb -displayfd 3 -screen 0 "$2x24" -nolisten tcp \
        3>"$1/display" </dev/null >"$1/xvfb.log" 2>&1 &
    echo $! >"$1/xvfb.pid"
    tries=0
    until [ -s "$1/display" ]; do
        tries=$((tries + 1))
        if [ $tries -gt 100 ] || ! kill -0 "$(cat "$1/xvfb.pid")" 2>/dev/null; then
            echo "Xvfb did not start:" >&2
            cat "$1/xvfb.log" >&2
            return 1
        fi
        sleep 0.1
    done
    export DISPLAY=":$(cat "$1/display")"
}

# unmanage_windows tells the prefix's X11 driver that no window manager is
# on the display: otherwise Wine would wait for one to acknowledge every
# window it hides or destroys.
unmanage_windows() {
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
}
