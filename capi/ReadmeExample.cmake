# cmake -P: writes the README's C example (its first ```c block) to OUTPUT, so that the example
# the README shows is the one that is built, tested and shipped.
#   -DREADME=<README.md> -DOUTPUT=<file.c>
cmake_minimum_required(VERSION 3.21)
# Read whole: the C code's semicolons would split a list of lines.
file(READ ${README} readme)
string(FIND "${readme}" "\n```c\n" start)
if(start EQUAL -1)
  message(FATAL_ERROR "${README} has no ```c block: the C example is missing")
endif()
math(EXPR start "${start} + 6")
string(SUBSTRING "${readme}" ${start} -1 rest)
string(FIND "${rest}" "\n```\n" end)
if(end EQUAL -1)
  message(FATAL_ERROR "${README}: the ```c block of the C example has no end")
endif()
math(EXPR end "${end} + 1")
string(SUBSTRING "${rest}" 0 ${end} example)
# Replaced only when it changed, so the example is not rebuilt for every edit of the README.
file(WRITE ${OUTPUT}.new "${example}")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${OUTPUT}.new ${OUTPUT} COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${OUTPUT}.new)
