# typomat_check_version_resource(<rc file> <version>)
# Stops configuring unless every version that the version resource of <rc file> states is
# <version> (X.Y.Z, the fourth number 0): FILEVERSION and PRODUCTVERSION, and the texts
# "FileVersion" and "ProductVersion". Also runs as a script, for the tests:
#   cmake -DRC_FILE=<rc file> -DVERSION=<version> -P VersionResource.cmake
include_guard(GLOBAL)

function(typomat_check_version_resource rc_file version)
  file(STRINGS ${rc_file} lines)
  set(problems)
  foreach(field FILEVERSION PRODUCTVERSION FileVersion ProductVersion)
    if(field MATCHES "^[A-Z]+$")
      # FILEVERSION 1, 0, 0, 0
      set(pattern "^[ \t]*${field}[ \t]+([0-9]+)[ \t]*,[ \t]*([0-9]+)[ \t]*,[ \t]*([0-9]+)[ \t]*,[ \t]*([0-9]+)[ \t]*$")
    else()
      # VALUE "FileVersion", "1.0.0.0\0"
      set(pattern "^[ \t]*VALUE[ \t]+\"${field}\"[ \t]*,[ \t]*\"([0-9]+)\\.([0-9]+)\\.([0-9]+)\\.([0-9]+)(\\\\0)?\"[ \t]*$")
    endif()
    set(stated)
    foreach(line ${lines})
      if(line MATCHES "${pattern}")
        list(APPEND stated "${CMAKE_MATCH_1}.${CMAKE_MATCH_2}.${CMAKE_MATCH_3}.${CMAKE_MATCH_4}")
      endif()
    endforeach()
    list(LENGTH stated count)
    if(NOT count EQUAL 1)
      list(APPEND problems "${field}: stated ${count} times in a form read here, not once")
    elseif(NOT stated STREQUAL "${version}.0")
      list(APPEND problems "${field} is ${stated}, not ${version}.0")
    endif()
  endforeach()
  if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "${rc_file} does not carry the project version ${version}:\n  ${text}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  typomat_check_version_resource(${RC_FILE} ${VERSION})
endif()
