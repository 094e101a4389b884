# The body of the Windows toolchain files: mingw-w64 with posix threads for the processor that
# the including file names in TYPOMAT_MINGW_PROCESSOR (i686 or x86_64), compiled with the
# toolchain's g++ or, when TYPOMAT_MINGW_CLANG is set, with clang for the same target on the same
# headers and libraries. Its programs run under Wine.
if(NOT TYPOMAT_MINGW_PROCESSOR MATCHES "^(i686|x86_64)$")
  message(FATAL_ERROR "MingwToolchain.cmake: TYPOMAT_MINGW_PROCESSOR is \"${TYPOMAT_MINGW_PROCESSOR}\", not i686 or x86_64")
endif()

# A build folder keeps the compiler it was first configured with: CMake reads the toolchain
# file named then, whatever CMAKE_TOOLCHAIN_FILE names later. Naming another toolchain file for
# the same folder would build with the old compiler without a word. (Test projects that CMake
# builds inside the folder name no toolchain file.)
get_filename_component(typomat_named_toolchain "${CMAKE_TOOLCHAIN_FILE}" NAME)
get_filename_component(typomat_this_toolchain "${TYPOMAT_TOOLCHAIN_FILE}" NAME)
if(CMAKE_TOOLCHAIN_FILE AND NOT typomat_named_toolchain STREQUAL typomat_this_toolchain)
  message(FATAL_ERROR "This build folder was configured with ${TYPOMAT_TOOLCHAIN_FILE}, and "
    "CMAKE_TOOLCHAIN_FILE now names ${CMAKE_TOOLCHAIN_FILE}: a build folder keeps its first "
    "compiler. Give that toolchain a folder of its own (build/windows-x86_64 for the 64-bit build).")
endif()

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${TYPOMAT_MINGW_PROCESSOR})
set(typomat_triple ${TYPOMAT_MINGW_PROCESSOR}-w64-mingw32)

if(TYPOMAT_MINGW_CLANG)
  set(CMAKE_C_COMPILER clang)
  set(CMAKE_CXX_COMPILER clang++)
  set(CMAKE_C_COMPILER_TARGET ${typomat_triple})
  set(CMAKE_CXX_COMPILER_TARGET ${typomat_triple})
  # The C++ library of the g++ toolchain (posix threads), which clang does not find by itself:
  # the toolchain's folder is named "12-posix", not a version.
  execute_process(COMMAND ${typomat_triple}-g++-posix -print-libgcc-file-name
                  OUTPUT_VARIABLE typomat_libgcc OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE typomat_failed)
  if(typomat_failed)
    message(FATAL_ERROR "MingwToolchain.cmake: clang uses the C++ library of ${typomat_triple}-g++-posix, which is missing (scripts/setup installs it)")
  endif()
  get_filename_component(typomat_gcc_dir "${typomat_libgcc}" DIRECTORY)
  set(typomat_cxx_headers ${typomat_gcc_dir}/include/c++)
  set(CMAKE_CXX_FLAGS_INIT "-isystem ${typomat_cxx_headers} -isystem ${typomat_cxx_headers}/${typomat_triple} -isystem ${typomat_cxx_headers}/backward")
  # Linked by lld: the GNU linker warns of every type-information section that clang and the
  # g++-built C++ library size differently. Static programs need the threads library behind
  # the C++ runtime's thread-local storage.
  foreach(kind EXE SHARED MODULE)
    set(CMAKE_${kind}_LINKER_FLAGS_INIT "-L${typomat_gcc_dir} -pthread -fuse-ld=lld")
  endforeach()
  set(TYPOMAT_RUNTIME_DLL_COMPILER ${typomat_triple}-g++-posix)
  # The GNU tools for the rest: llvm-strip refuses the C++ library's DLLs.
  foreach(tool AR RANLIB NM OBJDUMP STRIP)
    string(TOLOWER ${tool} name)
    set(CMAKE_${tool} /usr/bin/${typomat_triple}-${name})
  endforeach()
else()
  set(CMAKE_C_COMPILER ${typomat_triple}-gcc-posix)
  set(CMAKE_CXX_COMPILER ${typomat_triple}-g++-posix)
endif()
set(CMAKE_RC_COMPILER ${typomat_triple}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${typomat_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# Programs are started through Wine (on a virtual display when none is set).
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run)
