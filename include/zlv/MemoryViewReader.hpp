/*
 * Reads a caller's memory block through a movable position, with const lookahead calls that leave
 * that position where it was.
 */
#pragma once
// MemoryViewReader: an IReader over a block of memory the caller owns and keeps unchanged.
#include "IReader.hpp"

namespace zlv
{
	class MemoryViewReader final : public IReader
	{
	public:
		MemoryViewReader() = default;
		// A null pointer or a negative size gives size 0. Being open depends on the pointer alone,
		// so an empty block with a non-null address still counts as open.
		MemoryViewReader(const void* data, int64 size) noexcept
		    : m_size{data ? (size < 0 ? 0 : size) : 0}, m_data{static_cast<const uint8*>(data)}
		{
		}

		[[nodiscard]] bool supportsLookahead() const override { return true; }
		[[nodiscard]] bool isOpen() const override { return m_data != nullptr; }
		[[nodiscard]] int64 size() const override { return m_size; }
		[[nodiscard]] int64 getPos() const override { return m_pos; }
		bool setPos(int64 pos) override;
		int64 skip(int64 offset) override;
		int64 read(void* dst, int64 pos, int64 size) override;
		int64 read(void* dst, int64 size) override;
		int64 lookahead(void* dst, int64 pos, int64 size) const override;
		int64 lookahead(void* dst, int64 size) const override;

	private:
		int64 m_size = 0;
		int64 m_pos = 0;
		const uint8* m_data = nullptr;
	};
}
