/*
 * Abstract interface through which the engine opens and closes its console and switches the output
 * encoding.
 */
#pragma once
// The optional console.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoConsole
	{
	public:
		virtual ~IZelvoConsole() = default;
		virtual void open() = 0;
		virtual void close() = 0;
		virtual void restoreOutputCodePage() = 0;
		virtual void setUTF8OutputCodePage() = 0;
	};
}
