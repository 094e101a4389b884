# cmake -P: makes the release archive with cpack, unpacks it into a fresh folder and checks it.
#   -DCPACK=<cpack> -DCONFIG=<CPackConfig.cmake> -DWORK_DIR=<folder of the test's own>
#   -DARCHIVE_NAME=<archive name without .zip> -DVERSION=<project version>
#   -DOBJDUMP=<the toolchain's objdump> -DWINE_RUN=<scripts/wine-run>
cmake_minimum_required(VERSION 3.21)
foreach(var CPACK CONFIG WORK_DIR ARCHIVE_NAME VERSION OBJDUMP WINE_RUN)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "ArchiveTest.cmake: ${var} is not set")
  endif()
endforeach()

function(run step out)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE error)
  if(failed)
    message(FATAL_ERROR "${step} failed (${failed}):\n${output}${error}")
  endif()
  string(REPLACE "\r" "" output "${output}")
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

set(failures)
macro(fail)
  string(APPEND failures "  " ${ARGN} "\n")
endmacro()

file(REMOVE_RECURSE ${WORK_DIR})
run("cpack" ignored ${CPACK} --config ${CONFIG} -B ${WORK_DIR})
set(archive ${WORK_DIR}/${ARCHIVE_NAME}.zip)
if(NOT EXISTS ${archive})
  message(FATAL_ERROR "cpack made no ${archive}")
endif()
file(MAKE_DIRECTORY ${WORK_DIR}/unpacked)
run("unpacking ${archive}" ignored ${CMAKE_COMMAND} -E chdir ${WORK_DIR}/unpacked ${CMAKE_COMMAND} -E tar xf ${archive})
set(top ${WORK_DIR}/unpacked/${ARCHIVE_NAME})

# What a user of the archive needs, by place.
set(expected
  README.md LICENSE CHANGELOG.md
  bin/typomat.exe bin/typomat-simulated.exe bin/TypomatDemo.exe bin/TTypomat.hlp
  bin/VCL40.bpl bin/TTypomat.bpl bin/typomat-designer.exe
  include/Typomat/component/Typomat.h include/Typomat/vcl/AnsiString.h
  include/Typomat/vcl/win32/Forms.h include/Typomat/winapi/winapi.h
  lib/libtypomat_component.a lib/libvcl.a lib/libVCL40.dll.a lib/libTTypomat.dll.a
  lib/cmake/Typomat/TypomatConfig.cmake lib/cmake/Typomat/TypomatConfigVersion.cmake
  lib/cmake/Typomat/TypomatTargets.cmake
  bin/typomat.dll include/typomat.h lib/libtypomat.dll.a lib/typomat.lib examples/type-into-notepad.c)
foreach(file ${expected})
  if(NOT EXISTS ${top}/${file})
    fail("missing: ${file}")
  endif()
endforeach()

# The programs are the three a user starts and the one typomat.exe --simulate starts, and no
# test program came along.
file(GLOB programs RELATIVE ${top}/bin ${top}/bin/*.exe)
list(SORT programs)
if(NOT programs STREQUAL "TypomatDemo.exe;typomat-designer.exe;typomat-simulated.exe;typomat.exe")
  fail("the programs in bin are ${programs}, not TypomatDemo.exe, typomat-designer.exe, typomat-simulated.exe "
       "and typomat.exe")
endif()

file(GLOB modules ${top}/bin/*.exe ${top}/bin/*.bpl ${top}/bin/*.dll)
foreach(module ${modules})
  run("${OBJDUMP} -h" sections ${OBJDUMP} -h ${module})
  if(sections MATCHES "\\.debug_")
    get_filename_component(name ${module} NAME)
    fail("not stripped: bin/${name}")
  endif()
endforeach()

if(EXISTS ${top}/bin/typomat.exe)
  run("typomat.exe --version" version ${WINE_RUN} ${top}/bin/typomat.exe --version)
  if(NOT version STREQUAL "typomat ${VERSION}\n")
    fail("typomat.exe --version printed \"${version}\", not \"typomat ${VERSION}\"")
  endif()
  run("typomat.exe --simulate --list" listed ${WINE_RUN} ${top}/bin/typomat.exe --simulate --list)
  if(NOT listed STREQUAL "Simulated Window\n")
    fail("typomat.exe --simulate --list printed \"${listed}\", not \"Simulated Window\"")
  endif()
endif()

# The designer loads the packages with the runtime DLLs from the archive's folder alone.
if(EXISTS ${top}/bin/typomat-designer.exe)
  run("typomat-designer.exe --list" listing
      ${CMAKE_COMMAND} -E chdir ${top}/bin ${WINE_RUN} typomat-designer.exe --list TTypomat.bpl)
  if(NOT listing MATCHES "^Samples TTypomat\nrequires: VCL40\n")
    fail("typomat-designer.exe --list TTypomat.bpl printed:\n${listing}")
  endif()
endif()

if(failures)
  message(FATAL_ERROR "The release archive ${archive}:\n${failures}")
endif()
message(STATUS "The release archive ${archive} holds what it should")
