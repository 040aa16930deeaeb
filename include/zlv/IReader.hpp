#pragma once
// IReader: a positioned, random-access byte source. Sizes and positions are signed 64-bit byte
// counts from the start of the source. Every copying operation returns the number of bytes copied
// (0 at the end, for a bad argument, a closed source or a failure) and never throws.
#include "Common.hpp"

namespace zlv
{
	class IReader
	{
	public:
		virtual ~IReader() = default;

		[[nodiscard]] virtual bool supportsLookahead() const = 0;
		[[nodiscard]] virtual bool isOpen() const = 0;
		[[nodiscard]] virtual int64 size() const = 0;
		[[nodiscard]] virtual int64 getPos() const = 0;
		// False, and no move, when pos lies outside [0, size()].
		virtual bool setPos(int64 pos) = 0;
		// Moves by offset, clamped to [0, size()]; returns the new position.
		virtual int64 skip(int64 offset) = 0;
		// Copies up to size bytes starting at pos; the position ends after the copied bytes.
		virtual int64 read(void* dst, int64 pos, int64 size) = 0;
		// Copies up to size bytes from the current position and advances.
		virtual int64 read(void* dst, int64 size) = 0;
		// As read, but the position does not change.
		virtual int64 lookahead(void* dst, int64 pos, int64 size) const = 0;
		virtual int64 lookahead(void* dst, int64 size) const = 0;
	};
}
