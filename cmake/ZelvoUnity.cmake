# Unity builds: a target's sources compile in batches, several sources to one translation unit, so that the headers
# they share are read, and the inline code those headers instantiate is compiled and sanitized, once per batch
# instead of once per source. Under the dev preset's sanitizers this halves the build of the test binaries.
#
#   zelvo_unity_build(<target> [BATCH <n>] [ALONE <file name>...])
#
# A source named in ALONE (a header test that must include its header first, or one whose file-local names clash
# with a neighbour's) compiles on its own. ZELVO_UNITY_BUILD=OFF turns every batch back into single sources.
include_guard(GLOBAL)
option(ZELVO_UNITY_BUILD "Compile Zelvo's engine and test targets in unity batches" ON)

function(zelvo_unity_build target)
  cmake_parse_arguments(U "" "BATCH" "ALONE" ${ARGN})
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
  if(U_ALONE)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
      get_filename_component(file_name "${source}" NAME)
      if(file_name IN_LIST U_ALONE)
        set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
  endif()
endfunction()

