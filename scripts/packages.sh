# need_packages PACKAGE... installs the Debian packages that are missing, as
# root with apt-get; as another user it says what to run and stops.
# i386 packages (NAME:i386) also need the i386 architecture enabled.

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
    *:i386*) ! dpkg --print-foreign-architectures | grep -qx i386 ;;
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
