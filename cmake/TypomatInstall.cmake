# cmake --install: every install rule of the project, included once when TYPOMAT_INSTALL is on.
# - the headers under include/Typomat, the static libraries of the component, the framework and
#   (host build) the simulated desktop, without their debugging information when stripping, and
#   the CMake package Typomat, so that another project writes
#     find_package(Typomat CONFIG REQUIRED)
#     target_link_libraries(app PRIVATE Typomat::Typomat)
# - typomat.dll with typomat.h, libtypomat.dll.a, typomat.lib and the C example (Windows);
#   (or Typomat::TTypomat, the package TTypomat.bpl, and Typomat::VCL40);
# - in bin, the programs the build has (typomat and, on Windows, typomat-simulated for its
#   --simulate; TypomatDemo with its help, typomat-designer),
#   and the packages VCL40.bpl and TTypomat.bpl with the C++ runtime DLLs they need beside them
#   (their import libraries in lib);
# - the README, its pages (docs/), the licence and the changelog: at the top of a Windows
#   installation, in the documentation folder elsewhere; on Windows also THIRD-PARTY-NOTICES.txt, the licences of the
#   C++ runtime the packages' DLLs and the -static programs carry, and the example's source
#   (examples/), which builds against the installation it lies in.
# `cmake --install BUILD --strip` (and the release archive) strips the programs and packages.
include_guard(GLOBAL)
include(CMakePackageConfigHelpers)

set(TYPOMAT_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/Typomat)
set(TYPOMAT_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Typomat)

install(TARGETS winapi vcl typomat_component EXPORT TypomatTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
# Their debugging information is most of their size; install --strip (and the release archive)
# leave it out, as for the programs. cmake strips no static library itself.
foreach(library winapi vcl typomat_component)
  get_target_property(type ${library} TYPE)
  if(type STREQUAL "STATIC_LIBRARY")
    install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_STRIP}\" -g \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/$<TARGET_FILE_NAME:${library}>\" COMMAND_ERROR_IS_FATAL ANY)
endif()")
  endif()
endforeach()

# typomat.dll (Windows): the DLL in bin, its two import libraries in lib, the C header at the top
# of include (a folder of its own: no C++ header beside it) and the README's C example; the
# imported target Typomat::c.
if(TARGET typomat_c AND WIN32)
  install(TARGETS typomat_c EXPORT TypomatTargets
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
  install(FILES ${TYPOMAT_C_MSVC_IMPORT_LIBRARY} DESTINATION ${CMAKE_INSTALL_LIBDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/capi/include/typomat.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  install(FILES ${TYPOMAT_C_EXAMPLE} DESTINATION examples)
endif()

# The headers keep their layer folders, as the sources include them: "component/Typomat.h".
install(FILES ${PROJECT_SOURCE_DIR}/winapi/winapi.h DESTINATION ${TYPOMAT_INSTALL_INCLUDEDIR}/winapi)
file(GLOB vcl_headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/vcl/*.h)
install(FILES ${vcl_headers} DESTINATION ${TYPOMAT_INSTALL_INCLUDEDIR}/vcl)
if(WIN32)
  file(GLOB vcl_win32_headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/vcl/win32/*.h)
  install(FILES ${vcl_win32_headers} DESTINATION ${TYPOMAT_INSTALL_INCLUDEDIR}/vcl/win32)
endif()
# The component's other headers are its inner layers.
install(FILES ${PROJECT_SOURCE_DIR}/component/Typomat.h DESTINATION ${TYPOMAT_INSTALL_INCLUDEDIR}/component)
install(FILES ${PROJECT_SOURCE_DIR}/component/push/PushResult.h
  DESTINATION ${TYPOMAT_INSTALL_INCLUDEDIR}/component/push)

install(EXPORT TypomatTargets NAMESPACE Typomat:: DESTINATION ${TYPOMAT_INSTALL_CMAKEDIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/TypomatConfig.cmake.in
  ${PROJECT_BINARY_DIR}/TypomatConfig.cmake
  INSTALL_DESTINATION ${TYPOMAT_INSTALL_CMAKEDIR})
# The version file also refuses an installation of the other pointer size.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/TypomatConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/TypomatConfig.cmake ${PROJECT_BINARY_DIR}/TypomatConfigVersion.cmake
  DESTINATION ${TYPOMAT_INSTALL_CMAKEDIR})

foreach(program typomat typomat-simulated TypomatDemo typomat-designer)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    get_target_property(help_files ${program} TYPOMAT_HELP_FILES)
    if(help_files)
      install(FILES ${help_files} DESTINATION ${CMAKE_INSTALL_BINDIR})
    endif()
    get_target_property(help_folders ${program} TYPOMAT_HELP_FOLDERS)
    if(help_folders)
      install(DIRECTORY ${help_folders} DESTINATION ${CMAKE_INSTALL_BINDIR})
    endif()
  endif()
endforeach()

if(TARGET typomat_package)
  set_target_properties(vcl_package PROPERTIES EXPORT_NAME VCL40)
  set_target_properties(typomat_package PROPERTIES EXPORT_NAME TTypomat)
  install(TARGETS vcl_package typomat_package EXPORT TypomatTargets
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
  install(FILES ${TYPOMAT_RUNTIME_DLLS} DESTINATION ${CMAKE_INSTALL_BINDIR})
  # The toolchain's DLLs come with their debugging information: stripped as the targets are.
  foreach(dll ${TYPOMAT_RUNTIME_DLLS})
    get_filename_component(name ${dll} NAME)
    install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_STRIP}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${name}\" COMMAND_ERROR_IS_FATAL ANY)
endif()")
  endforeach()
endif()

if(WIN32)
  set(TYPOMAT_INSTALL_DOCDIR .)
else()
  set(TYPOMAT_INSTALL_DOCDIR ${CMAKE_INSTALL_DOCDIR})
endif()
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/CHANGELOG.md
  DESTINATION ${TYPOMAT_INSTALL_DOCDIR})
# The README's links lead into docs/, so its pages go beside it.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION ${TYPOMAT_INSTALL_DOCDIR}/docs FILES_MATCHING PATTERN "*.md")
if(WIN32)
  install(FILES ${PROJECT_SOURCE_DIR}/examples/CMakeLists.txt ${PROJECT_SOURCE_DIR}/examples/TypeInto.cpp
    DESTINATION examples)
  include(ThirdPartyNotices)
  typomat_write_third_party_notices(${PROJECT_BINARY_DIR}/THIRD-PARTY-NOTICES.txt)
  install(FILES ${PROJECT_BINARY_DIR}/THIRD-PARTY-NOTICES.txt DESTINATION ${TYPOMAT_INSTALL_DOCDIR})
endif()

if(WIN32)
  include(ReleaseArchive)
endif()
