#!/bin/sh
# Makes the release package from the build tree, as scripts/package does,
# into a folder of its own, and checks what a user unpacks: exactly the DLL
# as built and the guide, with a byte-order mark and CRLF line ends, and the
# same bytes when made again later.
#   package.sh BUILD_DIR SOURCE_DIR SCRATCH_DIR VERSION
set -eu
build=$1
source=$2
scratch=$3
version=$4
rm -rf "$scratch"
mkdir -p "$scratch"
export TZ=UTC SOURCE_DATE_EPOCH=1767225600

make_zip() {
    cpack --config "$build/CPackConfig.cmake" -B "$scratch/$1" >"$scratch/$1.log" 2>&1 ||
        { cat "$scratch/$1.log" >&2; exit 1; }
    echo "$scratch/$1/bkPalvenor-$version.zip"
}
zip=$(make_zip first)
[ -f "$zip" ] || { echo "no bkPalvenor-$version.zip" >&2; exit 1; }

entries=$(cmake -E tar tf "$zip" | grep -v '/$' | sort | tr '\n' ' ')
expected="bkPalvenor-$version/bkPalvenor.dll bkPalvenor-$version/bkPalvenor.txt "
[ "$entries" = "$expected" ] || { echo "the zip holds: $entries" >&2; exit 1; }

(cd "$scratch" && cmake -E tar xf "$zip")
unpacked="$scratch/bkPalvenor-$version"
cmp "$unpacked/bkPalvenor.dll" "$build/bin/bkPalvenor.dll" || { echo "not the built DLL" >&2; exit 1; }

guide="$unpacked/bkPalvenor.txt"
[ "$(od -An -tx1 -N3 "$guide" | tr -d ' ')" = efbbbf ] || { echo "the guide has no byte-order mark" >&2; exit 1; }
cr=$(printf '\r')
if tail -c +4 "$guide" | grep -q -v "$cr\$"; then
    echo "the guide has a line without CRLF" >&2
    exit 1
fi
tail -c +4 "$guide" | tr -d '\r' | cmp - "$source/docs/bkPalvenor.txt" ||
    { echo "the guide is not docs/bkPalvenor.txt" >&2; exit 1; }

# Made again a while later, from files touched since: the same bytes.
sleep 1
touch "$build/guide/bkPalvenor.txt"
again=$(make_zip second)
cmp "$zip" "$again" || { echo "a second package differs" >&2; exit 1; }
echo "bkPalvenor-$version.zip holds the DLL and the guide, the same bytes each time"
rm -rf "$scratch"
