# One object library per module folder, whose sources see only the folders tools/module_dependencies.txt allows.
#
# Every module folder <m> gets a header folder of its own in the build tree, module-headers/<m>/, holding one
# symbolic link <m> -> <source>/<m>. A module's sources are compiled with the header folders of the module itself and
# of the modules its line in the table names, never with the source root: `#include "<higher>/..."` from a lower
# module does not compile ("No such file or directory"). An exception line of the table (<file> <header>) puts that
# one header, and the headers of the higher module it includes in turn, into module-headers/<m>.exceptions/ for the
# module of <file>; tools/check_layout.py still holds every other file of that module to its line.
#
# The object libraries' objects all go into the one engine archive (Zelvo::zelvo), which is what a program links,
# in this tree and installed: one archive needs no link order between the modules, and the include folders already
# refuse an upward dependency where it is written.
include_guard(GLOBAL)

set(ZELVO_MODULE_TABLE "${PROJECT_SOURCE_DIR}/tools/module_dependencies.txt")
set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${ZELVO_MODULE_TABLE}")
set(ZELVO_MODULE_HEADERS "${CMAKE_BINARY_DIR}/module-headers")

# The table: ZELVO_MODULE_ALLOWS_<m> (folders <m> may include) and ZELVO_MODULE_EXCEPTIONS_<m> (headers of higher
# folders that sources of <m> include by exception).
file(STRINGS "${ZELVO_MODULE_TABLE}" _zelvo_table_lines)
foreach(_zelvo_line IN LISTS _zelvo_table_lines)
  if(_zelvo_line MATCHES "^[ \t]*#" OR _zelvo_line MATCHES "^[ \t]*$")
    continue()
  elseif(_zelvo_line MATCHES "^([a-z0-9_]+):(.*)$")
    string(STRIP "${CMAKE_MATCH_2}" _zelvo_allowed)
    separate_arguments(_zelvo_allowed UNIX_COMMAND "${_zelvo_allowed}")
    set(ZELVO_MODULE_ALLOWS_${CMAKE_MATCH_1} ${_zelvo_allowed})
    list(APPEND ZELVO_MODULES_IN_TABLE ${CMAKE_MATCH_1})
  elseif(_zelvo_line MATCHES "^([a-z0-9_]+)/[^ ]+ ([^ ]+) -- ")
    list(APPEND ZELVO_MODULE_EXCEPTIONS_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
  endif()
endforeach()

# _zelvo_expose_header(<folder> <module> <header>)
# Links <header> (relative to the source root) into <folder>, with the headers of folders <module> may not include
# that it includes in turn.
function(_zelvo_expose_header folder module header)
  if(EXISTS "${folder}/${header}" OR IS_SYMLINK "${folder}/${header}")
    return()
  endif()
  if(NOT EXISTS "${PROJECT_SOURCE_DIR}/${header}")
    message(FATAL_ERROR "${ZELVO_MODULE_TABLE}: exception header ${header} does not exist")
  endif()
  get_filename_component(parent "${folder}/${header}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${header}" "${folder}/${header}" SYMBOLIC)
  get_filename_component(header_dir "${header}" DIRECTORY)
  file(STRINGS "${PROJECT_SOURCE_DIR}/${header}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
    string(REGEX REPLACE "/.*" "" top "${included}")
    if(NOT included MATCHES "/" AND EXISTS "${PROJECT_SOURCE_DIR}/${header_dir}/${included}")
      # Beside the header: found next to the link.
      _zelvo_expose_header("${folder}" ${module} "${header_dir}/${included}")
    elseif(top IN_LIST ZELVO_MODULES AND NOT top STREQUAL module AND NOT top IN_LIST ZELVO_MODULE_ALLOWS_${module})
      _zelvo_expose_header("${folder}" ${module} "${included}")
    endif()
  endforeach()
endfunction()

file(REMOVE_RECURSE "${ZELVO_MODULE_HEADERS}")
foreach(_zelvo_module IN LISTS ZELVO_MODULES)
  if(NOT _zelvo_module IN_LIST ZELVO_MODULES_IN_TABLE)
    message(FATAL_ERROR "${ZELVO_MODULE_TABLE} has no line for the module folder ${_zelvo_module}/")
  endif()
  file(MAKE_DIRECTORY "${ZELVO_MODULE_HEADERS}/${_zelvo_module}")
  file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${_zelvo_module}" "${ZELVO_MODULE_HEADERS}/${_zelvo_module}/${_zelvo_module}"
       SYMBOLIC)
  foreach(_zelvo_header IN LISTS ZELVO_MODULE_EXCEPTIONS_${_zelvo_module})
    _zelvo_expose_header("${ZELVO_MODULE_HEADERS}/${_zelvo_module}.exceptions" ${_zelvo_module} ${_zelvo_header})
  endforeach()
endforeach()

# zelvo_module_scope(<target> <module>)
# The include folders of <module>'s sources on <target>: the public headers, the module and the modules it may
# include, and the headers it includes by exception.
function(zelvo_module_scope target module)
  set(folders "${PROJECT_SOURCE_DIR}/include")
  foreach(allowed IN ITEMS ${module} LISTS ZELVO_MODULE_ALLOWS_${module})
    list(APPEND folders "${ZELVO_MODULE_HEADERS}/${allowed}")
  endforeach()
  if(ZELVO_MODULE_EXCEPTIONS_${module})
    list(APPEND folders "${ZELVO_MODULE_HEADERS}/${module}.exceptions")
  endif()
  target_include_directories(${target} PRIVATE ${folders})
  set_property(TARGET ${target} PROPERTY ZELVO_MODULE ${module})
  set_property(GLOBAL APPEND PROPERTY ZELVO_MODULE_TARGETS ${target})
endfunction()

# zelvo_module_library(<target> MODULE <module> [SCRIPT | VALUES_ONLY])
# An object library of <module>'s sources (added by the module's folders with target_sources), with the script
# flags target-wide where asked (cmake/ZelvoScriptSources.cmake). zelvo_finish_module_library sets the rest once
# its sources are known.
function(zelvo_module_library target)
  cmake_parse_arguments(M "SCRIPT;VALUES_ONLY" "MODULE" "" ${ARGN})
  add_library(${target} OBJECT)
  zelvo_module_scope(${target} ${M_MODULE})
  target_link_libraries(${target} PRIVATE ${ZELVO_PUBLIC_LIBS} ${ZELVO_PRIVATE_LIBS})
  target_compile_definitions(${target} PRIVATE ${ZELVO_PUBLIC_DEFINITIONS})
  zelvo_apply_warnings(${target})
  zelvo_apply_sanitizers(${target})
  if(M_SCRIPT)
    zelvo_script_target(${target})
  elseif(M_VALUES_ONLY)
    zelvo_script_target(${target} VALUES_ONLY)
  endif()
  set_property(GLOBAL APPEND PROPERTY ZELVO_MODULE_LIBRARIES_${M_MODULE} ${target})
endfunction()

# zelvo_module_prefix_maps()
# After the package's own maps (cmake/ZelvoExport.cmake; the last map that matches wins): a header reached through a
# module's header folder is named in debug information and __FILE__ as the same header reached from the source root.
function(zelvo_module_prefix_maps)
  get_property(targets GLOBAL PROPERTY ZELVO_MODULE_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(module ${target} ZELVO_MODULE)
    set(maps)
    foreach(allowed IN ITEMS ${module} LISTS ZELVO_MODULE_ALLOWS_${module})
      list(APPEND maps "-ffile-prefix-map=${ZELVO_MODULE_HEADERS}/${allowed}/=./")
    endforeach()
    list(APPEND maps "-ffile-prefix-map=${ZELVO_MODULE_HEADERS}/${module}.exceptions/=./")
    target_compile_options(${target} PRIVATE ${maps})
  endforeach()
endfunction()
