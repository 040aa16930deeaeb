# Every third-party library Zelvo links, all from Debian packages.
# Included by the top-level build and again by ZelvoConfig.cmake for consumers,
# so that the static library's link dependencies resolve outside the tree too.
include_guard(GLOBAL)
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(fmt CONFIG REQUIRED)
find_package(double-conversion CONFIG REQUIRED)
find_package(absl CONFIG REQUIRED)
find_package(CpuFeatures CONFIG REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(OpenGL REQUIRED COMPONENTS OpenGL)
find_package(GLEW REQUIRED)
find_package(X11 REQUIRED)
find_package(PNG REQUIRED)
find_package(TIFF REQUIRED)
find_package(GIF REQUIRED)
find_package(OpenCV CONFIG REQUIRED COMPONENTS core imgproc videoio)
find_package(CURL REQUIRED)
# Boost.Geometry (header-only) for the polygon operations; kept out of every public header.
find_package(Boost 1.74 REQUIRED COMPONENTS headers)

pkg_check_modules(zstd REQUIRED IMPORTED_TARGET GLOBAL libzstd)
# One-call inflate for PNG image data, well ahead of zlib's streaming inflater.
pkg_check_modules(libdeflate REQUIRED IMPORTED_TARGET GLOBAL libdeflate)
pkg_check_modules(uuid REQUIRED IMPORTED_TARGET GLOBAL uuid)
# Oniguruma is loaded at run time with RTLD_LOCAL (platform/linux/RegexLibrary.cpp): only its header is used here.
pkg_check_modules(onig REQUIRED IMPORTED_TARGET GLOBAL oniguruma)
pkg_check_modules(gio REQUIRED IMPORTED_TARGET GLOBAL gio-2.0)
# Desktop services: GTK's file chooser (started only when a dialog opens), libnotify's notifications, and the X
# extensions for clipboard changes (XFixes) and pen devices (XInput2).
pkg_check_modules(gtk3 REQUIRED IMPORTED_TARGET GLOBAL gtk+-3.0)
pkg_check_modules(libnotify REQUIRED IMPORTED_TARGET GLOBAL libnotify)
pkg_check_modules(xdesktop REQUIRED IMPORTED_TARGET GLOBAL xfixes xi)
pkg_check_modules(turbojpeg REQUIRED IMPORTED_TARGET GLOBAL libturbojpeg)
pkg_check_modules(webp REQUIRED IMPORTED_TARGET GLOBAL libwebp)
pkg_check_modules(rsvg REQUIRED IMPORTED_TARGET GLOBAL librsvg-2.0)
# The mixer's output spectrum.
if(NOT TARGET PkgConfig::fftw3f)
  pkg_check_modules(fftw3f REQUIRED IMPORTED_TARGET GLOBAL fftw3f)
endif()
# Audio data (FFTW3 above serves its spectra too): FFmpeg for the compressed formats, vorbisfile/libvorbisenc for
# Ogg Vorbis, FluidSynth for the sound font, espeak-ng for speech. Their headers are in the default include path;
# only the libraries are taken (FluidSynth's flags would define _XOPEN_SOURCE for every engine source).
pkg_check_modules(ffmpeg REQUIRED libavformat libavcodec libswresample libavutil)
pkg_check_modules(vorbis REQUIRED vorbisfile vorbisenc vorbis ogg)
pkg_check_modules(fluidsynth REQUIRED fluidsynth)
pkg_check_modules(espeak REQUIRED espeak-ng)
# Fonts: faces and rasterising (FreeType), shaping (HarfBuzz), curve flattening of outlines (Anti-Grain Geometry).
pkg_check_modules(freetype REQUIRED IMPORTED_TARGET GLOBAL freetype2)
pkg_check_modules(harfbuzz REQUIRED IMPORTED_TARGET GLOBAL harfbuzz)
pkg_check_modules(agg REQUIRED IMPORTED_TARGET GLOBAL libagg)
# OBJ and MTL parsing of models; its header stays inside the model loader.
find_package(tinyobjloader CONFIG REQUIRED)
# The script host's engine (cmake/FindAngelScript.cmake). Public: a program that includes <angelscript.h> to run a
# compiled script's functions gets the library and its include path from Zelvo::zelvo (and AS_USE_NAMESPACE from
# the package configuration).
find_package(AngelScript 2.35 REQUIRED)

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
