# The engine's General MIDI sound font: Debian's TimGM6mb, compressed with zstd at configure time into the engine
# resource "engine/soundfont/GMGSx.sf2.zstdcmp" (in the build tree, never committed).
include_guard(GLOBAL)

set(ZELVO_SOUNDFONT_SOURCE "/usr/share/sounds/sf2/TimGM6mb.sf2" CACHE FILEPATH
    "General MIDI sound font (SF2) embedded as the engine's GMGSx.sf2")
set(_zelvo_generated_engine "${CMAKE_BINARY_DIR}/generated-resources/engine")
set(_zelvo_soundfont_out "${_zelvo_generated_engine}/soundfont/GMGSx.sf2.zstdcmp")

if(NOT EXISTS "${ZELVO_SOUNDFONT_SOURCE}")
  message(FATAL_ERROR "Sound font ${ZELVO_SOUNDFONT_SOURCE} not found (Debian package timgm6mb-soundfont)")
endif()
find_program(ZELVO_ZSTD zstd REQUIRED)
if(NOT EXISTS "${_zelvo_soundfont_out}" OR "${ZELVO_SOUNDFONT_SOURCE}" IS_NEWER_THAN "${_zelvo_soundfont_out}")
  file(MAKE_DIRECTORY "${_zelvo_generated_engine}/soundfont")
  execute_process(COMMAND "${ZELVO_ZSTD}" -q -f -19 "${ZELVO_SOUNDFONT_SOURCE}" -o "${_zelvo_soundfont_out}.tmp"
                  RESULT_VARIABLE _zelvo_zstd_result)
  if(NOT _zelvo_zstd_result EQUAL 0)
    message(FATAL_ERROR "zstd could not compress ${ZELVO_SOUNDFONT_SOURCE}")
  endif()
  file(RENAME "${_zelvo_soundfont_out}.tmp" "${_zelvo_soundfont_out}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${ZELVO_SOUNDFONT_SOURCE}")
zelvo_embed_engine_resources(zelvo "${_zelvo_generated_engine}")
