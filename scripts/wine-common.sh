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

# end_wine_session DIR ends Wine's server in the prefix $WINEPREFIX, with
# every program it runs, and then the display that start_xvfb started in
# DIR, if any: Wine goes first, so that none of its programs loses its
# display.
end_wine_session() {
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    if [ -f "$1/xvfb.pid" ]; then
        kill "$(cat "$1/xvfb.pid")" 2>/dev/null || true
        rm -f "$1/xvfb.pid"
    fi
}

# use_wine_system SYSTEM has the Wine programs started from then on play
# that system: a Linux locale, which sets the ANSI code page (en_US.UTF-8
# gives 1252) and the display language, or "<locale>+<messages locale>",
# whose second locale sets the display language alone (Wine takes it from
# LC_MESSAGES). Wine reads both per process from its environment, so no
# LC_ALL or LC_CTYPE may stand over them.
use_wine_system() {
    unset LC_ALL LC_CTYPE
    export LANG="${1%%+*}"
    export LC_MESSAGES="${1#*+}"
}

# unmanage_windows tells the prefix's X11 driver that no window manager is
# on the display: otherwise Wine would wait for one to acknowledge every
# window it hides or destroys, and would draw no title bars.
unmanage_windows() {
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
}

# use_wine_desktop NAME WIDTHxHEIGHT makes every Wine program started in the
# prefix from then on show inside one Wine desktop window of that size (or,
# with no size, on the display's own desktop, where a window manager takes
# care of the windows), in
# which Wine alone stacks the windows, draws their title bars and gives the
# focus, as Windows does. Without a window manager on the display, Wine's
# stacking order and the X server's are two, and under load they drift
# apart: an owned dialog is then drawn below its owner, and a real click at
# the dialog lands on the owner. The desktop takes a name of its own, so that
# the desktop process that wineboot left running is not the one it gets.
use_wine_desktop() {
    if [ -z "${2-}" ]; then
        wine reg delete 'HKCU\Software\Wine\Explorer' /v Desktop /f </dev/null >/dev/null 2>&1
        return 0
    fi
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d "$1" /f </dev/null >/dev/null 2>&1 &&
        wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v "$1" /d "$2" /f \
            </dev/null >/dev/null 2>&1
}

# prepare_prefix makes the prefix $WINEPREFIX, once, with the fonts of a
# user's Windows. Its output goes where the caller's does.
prepare_prefix() {
    [ -f "$WINEPREFIX/.prepared" ] && return 0
    wineboot -i </dev/null || { echo "wineboot could not create the prefix $WINEPREFIX" >&2; return 1; }
    [ -d "$WINEPREFIX/drive_c/windows/system32" ] ||
        { echo "wineboot left no Windows folder in $WINEPREFIX" >&2; return 1; }
    install_wine_fonts && map_japanese_fonts && touch "$WINEPREFIX/.prepared"
}

# prefix_on_own_display DIR WIDTHxHEIGHT starts an Xvfb display of its own
# (see start_xvfb) and makes the prefix $WINEPREFIX for it, with no window
# manager to wait for.
prefix_on_own_display() {
    start_xvfb "$1" "$2" && prepare_prefix && unmanage_windows
}

# install_wine_fonts puts Wine's own fonts (from the package fonts-wine) into
# the Windows font folder of the prefix $WINEPREFIX, made by wineboot. This
# Wine looks for them in its data folder by a path that it cannot open, and
# so draws without Tahoma and Marlett unless they are in the prefix.
install_wine_fonts() {
    [ -f /usr/share/wine/fonts/marlett.ttf ] ||
        { echo "Wine's fonts are missing: install fonts-wine" >&2; return 1; }
    mkdir -p "$WINEPREFIX/drive_c/windows/Fonts" &&
        cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
}

# map_japanese_fonts has the Japanese dialog fonts of Windows drawn with IPA
# P Gothic, in the prefix $WINEPREFIX.
map_japanese_fonts() {
    for font in "ＭＳ Ｐゴシック" "MS PGothic" "ＭＳ ゴシック" "MS Gothic" "MS UI Gothic"; do
        wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$font" /t REG_SZ \
            /d "IPAPGothic" /f </dev/null >/dev/null 2>&1 ||
            { echo "The prefix's registry cannot be written" >&2; return 1; }
    done
}
