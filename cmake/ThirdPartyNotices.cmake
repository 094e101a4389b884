# typomat_write_third_party_notices(<file>): the licences of the toolchain's C++ runtime, which
# a Windows installation ships as DLLs beside the packages and which the programs linked -static
# contain. Each text is the copyright file of the Debian package that provides the DLL
# (/usr/share/doc/<package>/copyright), as the system's package manager names it.
include_guard(GLOBAL)
include(RuntimeDlls)

function(typomat_write_third_party_notices file)
  typomat_runtime_dlls(dlls)
  set(packages)
  foreach(dll ${dlls})
    execute_process(COMMAND dpkg-query -S ${dll} OUTPUT_VARIABLE owner RESULT_VARIABLE failed ERROR_QUIET)
    if(failed OR NOT owner MATCHES "^([^:, ]+)(:[^:]+)?: ")
      message(FATAL_ERROR "THIRD-PARTY-NOTICES: no Debian package provides ${dll} (dpkg-query -S), so its "
        "licence is unknown; build the release where the toolchain comes from Debian's packages")
    endif()
    set(package ${CMAKE_MATCH_1})
    set(copyright /usr/share/doc/${package}/copyright)
    if(NOT EXISTS ${copyright})
      message(FATAL_ERROR "THIRD-PARTY-NOTICES: ${package}, which provides ${dll}, has no ${copyright}")
    endif()
    get_filename_component(name ${dll} NAME)
    if(NOT package IN_LIST packages)
      list(APPEND packages ${package})
    endif()
    list(APPEND dlls_of_${package} ${name})
  endforeach()

  set(text "Third-party notices\n\n")
  string(APPEND text "The programs and packages of this release are built with the mingw-w64 GCC toolchain. "
    "Its C++ runtime ships beside the packages as the DLLs below, and the programs linked on their own "
    "(typomat.exe, typomat-simulated.exe, TypomatDemo.exe, and typomat.dll, the C interface) contain the same libraries. Their licences "
    "follow, each as the Debian package that provides the DLLs states it.\n\n")
  foreach(package ${packages})
    list(JOIN dlls_of_${package} ", " names)
    string(APPEND text "  ${names}: Debian package ${package}\n")
  endforeach()
  foreach(package ${packages})
    list(JOIN dlls_of_${package} ", " names)
    file(READ /usr/share/doc/${package}/copyright licence)
    string(APPEND text "\n\n======== ${names} (${package}) ========\n\n${licence}")
  endforeach()
  file(WRITE ${file}.new "${text}")
  file(COPY_FILE ${file}.new ${file} ONLY_IF_DIFFERENT)
  file(REMOVE ${file}.new)
endfunction()
