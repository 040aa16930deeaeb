// Windows bitmaps: uncompressed 8, 24 and 32 bits per pixel in; 24-bit bottom-up out.
#include <cstdlib>

#include "image/codec/CodecUtil.hpp"
#include "zlv/ImageCodecs.hpp"
#include "zlv/MemoryWriter.hpp"

namespace zlv
{
	namespace
	{
		// 14 bytes of file header plus the 40-byte info header, the one info size decode()
		// accepts. In an 8-bit file the colour table therefore begins right after these bytes.
		constexpr int64 HeaderSize = 54;
		// Rows fetched by one read in decode(); the buffer there is sized from it, so a larger
		// value costs memory in proportion to the row size.
		constexpr int32 RowsPerBlock = 4;

		struct BMPHeader
		{
			uint32 dataOffset;
			uint32 infoSize;
			int32 width;
			int32 height;
			uint16 bitCount;
			uint32 compression;
			uint32 colorsUsed;
		};

		// Picks fields by byte offset, so the struct's own layout and padding never matter. The
		// furthest read ends at byte 50, within the HeaderSize bytes the caller must supply.
		[[nodiscard]] BMPHeader ParseHeader(const uint8* h) noexcept
		{
			BMPHeader header{};
			header.dataOffset = codec::ReadLE32(h + 10);
			header.infoSize = codec::ReadLE32(h + 14);
			header.width = static_cast<int32>(codec::ReadLE32(h + 18));
			header.height = static_cast<int32>(codec::ReadLE32(h + 22));
			header.bitCount = codec::ReadLE16(h + 28);
			header.compression = codec::ReadLE32(h + 30);
			header.colorsUsed = codec::ReadLE32(h + 46);
			return header;
		}

		// Rows are padded to a multiple of 4 bytes. Since 3 * width + width is divisible by 4,
		// width % 4 is exactly the padding needed: width 5 gives 15 + 1 = 16, width 6 gives 18 + 2
		// = 20.
		[[nodiscard]] constexpr uint32 RowSize24(const uint32 width) noexcept
		{
			return 3 * width + (width % 4);
		}

		// Needs HeaderSize writable bytes. A 5x2 image has rows of 16 bytes, so dataSize is 32 and
		// the file size field is 86.
		void FillHeader(uint8* h, const Image& image) noexcept
		{
			const uint32 rowSize = RowSize24(uint32(image.width()));
			const uint32 dataSize = rowSize * uint32(image.height());
			// Fields not set below stay 0, among them the compression field, which decode()
			// requires to be 0.
			std::memset(h, 0, HeaderSize);
			h[0] = 'B';
			h[1] = 'M';
			codec::WriteLE32(h + 2, uint32(HeaderSize) + dataSize);
			codec::WriteLE32(h + 10, uint32(HeaderSize));
			codec::WriteLE32(h + 14, 40);
			codec::WriteLE32(h + 18, uint32(image.width()));
			// A positive height declares the rows bottom-up, so both encoders must write the last
			// image row first.
			codec::WriteLE32(h + 22, uint32(image.height()));
			codec::WriteLE16(h + 26, 1);
			codec::WriteLE16(h + 28, 24);
			codec::WriteLE32(h + 34, dataSize);
		}

		// Writes exactly RowSize24(width) bytes to dst. The loop leaves dst just past the last
		// pixel, which is where the zero padding goes.
		void WriteRow(const Color* src, const uint32 width, uint8* dst) noexcept
		{
			for (uint32 x = 0; x < width; ++x, dst += 3)
			{
				dst[0] = src[x].b;
				dst[1] = src[x].g;
				dst[2] = src[x].r;
			}
			std::memset(dst, 0, width % 4);
		}
	}

	StringView BMPDecoder::name() const
	{
		return U"BMP";
	}

	ImageFormat BMPDecoder::imageFormat() const noexcept
	{
		return ImageFormat::BMP;
	}

	bool BMPDecoder::isHeader(const uint8 (&bytes)[16]) const
	{
		return bytes[0] == 0x42 && bytes[1] == 0x4D;
	}

	const Array<String>& BMPDecoder::possibleExtensions() const
	{
		static const Array<String> extensions = codec::MakeExtensions({U"bmp"});
		return extensions;
	}

	// Needs only the first 30 bytes, up to the end of the bit count. Compression, info size and
	// side limits are checked in decode(), not here.
	Optional<ImageInfo> BMPDecoder::getImageInfo(IReader& reader, const FilePathView pathHint) const
	{
		uint8 h[30];
		if (reader.lookahead(h, sizeof(h)) != int64(sizeof(h)))
		{
			codec::LogDecodeFail(U"❌ BMPDecoder::getImageInfo(): Offset is invalid", pathHint);
			return none;
		}
		const int32 width = static_cast<int32>(codec::ReadLE32(h + 18));
		const int32 height = static_cast<int32>(codec::ReadLE32(h + 22));
		const uint16 bitCount = codec::ReadLE16(h + 28);
		ImageInfo info;
		// A negative height marks top-down rows, so the size reports its magnitude: -2 becomes 2.
		// Negating as unsigned avoids signed overflow at the int32 minimum.
		info.size = Point{width, (height < 0) ? int32(0u - uint32(height)) : height};
		info.imageFormat = ImageFormat::BMP;
		// 8-bit files also report R8G8B8, because decode() expands palette indices to full
		// colours.
		info.pixelFormat = (bitCount == 32) ? ImagePixelFormat::R8G8B8X8 : ImagePixelFormat::R8G8B8;
		info.isAnimated = false;
		return info;
	}

	// Rejected headers give an empty image. Once the image is allocated, each later exit returns
	// it at full size, even if few or no rows were filled.
	Image BMPDecoder::decode(IReader& reader, const FilePathView pathHint) const
	{
		uint8 h[HeaderSize];
		if (reader.read(h, HeaderSize) != HeaderSize)
		{
			codec::LogDecodeFail(U"❌ BMPDecoder::decode(): Failed to read header", pathHint);
			return Image{};
		}

		const BMPHeader header = ParseHeader(h);
		if (header.infoSize != 40)
		{
			codec::LogDecodeFail(U"❌ BMPDecoder::decode(): BMPHeader::biSize != 40", pathHint);
			return Image{};
		}
		if (header.compression != 0)
		{
			codec::LogDecodeFail(U"❌ BMPDecoder::decode(): Compressed BMP is not supported", pathHint);
			return Image{};
		}

		// Widened first, because the magnitude of the int32 minimum does not fit in an int32.
		const int64 absHeight = std::llabs(int64(header.height));
		if (header.width < 1 || !codec::SideOK(header.width) || absHeight < 1 || !codec::SideOK(absHeight))
		{
			codec::LogDecodeFail(
			    Fmt(U"BMPDecoder::decode(): Image size {}x{} is not supported", header.width, absHeight), pathHint);
			return Image{};
		}

		const uint32 width = uint32(header.width), height = uint32(absHeight);
		const bool bottomUp = (header.height > 0);
		Image image(width, height);

		uint32 rowSize = 0;
		int32 bytesPerPixel = 0;
		Color palette[256] = {};
		switch (header.bitCount)
		{
			case 8:
			{
				// One byte per pixel, rounded up to a multiple of 4: width 5 gives 8.
				rowSize = (width + 3) / 4 * 4;
				bytesPerPixel = 1;
				// The colour table holds as many entries as the header says it uses (all 256 when it says 0);
				// indices past its end read as opaque black instead of bytes that belong to the pixels.
				const uint32 entries = (header.colorsUsed == 0 || header.colorsUsed > 256) ? 256 : header.colorsUsed;
				// Zeroed beforehand, so entries lost to a short read become opaque black as well.
				uint8 table[256 * 4] = {};
				reader.read(table, int64(entries) * 4);
				for (uint32 i = 0; i < 256; ++i)
				{
					// Table entries are stored blue, green, red; the fourth byte is ignored.
					palette[i] = (i < entries) ? Color(table[i * 4 + 2], table[i * 4 + 1], table[i * 4 + 0], 255)
					                           : Color(0, 0, 0, 255);
				}
				break;
			}
			case 24:
				rowSize = RowSize24(width);
				bytesPerPixel = 3;
				break;
			case 32:
				// Four bytes per pixel is already a multiple of 4, so no padding is added.
				rowSize = 4 * width;
				bytesPerPixel = 4;
				break;
			default:
				return image;
		}

		// The pixels start where the header says, when it names a place inside the file past the tables.
		if (int64(header.dataOffset) >= reader.getPos() && int64(header.dataOffset) <= reader.size())
		{
			// An offset outside that range is ignored and reading goes on from the current
			// position; an offset of 0 in a 24-bit file leaves it at byte 54.
			reader.setPos(header.dataOffset);
		}

		Array<uint8> buffer;
		try
		{
			buffer.resize(size_t(rowSize) * RowsPerBlock);
		}
		catch (const std::bad_alloc&)
		{
			return image;
		}

		for (uint32 row = 0; row < height; row += RowsPerBlock)
		{
			// The last block may be shorter: height 10 is read as 4, 4 and 2 rows.
			const uint32 rows = std::min<uint32>(RowsPerBlock, height - row);
			std::fill(buffer.begin(), buffer.end(), uint8(0));
			const int64 got = reader.read(buffer.data(), int64(rowSize) * rows);
			// Rows the stream did not reach stay zero-filled in the image.
			const uint32 complete = uint32(got / rowSize);

			for (uint32 i = 0; i < std::min(rows, complete); ++i)
			{
				const uint32 stored = row + i;
				// With height 10, stored row 0 of a bottom-up file lands in image row 9.
				Color* dst = image[bottomUp ? (height - 1 - stored) : stored];
				const uint8* src = buffer.data() + size_t(i) * rowSize;
				for (uint32 x = 0; x < width; ++x, src += bytesPerPixel)
				{
					// The fourth byte of a 32-bit pixel is skipped and alpha is fixed at 255.
					dst[x] = (bytesPerPixel == 1) ? palette[src[0]] : Color(src[2], src[1], src[0], 255);
				}
			}
			if (complete < rows)
			{
				break;
			}
		}
		return image;
	}

	StringView BMPEncoder::name() const
	{
		return U"BMP";
	}

	ImageFormat BMPEncoder::imageFormat() const noexcept
	{
		return ImageFormat::BMP;
	}

	const Array<String>& BMPEncoder::possibleExtensions() const
	{
		static const Array<String> extensions = codec::MakeExtensions({U"bmp"});
		return extensions;
	}

	// Builds the whole file in one allocation; if that fails, the result is an empty array.
	ByteArray BMPEncoder::encode(const Image& image) const
	{
		const uint32 width = uint32(image.width()), height = uint32(image.height());
		const size_t rowSize = RowSize24(width);
		ByteArray bytes;
		try
		{
			bytes.resize(size_t(HeaderSize) + rowSize * height);
		}
		catch (const std::bad_alloc&)
		{
			return ByteArray{};
		}
		FillHeader(bytes.data(), image);
		uint8* dst = bytes.data() + HeaderSize;
		for (uint32 y = 0; y < height; ++y, dst += rowSize)
		{
			WriteRow(image[height - 1 - y], width, dst);
		}
		return bytes;
	}

	// Streams the same bytes as the in-memory overload while holding a single row, reused for each
	// write.
	bool BMPEncoder::encode(const Image& image, IWriter& writer) const
	{
		if (!writer.isOpen())
		{
			return false;
		}
		const uint32 width = uint32(image.width()), height = uint32(image.height());
		const size_t rowSize = RowSize24(width);
		uint8 h[HeaderSize];
		FillHeader(h, image);
		Array<uint8> row;
		try
		{
			// Allocated before the header is written, so a failure here leaves the writer
			// untouched.
			row.resize(rowSize);
		}
		catch (const std::bad_alloc&)
		{
			return false;
		}
		writer.write(h, HeaderSize);
		for (uint32 y = 0; y < height; ++y)
		{
			WriteRow(image[height - 1 - y], width, row.data());
			writer.write(row.data(), int64(rowSize));
		}
		return true;
	}
}
