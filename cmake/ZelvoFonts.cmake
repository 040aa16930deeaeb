# The engine's fonts, made at configure time from the Debian font packages by tools/fonts/make_engine_fonts.py
# (in the build tree, never committed):
#   - the small in-place font "engine/font/min/zelvo-min.woff", which every executable carries (start-up needs it);
#   - the zstd-compressed engine fonts "engine/font/**.zstdcmp" (about 30 MB), which every executable linking the
#     engine carries unless its ZELVO_ENGINE_FONTS target property names another folder (or NONE);
#   - the test set (M+ 1 Regular only), which the test executables carry instead.
# ZelvoResources.cmake assembles the sets and hands them to executables through the engine's link interface.
# The files are remade only when the script changes or an output is missing.
include_guard(GLOBAL)

find_program(ZELVO_PYTHON3 NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT ZELVO_PYTHON3)
  find_program(ZELVO_PYTHON3 NAMES python3 REQUIRED)
endif()
find_program(ZELVO_ZSTD zstd REQUIRED)

set(_zelvo_font_tool "${CMAKE_SOURCE_DIR}/tools/fonts/make_engine_fonts.py")
set(_zelvo_font_root "${CMAKE_BINARY_DIR}/engine-fonts")
set(_zelvo_min_font "${CMAKE_BINARY_DIR}/generated-resources/engine/font/min/zelvo-min.woff")
set(ZELVO_ENGINE_FONT_DIR "${_zelvo_font_root}/full/engine" CACHE INTERNAL "")
set(ZELVO_TEST_FONT_DIR "${_zelvo_font_root}/test/engine" CACHE INTERNAL "")
set(_zelvo_full_fonts "${ZELVO_ENGINE_FONT_DIR}/font")
set(_zelvo_test_regular "${ZELVO_TEST_FONT_DIR}/font/mplus/mplus-1p-regular.ttf.zstdcmp")

file(MD5 "${_zelvo_font_tool}" _zelvo_font_tool_md5)
set(_zelvo_font_stamp "${_zelvo_font_root}/made-by-${_zelvo_font_tool_md5}")
if(NOT EXISTS "${_zelvo_font_stamp}" OR NOT EXISTS "${_zelvo_min_font}" OR NOT EXISTS "${_zelvo_test_regular}")
  message(STATUS "Making the engine fonts from the Debian font packages")
  file(REMOVE_RECURSE "${_zelvo_font_root}")
  cmake_host_system_information(RESULT _zelvo_cores QUERY NUMBER_OF_PHYSICAL_CORES)
  execute_process(
    COMMAND "${ZELVO_PYTHON3}" "${_zelvo_font_tool}" --min "${_zelvo_min_font}" --compressed "${_zelvo_full_fonts}"
            --set full --jobs ${_zelvo_cores}
    RESULT_VARIABLE _zelvo_font_result)
  if(NOT _zelvo_font_result EQUAL 0)
    message(FATAL_ERROR "Making the engine fonts failed (packages fonts-mplus, fonts-noto-cjk, fonts-noto-color-emoji, "
                        "fonts-font-awesome, fonts-materialdesignicons-webfont, python3-fonttools, zstd)")
  endif()
  file(MAKE_DIRECTORY "${ZELVO_TEST_FONT_DIR}/font/mplus")
  file(COPY_FILE "${_zelvo_full_fonts}/mplus/mplus-1p-regular.ttf.zstdcmp" "${_zelvo_test_regular}")
  file(TOUCH "${_zelvo_font_stamp}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_zelvo_font_tool}")

zelvo_embed_engine_resources(zelvo "${CMAKE_BINARY_DIR}/generated-resources/engine")
