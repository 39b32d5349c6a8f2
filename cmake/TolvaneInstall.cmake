# Install rules. `cmake --install build` (or `make install`) honours
# CMAKE_INSTALL_PREFIX and DESTDIR:
#   lib/libtolvane.so.<version>, its soname link and the development link
#   include/tolvane/            the public headers, by subsystem folder
#   share/tolvane/Resources/    the resource files the library reads
#   lib/cmake/Tolvane/          find_package(Tolvane) -> Tolvane::tolvane
#   lib/pkgconfig/tolvane.pc    pkg-config --cflags --libs tolvane
# The command and its man page are installed by cli/, the Python module by python/.
include(CMakePackageConfigHelpers)

set(TOLVANE_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Tolvane)

# The library needs no run path of its own (its dependencies are the system's).
set_target_properties(tolvane PROPERTIES EXPORT_NAME tolvane INSTALL_RPATH "")
install(TARGETS tolvane EXPORT TolvaneTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tolvane)
install(EXPORT TolvaneTargets NAMESPACE Tolvane:: DESTINATION ${TOLVANE_CMAKE_DIR})

configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/TolvaneConfig.cmake.in
  ${CMAKE_BINARY_DIR}/TolvaneConfig.cmake INSTALL_DESTINATION ${TOLVANE_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/TolvaneConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/TolvaneConfig.cmake ${CMAKE_BINARY_DIR}/TolvaneConfigVersion.cmake
  DESTINATION ${TOLVANE_CMAKE_DIR})

# Public headers: every header under Sources/ but those the library keeps
# to itself (Sources/internal-headers.txt). Headers include one another by
# bare name, so each subsystem folder is an include folder of its own.
file(STRINGS ${CMAKE_SOURCE_DIR}/Sources/internal-headers.txt internal_header_lines REGEX "^[^#]")
set(internal_header_patterns)
foreach(line ${internal_header_lines})
  string(REGEX REPLACE "[ \t]*#.*$" "" header "${line}")
  list(APPEND internal_header_patterns PATTERN "${header}" EXCLUDE)
endforeach()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/Sources/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tolvane
  FILES_MATCHING PATTERN "*.h" ${internal_header_patterns})

# pkg-config: the same include folders as the CMake package.
set(TOLVANE_PC_CFLAGS "-I\${includedir}/tolvane")
foreach(subsystem ${TOLVANE_SUBSYSTEMS})
  string(APPEND TOLVANE_PC_CFLAGS " -I\${includedir}/tolvane/${subsystem}")
endforeach()
file(RELATIVE_PATH TOLVANE_PC_TO_PREFIX ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
configure_file(${CMAKE_SOURCE_DIR}/cmake/tolvane.pc.in ${CMAKE_BINARY_DIR}/tolvane.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/tolvane.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(DIRECTORY ${CMAKE_SOURCE_DIR}/Resources/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tolvane/Resources)
