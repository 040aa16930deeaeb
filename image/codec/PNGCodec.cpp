// PNG through libpng, over the engine's byte streams. libpng reports errors by longjmp, so every
// function that calls into it after setjmp keeps only trivially destructible locals; the C++ objects
// it fills live in the caller.
#include <csetjmp>
#include <png.h>

#include "image/codec/CodecUtil.hpp"
#include "image/codec/PNGFastPath.hpp"
#include "zlv/BinaryWriter.hpp"
#include "zlv/ImageCodecs.hpp"
#include "zlv/MemoryWriter.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv
{
	namespace
	{
		// The reason libpng gave up, kept for the one log line of a failed decode.
		struct ErrorText
		{
			// Zero-filled, and OnError() copies at most 159 characters, so the text always ends in
			// a zero.
			char text[160] = {};
		};

		// libpng requires that its error callback does not return; the jump goes to the setjmp of
		// the function that is calling libpng. The write side passes no ErrorText, so the pointer
		// can be null.
		[[noreturn]] void OnError(png_structp png, png_const_charp message)
		{
			if (auto* error = static_cast<ErrorText*>(png_get_error_ptr(png)); error && message)
			{
				std::strncpy(error->text, message, sizeof(error->text) - 1);
			}
			png_longjmp(png, 1);
		}

		// Warnings are dropped; without a callback libpng would print them to stderr.
		void OnWarning(png_structp, png_const_charp) {}

		// A read callback has no return value to report a short read with, so it raises a libpng
		// error, which jumps out of this function.
		void ReadFromReader(png_structp png, png_bytep data, png_size_t length)
		{
			auto* reader = static_cast<IReader*>(png_get_io_ptr(png));
			if (reader->read(data, int64(length)) != int64(length))
			{
				png_error(png, "unexpected end of stream");
			}
		}

		void WriteToWriter(png_structp png, png_bytep data, png_size_t length)
		{
			static_cast<IWriter*>(png_get_io_ptr(png))->write(data, int64(length));
		}

		constexpr png_alloc_size_t MaxChunkBytes = png_alloc_size_t(8) << 20;

		// Ancillary chunks that change nothing in the decoded pixels (the decoder asks for no background,
		// significant-bit or colour-management transformation), each name followed by its terminating zero.
		constexpr png_byte IgnoredChunks[] = "bKGD\0eXIf\0hIST\0iCCP\0iTXt\0oFFs\0pCAL\0pHYs\0sBIT\0sCAL\0sPLT\0"
		                                     "tEXt\0tIME\0zTXt";

		// Owns the read structures for one call.
		struct ReadStructs
		{
			png_structp png = nullptr;
			png_infop info = nullptr;
			ErrorText error;

			// libpng keeps the addresses of error and reader, so this object must stay where it is
			// and the reader must outlive it. The chunk count is the list's 70 bytes, with the
			// literal's own closing zero, divided by 5 bytes a name: 14. gAMA and tRNS are absent
			// from the list because the pixel conversion uses them.
			explicit ReadStructs(IReader& reader)
			{
				png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, OnError, OnWarning);
				if (png)
				{
					info = png_create_info_struct(png);
					png_set_read_fn(png, &reader, ReadFromReader);
					// Bounds for what a file may make libpng allocate before the engine sees the header: one
					// ancillary chunk at most 8 MiB, at most 256 of them kept, sides no wider than 16 bits (the
					// engine's own size check and message come after).
					png_set_chunk_malloc_max(png, MaxChunkBytes);
					png_set_chunk_cache_max(png, 256);
					png_set_user_limits(png, 0xFFFF, 0xFFFF);
					// The chunks the decoder never reads are skipped unread. libpng would otherwise reserve the
					// length a text, profile or table chunk declares, whatever the file holds, before reading it.
					png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, IgnoredChunks,
					                            int(sizeof(IgnoredChunks) / 5));
				}
			}

			// Also works after a constructor that got only halfway: png_destroy_read_struct() does
			// nothing when png is null, and info is passed only if it was created.
			~ReadStructs() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }

			ReadStructs(const ReadStructs&) = delete;
			ReadStructs& operator=(const ReadStructs&) = delete;

			[[nodiscard]] bool ok() const noexcept { return png && info; }
		};

		struct Header
		{
			png_uint_32 width = 0, height = 0;
			int bitDepth = 0, colorType = 0;
		};

		bool ReadHeader(png_structp png, png_infop info, Header* header)
		{
			// Each stage sets its own jump target, because a target is valid only while the
			// function that called setjmp is still running. An error in a libpng call below lands
			// here with a nonzero value.
			if (setjmp(png_jmpbuf(png)))
			{
				return false;
			}
			png_read_info(png, info);
			header->width = png_get_image_width(png, info);
			header->height = png_get_image_height(png, info);
			header->bitDepth = png_get_bit_depth(png, info);
			header->colorType = png_get_color_type(png, info);
			return true;
		}

		void DecodeFail(const ReadStructs& s, const FilePathView path)
		{
			codec::LogDecodeFail(Fmt(U"❌ PNGDecoder::decode(): {}", TextCodec::FromUTF8(s.error.text)), path);
		}

		void SizeFail(const Header& header, const FilePathView path)
		{
			codec::LogDecodeFail(
			    Fmt(U"PNGDecoder::decode(): Image size {}x{} is not supported", header.width, header.height), path);
		}

		// Converts to a display gamma of 2.2 when the file states its own. A file gamma of 0.45455
		// times 2.2 gives about 1 and changes nothing, while 1.0 is brightened. A libpng error
		// here jumps to the caller's setjmp.
		void ApplyGamma(png_structp png, png_infop info)
		{
			double fileGamma = 0.0;
			if (png_get_gAMA(png, info, &fileGamma))
			{
				png_set_gamma(png, 2.2, fileGamma);
			}
		}

		// Transformations to 8-bit RGBA, then the whole image straight into the pixels.
		bool ReadRGBA(png_structp png, png_infop info, const Header* header, Image* image, Array<png_bytep>* rows)
		{
			if (setjmp(png_jmpbuf(png)))
			{
				return false;
			}
			// The conversions are only requested here and take effect in png_read_update_info(),
			// so all of them have to precede it. A 4-bit palette image, for example, becomes RGB,
			// and RGBA if it has a tRNS chunk.
			if (header->colorType == PNG_COLOR_TYPE_PALETTE)
			{
				png_set_palette_to_rgb(png);
			}
			if (png_get_valid(png, info, PNG_INFO_tRNS))
			{
				png_set_tRNS_to_alpha(png);
			}
			if (header->colorType == PNG_COLOR_TYPE_GRAY && header->bitDepth < 8)
			{
				png_set_expand_gray_1_2_4_to_8(png);
			}
			// Scales 16-bit samples to 8 bits accurately instead of just cutting off the low byte.
			if (header->bitDepth == 16)
			{
				png_set_scale_16(png);
			}
			if (header->bitDepth < 8)
			{
				png_set_packing(png);
			}
			if (header->colorType == PNG_COLOR_TYPE_GRAY || header->colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
			{
				png_set_gray_to_rgb(png);
			}
			// Matters only for images still without alpha, which become opaque: libpng leaves an
			// existing alpha channel as it is.
			png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
			ApplyGamma(png, info);
			png_read_update_info(png, info);

			// libpng writes rows straight into the image: refuse any layout that is not 4 bytes a pixel.
			if (png_get_channels(png, info) != 4 || png_get_rowbytes(png, info) != png_size_t(image->stride()))
			{
				return false;
			}
			for (int32 y = 0; y < image->height(); ++y)
			{
				(*rows)[size_t(y)] = image->dataAsUint8() + size_t(y) * image->stride();
			}
			// Takes pointers to all rows at once because an interlaced file visits the rows in
			// several passes.
			png_read_image(png, rows->data());
			// Reads on to the end chunk, so a stream that breaks off after the pixels also makes
			// this function return false.
			png_read_end(png, nullptr);
			return true;
		}

		// Leaves the 16-bit samples as stored, high byte first, and reports the row layout for
		// decodeGray16() to step through. The buffer can be sized only once libpng knows the row
		// length, so it is resized here but owned by the caller, where a longjmp cannot skip its
		// destructor.
		bool ReadGray16(png_structp png, png_infop info, const Header* header, Array<uint8>* buffer,
		                Array<png_bytep>* rows, png_size_t* rowBytes, int* channels)
		{
			if (setjmp(png_jmpbuf(png)))
			{
				return false;
			}
			if (header->colorType == PNG_COLOR_TYPE_PALETTE)
			{
				png_set_palette_to_rgb(png);
			}
			if (png_get_valid(png, info, PNG_INFO_tRNS))
			{
				png_set_tRNS_to_alpha(png);
			}
			if (header->colorType == PNG_COLOR_TYPE_GRAY && header->bitDepth < 8)
			{
				png_set_expand_gray_1_2_4_to_8(png);
			}
			ApplyGamma(png, info);
			png_read_update_info(png, info);

			// With a tRNS chunk each pixel arrives as gray and alpha: the rows are read at the size
			// libpng reports and only the gray sample is kept.
			*rowBytes = png_get_rowbytes(png, info);
			*channels = png_get_channels(png, info);
			// At width 100 a row needs at least 200 bytes for gray alone and 400 with alpha.
			if (*channels < 1 || *rowBytes < png_size_t(header->width) * 2 * png_size_t(*channels))
			{
				return false;
			}
			buffer->resize(*rowBytes * header->height);
			for (png_uint_32 y = 0; y < header->height; ++y)
			{
				(*rows)[y] = buffer->data() + size_t(y) * *rowBytes;
			}
			png_read_image(png, rows->data());
			png_read_end(png, nullptr);
			return true;
		}

		// Writes the image row by row as 8-bit RGBA. libpng refuses a side of zero in
		// png_set_IHDR(), so an empty image ends in false.
		bool WritePNG(png_structp png, png_infop info, const Image* image, IWriter* writer, int32 filterMask)
		{
			if (setjmp(png_jmpbuf(png)))
			{
				return false;
			}
			png_set_write_fn(png, writer, WriteToWriter, nullptr);
			png_set_IHDR(png, info, png_uint_32(image->width()), png_uint_32(image->height()), 8,
			             PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
			             PNG_FILTER_TYPE_DEFAULT);
			png_set_filter(png, 0, filterMask);
			png_write_info(png, info);
			for (int32 y = 0; y < image->height(); ++y)
			{
				png_write_row(png, image->dataAsUint8() + size_t(y) * image->stride());
			}
			png_write_end(png, info);
			return true;
		}
	}

	StringView PNGDecoder::name() const
	{
		return U"PNG";
	}

	ImageFormat PNGDecoder::imageFormat() const noexcept
	{
		return ImageFormat::PNG;
	}

	bool PNGDecoder::isHeader(const uint8 (&bytes)[16]) const
	{
		static constexpr uint8 signature[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
		return std::memcmp(bytes, signature, sizeof(signature)) == 0;
	}

	const Array<String>& PNGDecoder::possibleExtensions() const
	{
		static const Array<String> extensions = codec::MakeExtensions({U"png"});
		return extensions;
	}

	Optional<ImageInfo> PNGDecoder::getImageInfo(IReader& reader, FilePathView) const
	{
		ReadStructs s{reader};
		Header header;
		// The header is fetched with ordinary reads from the current position, so the stream has
		// moved on afterwards.
		if (!s.ok() || !ReadHeader(s.png, s.info, &header))
		{
			return none;
		}

		const bool deep = (header.bitDepth == 16);
		ImagePixelFormat pixelFormat = ImagePixelFormat::Unknown;
		switch (header.colorType)
		{
			case PNG_COLOR_TYPE_GRAY:
				pixelFormat = deep ? ImagePixelFormat::Gray16 : ImagePixelFormat::Gray8;
				break;
			case PNG_COLOR_TYPE_GRAY_ALPHA:
				pixelFormat = deep ? ImagePixelFormat::Gray16A16 : ImagePixelFormat::Gray8A8;
				break;
			case PNG_COLOR_TYPE_RGB:
				// The depth plays no part here: 16-bit RGB is reported as R8G8B8 too. The default
				// case reports palette images as R8G8B8A8, with or without transparency.
				pixelFormat = ImagePixelFormat::R8G8B8;
				break;
			default:
				pixelFormat = ImagePixelFormat::R8G8B8A8;
				break;
		}
		return ImageInfo{Point{int32(header.width), int32(header.height)}, ImageFormat::PNG, pixelFormat, false};
	}

	Image PNGDecoder::decode(IReader& reader, const FilePathView path) const
	{
		return detail::DecodePNG(reader, path);
	}

	// Works in three stages, structures, header and pixels, each with its own failure report. The
	// image and the row pointers are allocated here, between the libpng stages, so a longjmp
	// inside ReadRGBA() cannot skip their destructors.
	Image detail::DecodePNGThroughLibpng(IReader& reader, const FilePathView path)
	{
		ReadStructs s{reader};
		Header header;
		if (!s.ok())
		{
			codec::LogDecodeFail(U"❌ PNGDecoder::decode(): png_create_read_struct() failed", path);
			return Image{};
		}
		if (!ReadHeader(s.png, s.info, &header))
		{
			DecodeFail(s, path);
			return Image{};
		}
		if (header.width > Image::MaxSide || header.height > Image::MaxSide)
		{
			SizeFail(header, path);
			return Image{};
		}

		Image image(header.width, header.height);
		Array<png_bytep> rows(header.height);
		if (!ReadRGBA(s.png, s.info, &header, &image, &rows))
		{
			DecodeFail(s, path);
			return Image{};
		}
		return image;
	}

	Grid<uint16> PNGDecoder::decodeGray16(IReader& reader, const FilePathView pathHint) const
	{
		ReadStructs s{reader};
		Header header;
		if (!s.ok() || !ReadHeader(s.png, s.info, &header))
		{
			return Grid<uint16>{};
		}
		if (header.width > Image::MaxSide || header.height > Image::MaxSide)
		{
			SizeFail(header, pathHint);
			return Grid<uint16>{};
		}
		// Only true 16-bit gray gives a grid; other PNG kinds return an empty one without a log
		// line.
		if (header.colorType != PNG_COLOR_TYPE_GRAY || header.bitDepth != 16)
		{
			return Grid<uint16>{};
		}

		Array<uint8> buffer;
		Array<png_bytep> rows(header.height);
		png_size_t rowBytes = 0;
		int channels = 0;
		if (!ReadGray16(s.png, s.info, &header, &buffer, &rows, &rowBytes, &channels))
		{
			return Grid<uint16>{};
		}

		Grid<uint16> grid(header.width, header.height);
		for (png_uint_32 y = 0; y < header.height; ++y)
		{
			const uint8* src = buffer.data() + size_t(y) * rowBytes;
			uint16* dst = grid[y];
			// A step is 2 bytes times the channels: 2 for gray alone, 4 with alpha, whose sample
			// is passed over. The bytes 0x12 0x34 become 0x1234.
			for (png_uint_32 x = 0; x < header.width; ++x, src += 2 * channels)
			{
				dst[x] = codec::ReadBE16(src);
			}
		}
		return grid;
	}

	StringView PNGEncoder::name() const
	{
		return U"PNG";
	}

	ImageFormat PNGEncoder::imageFormat() const noexcept
	{
		return ImageFormat::PNG;
	}

	const Array<String>& PNGEncoder::possibleExtensions() const
	{
		static const Array<String> extensions = codec::MakeExtensions({U"png"});
		return extensions;
	}

	// encode() and save() end up here. WritePNG() catches libpng's errors itself and returns, so
	// the structures are destroyed after success and failure alike. On false the writer may
	// already hold part of a file.
	bool PNGEncoder::Write(const Image& image, IWriter& writer, const int32 filterMask)
	{
		if (!writer.isOpen())
		{
			return false;
		}
		png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
		if (!png)
		{
			return false;
		}
		png_infop info = png_create_info_struct(png);
		if (!info)
		{
			png_destroy_write_struct(&png, nullptr);
			return false;
		}
		const bool result = WritePNG(png, info, &image, &writer, filterMask);
		png_destroy_write_struct(&png, &info);
		return result;
	}

	ByteArray PNGEncoder::encode(const Image& image) const
	{
		MemoryWriter writer;
		// Whatever a failed write left in the memory writer is discarded, so the caller gets a
		// whole file or nothing.
		if (!Write(image, writer, AllFilters))
		{
			return ByteArray{};
		}
		return writer.retrieve();
	}

	bool PNGEncoder::encode(const Image& image, IWriter& writer) const
	{
		return Write(image, writer, AllFilters);
	}

	bool PNGEncoder::save(const Image& image, const FilePathView path) const
	{
		BinaryWriter writer{path, OpenMode::Trunc};
		if (!writer.isOpen())
		{
			return false;
		}
		return Write(image, writer, AllFilters);
	}
}
