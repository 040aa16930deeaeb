# Libraries that serve one service each (video and compressed-audio decoding, speech, the sound-font synthesiser,
# native dialogs, notifications, SVG, HTTP) are not linked: the engine calls stubs that load the library on their
# first call, as SDL loads its own back ends. A program that never uses the service never loads the library, nor
# the many libraries it brings (FFmpeg's libavformat alone brings over a hundred).
#
#   zelvo_link_lazily(<list variable>)
# takes those libraries out of a list of link items (keeping the headers of the imported targets among them, in
# their place, so that the compile lines stay as they were) and lists their files in ZELVO_LAZY_LIBRARIES;
#
#   zelvo_lazy_libraries(<target> <stub target> LIBRARIES <library file>...)
#
# After <target> (a static library) is built, tools/lazy_libraries.py writes a stub for every function of the
# listed libraries that <target> calls; <stub target> holds them and the resolver, and joins <target>'s link
# interface. The libraries' headers are still used as usual.
include_guard(GLOBAL)

# The imported targets whose headers stay and whose libraries are loaded late; the libraries of the plain lists
# from pkg-config (FFmpeg, FluidSynth, espeak-ng) and OpenCV's video module go entirely.
set(_zelvo_lazy_targets PkgConfig::gtk3 PkgConfig::libnotify PkgConfig::rsvg CURL::libcurl TIFF::TIFF GIF::GIF
                          PkgConfig::turbojpeg PkgConfig::webp PkgConfig::fftw3f PkgConfig::gio)
# OpenCV's core and image processing (with the LAPACK, BLAS, Fortran and TBB libraries they bring, and their
# static constructors) cost a windowed start about as much as everything else the engine loads; only image
# processing calls them. Handlers tell cv::Exception by name (image/ImageMat.hpp), since its type information
# is library data. UndefinedBehaviorSanitizer's checks of virtual calls read such data too: then they are linked.
set(_zelvo_lazy_opencv)
if(NOT "undefined" IN_LIST ZELVO_SANITIZERS)
  set(_zelvo_lazy_opencv opencv_core opencv_imgproc)
  list(APPEND _zelvo_lazy_targets ${_zelvo_lazy_opencv})
endif()
set(_zelvo_lazy_files gtk-3 gdk-3 notify rsvg-2 cairo gdk_pixbuf-2.0 curl avformat avcodec swresample avutil
                      fluidsynth espeak-ng tiff gif turbojpeg webp fftw3f gio-2.0 gobject-2.0 glib-2.0 vorbisfile
                      vorbisenc vorbis ogg)

macro(zelvo_link_lazily list_var)
  set(_zelvo_items)
  foreach(_zelvo_item IN LISTS ${list_var})
    if(_zelvo_item IN_LIST _zelvo_lazy_targets)
      string(MAKE_C_IDENTIFIER "${_zelvo_item}" _zelvo_name)
      set(_zelvo_name "zelvo_headers_${_zelvo_name}")
      if(NOT TARGET ${_zelvo_name})
        add_library(${_zelvo_name} INTERFACE)
        get_target_property(_zelvo_inc ${_zelvo_item} INTERFACE_INCLUDE_DIRECTORIES)
        get_target_property(_zelvo_opt ${_zelvo_item} INTERFACE_COMPILE_OPTIONS)
        get_target_property(_zelvo_def ${_zelvo_item} INTERFACE_COMPILE_DEFINITIONS)
        if(_zelvo_inc)
          target_include_directories(${_zelvo_name} SYSTEM INTERFACE ${_zelvo_inc})
        endif()
        if(_zelvo_opt)
          target_compile_options(${_zelvo_name} INTERFACE ${_zelvo_opt})
        endif()
        if(_zelvo_def)
          target_compile_definitions(${_zelvo_name} INTERFACE ${_zelvo_def})
        endif()
        set_property(GLOBAL APPEND PROPERTY ZELVO_HEADER_TARGETS ${_zelvo_name})
      endif()
      list(APPEND _zelvo_items ${_zelvo_name})
    elseif(_zelvo_item STREQUAL "opencv_videoio" AND NOT "undefined" IN_LIST ZELVO_SANITIZERS)
      # Its headers sit beside opencv_core's. (UndefinedBehaviorSanitizer's checks of virtual calls read the
      # library's type information, data that a stub cannot stand in for: then it is linked.)
    elseif(_zelvo_item IN_LIST ffmpeg_LINK_LIBRARIES OR _zelvo_item IN_LIST fluidsynth_LINK_LIBRARIES
           OR _zelvo_item IN_LIST espeak_LINK_LIBRARIES OR _zelvo_item IN_LIST vorbis_LINK_LIBRARIES)
    else()
      list(APPEND _zelvo_items "${_zelvo_item}")
    endif()
  endforeach()
  set(${list_var} ${_zelvo_items})
  set(ZELVO_LAZY_LIBRARIES)
  foreach(_zelvo_lib IN LISTS _zelvo_lazy_files)
    find_library(ZELVO_LIB_${_zelvo_lib} NAMES ${_zelvo_lib} REQUIRED)
    list(APPEND ZELVO_LAZY_LIBRARIES "${ZELVO_LIB_${_zelvo_lib}}")
  endforeach()
  if(NOT "undefined" IN_LIST ZELVO_SANITIZERS)
    foreach(_zelvo_cv IN ITEMS opencv_videoio ${_zelvo_lazy_opencv})
      get_target_property(_zelvo_cv_file ${_zelvo_cv} IMPORTED_LOCATION_RELEASE)
      list(APPEND ZELVO_LAZY_LIBRARIES "${_zelvo_cv_file}")
    endforeach()
  endif()
endmacro()

function(_zelvo_soname out_var file)
  get_filename_component(real "${file}" REALPATH)
  execute_process(COMMAND "${CMAKE_OBJDUMP}" -p "${real}" OUTPUT_VARIABLE dump RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR NOT dump MATCHES "SONAME +([^\n ]+)")
    message(FATAL_ERROR "No SONAME in ${file}")
  endif()
  set(${out_var} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

function(zelvo_lazy_libraries target stubs)
  cmake_parse_arguments(L "" "" "LIBRARIES" ${ARGN})
  set(specs)
  foreach(file IN LISTS L_LIBRARIES)
    _zelvo_soname(soname "${file}")
    string(MAKE_C_IDENTIFIER "${soname}" id)
    list(APPEND specs "${id}=${file}=${soname}")
  endforeach()
  set(tool "${PROJECT_SOURCE_DIR}/tools/lazy_libraries.py")
  set(out "${CMAKE_BINARY_DIR}/zelvo_lazy/${stubs}.s")
  add_custom_command(OUTPUT "${out}"
    COMMAND "${ZELVO_PYTHON3}" "${tool}" --archive "$<TARGET_FILE:${target}>" --output "${out}" --nm "${CMAKE_NM}"
            ${specs}
    DEPENDS ${target} "${tool}"
    COMMENT "Writing the stubs of the libraries loaded on first use"
    VERBATIM)
  add_library(${stubs} STATIC "${out}" "${PROJECT_SOURCE_DIR}/platform/lazy/LazyLibrary.cpp")
  target_link_libraries(${stubs} PRIVATE ${CMAKE_DL_LIBS})
  target_link_libraries(${target} INTERFACE ${stubs})
endfunction()
