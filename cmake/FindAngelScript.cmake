# Finds Debian's AngelScript (package angelscript-dev), which ships no CMake or pkg-config file.
# Defines the imported target AngelScript::AngelScript: the static library and its include directory.
# With ZELVO_ANGELSCRIPT_BUILT_IN set (the engine's own build and its package configuration), the library is the
# patched one compiled into libzelvo.a (cmake/ZelvoAngelScript.cmake): the target then gives the header only, so
# that Debian's library is never linked beside it.
# Debian builds the library inside namespace AngelScript, so its users need AS_USE_NAMESPACE: Zelvo's package
# configuration adds it to the target for programs; in this tree the script host's sources and tests set it.
include_guard(GLOBAL)
include(FindPackageHandleStandardArgs)

find_path(AngelScript_INCLUDE_DIR angelscript.h)
find_library(AngelScript_LIBRARY NAMES libangelscript.a angelscript)

if(AngelScript_INCLUDE_DIR AND EXISTS "${AngelScript_INCLUDE_DIR}/angelscript.h")
  file(STRINGS "${AngelScript_INCLUDE_DIR}/angelscript.h" _as_version_line
       REGEX "^#define ANGELSCRIPT_VERSION_STRING \"[^\"]+\"")
  string(REGEX REPLACE ".*\"([0-9.]+)[^\"]*\".*" "\\1" AngelScript_VERSION "${_as_version_line}")
  unset(_as_version_line)
endif()

if(ZELVO_ANGELSCRIPT_BUILT_IN)
  set(_as_required AngelScript_INCLUDE_DIR)
else()
  set(_as_required AngelScript_LIBRARY AngelScript_INCLUDE_DIR)
endif()
find_package_handle_standard_args(AngelScript
  REQUIRED_VARS ${_as_required}
  VERSION_VAR AngelScript_VERSION)
unset(_as_required)

if(AngelScript_FOUND AND NOT TARGET AngelScript::AngelScript)
  find_package(Threads REQUIRED)
  if(ZELVO_ANGELSCRIPT_BUILT_IN)
    add_library(AngelScript::AngelScript INTERFACE IMPORTED)
  else()
    add_library(AngelScript::AngelScript UNKNOWN IMPORTED)
    set_target_properties(AngelScript::AngelScript PROPERTIES IMPORTED_LOCATION "${AngelScript_LIBRARY}")
  endif()
  set_target_properties(AngelScript::AngelScript PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${AngelScript_INCLUDE_DIR}"
    INTERFACE_LINK_LIBRARIES Threads::Threads)
endif()
mark_as_advanced(AngelScript_INCLUDE_DIR AngelScript_LIBRARY)
