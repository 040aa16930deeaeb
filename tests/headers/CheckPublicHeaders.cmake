# Checks that the umbrella header reaches every public header, and that the README's API list names each one.
#
#   cmake -DCXX=<compiler> -DINCLUDE_DIR=<dir holding Zelvo.hpp and zlv/> [-DREADME=<README.md>] -P CheckPublicHeaders.cmake
#
# Reached means included by Zelvo.hpp directly or through other headers, as the preprocessor sees it. A header kept
# out of the umbrella on purpose is listed in Zelvo.hpp on a line of its own:
#   // Separate: zlv/<Name>.hpp: <why it is not included here>
# Each fault is reported on a line naming the header; the script fails when there is any.
cmake_minimum_required(VERSION 3.25)

foreach(var CXX INCLUDE_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CheckPublicHeaders.cmake needs -D${var}=...")
  endif()
endforeach()
set(umbrella "${INCLUDE_DIR}/Zelvo.hpp")

file(GLOB public RELATIVE "${INCLUDE_DIR}" "${INCLUDE_DIR}/zlv/*.hpp")
list(SORT public)

execute_process(COMMAND "${CXX}" -std=c++20 -I "${INCLUDE_DIR}" -MM -MT umbrella -x c++ "${umbrella}"
                OUTPUT_VARIABLE deps ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Zelvo.hpp does not preprocess on its own:\n${errors}")
endif()
string(REGEX MATCHALL "zlv/[A-Za-z0-9_]+\\.hpp" reached "${deps}")
list(REMOVE_DUPLICATES reached)

file(STRINGS "${umbrella}" separate_lines REGEX "^// Separate:")
set(separate)
set(faults)
foreach(line IN LISTS separate_lines)
  if(line MATCHES "^// Separate: (zlv/[A-Za-z0-9_]+\\.hpp):[ \t]*(.*)$")
    set(name "${CMAKE_MATCH_1}")
    string(STRIP "${CMAKE_MATCH_2}" reason)
    if(reason STREQUAL "")
      list(APPEND faults "${name}: listed as separate in Zelvo.hpp without a reason")
    elseif(name IN_LIST reached)
      list(APPEND faults "${name}: listed as separate in Zelvo.hpp but included by it")
    elseif(NOT name IN_LIST public)
      list(APPEND faults "${name}: listed as separate in Zelvo.hpp but no such header exists")
    endif()
    list(APPEND separate "${name}")
  else()
    list(APPEND faults "Zelvo.hpp: malformed line \"${line}\" (expected \"// Separate: zlv/<Name>.hpp: <reason>\")")
  endif()
endforeach()

foreach(name IN LISTS public)
  if(NOT name IN_LIST reached AND NOT name IN_LIST separate)
    list(APPEND faults "${name}: not reached from <Zelvo.hpp> (include it there, or list it as \"// Separate: ${name}: <reason>\")")
  endif()
endforeach()

if(DEFINED README)
  file(READ "${README}" readme)
  foreach(name IN LISTS public)
    string(FIND "${readme}" "`${name}`" at)
    if(at EQUAL -1)
      list(APPEND faults "${name}: not named in the README's API list (as `${name}`)")
    endif()
  endforeach()
endif()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Public header check failed:\n  ${text}")
endif()
list(LENGTH public count)
message(STATUS "Public headers: all ${count} reached from Zelvo.hpp or listed as separate")
