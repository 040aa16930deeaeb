# The script library, compiled from Debian's source package with the engine's own patch.
#
# AngelScript 2.35.1 as Debian ships it mishandles exceptions during the unwinding (angelscript/source/as_context.cpp):
# an object destroyed by the instruction just before one that fails in place (a null access, a division by zero) is
# destroyed a second time (asCContext::DetermineLiveObjects), and every exception caught below a call leaves that
# call's arguments on the catching frame's stack, which walks off its stack block after some hundred catches
# (asCContext::CleanStackFrame). Neither can be avoided from outside the library, so the engine builds it with
# cmake/patches/angelscript-context.patch applied. The patch also lets a deep call stack grow by doubling
# (asCContext::PushCallState grows it by ten frames at a time, which makes a recursion as deep as the engine's limit
# take seconds).
#
# The source comes from `apt-get source angelscript` (scripts/setup enables Debian's source lists) into the build
# tree at configure time; nothing of it is kept in the repository. Its core sources are the object library
# zelvo_angelscript, whose objects go into libzelvo.a: a program that links Zelvo::zelvo links the patched library
# with it, and AngelScript::AngelScript gives only the header (Debian's angelscript-dev, the same file as the
# source's) and the thread library (cmake/FindAngelScript.cmake with ZELVO_ANGELSCRIPT_BUILT_IN).
#
# Defines:
#   zelvo_angelscript            object library of the patched core
#   ZELVO_ANGELSCRIPT_SOURCE_DIR the unpacked, patched source (its add_on folder serves the library's own tests)
include_guard(GLOBAL)

set(_zas_version 2.35.1)
set(_zas_patch ${CMAKE_CURRENT_LIST_DIR}/patches/angelscript-context.patch)
set(_zas_root ${CMAKE_BINARY_DIR}/_angelscript)
file(SHA256 ${_zas_patch} _zas_patch_hash)
set(_zas_stamp ${_zas_root}/patched-${_zas_patch_hash}.stamp)

if(NOT EXISTS ${_zas_stamp})
  file(REMOVE_RECURSE ${_zas_root})
  file(MAKE_DIRECTORY ${_zas_root})
  find_program(ZELVO_APT_GET apt-get REQUIRED)
  find_program(ZELVO_PATCH patch REQUIRED)
  message(STATUS "AngelScript: fetching Debian's source package")
  execute_process(COMMAND ${ZELVO_APT_GET} source --only-source -qq angelscript
    WORKING_DIRECTORY ${_zas_root} RESULT_VARIABLE _zas_result OUTPUT_VARIABLE _zas_out ERROR_VARIABLE _zas_out)
  file(GLOB _zas_dirs LIST_DIRECTORIES true ${_zas_root}/angelscript-${_zas_version}*)
  list(FILTER _zas_dirs EXCLUDE REGEX "\\.(dsc|xz|gz|bz2)$")
  if(NOT _zas_result EQUAL 0 OR NOT _zas_dirs)
    message(FATAL_ERROR "AngelScript: `apt-get source angelscript` failed; Debian's source lists (deb-src) and "
      "dpkg-dev are needed, scripts/setup installs both.\n${_zas_out}")
  endif()
  list(GET _zas_dirs 0 _zas_dir)
  file(STRINGS ${_zas_dir}/angelscript/include/angelscript.h _zas_line
       REGEX "^#define ANGELSCRIPT_VERSION_STRING \"[^\"]+\"")
  if(NOT _zas_line MATCHES "\"${_zas_version}")
    message(FATAL_ERROR "AngelScript: the source package is not version ${_zas_version} (${_zas_line}); "
      "the engine's patch is made for that version.")
  endif()
  execute_process(COMMAND ${ZELVO_PATCH} -p1 --batch --forward --quiet -i ${_zas_patch}
    WORKING_DIRECTORY ${_zas_dir} RESULT_VARIABLE _zas_result OUTPUT_VARIABLE _zas_out ERROR_VARIABLE _zas_out)
  if(NOT _zas_result EQUAL 0)
    message(FATAL_ERROR "AngelScript: the engine's patch does not apply to ${_zas_dir}:\n${_zas_out}")
  endif()
  file(RENAME ${_zas_dir} ${_zas_root}/source)
  file(TOUCH ${_zas_stamp})
endif()
set(ZELVO_ANGELSCRIPT_SOURCE_DIR ${_zas_root}/source)

# The core only: the add-ons are not part of the engine. The ARM call conventions' assembly is left out (x86-64).
file(GLOB _zas_sources ${ZELVO_ANGELSCRIPT_SOURCE_DIR}/angelscript/source/*.cpp)
add_library(zelvo_angelscript OBJECT ${_zas_sources})
target_include_directories(zelvo_angelscript PUBLIC ${ZELVO_ANGELSCRIPT_SOURCE_DIR}/angelscript/include)
target_compile_definitions(zelvo_angelscript PUBLIC AS_USE_NAMESPACE)
# Debian's build and upstream's flags (optimised in every configuration: scripts run on it), no warnings or
# sanitizers of the engine's: it is third-party code.
target_compile_options(zelvo_angelscript PRIVATE -O2 -fno-strict-aliasing -w)
set_target_properties(zelvo_angelscript PROPERTIES UNITY_BUILD OFF)
