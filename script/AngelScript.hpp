#pragma once
// The script library as the engine builds against it. Debian builds it inside namespace AngelScript, so every
// translation unit must see AS_USE_NAMESPACE before the header (programs get it from Zelvo::zelvo; engine sources and
// in-tree tests include this header instead of <angelscript.h>).
#ifndef AS_USE_NAMESPACE
#define AS_USE_NAMESPACE
#endif
#include <angelscript.h>
