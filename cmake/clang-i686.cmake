# Cross-compiles for 32-bit Windows with Debian's clang 16 and lld 16
# (packages clang-16, lld-16, llvm-16), against MinGW-w64's headers and the
# cross GCC's C++ library and runtime objects (package g++-mingw-w64-i686),
# linked statically as with GCC.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(MINGW_PREFIX i686-w64-mingw32)
set(MINGW_SYSROOT /usr/${MINGW_PREFIX})
# The posix thread model, as with GCC: GoogleTest needs std::mutex.
set(MINGW_GCC_DIR /usr/lib/gcc/${MINGW_PREFIX}/12-posix)

set(CMAKE_C_COMPILER clang-16)
set(CMAKE_CXX_COMPILER clang++-16)
set(CMAKE_C_COMPILER_TARGET ${MINGW_PREFIX})
set(CMAKE_CXX_COMPILER_TARGET ${MINGW_PREFIX})
set(CMAKE_RC_COMPILER llvm-windres-16)
# Its preprocessor is clang, which needs MinGW-w64's headers named.
set(CMAKE_RC_FLAGS_INIT "--target=pe-i386 -I${MINGW_SYSROOT}/include")

# clang does not find the GCC folder of the posix thread model by itself.
# Without -B it would link a stub crtbegin.o, under which C++ exceptions
# abort.
set(clang_mingw_flags "--sysroot=${MINGW_SYSROOT} -B${MINGW_GCC_DIR} -pthread")
set(CMAKE_C_FLAGS_INIT "${clang_mingw_flags}")
set(CMAKE_CXX_FLAGS_INIT "${clang_mingw_flags} -isystem ${MINGW_GCC_DIR}/include/c++ -isystem ${MINGW_GCC_DIR}/include/c++/${MINGW_PREFIX} -isystem ${MINGW_GCC_DIR}/include/c++/backward")
# Named with its version: a plain ld.lld may be an older lld.
set(CMAKE_EXE_LINKER_FLAGS_INIT "--ld-path=ld.lld-16 -L${MINGW_GCC_DIR}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "--ld-path=ld.lld-16 -L${MINGW_GCC_DIR}")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "--ld-path=ld.lld-16 -L${MINGW_GCC_DIR}")

set(CMAKE_FIND_ROOT_PATH ${MINGW_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
