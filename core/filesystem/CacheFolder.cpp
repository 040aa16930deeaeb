/*
 * Builds the per-user cache folder paths of the engine and of applications, and unpacks Zstandard
 * files from one path to another. The path functions only compose text and create nothing on disk.
 * Decompression streams through two fixed buffers, so memory use does not grow with the file.
 */
#include "zlv/CacheFolder.hpp"
#include <memory>
#include <zstd.h>
#include "zlv/BinaryReader.hpp"
#include "zlv/BinaryWriter.hpp"
#include "zlv/FileSystem.hpp"
#include "zlv/Format.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/Version.hpp"

namespace zlv
{
	FilePath EngineCacheFolder()
	{
		return FileSystem::GetFolderPath(SpecialFolder::LocalAppData) + U"Zelvo/" + ZelvoVersion + U"/";
	}

	FilePath AppCacheFolder(const StringView name)
	{
		// Dropping the slash and the dot keeps the result a single folder level. Different names
		// can meet in one folder: "my.app" and "myapp" both give "myapp".
		static constexpr StringView Removed = U"\"*,./:;<>?\\|";
		String folder;
		folder.reserve(name.size());
		for (const char32 ch : name)
		{
			if (Removed.find(ch) == StringView::npos)
			{
				folder.push_back(ch);
			}
		}
		// A name made only of removed characters, such as "...", would leave no folder of its own,
		// so the hash of the original name stands in as 16 hex digits.
		if (folder.empty())
		{
			const uint64 hash = HashFNV1a64(name.data(), name.size() * sizeof(char32));
			folder = Fmt(U"{:0>16X}", hash);
		}
		return FileSystem::GetFolderPath(SpecialFolder::LocalAppData) + U"ZelvoApps/" + folder + U"/";
	}

	bool DecompressFile(const FilePathView source, const FilePathView target)
	{
		BinaryReader reader{source};
		if (!reader.isOpen())
		{
			return false;
		}

		const size_t inputSize = ZSTD_DStreamInSize();
		const size_t outputSize = ZSTD_DStreamOutSize();
		const auto input = std::make_unique<uint8[]>(inputSize);
		const auto output = std::make_unique<uint8[]>(outputSize);

		const std::unique_ptr<ZSTD_DStream, decltype(&ZSTD_freeDStream)> stream{ZSTD_createDStream(),
		                                                                        &ZSTD_freeDStream};
		if ((!stream) || ZSTD_isError(ZSTD_initDStream(stream.get())))
		{
			return false;
		}

		// Opening truncates the target, so it waits until the source and the decoder are ready; a
		// failure before this point leaves an existing target as it was.
		BinaryWriter writer{target, OpenMode::Trunc};
		if (!writer.isOpen())
		{
			return false;
		}

		const auto fail = [&writer]
		{
			writer.clear();
			writer.close();
			return false;
		};

		// Nonzero until a frame has been decoded and flushed completely: an input that ends
		// while it is nonzero stopped in the middle of a frame.
		size_t pending = 1;
		for (;;)
		{
			const int64 got = reader.read(input.get(), static_cast<int64>(inputSize));
			if (got <= 0)
			{
				break;
			}
			ZSTD_inBuffer in{input.get(), static_cast<size_t>(got), 0};
			ZSTD_outBuffer out{output.get(), outputSize, 0};
			// One input chunk can yield many output buffers. A full output buffer may mean that
			// the decoder still holds data, so the loop goes round again even when the chunk is
			// used up.
			do
			{
				out.pos = 0;
				const size_t result = ZSTD_decompressStream(stream.get(), &out, &in);
				if (ZSTD_isError(result))
				{
					return fail();
				}
				pending = result;
				if ((out.pos > 0) &&
				    (writer.write(output.get(), static_cast<int64>(out.pos)) != static_cast<int64>(out.pos)))
				{
					return fail();
				}
			} while ((in.pos < in.size) || (out.pos == out.size));
		}

		// An empty source fails here too, as pending still has its initial 1.
		if (pending != 0)
		{
			return fail();
		}
		return writer.close();
	}
}
