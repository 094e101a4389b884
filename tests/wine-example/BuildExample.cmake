# cmake -P: installs BUILD_TREE into a fresh INSTALL_DIR, then configures and builds the example
# in SOURCE_DIR against that installation alone, with every warning an error (the example
# handles every ending), and so the C project in C_SOURCE_DIR (into C_BUILD) when they are
# given. Fails with the step's output.
cmake_minimum_required(VERSION 3.21)
foreach(var BUILD_TREE INSTALL_DIR SOURCE_DIR EXAMPLE_BUILD GENERATOR TOOLCHAIN_FILE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "BuildExample.cmake: ${var} is not set")
  endif()
endforeach()

function(run step)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(failed)
    message(FATAL_ERROR "${step} failed:\n${output}")
  endif()
  message(STATUS "${step}: done")
endfunction()

file(REMOVE_RECURSE ${INSTALL_DIR} ${EXAMPLE_BUILD} ${C_BUILD})
run("installing ${BUILD_TREE}" ${CMAKE_COMMAND} --install ${BUILD_TREE} --prefix ${INSTALL_DIR})
set(make_program)
if(MAKE_PROGRAM)
  set(make_program -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM})
endif()
# Only the installation may provide the package, not a package registry.
function(build_project name source build)
  run("configuring ${name}" ${CMAKE_COMMAND} -S ${source} -B ${build} -G ${GENERATOR}
      ${make_program} -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE} -DCMAKE_PREFIX_PATH=${INSTALL_DIR}
      -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF "-DCMAKE_CXX_FLAGS=-Wall -Wextra -Werror")
  run("building ${name}" ${CMAKE_COMMAND} --build ${build})
endfunction()
build_project("the example" ${SOURCE_DIR} ${EXAMPLE_BUILD})
if(C_SOURCE_DIR)
  build_project("the C project" ${C_SOURCE_DIR} ${C_BUILD})
endif()
