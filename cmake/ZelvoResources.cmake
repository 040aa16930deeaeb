# Embedded resources: folder trees turned into read-only blobs inside the executable.
#
#   zelvo_embed_resources(<target> [<folder>...])
#
# Every file below a folder becomes a resource named "<folder name>/<path below the folder>" with
# "/" separators ("resources/example/a.png" is "example/a.png", opened as "//example/a.png").
# A folder that does not exist stops the configuration.
# Calls for one target accumulate; the program's table is generated once, when the target's
# directory has been processed.
#
# The engine's own resources (shaders, textures, the fallback font, the sound font and the large
# engine fonts) are not part of that table: they are assembled once, in the engine's build, into
# objects that every executable linking Zelvo::zelvo gets through the library's link interface
# (zelvo_finish_engine_resources). A program needs zelvo_embed_resources only for files of its own.
# An executable's ZELVO_ENGINE_FONTS property chooses its engine fonts: unset for the full set,
# the engine build's ZELVO_TEST_FONT_DIR for the small test set, NONE for none, or another folder
# of "engine/font/**" files, which then joins the program's own table.
#
# Each generated assembly holds one 16-byte aligned .incbin blob per file and a table of
# (name, data, size) sorted by the ASCII-lower-cased name, which the engine searches with a
# case-insensitive binary search. Two names that differ only in letter case are an error.
# Files and folders whose names start with "." are not embedded.
#
# Neither ccache nor GCC's dependency files know about .incbin inputs, so every embedded file is
# listed as a dependency of the assembly step: a changed asset re-assembles the table.
include_guard(GLOBAL)

# Records a folder of the engine's own resources; every executable on the engine carries all of
# them. It may be called again with another folder (one filled at configure time in the build tree,
# say), up to zelvo_finish_engine_resources.
function(zelvo_embed_engine_resources target folder)
  get_filename_component(folder "${folder}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  set_property(GLOBAL APPEND PROPERTY ZELVO_ENGINE_RESOURCE_DIR "${folder}")
endfunction()

# Lists the resources of the given folders: <out_prefix>_NAMES (sorted by lower-cased name) and,
# for each name, <out_prefix>_FILE_<md5 of the lower-cased name>. Stops with an error when two
# names collide when letter case is ignored.
function(zelvo_collect_resources out_prefix)
  set(lower_names)
  set(result_names)
  foreach(folder IN LISTS ARGN)
    if(NOT IS_DIRECTORY "${folder}")
      continue()
    endif()
    get_filename_component(prefix "${folder}" NAME)
    if(CMAKE_SCRIPT_MODE_FILE)
      file(GLOB_RECURSE files LIST_DIRECTORIES false "${folder}/*")
    else()
      # An added or removed file re-runs the configuration, which regenerates the table.
      file(GLOB_RECURSE files LIST_DIRECTORIES false CONFIGURE_DEPENDS "${folder}/*")
    endif()
    foreach(file IN LISTS files)
      file(RELATIVE_PATH rel "${folder}" "${file}")
      if(rel MATCHES "(^|/)\\.")
        continue()
      endif()
      set(name "${prefix}/${rel}")
      string(TOLOWER "${name}" lower)
      string(MD5 key "${lower}")
      if(DEFINED _zelvo_name_${key})
        message(FATAL_ERROR "Embedded resources \"${_zelvo_name_${key}}\" and \"${name}\" differ only in letter case "
                            "(${_zelvo_file_${key}} and ${file})")
      endif()
      set(_zelvo_name_${key} "${name}")
      set(_zelvo_file_${key} "${file}")
      list(APPEND lower_names "${lower}")
    endforeach()
  endforeach()
  list(SORT lower_names COMPARE STRING)
  foreach(lower IN LISTS lower_names)
    string(MD5 key "${lower}")
    list(APPEND result_names "${_zelvo_name_${key}}")
    set(${out_prefix}_FILE_${key} "${_zelvo_file_${key}}" PARENT_SCOPE)
  endforeach()
  set(${out_prefix}_NAMES "${result_names}" PARENT_SCOPE)
endfunction()

function(_zelvo_asm_string out_var text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out_var} "\"${text}\"" PARENT_SCOPE)
endfunction()

# Writes the assembly for the resources of the folders to asm_file (only when its text changed)
# and stores the embedded files in <out_files>:
#   zelvo_write_resource_assembly(<asm_file> <out_files> [SYMBOL <symbol>] <folder>...)
# The table is the global symbol <symbol> with its length in <symbol>_count: zlv_resource_table (the
# default) for the program's own files, zlv_engine_resource_table and zlv_font_resource_table for the engine's.
function(zelvo_write_resource_assembly asm_file out_files)
  cmake_parse_arguments(W "" "SYMBOL" "" ${ARGN})
  set(symbol zlv_resource_table)
  if(W_SYMBOL)
    set(symbol ${W_SYMBOL})
  endif()
  zelvo_collect_resources(res ${W_UNPARSED_ARGUMENTS})
  set(data "")
  set(names "")
  set(table "")
  set(files)
  set(index 0)
  foreach(name IN LISTS res_NAMES)
    string(TOLOWER "${name}" lower)
    string(MD5 key "${lower}")
    set(file "${res_FILE_${key}}")
    list(APPEND files "${file}")
    _zelvo_asm_string(quoted_file "${file}")
    _zelvo_asm_string(quoted_name "${name}")
    string(APPEND data "\t.balign 16\n.Lzlv_data_${index}:\n\t.incbin ${quoted_file}\n.Lzlv_end_${index}:\n")
    string(APPEND names ".Lzlv_name_${index}:\n\t.asciz ${quoted_name}\n")
    string(APPEND table "\t.quad .Lzlv_name_${index}, .Lzlv_data_${index}, .Lzlv_end_${index} - .Lzlv_data_${index}\n")
    math(EXPR index "${index} + 1")
  endforeach()
  set(text "# Generated by ZelvoResources.cmake: one table of embedded resources.\n")
  string(APPEND text "\t.section .rodata.zlv_resource_data,\"a\",@progbits\n${data}")
  string(APPEND text "\t.section .rodata.zlv_resource_names,\"a\",@progbits\n${names}")
  string(APPEND text "\t.section .data.rel.ro.zlv_resource_table,\"aw\",@progbits\n\t.balign 16\n")
  string(APPEND text "\t.globl ${symbol}\n\t.type ${symbol}, @object\n${symbol}:\n${table}")
  string(APPEND text "\t.size ${symbol}, . - ${symbol}\n")
  string(APPEND text "\t.section .rodata.zlv_resource_count,\"a\",@progbits\n\t.balign 8\n")
  string(APPEND text "\t.globl ${symbol}_count\n\t.type ${symbol}_count, @object\n${symbol}_count:\n")
  string(APPEND text "\t.quad ${index}\n\t.size ${symbol}_count, 8\n")
  string(APPEND text "\t.section .note.GNU-stack,\"\",@progbits\n")
  file(WRITE "${asm_file}.new" "${text}")
  configure_file("${asm_file}.new" "${asm_file}" COPYONLY)
  file(REMOVE "${asm_file}.new")
  set(${out_files} "${files}" PARENT_SCOPE)
endfunction()

function(_zelvo_generate_resources target)
  get_target_property(folders ${target} ZELVO_RESOURCE_FOLDERS)
  if(NOT folders)
    set(folders)
  endif()
  # A font folder other than the engine's own two sets joins the program's table.
  get_target_property(font_dir ${target} ZELVO_ENGINE_FONTS)
  if(font_dir AND NOT font_dir STREQUAL "NONE" AND NOT font_dir STREQUAL "${ZELVO_TEST_FONT_DIR}")
    list(APPEND folders ${font_dir})
  endif()
  list(REMOVE_DUPLICATES folders)
  if(NOT folders)
    return()
  endif()
  if(NOT CMAKE_ASM_COMPILER_LOADED)
    message(FATAL_ERROR "zelvo_embed_resources(${target}): enable the ASM language (project(... LANGUAGES C CXX ASM))")
  endif()
  set(asm_file "${CMAKE_CURRENT_BINARY_DIR}/zelvo_resources/${target}.s")
  zelvo_write_resource_assembly("${asm_file}" files ${folders})
  target_sources(${target} PRIVATE "${asm_file}")
  set_source_files_properties("${asm_file}" TARGET_DIRECTORY ${target} PROPERTIES
    OBJECT_DEPENDS "${files}" GENERATED TRUE)
endfunction()

# Assembles one table of engine resources into <out_dir>/<name>.o and stores the object's path in <out_var>.
function(_zelvo_engine_resource_object out_var name symbol)
  set(dir "${CMAKE_BINARY_DIR}/zelvo_resources")
  zelvo_write_resource_assembly("${dir}/${name}.s" files SYMBOL ${symbol} ${ARGN})
  add_custom_command(OUTPUT "${dir}/${name}.o"
    COMMAND "${CMAKE_ASM_COMPILER}" -c "${dir}/${name}.s" -o "${dir}/${name}.o"
    DEPENDS "${dir}/${name}.s" ${files}
    COMMENT "Assembling the engine resources (${name})"
    VERBATIM)
  set(${out_var} "${dir}/${name}.o" PARENT_SCOPE)
endfunction()

# Called once by the engine's build after the last zelvo_embed_engine_resources: assembles the engine's
# resources and its two font sets, and puts them into the link interface of <target>, so that every executable
# linking it (inside the tree or through find_package) carries them.
#   zelvo_finish_engine_resources(<target> [INSTALL_DIR <dir below the prefix>] [INSTALLED_TEST_FONT_DIR <dir>])
# With INSTALL_DIR the three objects are installed there and the installed package links them from there; the
# installed package's ZELVO_TEST_FONT_DIR is INSTALLED_TEST_FONT_DIR below its prefix.
function(zelvo_finish_engine_resources target)
  cmake_parse_arguments(F "" "INSTALL_DIR;INSTALLED_TEST_FONT_DIR" "" ${ARGN})
  get_property(engine_dirs GLOBAL PROPERTY ZELVO_ENGINE_RESOURCE_DIR)
  list(REMOVE_DUPLICATES engine_dirs)
  _zelvo_engine_resource_object(engine_obj engine zlv_engine_resource_table ${engine_dirs})
  _zelvo_engine_resource_object(full_obj fonts-full zlv_font_resource_table "${ZELVO_ENGINE_FONT_DIR}")
  _zelvo_engine_resource_object(test_obj fonts-test zlv_font_resource_table "${ZELVO_TEST_FONT_DIR}")
  add_custom_target(${target}_engine_resources DEPENDS "${engine_obj}" "${full_obj}" "${test_obj}")
  add_dependencies(${target} ${target}_engine_resources)
  # The linking executable's ZELVO_ENGINE_FONTS picks the font set.
  set(fonts "$<TARGET_PROPERTY:ZELVO_ENGINE_FONTS>")
  target_link_libraries(${target} INTERFACE
    "$<BUILD_INTERFACE:${engine_obj}>"
    "$<BUILD_INTERFACE:$<$<STREQUAL:${fonts},>:${full_obj}>>"
    "$<BUILD_INTERFACE:$<$<STREQUAL:${fonts},${ZELVO_TEST_FONT_DIR}>:${test_obj}>>")
  if(F_INSTALL_DIR)
    install(FILES "${engine_obj}" "${full_obj}" "${test_obj}" DESTINATION "${F_INSTALL_DIR}")
    # $<INSTALL_PREFIX> is written as the prefix the package is found under, wherever it has been moved.
    set(dir "$<INSTALL_PREFIX>/${F_INSTALL_DIR}")
    target_link_libraries(${target} INTERFACE
      "$<INSTALL_INTERFACE:${dir}/engine.o>"
      "$<INSTALL_INTERFACE:$<$<STREQUAL:${fonts},>:${dir}/fonts-full.o>>"
      "$<INSTALL_INTERFACE:$<$<STREQUAL:${fonts},$<INSTALL_PREFIX>/${F_INSTALLED_TEST_FONT_DIR}>:${dir}/fonts-test.o>>")
  endif()
endfunction()

function(zelvo_embed_resources target)
  if(NOT TARGET ${target})
    message(FATAL_ERROR "zelvo_embed_resources: there is no target \"${target}\" (call it after add_executable)")
  endif()
  set(folders)
  foreach(folder IN LISTS ARGN)
    get_filename_component(folder "${folder}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    # A misspelt or missing folder would otherwise give a program without its files and no word about it.
    if(NOT IS_DIRECTORY "${folder}")
      message(FATAL_ERROR "zelvo_embed_resources(${target}): the resource folder \"${folder}\" does not exist "
                          "or is not a folder")
    endif()
    list(APPEND folders "${folder}")
  endforeach()
  get_target_property(scheduled ${target} ZELVO_RESOURCES_SCHEDULED)
  set_property(TARGET ${target} APPEND PROPERTY ZELVO_RESOURCE_FOLDERS ${folders})
  if(NOT scheduled)
    set_property(TARGET ${target} PROPERTY ZELVO_RESOURCES_SCHEDULED TRUE)
    cmake_language(EVAL CODE "cmake_language(DEFER CALL _zelvo_generate_resources [[${target}]])")
  endif()
endfunction()
