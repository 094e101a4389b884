# typomat_add_test(<name> SOURCES <files...> [LIBRARIES <targets...>])
# A GoogleTest program. Host build: each test case becomes a CTest test. Windows build: the
# program is one CTest test, run under Wine through the cross-compiling emulator.
include_guard(GLOBAL)

if(WIN32)
  # GoogleTest cross-built from its sources (Debian's googletest package puts them there).
  set(TYPOMAT_GOOGLETEST_DIR /usr/src/googletest CACHE PATH "GoogleTest's sources, built for the Windows tests")
  if(NOT EXISTS ${TYPOMAT_GOOGLETEST_DIR}/CMakeLists.txt)
    message(FATAL_ERROR "TYPOMAT_GOOGLETEST_DIR: no GoogleTest sources in ${TYPOMAT_GOOGLETEST_DIR} (scripts/setup installs them)")
  endif()
  if(NOT TARGET gtest_main)
    set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    add_subdirectory(${TYPOMAT_GOOGLETEST_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  endif()
  set(TYPOMAT_GTEST_MAIN gtest_main)

  # Every ctest run in this tree runs its tests in a Wine session of its own
  # (scripts/wine-session): ctest starts it before the first test and ends it after the last.
  # The tests' programs run through this tree's wine-run, which takes them there.
  set(TYPOMAT_WINE_SESSION_DIR ${CMAKE_BINARY_DIR}/wine-session)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(wine_arch win64)
  else()
    set(wine_arch win32)
  endif()
  set(wine_session ${PROJECT_SOURCE_DIR}/scripts/wine-session)
  file(WRITE ${CMAKE_BINARY_DIR}/CTestCustom.cmake
    "set(CTEST_CUSTOM_PRE_TEST \"${wine_session} start ${TYPOMAT_WINE_SESSION_DIR} ${wine_arch}\")\n"
    "set(CTEST_CUSTOM_POST_TEST \"${wine_session} stop ${TYPOMAT_WINE_SESSION_DIR}\")\n")
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/wine-run
    CONTENT "#!/usr/bin/env bash\n# This tree's tests under Wine, in its Wine session.\nexport TYPOMAT_WINE_SESSION=${TYPOMAT_WINE_SESSION_DIR}\nexec ${PROJECT_SOURCE_DIR}/scripts/wine-run \"$@\"\n"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)
  # A test's own command in the session, for tests that drive X themselves beside Wine.
  set(TYPOMAT_IN_WINE_SESSION ${PROJECT_SOURCE_DIR}/scripts/in-wine-session ${TYPOMAT_WINE_SESSION_DIR})
else()
  find_package(GTest REQUIRED)
  include(GoogleTest)
  set(TYPOMAT_GTEST_MAIN GTest::gtest_main)
endif()

function(typomat_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} ${TYPOMAT_GTEST_MAIN})
  if(WIN32)
    # One self-contained program: no runtime DLLs to find under Wine.
    target_link_options(${name} PRIVATE -static)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 600)
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
