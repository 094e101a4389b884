# cmake -P: configures and builds the consumer project from scratch; fails with its output.
cmake_minimum_required(VERSION 3.21)
file(REMOVE_RECURSE ${CONSUMER_BUILD})
foreach(step
    "configuring;-S;${CONSUMER_SOURCE};-B;${CONSUMER_BUILD};-G;${GENERATOR};-DTYPOMAT_SOURCE=${TYPOMAT_SOURCE}"
    "building;--build;${CONSUMER_BUILD}")
  list(POP_FRONT step name)
  execute_process(COMMAND ${CMAKE_COMMAND} ${step} RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(failed)
    message(FATAL_ERROR "${name} the consumer project failed:\n${output}")
  endif()
endforeach()
