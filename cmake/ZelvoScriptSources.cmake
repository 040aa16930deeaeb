# zelvo_script_sources(<files>...)
# Sources that hold or touch objects living in a script's stack frames. The script library lays its frames out in
# 4-byte steps, so a value type there (a String, a Vec2) may sit at an address its C++ type would not choose. x86-64
# reads and writes such objects as they are; only the undefined-behaviour sanitizer's alignment check objects, and it
# would stop every script that keeps a String in a local variable. These sources are built without that one check.
function(zelvo_script_sources)
  set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_DEFINITIONS AS_USE_NAMESPACE)
  if("undefined" IN_LIST ZELVO_SANITIZERS)
    set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_OPTIONS -fno-sanitize=alignment)
  endif()
endfunction()

# zelvo_script_value_sources(<files>...)
# Engine sources whose members scripts call directly on values held in script frames (the point-list shapes: polygon,
# line string, spline, pre-triangulated shape, and the shape queries and drawing that read them). Such a value may
# sit at a 4-byte step as above; these sources are built without the alignment check too, and keep everything else.
function(zelvo_script_value_sources)
  if("undefined" IN_LIST ZELVO_SANITIZERS)
    set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_OPTIONS -fno-sanitize=alignment)
  endif()
endfunction()
