# zelvo.pc for the installed engine (cmake/zelvo.pc.in), made from the link items of Zelvo::zelvo
# (ZELVO_PUBLIC_LIBS and ZELVO_PRIVATE_LIBS, cmake/ZelvoDependencies.cmake): each becomes the pkg-config module that
# gives the same library, or its linker flag. A link item with no entry here stops the configuration, so that a
# library added to the engine cannot go missing from the file.
include_guard(GLOBAL)

# <link item>=<pkg-config modules, comma-separated> or <link item>=-l<flag>; an empty right side links nothing
# (header-only libraries, and the headers of the libraries loaded on first use).
set(_zelvo_pc_map
  "fmt::fmt=fmt"
  "Threads::Threads=-pthread"
  "dl=-ldl"
  "AngelScript::AngelScript=-langelscript"
  "double-conversion::double-conversion=double-conversion"
  "absl::flat_hash_map=absl_flat_hash_map"
  "absl::flat_hash_set=absl_flat_hash_set"
  "absl::hash=absl_hash"
  "CpuFeatures::cpu_features=-lcpu_features"
  "SDL2::SDL2=sdl2"
  "GLEW::GLEW=glew"
  "OpenGL::GL=gl"
  "X11::X11=x11"
  "X11::Xrandr=xrandr"
  "PNG::PNG=libpng"
  "opencv_core=-lopencv_core"
  "opencv_imgproc=-lopencv_imgproc"
  "opencv_videoio=-lopencv_videoio"
  "PkgConfig::zstd=libzstd"
  "PkgConfig::libdeflate=libdeflate"
  "PkgConfig::uuid=uuid"
  "PkgConfig::xdesktop=xfixes,xi"
  "PkgConfig::freetype=freetype2"
  "PkgConfig::harfbuzz=harfbuzz"
  "PkgConfig::agg=libagg"
  "Boost::headers="
  "tinyobjloader::tinyobjloader=tinyobjloader")

function(_zelvo_pc_items out_modules out_flags)
  set(modules)
  set(flags)
  foreach(item IN LISTS ARGN)
    if(item MATCHES "^zelvo_headers_")
      continue()
    endif()
    set(found FALSE)
    foreach(entry IN LISTS _zelvo_pc_map)
      string(FIND "${entry}" "=" eq)
      string(SUBSTRING "${entry}" 0 ${eq} key)
      if(key STREQUAL item)
        math(EXPR eq "${eq} + 1")
        string(SUBSTRING "${entry}" ${eq} -1 value)
        if(value MATCHES "^-")
          list(APPEND flags "${value}")
        elseif(value)
          string(REPLACE "," ";" value "${value}")
          list(APPEND modules ${value})
        endif()
        set(found TRUE)
        break()
      endif()
    endforeach()
    if(NOT found)
      message(FATAL_ERROR "zelvo.pc: the engine links \"${item}\", which cmake/ZelvoPkgConfig.cmake does not map to "
                          "a pkg-config module or a linker flag")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES modules)
  list(REMOVE_DUPLICATES flags)
  list(JOIN modules ", " modules)
  list(JOIN flags " " flags)
  set(${out_modules} "${modules}" PARENT_SCOPE)
  set(${out_flags} "${flags}" PARENT_SCOPE)
endfunction()

_zelvo_pc_items(ZELVO_PC_REQUIRES _zelvo_public_flags ${ZELVO_PUBLIC_LIBS})
_zelvo_pc_items(ZELVO_PC_REQUIRES_PRIVATE _zelvo_private_flags ${ZELVO_PRIVATE_LIBS})
# The public libraries' flags are needed by a static link only, like the private ones.
set(ZELVO_PC_LIBS_PRIVATE "${_zelvo_public_flags} ${_zelvo_private_flags}")
# Debian builds AngelScript inside its namespace: <angelscript.h> must see it too.
set(ZELVO_PC_CFLAGS "-DAS_USE_NAMESPACE")
# A program records only the libraries it really calls, as with Zelvo::zelvo.
set(ZELVO_PC_LDFLAGS "-Wl,--as-needed")
if(ZELVO_SANITIZERS)
  list(JOIN ZELVO_SANITIZERS "," _zelvo_san)
  string(APPEND ZELVO_PC_CFLAGS " -fsanitize=${_zelvo_san} -fno-omit-frame-pointer -fno-sanitize-recover=undefined")
  string(APPEND ZELVO_PC_LDFLAGS " -fsanitize=${_zelvo_san}")
endif()
# The engine's own archives: libzelvo.a first, then any other library of the export set in its order, then the stubs
# of the libraries loaded on first use, which resolve the calls of all of them.
set(ZELVO_PC_ENGINE_LIBS "-lzelvo")
foreach(_zelvo_target IN LISTS ZELVO_EXPORTED_STATIC_LIBRARIES)
  if(NOT _zelvo_target STREQUAL "zelvo" AND NOT _zelvo_target STREQUAL "zelvo_lazy")
    get_target_property(_zelvo_name ${_zelvo_target} OUTPUT_NAME)
    if(NOT _zelvo_name)
      set(_zelvo_name ${_zelvo_target})
    endif()
    string(APPEND ZELVO_PC_ENGINE_LIBS " -l${_zelvo_name}")
  endif()
endforeach()
file(RELATIVE_PATH ZELVO_PC_PREFIX_FROM_PCDIR "/prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/prefix")
string(REGEX REPLACE "/$" "" ZELVO_PC_PREFIX_FROM_PCDIR "${ZELVO_PC_PREFIX_FROM_PCDIR}")
configure_file("${CMAKE_CURRENT_LIST_DIR}/zelvo.pc.in" "${CMAKE_BINARY_DIR}/zelvo-install/zelvo.pc" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/zelvo-install/zelvo.pc" DESTINATION "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
