/*
 * Writes bytes at a cursor into a growing array, overwriting what lies there and extending the end
 * when needed.
 */
#include "zlv/MemoryWriter.hpp"
#include <cstring>

namespace zlv
{
	int64 MemoryWriter::write(const void* src, const int64 size)
	{
		if ((src == nullptr) || (size <= 0) || (m_pos < 0))
		{
			return 0;
		}
		const auto count = static_cast<size_t>(size);
		const auto pos = static_cast<size_t>(m_pos);
		if (pos == m_buffer.size())
		{
			m_buffer.append(src, count);
		}
		else
		{
			// With 10 bytes held, writing 5 at position 8 grows the buffer to 13 before the copy.
			if (m_buffer.size() < (pos + count))
			{
				m_buffer.resize(pos + count);
			}
			std::memcpy(m_buffer.data() + pos, src, count);
		}
		m_pos += size;
		return size;
	}

	ByteArray MemoryWriter::retrieve()
	{
		ByteArray result = std::move(m_buffer);
		m_buffer = ByteArray{};
		return result;
	}
}
