#pragma once
// IWriter: a positioned byte sink, in the units of IReader.
#include "Common.hpp"

namespace zlv
{
	class IWriter
	{
	public:
		virtual ~IWriter() = default;

		[[nodiscard]] virtual bool isOpen() const = 0;
		[[nodiscard]] virtual int64 size() = 0;
		[[nodiscard]] virtual int64 getPos() = 0;
		virtual bool setPos(int64 pos) = 0;
		// Writes size bytes at the write position and advances; returns the number of bytes
		// accepted, 0 for a null source, a size of 0 or less, or a failure.
		virtual int64 write(const void* src, int64 size) = 0;
	};
}
