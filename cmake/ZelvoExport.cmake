# Export the build tree as a CMake package so outside programs can use
#   find_package(Zelvo CONFIG)   with   Zelvo_DIR=<this build directory>
include(CMakePackageConfigHelpers)
# The engine's own resources travel with the library: every executable linking Zelvo::zelvo carries them.
zelvo_finish_engine_resources(zelvo)
get_property(_zelvo_header_targets GLOBAL PROPERTY ZELVO_HEADER_TARGETS)
export(TARGETS zelvo zelvo_lazy ${_zelvo_header_targets} NAMESPACE Zelvo:: FILE ${CMAKE_BINARY_DIR}/ZelvoTargets.cmake)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/ZelvoConfig.cmake.in
  ${CMAKE_BINARY_DIR}/ZelvoConfig.cmake
  INSTALL_DESTINATION ${CMAKE_BINARY_DIR}
  PATH_VARS CMAKE_CURRENT_LIST_DIR)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/ZelvoConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
