# Script frames and the compile flags of the code that touches them.
#
# The script library lays its frames out in 4-byte steps, so a value type there (a String, a Vec2) may sit at an
# address its C++ type would not choose. x86-64 reads and writes such objects as they are; only the
# undefined-behaviour sanitizer's alignment check objects, and it would stop every script that keeps a String in a
# local variable. Code that holds or touches such objects is built without that one check; everything else keeps it.
# Debian builds AngelScript inside namespace AngelScript: code that includes its header defines AS_USE_NAMESPACE.

# zelvo_script_target(<target> [VALUES_ONLY])
# Every source of the target gets both flags (VALUES_ONLY: only the alignment check off). Target-wide flags keep the
# sources in the target's unity batches (per-source flags would take each source out of them).
function(zelvo_script_target target)
  cmake_parse_arguments(S "VALUES_ONLY" "" "" ${ARGN})
  if(NOT S_VALUES_ONLY)
    target_compile_definitions(${target} PRIVATE AS_USE_NAMESPACE)
  endif()
  if("undefined" IN_LIST ZELVO_SANITIZERS)
    target_compile_options(${target} PRIVATE -fno-sanitize=alignment)
  endif()
endfunction()

# zelvo_script_sources(<files>...)
# The same flags for single sources of a target that keeps the alignment check for the rest (such a source compiles
# on its own, outside the unity batches).
function(zelvo_script_sources)
  set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_DEFINITIONS AS_USE_NAMESPACE)
  if("undefined" IN_LIST ZELVO_SANITIZERS)
    set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_OPTIONS -fno-sanitize=alignment)
  endif()
endfunction()

# zelvo_keep_alignment_check(<files>...)
# Sources of a target built with zelvo_script_target that hold no script values: they keep the alignment check (in
# the current folder's targets; such a source compiles on its own).
function(zelvo_keep_alignment_check)
  if("undefined" IN_LIST ZELVO_SANITIZERS)
    set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_OPTIONS -fsanitize=alignment)
  endif()
endfunction()
