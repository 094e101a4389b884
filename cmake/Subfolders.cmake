# typomat_add_subfolders(): adds every folder below the current one that has a CMakeLists.txt,
# in name order, so a new tool or group of tests needs no line elsewhere.
include_guard(GLOBAL)

function(typomat_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
