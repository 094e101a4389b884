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

  # The tests of this tree run in a Wine session of its own (scripts/wine-session): a test that
  # starts it and one that ends it, as the CTest fixture wine_session, which every test of the
  # tree requires. So any ctest run that runs a test (ctest -R x too) has the session, and a
  # listing (ctest -N) starts nothing. The tests' programs run through this tree's wine-run,
  # which takes them there.
  set(TYPOMAT_WINE_SESSION_DIR ${CMAKE_BINARY_DIR}/wine-session)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(wine_arch win64)
  else()
    set(wine_arch win32)
  endif()
  set(wine_session ${PROJECT_SOURCE_DIR}/scripts/wine-session)
  set(TYPOMAT_WINE_SESSION_FIXTURE wine_session)
  add_test(NAME wine_session_start COMMAND ${wine_session} start ${TYPOMAT_WINE_SESSION_DIR} ${wine_arch})
  # A new prefix takes about 20 s, far more on a loaded machine.
  set_tests_properties(wine_session_start PROPERTIES FIXTURES_SETUP wine_session TIMEOUT 600)
  add_test(NAME wine_session_stop COMMAND ${wine_session} stop ${TYPOMAT_WINE_SESSION_DIR})
  set_tests_properties(wine_session_stop PROPERTIES FIXTURES_CLEANUP wine_session TIMEOUT 120)
  # Trees configured before started the session from CTestCustom.cmake.
  file(REMOVE ${CMAKE_BINARY_DIR}/CTestCustom.cmake)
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
    set_tests_properties(${name} PROPERTIES TIMEOUT 600 FIXTURES_REQUIRED ${TYPOMAT_WINE_SESSION_FIXTURE})
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
