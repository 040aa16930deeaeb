# Every third-party library Zelvo links, all from Debian packages.
# Included by the top-level build and again by ZelvoConfig.cmake for consumers,
# so that the static library's link dependencies resolve outside the tree too.
# Imported targets are seen by the directory that finds them and those below it: a program's sibling folders that
# each call find_package(Zelvo) each look again.
include_guard(DIRECTORY)
set(ZELVO_DEPENDENCIES_FOUND FALSE)

# In the engine's build a missing library stops the configuration where it is looked for. Inside find_package(Zelvo)
# (the package configuration sets _ZELVO_AS_PACKAGE), it leaves Zelvo not found with the library named, through
# find_dependency, and the configuration adds the Debian packages to install.
macro(zelvo_find_dependency)
  if(_ZELVO_AS_PACKAGE)
    find_dependency(${ARGV})
  else()
    find_package(${ARGV} REQUIRED)
  endif()
endmacro()
macro(zelvo_pkg_modules prefix)
  if(_ZELVO_AS_PACKAGE)
    if(Zelvo_FIND_QUIETLY)
      pkg_check_modules(${prefix} QUIET ${ARGN})
    else()
      pkg_check_modules(${prefix} ${ARGN})
    endif()
    if(NOT ${prefix}_FOUND)
      set(_zelvo_modules ${ARGN})
      list(REMOVE_ITEM _zelvo_modules IMPORTED_TARGET GLOBAL)
      list(JOIN _zelvo_modules ", " _zelvo_modules)
      set(Zelvo_NOT_FOUND_MESSAGE
          "Zelvo could not be found because the pkg-config module(s) ${_zelvo_modules} could not be found.")
      set(Zelvo_FOUND FALSE)
      return()
    endif()
  else()
    pkg_check_modules(${prefix} REQUIRED ${ARGN})
  endif()
endmacro()

zelvo_find_dependency(PkgConfig)
zelvo_find_dependency(Threads)

zelvo_find_dependency(fmt CONFIG)
zelvo_find_dependency(double-conversion CONFIG)
zelvo_find_dependency(absl CONFIG)
zelvo_find_dependency(CpuFeatures CONFIG)
zelvo_find_dependency(SDL2 CONFIG)
zelvo_find_dependency(OpenGL COMPONENTS OpenGL)
zelvo_find_dependency(GLEW)
zelvo_find_dependency(X11)
zelvo_find_dependency(PNG)
zelvo_find_dependency(TIFF)
zelvo_find_dependency(GIF)
zelvo_find_dependency(OpenCV CONFIG COMPONENTS core imgproc videoio)
zelvo_find_dependency(CURL)
# Boost.Geometry (header-only) for the polygon operations; kept out of every public header.
zelvo_find_dependency(Boost 1.74 COMPONENTS headers)

zelvo_pkg_modules(zstd IMPORTED_TARGET GLOBAL libzstd)
# One-call inflate for PNG image data, well ahead of zlib's streaming inflater.
zelvo_pkg_modules(libdeflate IMPORTED_TARGET GLOBAL libdeflate)
zelvo_pkg_modules(uuid IMPORTED_TARGET GLOBAL uuid)
# Oniguruma is loaded at run time with RTLD_LOCAL (platform/linux/RegexLibrary.cpp): only its header is used here.
zelvo_pkg_modules(onig IMPORTED_TARGET GLOBAL oniguruma)
zelvo_pkg_modules(gio IMPORTED_TARGET GLOBAL gio-2.0)
# Desktop services: GTK's file chooser (started only when a dialog opens), libnotify's notifications, and the X
# extensions for clipboard changes (XFixes) and pen devices (XInput2).
zelvo_pkg_modules(gtk3 IMPORTED_TARGET GLOBAL gtk+-3.0)
zelvo_pkg_modules(libnotify IMPORTED_TARGET GLOBAL libnotify)
zelvo_pkg_modules(xdesktop IMPORTED_TARGET GLOBAL xfixes xi)
zelvo_pkg_modules(turbojpeg IMPORTED_TARGET GLOBAL libturbojpeg)
zelvo_pkg_modules(webp IMPORTED_TARGET GLOBAL libwebp)
zelvo_pkg_modules(rsvg IMPORTED_TARGET GLOBAL librsvg-2.0)
# The mixer's output spectrum.
if(NOT TARGET PkgConfig::fftw3f)
  zelvo_pkg_modules(fftw3f IMPORTED_TARGET GLOBAL fftw3f)
endif()
# Audio data (FFTW3 above serves its spectra too): FFmpeg for the compressed formats, vorbisfile/libvorbisenc for
# Ogg Vorbis, FluidSynth for the sound font, espeak-ng for speech. Their headers are in the default include path;
# only the libraries are taken (FluidSynth's flags would define _XOPEN_SOURCE for every engine source).
zelvo_pkg_modules(ffmpeg libavformat libavcodec libswresample libavutil)
zelvo_pkg_modules(vorbis vorbisfile vorbisenc vorbis ogg)
zelvo_pkg_modules(fluidsynth fluidsynth)
zelvo_pkg_modules(espeak espeak-ng)
# Fonts: faces and rasterising (FreeType), shaping (HarfBuzz), curve flattening of outlines (Anti-Grain Geometry).
zelvo_pkg_modules(freetype IMPORTED_TARGET GLOBAL freetype2)
zelvo_pkg_modules(harfbuzz IMPORTED_TARGET GLOBAL harfbuzz)
zelvo_pkg_modules(agg IMPORTED_TARGET GLOBAL libagg)
# OBJ and MTL parsing of models; its header stays inside the model loader.
zelvo_find_dependency(tinyobjloader CONFIG)
# The script host's engine (cmake/FindAngelScript.cmake). Public: a program that includes <angelscript.h> to run a
# compiled script's functions gets the library and its include path from Zelvo::zelvo (and AS_USE_NAMESPACE from
# the package configuration).
zelvo_find_dependency(AngelScript 2.35)

# fmt is the engine's formatting library: Format() and the log messages are
# templates over it, so it is the one third-party header the public API uses.
set(ZELVO_PUBLIC_LIBS fmt::fmt Threads::Threads ${CMAKE_DL_LIBS} AngelScript::AngelScript)
set(ZELVO_PUBLIC_DEFINITIONS)
set(ZELVO_PRIVATE_LIBS
  double-conversion::double-conversion
  absl::flat_hash_map absl::flat_hash_set absl::hash
  CpuFeatures::cpu_features
  SDL2::SDL2
  GLEW::GLEW OpenGL::GL
  X11::X11 X11::Xrandr
  PNG::PNG TIFF::TIFF GIF::GIF
  opencv_core opencv_imgproc opencv_videoio
  PkgConfig::zstd PkgConfig::libdeflate PkgConfig::uuid PkgConfig::gio
  PkgConfig::gtk3 PkgConfig::libnotify PkgConfig::xdesktop
  CURL::libcurl
  Boost::headers
  PkgConfig::turbojpeg PkgConfig::webp PkgConfig::rsvg
  PkgConfig::fftw3f
  PkgConfig::freetype PkgConfig::harfbuzz PkgConfig::agg
  tinyobjloader::tinyobjloader
  ${ffmpeg_LINK_LIBRARIES} ${vorbis_LINK_LIBRARIES} ${fluidsynth_LINK_LIBRARIES}
  ${espeak_LINK_LIBRARIES})
set(ZELVO_DEPENDENCIES_FOUND TRUE)
