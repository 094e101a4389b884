# typomat_runtime_dlls(<variable>): the full paths of the toolchain's C++ runtime DLLs that a
# program linked against the shared runtime needs beside it. The toolchain is asked: a small
# program using exceptions and threads is built, its DLL imports are read with objdump, and
# each import the compiler can locate (and, in turn, its own imports) is a runtime DLL. The
# names differ between toolchains (the unwinder's DLL is named after its unwinding method).
include_guard(GLOBAL)

function(_typomat_dll_imports file out)
  execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${file}
                  OUTPUT_VARIABLE dump RESULT_VARIABLE failed ERROR_VARIABLE error)
  if(failed)
    message(FATAL_ERROR "typomat_runtime_dlls: ${CMAKE_OBJDUMP} -p ${file} failed: ${error}")
  endif()
  string(REGEX MATCHALL "DLL Name: [^\r\n]+" lines "${dump}")
  list(TRANSFORM lines REPLACE "DLL Name: " "")
  set(${out} ${lines} PARENT_SCOPE)
endfunction()

function(typomat_runtime_dlls out)
  if(DEFINED TYPOMAT_RUNTIME_DLLS)
    set(${out} ${TYPOMAT_RUNTIME_DLLS} PARENT_SCOPE)
    return()
  endif()
  if(NOT CMAKE_OBJDUMP)
    message(FATAL_ERROR "typomat_runtime_dlls: the toolchain has no objdump (CMAKE_OBJDUMP)")
  endif()
  set(probe_dir ${CMAKE_BINARY_DIR}/CMakeFiles/runtime-dll-probe)
  file(WRITE ${probe_dir}/probe.cpp [[
#include <stdexcept>
#include <string>
#include <thread>
int main(int argc, char**) {
  std::thread worker([] {});
  worker.join();
  try {
    if (argc > 5) throw std::runtime_error(std::string("many"));
  } catch (const std::exception&) {
    return 1;
  }
  return 0;
}
]])
  try_compile(built ${probe_dir}/build ${probe_dir}/probe.cpp
              CXX_STANDARD 20
              COPY_FILE ${probe_dir}/probe.exe
              OUTPUT_VARIABLE build_log)
  if(NOT built)
    message(FATAL_ERROR "typomat_runtime_dlls: the probe program did not build:\n${build_log}")
  endif()

  # The compiler whose C++ library the programs link knows where its DLLs are (a toolchain file
  # that compiles with clang on g++'s library names that g++ in TYPOMAT_RUNTIME_DLL_COMPILER).
  set(lookup_compiler ${CMAKE_CXX_COMPILER})
  if(TYPOMAT_RUNTIME_DLL_COMPILER)
    set(lookup_compiler ${TYPOMAT_RUNTIME_DLL_COMPILER})
  endif()
  set(found)
  set(pending ${probe_dir}/probe.exe)
  while(pending)
    list(POP_FRONT pending file)
    _typomat_dll_imports(${file} imports)
    foreach(dll ${imports})
      execute_process(COMMAND ${lookup_compiler} -print-file-name=${dll}
                      OUTPUT_VARIABLE dll_path OUTPUT_STRIP_TRAILING_WHITESPACE)
      # For a DLL it does not ship (a system DLL) the compiler echoes the bare name.
      if(IS_ABSOLUTE "${dll_path}" AND EXISTS "${dll_path}")
        get_filename_component(dll_path ${dll_path} REALPATH)
        if(NOT dll_path IN_LIST found)
          list(APPEND found ${dll_path})
          list(APPEND pending ${dll_path})
        endif()
      endif()
    endforeach()
  endwhile()
  if(NOT found)
    message(FATAL_ERROR "typomat_runtime_dlls: the probe program imports no runtime DLL of the toolchain")
  endif()
  set(TYPOMAT_RUNTIME_DLLS ${found} CACHE INTERNAL "The toolchain's C++ runtime DLLs")
  set(${out} ${found} PARENT_SCOPE)
endfunction()
