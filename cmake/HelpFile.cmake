# typomat_add_help_file(<target> <help source> <output name> [PAGES <folder name>])
# Writes the help file <output name> from <help source> with our own help writer
# (tools/winhelp-writer) into the folder of <target>'s program, where the program looks for it,
# and builds it with the target; with PAGES, also the same help as HTML pages in the folder
# <folder name> beside it. The files written are listed in the target's property
# TYPOMAT_HELP_FILES, the folders in TYPOMAT_HELP_FOLDERS; the install rules install both beside
# the program.
include_guard(GLOBAL)

function(typomat_add_help_file target source output_name)
  cmake_parse_arguments(ARG "" "PAGES" "" ${ARGN})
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
  set(outputs ${help_file})
  if(ARG_PAGES)
    set(pages ${folder}/${ARG_PAGES})
    # The contents page stands for the folder, which the writer replaces whole.
    add_custom_command(OUTPUT ${pages}/contents.html
      COMMAND Python3::Interpreter ${writer}/write_html_help.py ${source} ${pages}
      DEPENDS ${source} ${writer_sources}
      COMMENT "Writing the help pages ${ARG_PAGES}/")
    list(APPEND outputs ${pages}/contents.html)
    set_property(TARGET ${target} APPEND PROPERTY TYPOMAT_HELP_FOLDERS ${pages})
  endif()
  add_custom_target(${target}_help ALL DEPENDS ${outputs})
  add_dependencies(${target} ${target}_help)
  set_property(TARGET ${target} APPEND PROPERTY TYPOMAT_HELP_FILES ${help_file})
endfunction()
