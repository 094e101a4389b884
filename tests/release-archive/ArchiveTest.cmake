# cmake -P: makes the release archive with cpack, unpacks it into a fresh folder and checks it.
#   -DCPACK=<cpack> -DCONFIG=<CPackConfig.cmake> -DWORK_DIR=<folder of the test's own>
#   -DARCHIVE_NAME=<archive name without .zip> -DVERSION=<project version>
#   -DPRODUCT=<project name> -DCOPYRIGHT=<LICENSE's copyright line>
#   -DOBJDUMP=<the toolchain's objdump> -DWINE_RUN=<scripts/wine-run>
#   -DVERSION_READER=<read-version-info.exe> -DRUNTIME_DLLS=<the toolchain's runtime DLLs>
#   -DGENERATOR=<generator> -DMAKE_PROGRAM=<its program> -DTOOLCHAIN_FILE=<the build's>
#   -DPACKAGE_USER=<tests/release-archive/package-user>
cmake_minimum_required(VERSION 3.21)
foreach(var CPACK CONFIG WORK_DIR ARCHIVE_NAME VERSION PRODUCT COPYRIGHT OBJDUMP WINE_RUN VERSION_READER
            RUNTIME_DLLS GENERATOR TOOLCHAIN_FILE PACKAGE_USER)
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
  README.md LICENSE CHANGELOG.md THIRD-PARTY-NOTICES.txt examples/CMakeLists.txt examples/TypeInto.cpp
  docs/architecture.md docs/building.md docs/c-interface.md docs/command-line.md docs/component.md
  docs/demo.md docs/guard.md docs/notation.md docs/package.md docs/performance.md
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

# The static libraries come without their debugging information.
file(GLOB libraries ${top}/lib/*.a)
set(library_bytes 0)
foreach(library ${libraries})
  file(SIZE ${library} bytes)
  math(EXPR library_bytes "${library_bytes} + ${bytes}")
  run("${OBJDUMP} -h" sections ${OBJDUMP} -h ${library})
  if(sections MATCHES "\\.debug_")
    get_filename_component(name ${library} NAME)
    fail("debugging information in lib/${name}")
  endif()
endforeach()
if(library_bytes GREATER 8388608)
  fail("the static libraries hold ${library_bytes} bytes together, more than 8 MiB")
endif()

# Every runtime DLL shipped is named in the notices, which carry the licence texts.
if(EXISTS ${top}/THIRD-PARTY-NOTICES.txt)
  file(READ ${top}/THIRD-PARTY-NOTICES.txt notices)
  # typomat.dll is ours: it carries the runtime statically, as the programs do.
  file(GLOB dlls RELATIVE ${top}/bin ${top}/bin/*.dll)
  list(REMOVE_ITEM dlls typomat.dll)
  foreach(dll ${dlls})
    string(FIND "${notices}" "${dll}" at)
    if(at EQUAL -1)
      fail("THIRD-PARTY-NOTICES.txt does not name bin/${dll}")
    endif()
  endforeach()
  foreach(licence "GNU General Public License" "GCC Runtime Library Exception" "winpthreads")
    string(FIND "${notices}" "${licence}" at)
    if(at EQUAL -1)
      fail("THIRD-PARTY-NOTICES.txt does not hold \"${licence}\"")
    endif()
  endforeach()
endif()

# Each program and package of ours states the product, the version, the copyright and its own
# file name in its version resource; only the toolchain's runtime DLLs have none of ours.
set(runtime_dll_names)
foreach(dll ${RUNTIME_DLLS})
  get_filename_component(name ${dll} NAME)
  list(APPEND runtime_dll_names ${name})
endforeach()
foreach(module ${modules})
  get_filename_component(name ${module} NAME)
  if(name IN_LIST runtime_dll_names)
    continue()
  endif()
  execute_process(COMMAND ${WINE_RUN} ${VERSION_READER} ${module}
                  RESULT_VARIABLE failed OUTPUT_VARIABLE info ERROR_VARIABLE error)
  string(REPLACE "\r" "" info "${info}")
  if(failed)
    fail("bin/${name}: no version resource read: ${error}")
    continue()
  endif()
  foreach(line "fixed ${VERSION}.0 ${VERSION}.0" "translation 0809 1252" "ProductName=${PRODUCT}"
               "FileVersion=${VERSION}.0" "ProductVersion=${VERSION}.0" "LegalCopyright=${COPYRIGHT}"
               "OriginalFilename=${name}")
    string(FIND "${info}" "${line}\n" at)
    if(at EQUAL -1)
      fail("bin/${name}: the version resource lacks \"${line}\":\n${info}")
    endif()
  endforeach()
  if(NOT info MATCHES "\nFileDescription=${PRODUCT} [^\n]+\n")
    fail("bin/${name}: the version resource has no description naming ${PRODUCT}:\n${info}")
  endif()
endforeach()

# The installed CMake package states the version.
set(PACKAGE_FIND_VERSION ${VERSION})
include(${top}/lib/cmake/Typomat/TypomatConfigVersion.cmake)
if(NOT PACKAGE_VERSION STREQUAL VERSION)
  fail("lib/cmake/Typomat/TypomatConfigVersion.cmake states ${PACKAGE_VERSION}, not ${VERSION}")
endif()

# The example's source builds against the unpacked archive alone, every warning an error; a
# program that names the packages' imported targets builds and runs beside the packages.
set(make_program)
if(MAKE_PROGRAM)
  set(make_program -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM})
endif()
foreach(project "example|${top}/examples|type-into.exe" "package user|${PACKAGE_USER}|package-user.exe")
  string(REPLACE "|" ";" project "${project}")
  list(GET project 0 what)
  list(GET project 1 source)
  list(GET project 2 program)
  set(build ${WORK_DIR}/${program}-build)
  set(prefix)
  if(NOT what STREQUAL "example")
    set(prefix -DCMAKE_PREFIX_PATH=${top})
  endif()
  run("configuring the ${what}" ignored ${CMAKE_COMMAND} -S ${source} -B ${build} -G ${GENERATOR} ${make_program}
      -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE} ${prefix} -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
      "-DCMAKE_CXX_FLAGS=-Wall -Wextra -Werror")
  run("building the ${what}" ignored ${CMAKE_COMMAND} --build ${build})
  if(NOT EXISTS ${build}/${program})
    fail("building the ${what} made no ${program}")
  endif()
endforeach()
if(EXISTS ${WORK_DIR}/package-user.exe-build/package-user.exe)
  run("${OBJDUMP} -p package-user.exe" imports ${OBJDUMP} -p ${WORK_DIR}/package-user.exe-build/package-user.exe)
  if(NOT imports MATCHES "DLL Name: TTypomat.bpl")
    fail("package-user.exe, linked with Typomat::TTypomat, does not import TTypomat.bpl")
  endif()
  file(COPY ${WORK_DIR}/package-user.exe-build/package-user.exe DESTINATION ${WORK_DIR}/beside-packages)
  file(GLOB package_files ${top}/bin/*.bpl ${top}/bin/*.dll)
  file(COPY ${package_files} DESTINATION ${WORK_DIR}/beside-packages)
  run("package-user.exe" said ${CMAKE_COMMAND} -E chdir ${WORK_DIR}/beside-packages ${WINE_RUN} package-user.exe)
  if(NOT said STREQUAL "a TTypomat from the package\n")
    fail("package-user.exe printed \"${said}\"")
  endif()
endif()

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
