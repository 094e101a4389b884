# The 64-bit Windows build: mingw-w64 x86_64 with posix threads. Its programs run under Wine.
set(TYPOMAT_MINGW_PROCESSOR x86_64)
set(TYPOMAT_TOOLCHAIN_FILE ${CMAKE_CURRENT_LIST_FILE})
include(${CMAKE_CURRENT_LIST_DIR}/MingwToolchain.cmake)
