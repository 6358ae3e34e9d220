# need_packages PACKAGE... installs the Debian packages that are missing, as
# root with apt-get; as another user it says what to run and stops.
# i386 packages (NAME:i386) also need the i386 architecture enabled.

# What each script needs, named once.
# The cross compilers and the build system.
build_packages="cmake ninja-build g++-mingw-w64-i686 binutils-mingw-w64-i686"
# Wine for 32-bit programs, with the fonts a user's Windows has: Wine's own
# (Tahoma, and Marlett, which draws the caption buttons and the menus'
# marks) and a Japanese one for the dialogs' "ＭＳ Ｐゴシック".
wine_packages="wine wine32:i386 fonts-wine fonts-ipafont-gothic"
# A display of its own for Wine.
display_packages="xvfb xauth"

missing_packages() {
    for package in "$@"; do
        status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
        case $status in
        *" installed") ;;
        *) printf '%s ' "$package" ;;
        esac
    done
}

needs_i386() {
    case " $* " in
    *:i386*) ! dpkg --print-foreign-architectures | grep -qxF i386 ;;
    *) false ;;
    esac
}

need_packages() {
    missing=$(missing_packages "$@")
    if [ -z "$missing" ] && ! needs_i386 "$@"; then
        return 0
    fi
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages. Run as root, then try again:" >&2
        needs_i386 "$@" && echo "  dpkg --add-architecture i386" >&2
        echo "  apt-get update && apt-get install -y $missing" >&2
        exit 1
    fi
    needs_i386 "$@" && dpkg --add-architecture i386
    echo "Installing: $missing"
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
}

# need_locales NAME... makes sure the Linux locales (such as ja_JP.UTF-8)
# exist, generating the missing ones from the package locales as root; as
# another user it says what to run and stops. Wine maps file names through
# the Linux locale: without a UTF-8 one it cannot name a file in any
# characters but ASCII.
missing_locales() {
    available=$(locale -a 2>/dev/null | tr 'A-Z' 'a-z' | sed 's/utf-8/utf8/')
    for name in "$@"; do
        wanted=$(echo "$name" | tr 'A-Z' 'a-z' | sed 's/utf-8/utf8/')
        echo "$available" | grep -qxF "$wanted" || printf '%s ' "$name"
    done
}

need_locales() {
    need_packages locales
    missing=$(missing_locales "$@")
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing locales. Run as root, then try again:" >&2
        for name in $missing; do
            echo "  localedef -i ${name%%.*} -f UTF-8 $name" >&2
        done
        exit 1
    fi
    for name in $missing; do
        echo "Generating the locale $name"
        localedef -i "${name%%.*}" -f UTF-8 "$name"
    done
}
