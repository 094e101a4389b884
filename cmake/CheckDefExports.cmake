# cmake -P: checks, before a DLL is linked, that every export its .def file lists is defined by
# one of the DLL's object files, so that a renamed or re-typed member function fails the build
# with its export named instead of leaving programs that were linked against it unable to load.
#   -DNM=<the toolchain's nm> -DDEF=<file.def> -DOBJECTS=<object files, ;-separated>
#   -DSYMBOL_PREFIX=<what the compiler puts before every symbol name: "_" on 32-bit Windows>
cmake_minimum_required(VERSION 3.21)
foreach(var NM DEF OBJECTS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CheckDefExports.cmake: ${var} is not set")
  endif()
endforeach()

execute_process(COMMAND ${NM} -g --defined-only ${OBJECTS}
                OUTPUT_VARIABLE listing ERROR_VARIABLE error RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "CheckDefExports.cmake: ${NM} failed: ${error}")
endif()
# "00000000 T __ZN8TTypomat4PushEv": the name is the last field.
string(REGEX MATCHALL "[^\n]+" lines "${listing}")
set(defined)
foreach(line ${lines})
  if(line MATCHES "^[0-9a-fA-F]+ [A-Za-z] (.+)$")
    set(name ${CMAKE_MATCH_1})
    if(SYMBOL_PREFIX AND name MATCHES "^${SYMBOL_PREFIX}(.+)$")
      set(name ${CMAKE_MATCH_1})
    endif()
    list(APPEND defined ${name})
  endif()
endforeach()

file(STRINGS ${DEF} def_lines)
set(in_exports FALSE)
set(missing)
foreach(line ${def_lines})
  string(REGEX REPLACE ";.*" "" line "${line}")
  string(STRIP "${line}" line)
  if(line STREQUAL "")
    continue()
  elseif(line MATCHES "^EXPORTS$")
    set(in_exports TRUE)
  elseif(line MATCHES "^(LIBRARY|NAME|DESCRIPTION|STACKSIZE|HEAPSIZE|SECTIONS|VERSION)( |$)")
    set(in_exports FALSE)
  elseif(in_exports)
    # "name", "name DATA", "name @3", "exported=internal": the internal name must exist.
    string(REGEX MATCH "^[^ \t]+" export "${line}")
    string(REGEX REPLACE "^.*=" "" internal "${export}")
    if(NOT internal IN_LIST defined)
      list(APPEND missing ${internal})
    endif()
  endif()
endforeach()

if(missing)
  list(JOIN missing "\n  " missing_text)
  message(FATAL_ERROR "${DEF} exports what the library does not define:\n  ${missing_text}\n"
                      "Update the .def to the library's symbols (the toolchain's nm lists them).")
endif()
