# configure_tree PRESET [CMAKE ARGUMENTS...] configures the build tree of the
# preset (build for mingw, build-clang for clang) in the preset's generator,
# Ninja, which builds with every core, logging to build.log in the tree. A
# tree that was configured with another generator before is configured anew,
# since CMake does not change the generator of a tree.
configure_tree() {
    preset=$1
    shift
    case $preset in
    mingw) tree=build ;;
    *) tree=build-$preset ;;
    esac
    if [ -f "$tree/CMakeCache.txt" ] &&
        ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$tree/CMakeCache.txt"; then
        rm -rf "$tree/CMakeCache.txt" "$tree/CMakeFiles"
    fi
    logged "$tree/build.log" cmake --preset "$preset" "$@"
}
