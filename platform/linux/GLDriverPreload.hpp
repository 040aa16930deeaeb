#pragma once
// Opening the window's OpenGL context loads Mesa's driver (one shared object for every Gallium driver, llvmpipe
// included) and LLVM beneath it: some 150 MB of code to map and relocate, which the window thread did while the main
// thread waited for the window. The main thread loads them itself meanwhile; the window thread's later load of the
// same files then finds them in place.
namespace zlv::Platform
{
	// Loads the GLX vendor library and the Gallium driver the way libglvnd and Mesa's loader do, where they exist;
	// does nothing when the user points Mesa elsewhere (LIBGL_DRIVERS_PATH, LIBGL_ALWAYS_INDIRECT). The libraries
	// stay loaded for the process, as they would once the context exists.
	void PreloadOpenGLDriver() noexcept;
}
