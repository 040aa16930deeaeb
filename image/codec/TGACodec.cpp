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
			std::memset(h, 0, HeaderSize);
			h[2] = 2;
			codec::WriteLE16(h + 12, uint32(image.width()));
			codec::WriteLE16(h + 14, uint32(image.height()));
			h[16] = 32;
			h[17] = 0x20;
		}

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

		// Expands run-length packets into at most `pixels` pixels of `bpp` bytes; returns the pixel count produced.
		size_t DecodeRLE(IReader& reader, const size_t pixels, const int32 bpp, Array<uint8>& out)
		{
			out.assign(pixels * size_t(bpp), 0);
			size_t done = 0;
			uint8 packet[128 * 4];
			while (done < pixels)
			{
				uint8 head = 0;
				if (reader.read(&head, 1) != 1)
				{
					break;
				}
				const size_t count = std::min<size_t>((head & 0x7F) + 1, pixels - done);
				uint8* dst = out.data() + done * size_t(bpp);
				if (head & 0x80)
				{
					if (reader.read(packet, bpp) != bpp)
					{
						break;
					}
					for (size_t i = 0; i < count; ++i)
					{
						std::memcpy(dst + i * size_t(bpp), packet, size_t(bpp));
					}
					done += count;
				}
				else
				{
					const int64 want = int64((head & 0x7F) + 1) * bpp;
					const int64 got = reader.read(packet, want);
					const size_t whole = std::min<size_t>(size_t(got / bpp), count);
					std::memcpy(dst, packet, whole * size_t(bpp));
					done += whole;
					if (got != want)
					{
						break;
					}
				}
			}
			return done;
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

	bool TGADecoder::isHeader(const uint8 (&)[16]) const
	{
		return false;
	}

	const Array<String>& TGADecoder::possibleExtensions() const
	{
		static const Array<String> extensions = codec::MakeExtensions({U"tga"});
		return extensions;
	}

	Optional<ImageInfo> TGADecoder::getImageInfo(IReader& reader, FilePathView) const
	{
		uint8 h[HeaderSize];
		if (reader.lookahead(h, HeaderSize) != HeaderSize)
		{
			ZLV_LOG_FAIL(U"❌ TGADecoder::getImageInfo(): Failed to load the header");
			return none;
		}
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

	Image TGADecoder::decode(IReader& reader, FilePathView) const
	{
		uint8 h[HeaderSize];
		if (reader.read(h, HeaderSize) != HeaderSize)
		{
			return Image{};
		}
		const int32 bits = h[16];
		if (bits != 24 && bits != 32)
		{
			return Image{};
		}
		if (h[0] != 0)
		{
			reader.skip(h[0]);
		}
		// A colour map stands between the ID and the pixels; it is not used for true-colour pixels.
		if (h[1] == 1)
		{
			const int64 entries = codec::ReadLE16(h + 5);
			const int64 entryBytes = (int64(h[7]) + 7) / 8;
			reader.skip(entries * entryBytes);
		}

		const uint32 width = codec::ReadLE16(h + 12), height = codec::ReadLE16(h + 14);
		if (width > Image::MaxSide || height > Image::MaxSide)
		{
			return Image{};
		}

		const int32 bpp = bits / 8;
		const size_t pixels = size_t(width) * height;
		const bool rle = (h[2] == 9 || h[2] == 10 || h[2] == 11);
		Array<uint8> data;
		size_t available = 0;
		if (rle)
		{
			available = DecodeRLE(reader, pixels, bpp, data);
		}
		else
		{
			// Never more than the stream still holds, whatever the header claims.
			const int64 left = std::max<int64>(0, reader.size() - reader.getPos());
			const size_t bytes = std::min<size_t>(pixels * size_t(bpp), size_t(left));
			data.resize(bytes);
			available = size_t(reader.read(data.data(), int64(bytes))) / size_t(bpp);
		}

		Image image(width, height, Color(255, 255, 255, 255));
		const bool topDown = (h[17] & 0x20) != 0;
		const uint8* src = data.data();
		for (size_t i = 0; i < available; ++i, src += bpp)
		{
			const size_t row = i / width, col = i % width;
			Color& dst = image[topDown ? row : (height - 1 - row)][col];
			dst = Color(src[2], src[1], src[0], (bpp == 4) ? src[3] : uint8(255));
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
			bytes.resize(size_t(HeaderSize) + image.size_bytes());
		}
		catch (const std::bad_alloc&)
		{
			return ByteArray{};
		}
		FillHeader(bytes.data(), image);
		for (int32 y = 0; y < image.height(); ++y)
		{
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
