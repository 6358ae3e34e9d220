#!/bin/sh
# Builds the plug-in a second time, in another folder, and compares the two
# DLLs byte for byte, with the same toolchain.
#   reproducible.sh SOURCE_DIR BUILT_DLL SCRATCH_DIR TOOLCHAIN_FILE
set -eu
source=$1
built=$2
scratch=$3
toolchain=$4
rm -rf "$scratch"
cmake -S "$source" -B "$scratch" -DCMAKE_BUILD_TYPE=Release -DBKPALVENOR_BUILD_TESTS=OFF \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" >/dev/null
cmake --build "$scratch" --target bkPalvenor >/dev/null
if cmp "$built" "$scratch/bin/bkPalvenor.dll"; then
    echo "Two builds gave the same bkPalvenor.dll ($(wc -c <"$built") bytes)"
    rm -rf "$scratch"
else
    echo "The second build differs from $built" >&2
    exit 1
fi
