// Targa: 24- and 32-bit true-colour files in (raw or run-length encoded); 32-bit top-down files out.
#include <algorithm>

#include "image/codec/CodecUtil.hpp"
#include "zlv/ImageCodecs.hpp"

namespace zlv
{
	namespace
	{
		constexpr int64 HeaderSize = 18;

		void FillHeader(uint8* h, const Image& image) noexcept
		{
			// Zeroing first leaves the ID length, colour map fields and origin at 0, so the pixels
			// follow straight after these 18 bytes.
			std::memset(h, 0, HeaderSize);
			// Type 2 is uncompressed true colour.
			h[2] = 2;
			codec::WriteLE16(h + 12, uint32(image.width()));
			codec::WriteLE16(h + 14, uint32(image.height()));
			h[16] = 32;
			// Bit 5 marks the top row as stored first, which lets both encoders write rows in
			// image order. Placement::topDown is read from the same bit.
			h[17] = 0x20;
		}

		// Swaps RGBA into the BGRA order of the format; dst must have room for width * 4 bytes.
		void WriteRow(const Color* src, const int32 width, uint8* dst) noexcept
		{
			for (int32 x = 0; x < width; ++x, dst += 4)
			{
				dst[0] = src[x].b;
				dst[1] = src[x].g;
				dst[2] = src[x].r;
				dst[3] = src[x].a;
			}
		}

		// Where pixel i of the stored order lands in the image.
		struct Placement
		{
			Image& image;
			uint32 width, height;
			bool topDown;

			// Bottom-up files count rows from the last one: in a picture 4 wide and 3 high, i = 5
			// is stored row 1, column 1, and i = 1 is stored row 0, which lands in image row 2.
			// Pixels of 3 bytes become opaque. The caller keeps i below width * height, which also
			// rules out a zero width.
			void put(const size_t i, const uint8* src, const int32 bpp) const noexcept
			{
				const size_t row = i / width, col = i % width;
				image[topDown ? row : (height - 1 - row)][col] =
				    Color(src[2], src[1], src[0], (bpp == 4) ? src[3] : uint8(255));
			}
		};

		// Expands run-length packets into at most `pixels` pixels of `bpp` bytes, straight into the image, and
		// stops where the data ends.
		void DecodeRLE(IReader& reader, const size_t pixels, const int32 bpp, const Placement& placement)
		{
			size_t done = 0;
			// Sized for the largest raw packet: 128 pixels of 4 bytes.
			uint8 packet[128 * 4];
			while (done < pixels)
			{
				uint8 head = 0;
				if (reader.read(&head, 1) != 1)
				{
					break;
				}
				// The low seven bits hold the length minus one, so 0x83 repeats one pixel 4 times.
				// A packet that runs past the picture is cut to the pixels left. Packets may cross
				// row ends, since positions count through the whole picture.
				const size_t count = std::min<size_t>((head & 0x7F) + 1, pixels - done);
				if (head & 0x80)
				{
					if (reader.read(packet, bpp) != bpp)
					{
						break;
					}
					for (size_t i = 0; i < count; ++i)
					{
						placement.put(done + i, packet, bpp);
					}
					done += count;
				}
				else
				{
					// A raw packet is read at its full declared length even when fewer pixels are
					// still wanted; count limits only what gets placed.
					const int64 want = int64((head & 0x7F) + 1) * bpp;
					const int64 got = reader.read(packet, want);
					// When the data ends inside a packet, its complete pixels are kept: 10 bytes
					// at 4 bytes per pixel give 2.
					const size_t whole = std::min<size_t>(size_t(got / bpp), count);
					for (size_t i = 0; i < whole; ++i)
					{
						placement.put(done + i, packet + i * size_t(bpp), bpp);
					}
					done += whole;
					if (got != want)
					{
						break;
					}
				}
			}
		}
	}

	StringView TGADecoder::name() const
	{
		return U"TGA";
	}

	ImageFormat TGADecoder::imageFormat() const noexcept
	{
		return ImageFormat::TGA;
	}

	// Targa has no signature at its start, so the leading bytes can never identify it.
	bool TGADecoder::isHeader(const uint8 (&)[16]) const
	{
		return false;
	}

	const Array<String>& TGADecoder::possibleExtensions() const
	{
		static const Array<String> extensions = codec::MakeExtensions({U"tga"});
		return extensions;
	}

	Optional<ImageInfo> TGADecoder::getImageInfo(IReader& reader, const FilePathView pathHint) const
	{
		uint8 h[HeaderSize];
		// The header is peeked at with lookahead(), whereas decode() consumes it with read().
		if (reader.lookahead(h, HeaderSize) != HeaderSize)
		{
			codec::LogDecodeFail(U"❌ TGADecoder::getImageInfo(): Failed to load the header", pathHint);
			return none;
		}
		// A pixel format is named just for uncompressed true colour; a run-length file reports
		// Unknown, with its size still filled in.
		ImagePixelFormat pixelFormat = ImagePixelFormat::Unknown;
		if (h[2] == 2 && h[16] == 24)
		{
			pixelFormat = ImagePixelFormat::R8G8B8X8;
		}
		else if (h[2] == 2 && h[16] == 32)
		{
			pixelFormat = ImagePixelFormat::R8G8B8A8;
		}
		return ImageInfo{Point{codec::ReadLE16(h + 12), codec::ReadLE16(h + 14)}, ImageFormat::TGA, pixelFormat, false};
	}

	Image TGADecoder::decode(IReader& reader, const FilePathView pathHint) const
	{
		uint8 h[HeaderSize];
		if (reader.read(h, HeaderSize) != HeaderSize)
		{
			codec::LogDecodeFail(U"❌ TGADecoder::decode(): Failed to load the header", pathHint);
			return Image{};
		}
		const int32 bits = h[16];
		if (bits != 24 && bits != 32)
		{
			codec::LogDecodeFail(Fmt(U"❌ TGADecoder::decode(): {} bits per pixel are not supported", bits), pathHint);
			return Image{};
		}
		if (h[0] != 0)
		{
			// The first byte is the length of an optional ID field that follows the header.
			reader.skip(h[0]);
		}
		// A colour map stands between the ID and the pixels; it is not used for true-colour pixels.
		if (h[1] == 1)
		{
			const int64 entries = codec::ReadLE16(h + 5);
			// Entry sizes are given in bits and rounded up to bytes: 15 bits take (15 + 7) / 8 =
			// 2.
			const int64 entryBytes = (int64(h[7]) + 7) / 8;
			reader.skip(entries * entryBytes);
		}

		const uint32 width = codec::ReadLE16(h + 12), height = codec::ReadLE16(h + 14);
		if (width > Image::MaxSide || height > Image::MaxSide)
		{
			codec::LogDecodeFail(Fmt(U"TGADecoder::decode(): Image size {}x{} is not supported", width, height),
			                     pathHint);
			return Image{};
		}

		const int32 bpp = bits / 8;
		const size_t pixels = size_t(width) * height;
		const bool rle = (h[2] == 9 || h[2] == 10 || h[2] == 11);
		// Must be taken after the ID and colour map are skipped, so that it counts pixel data
		// alone. For 1000 run-length pixels at 24 bits, 32 bytes pass (32 / 4 * 128 = 1024) and 28
		// do not (896).
		const size_t left = size_t(std::max<int64>(0, reader.size() - reader.getPos()));
		// The header's size is only believed as far as the bytes behind it can fill the picture: raw pixels
		// must all be there, and a run-length packet of 1 + bpp bytes makes at most 128 pixels.
		if (rle ? (left / size_t(1 + bpp) * 128 < pixels) : (left < pixels * size_t(bpp)))
		{
			codec::LogDecodeFail(Fmt(U"❌ TGADecoder::decode(): The file ends before the {}x{} pixels its header "
			                         U"declares",
			                         width, height),
			                     pathHint);
			return Image{};
		}

		// Opaque white is what remains wherever run-length data stops early.
		Image image(width, height, Color(255, 255, 255, 255));
		const Placement placement{image, width, height, (h[17] & 0x20) != 0};
		if (rle)
		{
			DecodeRLE(reader, pixels, bpp, placement);
		}
		else
		{
			Array<uint8> data(pixels * size_t(bpp));
			// The read may come up short or fail; a negative result counts as zero, and a trailing
			// partial pixel is dropped.
			const size_t available = size_t(std::max<int64>(0, reader.read(data.data(), int64(data.size())))) / size_t(bpp);
			for (size_t i = 0; i < available; ++i)
			{
				placement.put(i, data.data() + i * size_t(bpp), bpp);
			}
		}
		return image;
	}

	StringView TGAEncoder::name() const
	{
		return U"TGA";
	}

	ImageFormat TGAEncoder::imageFormat() const noexcept
	{
		return ImageFormat::TGA;
	}

	const Array<String>& TGAEncoder::possibleExtensions() const
	{
		static const Array<String> extensions = codec::MakeExtensions({U"tga"});
		return extensions;
	}

	ByteArray TGAEncoder::encode(const Image& image) const
	{
		ByteArray bytes;
		try
		{
			// The whole file is sized up front; if memory runs out, the caller gets an empty
			// array.
			bytes.resize(size_t(HeaderSize) + image.size_bytes());
		}
		catch (const std::bad_alloc&)
		{
			return ByteArray{};
		}
		FillHeader(bytes.data(), image);
		for (int32 y = 0; y < image.height(); ++y)
		{
			// Rows are packed without padding, which relies on the stride being width * 4: at
			// width 10, row 2 starts at 18 + 2 * 40 = 98.
			WriteRow(image[y], image.width(), bytes.data() + HeaderSize + size_t(y) * image.stride());
		}
		return bytes;
	}

	bool TGAEncoder::encode(const Image& image, IWriter& writer) const
	{
		if (!writer.isOpen())
		{
			return false;
		}
		uint8 h[HeaderSize];
		FillHeader(h, image);
		Array<uint8> row;
		try
		{
			// Allocated before the header goes out, so a failed allocation leaves the writer
			// untouched. The one row buffer is then reused for each line.
			row.resize(image.stride());
		}
		catch (const std::bad_alloc&)
		{
			return false;
		}
		writer.write(h, HeaderSize);
		for (int32 y = 0; y < image.height(); ++y)
		{
			WriteRow(image[y], image.width(), row.data());
			writer.write(row.data(), image.stride());
		}
		return true;
	}
}
