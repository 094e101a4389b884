# cmake -P: every place that states the version states VERSION, the project's: what
# typomat --version prints, the CMake package's version file, and the version resource RC_FILE.
cmake_minimum_required(VERSION 3.21)
set(failures)
execute_process(COMMAND ${TYPOMAT} --version RESULT_VARIABLE failed OUTPUT_VARIABLE printed ERROR_VARIABLE printed)
if(failed OR NOT printed STREQUAL "typomat ${VERSION}\n")
  string(APPEND failures "  typomat --version printed \"${printed}\" (exit ${failed}), not \"typomat ${VERSION}\"\n")
endif()

# The version file sets PACKAGE_VERSION when it is included, as find_package does.
set(PACKAGE_FIND_VERSION ${VERSION})
set(CMAKE_SIZEOF_VOID_P ${POINTER_SIZE})
include(${CONFIG_VERSION_FILE})
if(NOT PACKAGE_VERSION STREQUAL VERSION)
  string(APPEND failures "  ${CONFIG_VERSION_FILE} states ${PACKAGE_VERSION}, not ${VERSION}\n")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -DRC_FILE=${RC_FILE} -DVERSION=${VERSION} -P ${CHECK}
                RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(failed)
  string(APPEND failures "  ${output}\n")
endif()
if(failures)
  message(FATAL_ERROR "The versions disagree with the project's ${VERSION}:\n${failures}")
endif()
