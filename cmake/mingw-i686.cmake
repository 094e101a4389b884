# The 32-bit Windows build: mingw-w64 i686 with posix threads. Its programs run under Wine.
set(TYPOMAT_MINGW_PROCESSOR i686)
set(TYPOMAT_TOOLCHAIN_FILE ${CMAKE_CURRENT_LIST_FILE})
include(${CMAKE_CURRENT_LIST_DIR}/MingwToolchain.cmake)
