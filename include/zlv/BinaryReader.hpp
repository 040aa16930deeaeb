#pragma once
// BinaryReader: reads a file on disk or a file embedded in the executable ("//name").
// Copies share one source and one position; the source closes when the last copy goes.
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
		int64 read(void* dst, int64 pos, int64 size) override;
		int64 read(void* dst, int64 size) override;
		int64 lookahead(void* dst, int64 pos, int64 size) const override;
		int64 lookahead(void* dst, int64 size) const override;

		// Full path of the open file, or the resource path as given; empty when closed.
		[[nodiscard]] const FilePath& path() const;

		class BinaryReaderDetail;

	private:
		std::shared_ptr<BinaryReaderDetail> pImpl;
	};
}
