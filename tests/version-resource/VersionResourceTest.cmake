# cmake -P: runs the version-resource check (CHECK) on RC_FILE as it is, which must pass for
# VERSION, and on copies with one of its versions changed or removed, which must fail naming it.
cmake_minimum_required(VERSION 3.21)
file(READ ${RC_FILE} original)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
string(REPLACE "." ", " numbers "${VERSION}")

# case name | text replaced | replacement | what the message must name ("" = the check passes)
set(cases
  "as it is||| "
  "file version|FILEVERSION ${numbers}, 0|FILEVERSION ${numbers}, 1|FILEVERSION is"
  "product version|PRODUCTVERSION ${numbers}, 0|PRODUCTVERSION 9, 9, 9, 0|PRODUCTVERSION is"
  "product version missing|PRODUCTVERSION ${numbers}, 0||PRODUCTVERSION: stated 0 times"
  "file version text|\"FileVersion\", \"${VERSION}.0|\"FileVersion\", \"0.9.0.0|FileVersion is"
  "product version text|\"ProductVersion\", \"${VERSION}.0|\"ProductVersion\", \"${VERSION}.1|ProductVersion is")

set(failures)
set(index 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 from)
  list(GET fields 2 to)
  list(GET fields 3 named)
  string(STRIP "${named}" named)
  set(text "${original}")
  if(from)
    string(FIND "${text}" "${from}" at)
    if(at EQUAL -1)
      string(APPEND failures "  ${name}: the resource file holds no \"${from}\"\n")
      continue()
    endif()
    string(REPLACE "${from}" "${to}" text "${text}")
  endif()
  math(EXPR index "${index} + 1")
  set(copy ${WORK_DIR}/case${index}.rc)
  file(WRITE ${copy} "${text}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DRC_FILE=${copy} -DVERSION=${VERSION} -P ${CHECK}
                  RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(named STREQUAL "" AND failed)
    string(APPEND failures "  ${name}: refused:\n${output}\n")
  elseif(NOT named STREQUAL "" AND NOT failed)
    string(APPEND failures "  ${name}: accepted\n")
  elseif(NOT named STREQUAL "")
    string(FIND "${output}" "${named}" at)
    if(at EQUAL -1)
      string(APPEND failures "  ${name}: the message does not say \"${named}\":\n${output}\n")
    endif()
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "The version-resource check:\n${failures}")
endif()
