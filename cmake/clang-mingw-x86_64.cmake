# The 64-bit Windows build compiled with clang for the mingw-w64 target
# (--target=x86_64-w64-mingw32) on the g++ toolchain's headers and libraries. Its programs run
# under Wine.
set(TYPOMAT_MINGW_PROCESSOR x86_64)
set(TYPOMAT_MINGW_CLANG ON)
set(TYPOMAT_TOOLCHAIN_FILE ${CMAKE_CURRENT_LIST_FILE})
include(${CMAKE_CURRENT_LIST_DIR}/MingwToolchain.cmake)
