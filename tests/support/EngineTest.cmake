# zelvo_add_engine_gtest(<name> [OPENGL] LABELS <labels>... SOURCES <files>... [LIBS <libs>...] [PROPERTIES <props>...])
# OPENGL runs the engine with the OpenGL renderer instead (a display is needed).
# A GoogleTest binary whose tests run inside a running headless engine: the engine owns `main`, and the
# harness's `Main` runs every test on the engine's main thread, then hands RUN_ALL_TESTS' result back as the exit
# code. Sources may include engine-private headers relative to the repository root.
# The binary is one CTest entry: the engine's start-up under the sanitizers costs far more than most of its tests.
# A failing test is named in the output, and a rerun with --repeat until-pass reruns the binary.
set(ZELVO_ENGINE_TEST_MAIN ${CMAKE_CURRENT_LIST_DIR}/EngineTestMain.cpp)

function(zelvo_add_engine_gtest name)
  cmake_parse_arguments(T "OPENGL" "" "LABELS;SOURCES;LIBS;PROPERTIES" ${ARGN})
  add_executable(${name} ${T_SOURCES} ${ZELVO_ENGINE_TEST_MAIN})
  target_compile_definitions(${name} PRIVATE ZELVO_ENGINE_TEST_MAIN=1)
  if(T_OPENGL)
    target_compile_definitions(${name} PRIVATE ZELVO_ENGINE_TEST_OPENGL=1)
  endif()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  # No gtest_main: `main` comes from the engine library.
  target_link_libraries(${name} PRIVATE zelvo_testsupport GTest::gtest GTest::gmock zelvo ${T_LIBS})
  zelvo_apply_warnings(${name})
  zelvo_apply_sanitizers(${name})
  zelvo_test_build_mechanics(${name})
  if(COMMAND zelvo_embed_resources)
    # Tests embed the small test font set, not the whole engine font set.
    set_property(TARGET ${name} PROPERTY ZELVO_ENGINE_FONTS "${ZELVO_TEST_FONT_DIR}")
    zelvo_embed_resources(${name})
  endif()
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}" ${T_PROPERTIES})
endfunction()

# zelvo_add_engine_program(<name> SOURCES <files>... [LIBS <libs>...])
# A program on the engine with its own `Main`, for tests that start it as a child process.
function(zelvo_add_engine_program name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE zelvo ${T_LIBS})
  zelvo_apply_warnings(${name})
  zelvo_apply_sanitizers(${name})
  if(COMMAND zelvo_embed_resources)
    # Tests embed the small test font set, not the whole engine font set.
    set_property(TARGET ${name} PROPERTY ZELVO_ENGINE_FONTS "${ZELVO_TEST_FONT_DIR}")
    zelvo_embed_resources(${name})
  endif()
endfunction()
