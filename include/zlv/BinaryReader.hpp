#pragma once
// BinaryReader: reads a file on disk or a file embedded in the executable ("//name").
// Copies share one source and one position; the source closes when the last copy goes.
#include <algorithm>
#include <cstring>
#include <memory>
#include "FilePath.hpp"
#include "IReader.hpp"

namespace zlv
{
	class BinaryReader final : public IReader
	{
	public:
		// Opens path; failure leaves a reader whose isOpen() is false (and a log line).
		explicit BinaryReader(FilePathView path);
		explicit BinaryReader(const FilePath& path) : BinaryReader(FilePathView(path)) {}
		explicit BinaryReader(const char32* path) : BinaryReader(FilePathView(path)) {}

		[[nodiscard]] bool supportsLookahead() const override { return true; }
		[[nodiscard]] bool isOpen() const override;
		[[nodiscard]] int64 size() const override;
		[[nodiscard]] int64 getPos() const override;
		bool setPos(int64 pos) override;
		int64 skip(int64 offset) override;
		int64 read(void* dst, const int64 pos, const int64 size) override
		{
			return m_resource ? readResource(dst, pos, size) : readFile(dst, pos, size);
		}
		int64 read(void* dst, const int64 size) override
		{
			return m_resource ? readResource(dst, *m_resourcePos, size) : readFile(dst, size);
		}
		int64 lookahead(void* dst, int64 pos, int64 size) const override;
		int64 lookahead(void* dst, int64 size) const override;

		// Full path of the open file, or the resource path as given; empty when closed.
		[[nodiscard]] const FilePath& path() const;

		class BinaryReaderDetail;

	private:
		std::shared_ptr<BinaryReaderDetail> pImpl;

		// An embedded file neither moves nor closes while a reader refers to it: its bytes, its size and the
		// position that every copy shares are kept here, so that reading it is one clamped copy in place.
		const uint8* m_resource = nullptr;
		int64 m_resourceSize = 0;
		int64* m_resourcePos = nullptr;

		int64 readResource(void* dst, const int64 pos, const int64 size) noexcept
		{
			if ((dst == nullptr) || (size <= 0) || (pos < 0) || (m_resourceSize < pos))
			{
				return 0;
			}
			const int64 count = std::min(size, m_resourceSize - pos);
			std::memcpy(dst, m_resource + pos, static_cast<size_t>(count));
			*m_resourcePos = pos + count;
			return count;
		}

		int64 readFile(void* dst, int64 pos, int64 size);
		int64 readFile(void* dst, int64 size);
	};
}
