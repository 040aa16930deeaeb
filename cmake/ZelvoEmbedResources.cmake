# Script mode: the table of a program's own resources for builds without CMake (pkg-config users).
#
#   cmake -DZELVO_RESOURCE_OUTPUT=<file.s> -DZELVO_RESOURCE_FOLDERS=<folder>[;<folder>...] -P ZelvoEmbedResources.cmake
#
# writes the assembly that zelvo_embed_resources would add to a CMake target: every file below each folder is
# "<folder name>/<path below it>" ("//<folder name>/<path>" in the program). Compile the .s file with the program
# (`c++ ... main.cpp file.s`); it reads the embedded files when it is assembled, so write it again when they change.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/ZelvoResources.cmake")
if(NOT ZELVO_RESOURCE_OUTPUT OR NOT ZELVO_RESOURCE_FOLDERS)
  message(FATAL_ERROR "Usage: cmake -DZELVO_RESOURCE_OUTPUT=<file.s> -DZELVO_RESOURCE_FOLDERS=<folder>[;<folder>...] "
                      "-P ${CMAKE_CURRENT_LIST_FILE}")
endif()
set(_zelvo_folders)
foreach(_zelvo_folder IN LISTS ZELVO_RESOURCE_FOLDERS)
  get_filename_component(_zelvo_folder "${_zelvo_folder}" ABSOLUTE)
  if(NOT IS_DIRECTORY "${_zelvo_folder}")
    message(FATAL_ERROR "The resource folder \"${_zelvo_folder}\" does not exist or is not a folder")
  endif()
  list(APPEND _zelvo_folders "${_zelvo_folder}")
endforeach()
get_filename_component(_zelvo_output "${ZELVO_RESOURCE_OUTPUT}" ABSOLUTE)
zelvo_write_resource_assembly("${_zelvo_output}" _zelvo_files ${_zelvo_folders})
