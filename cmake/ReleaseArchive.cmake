# cpack in a Windows build tree: the release archive, one ZIP of what cmake --install puts in
# place, with the programs and packages stripped:
#   Typomat-<version>-win32.zip (32-bit build) or Typomat-<version>-win64.zip (64-bit build),
# holding one folder of the same name.
include_guard(GLOBAL)

if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(TYPOMAT_ARCHIVE_SYSTEM win64)
else()
  set(TYPOMAT_ARCHIVE_SYSTEM win32)
endif()
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Typomat)
set(CPACK_PACKAGE_VENDOR "${TYPOMAT_VENDOR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A keystroke component for Win32 C++ programs")
set(TYPOMAT_ARCHIVE_NAME Typomat-${PROJECT_VERSION}-${TYPOMAT_ARCHIVE_SYSTEM})
set(CPACK_PACKAGE_FILE_NAME ${TYPOMAT_ARCHIVE_NAME})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_STRIP_FILES ON)
include(CPack)
