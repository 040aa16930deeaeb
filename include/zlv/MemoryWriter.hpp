#pragma once
// MemoryWriter: an IWriter into an owned ByteArray.
#include "ByteArray.hpp"
#include "IWriter.hpp"

namespace zlv
{
	class MemoryWriter final : public IWriter
	{
	public:
		MemoryWriter() = default;

		[[nodiscard]] bool isOpen() const override { return true; }
		[[nodiscard]] int64 size() override { return static_cast<int64>(m_buffer.size()); }
		[[nodiscard]] int64 getPos() override { return m_pos; }
		// Any position is accepted, also past the end; a write there zero-fills the gap.
		bool setPos(int64 pos) override
		{
			m_pos = pos;
			return true;
		}
		int64 write(const void* src, int64 size) override;

		// Moves the bytes out; the writer is empty afterwards and keeps its position.
		[[nodiscard]] ByteArray retrieve();

	private:
		ByteArray m_buffer;
		int64 m_pos = 0;
	};
}
