/*
 * Reads from a block of memory through a cursor that stays between 0 and m_size. A read copies by
 * way of lookahead and then moves the cursor, which lookahead itself leaves alone.
 */
#include "zlv/MemoryViewReader.hpp"
#include <algorithm>
#include <cstring>

namespace zlv
{
	bool MemoryViewReader::setPos(const int64 pos)
	{
		if ((pos < 0) || (m_size < pos))
		{
			return false;
		}
		m_pos = pos;
		return true;
	}

	int64 MemoryViewReader::skip(const int64 offset)
	{
		if (offset >= 0)
		{
			// Comparing with the bytes left before adding keeps a huge offset from overflowing:
			// size 10, position 4 and offset 8 give 6 <= 8, so the cursor stops at 10.
			m_pos = ((m_size - m_pos) <= offset) ? m_size : (m_pos + offset);
		}
		else
		{
			m_pos = (offset <= -m_pos) ? 0 : (m_pos + offset);
		}
		return m_pos;
	}

	int64 MemoryViewReader::read(void* dst, const int64 pos, const int64 size)
	{
		const int64 count = lookahead(dst, pos, size);
		// These are the conditions lookahead accepts, so a rejected call leaves the cursor where
		// it was.
		if ((dst != nullptr) && (size > 0) && (0 <= pos) && (pos <= m_size) && (m_data != nullptr))
		{
			m_pos = pos + count;
		}
		return count;
	}

	int64 MemoryViewReader::read(void* dst, const int64 size)
	{
		return read(dst, m_pos, size);
	}

	int64 MemoryViewReader::lookahead(void* dst, const int64 pos, const int64 size) const
	{
		if ((m_data == nullptr) || (dst == nullptr) || (size <= 0) || (pos < 0) || (m_size < pos))
		{
			return 0;
		}
		const int64 count = std::min(size, m_size - pos);
		if (count > 0)
		{
			std::memcpy(dst, m_data + pos, static_cast<size_t>(count));
		}
		return count;
	}

	int64 MemoryViewReader::lookahead(void* dst, const int64 size) const
	{
		return lookahead(dst, m_pos, size);
	}
}
