# Runs the public header check on a small tree with known faults and checks that it fails naming each one, and
# only those.
#   cmake -DCXX=<compiler> -DCHECK=<CheckPublicHeaders.cmake> -DFIXTURE=<fixture dir> -P CheckPublicHeadersFaults.cmake
execute_process(COMMAND "${CMAKE_COMMAND}" -DCXX=${CXX} -DINCLUDE_DIR=${FIXTURE}/include -DREADME=${FIXTURE}/README.md
                        -P "${CHECK}"
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result)
set(text "${out}${err}")
if(result EQUAL 0)
  message(FATAL_ERROR "The check passed a tree with faults:\n${text}")
endif()
set(expected
  "zlv/Forgotten.hpp: not reached from <Zelvo.hpp>"
  "zlv/NoReason.hpp: listed as separate in Zelvo.hpp without a reason"
  "zlv/Forgotten.hpp: not named in the README's API list")
foreach(line IN LISTS expected)
  string(FIND "${text}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "Missing \"${line}\" in the check's output:\n${text}")
  endif()
endforeach()
foreach(fine Reached Indirect Apart)
  string(FIND "${text}" "zlv/${fine}.hpp" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "The check blamed zlv/${fine}.hpp, which is fine:\n${text}")
  endif()
endforeach()
message(STATUS "The check names every fault of the fixture")
