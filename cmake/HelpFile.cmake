# typomat_add_help_file(<target> <help source> <output name>)
# Writes the help file <output name> from <help source> with our own help writer
# (tools/winhelp-writer) into the folder of <target>'s program, where the program looks for it,
# and builds it with the target. The files written are listed in the target's property
# TYPOMAT_HELP_FILES, which the install rules install beside the program.
include_guard(GLOBAL)

function(typomat_add_help_file target source output_name)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  get_filename_component(source ${source} ABSOLUTE)
  set(writer ${PROJECT_SOURCE_DIR}/tools/winhelp-writer)
  file(GLOB writer_sources CONFIGURE_DEPENDS ${writer}/*.py)
  get_target_property(folder ${target} RUNTIME_OUTPUT_DIRECTORY)
  if(NOT folder)
    get_target_property(folder ${target} BINARY_DIR)
  endif()
  set(help_file ${folder}/${output_name})
  add_custom_command(OUTPUT ${help_file}
    COMMAND Python3::Interpreter ${writer}/write_winhelp.py ${source} ${help_file}
    DEPENDS ${source} ${writer_sources}
    COMMENT "Writing the help file ${output_name}")
  add_custom_target(${target}_help ALL DEPENDS ${help_file})
  add_dependencies(${target} ${target}_help)
  set_property(TARGET ${target} APPEND PROPERTY TYPOMAT_HELP_FILES ${help_file})
endfunction()
