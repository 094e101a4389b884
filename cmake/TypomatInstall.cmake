# cmake --install: the headers under include/Typomat, the static libraries of the component, the
# framework and (host build) the simulated desktop, and the CMake package Typomat, so that
# another project writes
#   find_package(Typomat CONFIG REQUIRED)
#   target_link_libraries(app PRIVATE Typomat::Typomat)
include_guard(GLOBAL)
include(CMakePackageConfigHelpers)

set(TYPOMAT_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/Typomat)
set(TYPOMAT_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Typomat)

install(TARGETS winapi vcl typomat_component EXPORT TypomatTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})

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

install(EXPORT TypomatTargets NAMESPACE Typomat:: DESTINATION ${TYPOMAT_INSTALL_CMAKEDIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/TypomatConfig.cmake.in
  ${PROJECT_BINARY_DIR}/TypomatConfig.cmake
  INSTALL_DESTINATION ${TYPOMAT_INSTALL_CMAKEDIR})
# The version file also refuses an installation of the other pointer size.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/TypomatConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/TypomatConfig.cmake ${PROJECT_BINARY_DIR}/TypomatConfigVersion.cmake
  DESTINATION ${TYPOMAT_INSTALL_CMAKEDIR})
