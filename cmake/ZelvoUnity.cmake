# Unity builds: a target's sources compile in batches, several sources to one translation unit, so that the headers
# they share are read, and the inline code those headers instantiate is compiled and sanitized, once per batch
# instead of once per source. Under the dev preset's sanitizers this halves the build of the test binaries.
#
#   zelvo_unity_build(<target> [BATCH <n>])
#
# A source that must compile on its own (a header test that includes its header first, one whose file-local names
# clash with a neighbour's) says so beside itself, in its folder's CMakeLists.txt: zelvo_compile_alone(<file>...)
# with a one-line reason. ZELVO_UNITY_BUILD=OFF turns every batch back into single sources.
include_guard(GLOBAL)
option(ZELVO_UNITY_BUILD "Compile Zelvo's engine and test targets in unity batches" ON)

# zelvo_compile_alone(<file>...)
# Sources of the calling folder that compile on their own, outside the unity batches, in the targets of this folder
# and in the engine library's (made in the top folder).
function(zelvo_compile_alone)
  set_source_files_properties(${ARGN} DIRECTORY ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}
    PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

function(zelvo_unity_build target)
  cmake_parse_arguments(U "" "BATCH" "" ${ARGN})
  if(NOT ZELVO_UNITY_BUILD)
    return()
  endif()
  if(NOT U_BATCH)
    set(U_BATCH 8)
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${U_BATCH})
  # Each batch includes its sources, so GCC takes a class deriving from a file-local fixture for a class defined
  # in a header; in a source of its own (which it is) nothing is wrong with it.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()


# zelvo_unity_folders(<target> ROOT <dir> [BATCH <n>])
#
# Unity batches of a large library, cut along its folders: the sources of one top folder under ROOT go together,
# in path order, split into batches of at most BATCH sources (default 12) of about equal size, so that a batch holds
# neighbours that share most of their headers. Sources marked with zelvo_compile_alone compile on their own.
function(zelvo_unity_folders target)
  cmake_parse_arguments(U "" "ROOT;BATCH" "" ${ARGN})
  if(NOT ZELVO_UNITY_BUILD)
    return()
  endif()
  if(NOT U_BATCH)
    set(U_BATCH 12)
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  get_target_property(sources ${target} SOURCES)
  # Sources per top folder, for C++ and C apart (a batch holds one language).
  set(folders)
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH relative "${U_ROOT}" "${source}")
    string(FIND "${source}" "${CMAKE_BINARY_DIR}/" generated)
    get_source_file_property(alone "${source}" TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
    if(alone OR relative MATCHES "^\\.\\." OR generated EQUAL 0 OR NOT source MATCHES "\\.(cpp|c)$")
      continue()
    endif()
    string(REGEX REPLACE "/.*" "" folder "${relative}")
    get_filename_component(extension "${source}" LAST_EXT)
    string(SUBSTRING "${extension}" 1 -1 extension)
    set(key "${folder}_${extension}")
    if(NOT key IN_LIST folders)
      list(APPEND folders ${key})
      set(members_${key})
    endif()
    list(APPEND members_${key} "${source}")
  endforeach()
  foreach(key IN LISTS folders)
    list(SORT members_${key})
    list(LENGTH members_${key} count)
    math(EXPR batches "(${count} + ${U_BATCH} - 1) / ${U_BATCH}")
    set(index 0)
    foreach(source IN LISTS members_${key})
      math(EXPR batch "${index} * ${batches} / ${count}")
      set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "${key}_${batch}")
      math(EXPR index "${index} + 1")
    endforeach()
  endforeach()
endfunction()
