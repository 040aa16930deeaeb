# The engine as the Debian package zelvo-dev, made by CPack's DEB generator from the install rules:
#   cmake --build <build> --target package      (or: cd <build> && cpack -G DEB)
# writes <build>/zelvo-dev_<version>_amd64.deb.
# Its Depends are the packages of scripts/packages.txt marked "zelvo-dev": the -dev packages whose libraries and
# CMake or pkg-config files a program on the engine needs, and the run-time packages the engine loads on first use.
# The packages marked "embedded" hold data the engine library carries (fonts, the sound font): ZELVO_EMBEDDED_DATA_PACKAGES.
include_guard(GLOBAL)

set(_zelvo_package_list "${PROJECT_SOURCE_DIR}/scripts/packages.txt")
set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_zelvo_package_list}")
file(STRINGS "${_zelvo_package_list}" _zelvo_package_lines)
set(ZELVO_DEBIAN_DEPENDS)
set(ZELVO_EMBEDDED_DATA_PACKAGES)
foreach(_zelvo_line IN LISTS _zelvo_package_lines)
  if(_zelvo_line MATCHES "^([a-z0-9][a-z0-9.+-]+)[ \t]+(.+)$")
    set(_zelvo_name "${CMAKE_MATCH_1}")
    string(REGEX MATCHALL "[^ \t]+" _zelvo_marks "${CMAKE_MATCH_2}")
    if("zelvo-dev" IN_LIST _zelvo_marks)
      list(APPEND ZELVO_DEBIAN_DEPENDS "${_zelvo_name}")
    endif()
    if("embedded" IN_LIST _zelvo_marks)
      list(APPEND ZELVO_EMBEDDED_DATA_PACKAGES "${_zelvo_name}")
    endif()
  endif()
endforeach()
if(NOT ZELVO_DEBIAN_DEPENDS)
  message(FATAL_ERROR "${_zelvo_package_list} marks no package \"zelvo-dev\": the engine's package would depend on nothing")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelvo-dev)
set(CPACK_PACKAGE_VENDOR "The Zelvo Engine developers")
set(CPACK_PACKAGE_CONTACT "The Zelvo Engine developers <zelvo@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Zelvo 2D/3D game engine: static library, headers, CMake and pkg-config files")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
list(JOIN ZELVO_DEBIAN_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# gzip: what dpkg reads everywhere, and quick enough for the 40 MB of fonts that are compressed already.
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
include(CPack)
