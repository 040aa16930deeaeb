// Compiled into every sanitizer-built executable of the project.
// System libraries the engine talks to keep process-lifetime allocations that they never free
// (X11 and SDL connection caches, Mesa's driver state, fontconfig and D-Bus tables). They are not
// ours to fix, so LeakSanitizer ignores allocations made from inside them; leaks in engine code
// are still reported.
extern "C" const char* __lsan_default_suppressions()
{
	return "leak:libSDL2\n"
		   "leak:libX11\n"
		   "leak:libxcb\n"
		   "leak:libdbus\n"
		   "leak:libfontconfig\n"
		   "leak:libGLX\n"
		   "leak:libGLX_mesa\n"
		   "leak:libgallium\n"
		   "leak:swrast_dri\n"
		   "leak:libLLVM\n"
		   "leak:libglib\n"
		   "leak:libgobject\n"
		   "leak:libgio\n";
}
