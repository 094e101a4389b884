# typomat_add_test(<name> SOURCES <files...> [LIBRARIES <targets...>])
# A GoogleTest program. Host build: each test case becomes a CTest test. Windows build: the
# program is one CTest test, run under Wine through the cross-compiling emulator.
include_guard(GLOBAL)

if(WIN32)
  # GoogleTest cross-built from the system's sources.
  if(NOT TARGET gtest_main)
    set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  endif()
  set(TYPOMAT_GTEST_MAIN gtest_main)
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
