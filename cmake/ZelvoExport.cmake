# The engine as a CMake package, two ways, from one export set:
#   - the build tree: find_package(Zelvo CONFIG) with Zelvo_DIR=<this build directory>;
#   - an installed prefix: `cmake --install <build> --prefix <prefix>` (DESTDIR= stages it), found with
#     CMAKE_PREFIX_PATH=<prefix>, also after the prefix has been moved; with a zelvo.pc for pkg-config beside it.
# Every library a program links through Zelvo::zelvo belongs to the export set ZelvoTargets: a library of the engine
# added later joins it with
#   set_property(GLOBAL APPEND PROPERTY ZELVO_EXPORTED_TARGETS <target>)
# before this file is included (object libraries whose objects go into another library need nothing).
include_guard(GLOBAL)
# The notices go where Debian looks for the package's copyright file.
set(CMAKE_INSTALL_DOCDIR "share/doc/zelvo-dev" CACHE PATH "Documentation root (DATAROOTDIR/doc/zelvo-dev)")
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(ZELVO_INSTALL_CMAKEDIR "${CMAKE_INSTALL_LIBDIR}/cmake/Zelvo")
set(ZELVO_INSTALL_RESOURCEDIR "${CMAKE_INSTALL_LIBDIR}/zelvo")
# The value of ZELVO_TEST_FONT_DIR in the installed package: a name below the prefix that selects the small font set,
# nothing is installed there.
set(ZELVO_INSTALL_TEST_FONT_DIR "${CMAKE_INSTALL_DATADIR}/zelvo/test-fonts")

# The engine's own resources travel with the library: every executable linking Zelvo::zelvo carries them.
zelvo_finish_engine_resources(zelvo INSTALL_DIR "${ZELVO_INSTALL_RESOURCEDIR}"
  INSTALLED_TEST_FONT_DIR "${ZELVO_INSTALL_TEST_FONT_DIR}")

get_property(_zelvo_header_targets GLOBAL PROPERTY ZELVO_HEADER_TARGETS)
get_property(_zelvo_exported GLOBAL PROPERTY ZELVO_EXPORTED_TARGETS)
set(_zelvo_exported zelvo zelvo_lazy ${_zelvo_exported} ${_zelvo_header_targets})
list(REMOVE_DUPLICATES _zelvo_exported)

# What is compiled into the installed archives names no folder of this machine: the source and build folders in
# debug information and in __FILE__ become relative ones (the compiler cache keeps such objects apart from others).
set(_zelvo_compiled)
foreach(_zelvo_target IN LISTS _zelvo_exported)
  get_target_property(_zelvo_type ${_zelvo_target} TYPE)
  if(NOT _zelvo_type STREQUAL "INTERFACE_LIBRARY")
    list(APPEND _zelvo_compiled ${_zelvo_target})
    get_target_property(_zelvo_sources ${_zelvo_target} SOURCES)
    foreach(_zelvo_source IN LISTS _zelvo_sources)
      if(_zelvo_source MATCHES "^\\$<TARGET_OBJECTS:([^>]+)>$")
        list(APPEND _zelvo_compiled ${CMAKE_MATCH_1})
      endif()
    endforeach()
  endif()
endforeach()
set(_zelvo_prefix_maps "-ffile-prefix-map=${CMAKE_SOURCE_DIR}=.")
file(RELATIVE_PATH _zelvo_build_in_source "${CMAKE_SOURCE_DIR}" "${CMAKE_BINARY_DIR}")
if(_zelvo_build_in_source MATCHES "^\\.\\./" OR IS_ABSOLUTE "${_zelvo_build_in_source}")
  # The last map that matches wins.
  list(APPEND _zelvo_prefix_maps "-ffile-prefix-map=${CMAKE_BINARY_DIR}=build")
endif()
foreach(_zelvo_target IN LISTS _zelvo_compiled)
  target_compile_options(${_zelvo_target} PRIVATE ${_zelvo_prefix_maps})
endforeach()

install(TARGETS ${_zelvo_exported} EXPORT ZelvoTargets
  ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}"
  INCLUDES DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}")
install(DIRECTORY "${PROJECT_SOURCE_DIR}/include/" DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}")
if("address" IN_LIST ZELVO_SANITIZERS)
  # The leak suppressions for system libraries, compiled into every program built on a sanitized engine.
  install(FILES "${CMAKE_CURRENT_LIST_DIR}/SanitizerDefaults.cpp" DESTINATION "${ZELVO_INSTALL_RESOURCEDIR}")
  target_sources(zelvo INTERFACE
    "$<INSTALL_INTERFACE:$<INSTALL_PREFIX>/${ZELVO_INSTALL_RESOURCEDIR}/SanitizerDefaults.cpp>")
endif()

# What `cmake --install` and CPack take, built alone: `cmake --build <build> --target zelvo_package_files`.
# Installing builds nothing of its own accord (nor the game, the tests and the benchmarks): build first.
add_custom_target(zelvo_package_files)
add_dependencies(zelvo_package_files ${_zelvo_compiled} zelvo_engine_resources)
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

export(EXPORT ZelvoTargets NAMESPACE Zelvo:: FILE "${CMAKE_BINARY_DIR}/ZelvoTargets.cmake")
install(EXPORT ZelvoTargets NAMESPACE Zelvo:: DESTINATION "${ZELVO_INSTALL_CMAKEDIR}")

# The Debian packages a program on the engine needs, for the messages of a failed find_package(Zelvo) and the
# .deb's Depends (cmake/ZelvoDebian.cmake).
include(ZelvoDebian)
list(JOIN ZELVO_DEBIAN_DEPENDS " " ZELVO_DEBIAN_DEPENDS_LIST)

# The build tree's configuration finds the CMake modules in the source tree and the test fonts in the build tree.
set(ZELVO_CONFIG_MODULE_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(ZELVO_CONFIG_TEST_FONT_DIR "${ZELVO_TEST_FONT_DIR}")
configure_package_config_file("${CMAKE_CURRENT_LIST_DIR}/ZelvoConfig.cmake.in"
  "${CMAKE_BINARY_DIR}/ZelvoConfig.cmake"
  INSTALL_DESTINATION "${CMAKE_BINARY_DIR}"
  NO_SET_AND_CHECK_MACRO)
# The installed one finds everything relative to itself.
set(ZELVO_CONFIG_MODULE_DIR "\${CMAKE_CURRENT_LIST_DIR}")
set(ZELVO_CONFIG_TEST_FONT_DIR "\${PACKAGE_PREFIX_DIR}/${ZELVO_INSTALL_TEST_FONT_DIR}")
configure_package_config_file("${CMAKE_CURRENT_LIST_DIR}/ZelvoConfig.cmake.in"
  "${CMAKE_BINARY_DIR}/zelvo-install/ZelvoConfig.cmake"
  INSTALL_DESTINATION "${ZELVO_INSTALL_CMAKEDIR}"
  NO_SET_AND_CHECK_MACRO)
write_basic_package_version_file("${CMAKE_BINARY_DIR}/ZelvoConfigVersion.cmake"
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES
  "${CMAKE_BINARY_DIR}/zelvo-install/ZelvoConfig.cmake"
  "${CMAKE_BINARY_DIR}/ZelvoConfigVersion.cmake"
  "${CMAKE_CURRENT_LIST_DIR}/ZelvoDependencies.cmake"
  "${CMAKE_CURRENT_LIST_DIR}/ZelvoResources.cmake"
  "${CMAKE_CURRENT_LIST_DIR}/ZelvoEmbedResources.cmake"
  "${CMAKE_CURRENT_LIST_DIR}/FindAngelScript.cmake"
  DESTINATION "${ZELVO_INSTALL_CMAKEDIR}")

set(ZELVO_EXPORTED_STATIC_LIBRARIES)
foreach(_zelvo_target IN LISTS _zelvo_exported)
  get_target_property(_zelvo_type ${_zelvo_target} TYPE)
  if(_zelvo_type STREQUAL "STATIC_LIBRARY")
    list(APPEND ZELVO_EXPORTED_STATIC_LIBRARIES ${_zelvo_target})
  endif()
endforeach()
include(ZelvoPkgConfig)

# The notices: the engine's own, and the Debian copyright files of the fonts and the sound font that the installed
# resource objects hold.
install(FILES "${CMAKE_CURRENT_LIST_DIR}/copyright" DESTINATION "${CMAKE_INSTALL_DOCDIR}")
foreach(_zelvo_data_package IN LISTS ZELVO_EMBEDDED_DATA_PACKAGES)
  set(_zelvo_copyright "/usr/share/doc/${_zelvo_data_package}/copyright")
  if(NOT EXISTS "${_zelvo_copyright}")
    message(FATAL_ERROR "${_zelvo_copyright} is missing: the engine embeds data of ${_zelvo_data_package}")
  endif()
  install(FILES "${_zelvo_copyright}" DESTINATION "${CMAKE_INSTALL_DOCDIR}/embedded"
    RENAME "${_zelvo_data_package}.copyright")
endforeach()
