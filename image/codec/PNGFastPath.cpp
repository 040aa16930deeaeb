#include "image/codec/PNGFastPath.hpp"

#include "image/codec/CodecUtil.hpp"

#include "zlv/EngineLog.hpp"
#include "zlv/MemoryViewReader.hpp"

#include <libdeflate.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace zlv::detail
{
	namespace
	{
		[[nodiscard]] uint32 BE32(const uint8* p) noexcept
		{
			return (uint32(p[0]) << 24) | (uint32(p[1]) << 16) | (uint32(p[2]) << 8) | uint32(p[3]);
		}

		[[nodiscard]] constexpr uint32 Tag(const char (&s)[5]) noexcept
		{
			return (uint32(uint8(s[0])) << 24) | (uint32(uint8(s[1])) << 16) | (uint32(uint8(s[2])) << 8) |
			       uint32(uint8(s[3]));
		}

		enum ColorType : uint8
		{
			Gray = 0,
			RGB = 2,
			Palette = 3,
			GrayAlpha = 4,
			RGBA = 6,
		};

		struct Layout
		{
			uint32 width = 0, height = 0;
			uint8 colorType = 0;
			uint32 channels = 0;
			uint8 palette[256][4] = {};
			uint32 paletteSize = 0;
		};

		[[nodiscard]] uint8 Paeth(const int a, const int b, const int c) noexcept
		{
			const int pa = std::abs(b - c);
			const int pb = std::abs(a - c);
			const int pc = std::abs(a + b - 2 * c);
			return uint8((pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c));
		}

		// One row back to its bytes: src holds the filtered row, dst receives it (src may be dst), prev is the
		// previous reconstructed row (zeros above the first). The byte distance BPP is a template parameter so
		// that the Sub and Paeth loops, which run serially across pixels, keep their four lanes in registers.
		template <uint32 BPP>
		[[nodiscard]] bool UnfilterRow(const uint8 filter, const uint8* src, uint8* dst, const uint8* prev,
		                               const size_t n) noexcept
		{
			switch (filter)
			{
				case 0:
					if (src != dst)
					{
						std::memcpy(dst, src, n);
					}
					return true;
				case 1:
					for (size_t i = 0; i < BPP; ++i)
					{
						dst[i] = src[i];
					}
					for (size_t i = BPP; i < n; ++i)
					{
						dst[i] = uint8(src[i] + dst[i - BPP]);
					}
					return true;
				case 2:
					for (size_t i = 0; i < n; ++i)
					{
						dst[i] = uint8(src[i] + prev[i]);
					}
					return true;
				case 3:
					for (size_t i = 0; i < BPP; ++i)
					{
						dst[i] = uint8(src[i] + (prev[i] >> 1));
					}
					for (size_t i = BPP; i < n; ++i)
					{
						dst[i] = uint8(src[i] + ((uint32(dst[i - BPP]) + prev[i]) >> 1));
					}
					return true;
				case 4:
					for (size_t i = 0; i < BPP; ++i)
					{
						dst[i] = uint8(src[i] + prev[i]);
					}
					for (size_t i = BPP; i < n; ++i)
					{
						dst[i] = uint8(src[i] + Paeth(dst[i - BPP], prev[i], prev[i - BPP]));
					}
					return true;
				default:
					return false;
			}
		}

		[[nodiscard]] bool Unfilter(const uint32 bpp, const uint8 filter, const uint8* src, uint8* dst, const uint8* prev,
		                            const size_t n) noexcept
		{
			switch (bpp)
			{
				case 1:
					return UnfilterRow<1>(filter, src, dst, prev, n);
				case 2:
					return UnfilterRow<2>(filter, src, dst, prev, n);
				case 3:
					return UnfilterRow<3>(filter, src, dst, prev, n);
				default:
					return UnfilterRow<4>(filter, src, dst, prev, n);
			}
		}

		// A reconstructed row of any supported layout, widened to RGBA.
		[[nodiscard]] bool ExpandRow(const Layout& layout, const uint8* row, uint8* out) noexcept
		{
			const uint32 w = layout.width;
			switch (layout.colorType)
			{
				case Gray:
					for (uint32 x = 0; x < w; ++x, out += 4)
					{
						out[0] = out[1] = out[2] = row[x];
						out[3] = 0xFF;
					}
					return true;
				case GrayAlpha:
					for (uint32 x = 0; x < w; ++x, out += 4, row += 2)
					{
						out[0] = out[1] = out[2] = row[0];
						out[3] = row[1];
					}
					return true;
				case RGB:
					for (uint32 x = 0; x < w; ++x, out += 4, row += 3)
					{
						out[0] = row[0];
						out[1] = row[1];
						out[2] = row[2];
						out[3] = 0xFF;
					}
					return true;
				case Palette:
				{
					uint8 highest = 0;
					for (uint32 x = 0; x < w; ++x, out += 4)
					{
						const uint8 index = row[x];
						highest = (index > highest) ? index : highest;
						std::memcpy(out, layout.palette[index], 4);
					}
					// An index past the palette is damage that libpng has its own answer for.
					return highest < layout.paletteSize;
				}
				default:
					return false;
			}
		}

		// Buffers kept by each decoding thread between images. A fresh multi-megabyte allocation for every
		// decode costs a page fault per 4 KiB, which on a virtual machine outweighs the inflate itself; one
		// very large image does not pin its buffers afterwards.
		class Scratch
		{
		public:
			[[nodiscard]] uint8* get(const size_t size)
			{
				if (size > m_capacity)
				{
					m_data = std::make_unique_for_overwrite<uint8[]>(size);
					m_capacity = size;
				}
				return m_data.get();
			}

			void trim() noexcept
			{
				if (m_capacity > KeepAtMost)
				{
					m_data.reset();
					m_capacity = 0;
				}
			}

		private:
			static constexpr size_t KeepAtMost = size_t(48) << 20;
			std::unique_ptr<uint8[]> m_data;
			size_t m_capacity = 0;
		};

		thread_local Scratch t_fileBytes, t_joined, t_raw;

		struct TrimOnExit
		{
			~TrimOnExit()
			{
				t_joined.trim();
				t_raw.trim();
			}
		};

		struct DecompressorDeleter
		{
			void operator()(libdeflate_decompressor* d) const noexcept { libdeflate_free_decompressor(d); }
		};
	}

	Optional<Image> DecodePNGFast(const uint8* data, const size_t size)
	{
		static constexpr uint8 Signature[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
		if (size < 8 + 25 || std::memcmp(data, Signature, 8) != 0)
		{
			return none;
		}

		Layout layout;
		bool haveHeader = false, haveEnd = false;
		const TrimOnExit trim;
		uint8* joined = nullptr; // the IDAT payloads side by side, only when there are several
		const uint8* compressed = nullptr;
		size_t compressedSize = 0;
		bool idatDone = false;

		for (size_t pos = 8; pos + 12 <= size;)
		{
			const uint32 length = BE32(data + pos);
			const uint32 type = BE32(data + pos + 4);
			if (length > 0x7FFFFFFFu || length > size - pos - 12)
			{
				return none;
			}
			const uint8* body = data + pos + 8;
			if (uint32(crc32(0, data + pos + 4, uInt(length + 4))) != BE32(body + length))
			{
				return none;
			}
			pos += size_t(length) + 12;

			if (!haveHeader)
			{
				if (type != Tag("IHDR") || length != 13)
				{
					return none;
				}
				layout.width = BE32(body);
				layout.height = BE32(body + 4);
				layout.colorType = body[9];
				const uint8 depth = body[8], compression = body[10], filterMethod = body[11], interlace = body[12];
				if (depth != 8 || compression != 0 || filterMethod != 0 || interlace != 0 || layout.width == 0 ||
				    layout.height == 0 || layout.width > Image::MaxSide || layout.height > Image::MaxSide)
				{
					return none;
				}
				switch (layout.colorType)
				{
					case Gray:
					case Palette:
						layout.channels = 1;
						break;
					case GrayAlpha:
						layout.channels = 2;
						break;
					case RGB:
						layout.channels = 3;
						break;
					case RGBA:
						layout.channels = 4;
						break;
					default:
						return none;
				}
				haveHeader = true;
				continue;
			}

			if (type == Tag("IDAT"))
			{
				if (idatDone)
				{
					return none;
				}
				if (!compressed)
				{
					compressed = body;
					compressedSize = length;
				}
				else
				{
					if (!joined)
					{
						// Every IDAT payload fits in what is left of the file: one buffer that size holds them all.
						joined = t_joined.get(size - (size_t(body - data)) + compressedSize);
						std::memcpy(joined, compressed, compressedSize);
						compressed = joined;
					}
					std::memcpy(joined + compressedSize, body, length);
					compressedSize += length;
				}
				continue;
			}
			if (compressed)
			{
				idatDone = true;
			}

			if (type == Tag("IEND"))
			{
				haveEnd = true;
				break;
			}
			if (type == Tag("PLTE"))
			{
				if (length == 0 || length % 3 != 0 || length > 768 || compressed)
				{
					return none;
				}
				layout.paletteSize = length / 3;
				for (uint32 i = 0; i < layout.paletteSize; ++i)
				{
					std::memcpy(layout.palette[i], body + 3 * i, 3);
					layout.palette[i][3] = 0xFF;
				}
				continue;
			}
			if (type == Tag("tRNS"))
			{
				// Only a palette's alpha table is taken here; a colour key goes through libpng.
				if (layout.colorType != Palette || layout.paletteSize == 0 || length > layout.paletteSize)
				{
					return none;
				}
				for (uint32 i = 0; i < length; ++i)
				{
					layout.palette[i][3] = body[i];
				}
				continue;
			}
			if (type == Tag("gAMA") || type == Tag("sRGB"))
			{
				// Gamma correction is libpng's (decode applies it); leave those files to it.
				return none;
			}
			if (!(type & 0x20000000u))
			{
				// A critical chunk this reader does not know.
				return none;
			}
		}

		if (!haveHeader || !haveEnd || !compressed || (layout.colorType == Palette && layout.paletteSize == 0))
		{
			return none;
		}

		const size_t rowBytes = size_t(layout.width) * layout.channels;
		const size_t rawSize = (rowBytes + 1) * layout.height;
		uint8* const raw = t_raw.get(rawSize);
		{
			std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> inflater{libdeflate_alloc_decompressor()};
			size_t produced = 0;
			if (!inflater ||
			    libdeflate_zlib_decompress(inflater.get(), compressed, compressedSize, raw, rawSize, &produced) !=
			        LIBDEFLATE_SUCCESS ||
			    produced != rawSize)
			{
				return none;
			}
		}

		Image image(layout.width, layout.height);
		const size_t stride = image.stride();
		uint8* pixels = image.dataAsUint8();
		const auto zeros = std::make_unique<uint8[]>(rowBytes);
		const uint8* prev = zeros.get();
		for (uint32 y = 0; y < layout.height; ++y)
		{
			uint8* line = raw + size_t(y) * (rowBytes + 1);
			const uint8 filter = line[0];
			uint8* row = line + 1;
			if (layout.colorType == RGBA)
			{
				// Unfiltered straight into the image: the previous image row is the previous reconstructed row.
				uint8* dst = pixels + size_t(y) * stride;
				if (!Unfilter(4, filter, row, dst, prev, rowBytes))
				{
					return none;
				}
				prev = dst;
			}
			else
			{
				if (!Unfilter(layout.channels, filter, row, row, prev, rowBytes) ||
				    !ExpandRow(layout, row, pixels + size_t(y) * stride))
				{
					return none;
				}
				prev = row;
			}
		}
		return image;
	}

	bool ChunksFitFile(const uint8* data, const size_t size) noexcept
	{
		static constexpr uint8 Signature[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
		if (size < 8 || std::memcmp(data, Signature, 8) != 0)
		{
			return true;
		}
		for (size_t pos = 8; pos + 8 <= size;)
		{
			const uint32 length = BE32(data + pos);
			if (length > 0x7FFFFFFFu || size_t(length) + 4 > size - pos - 8)
			{
				return false;
			}
			if (BE32(data + pos + 4) == Tag("IEND"))
			{
				break;
			}
			pos += size_t(length) + 12;
		}
		return true;
	}

	Image DecodePNG(IReader& reader, const FilePathView path)
	{
		const int64 start = reader.getPos();
		const int64 remaining = reader.size() - start;
		if (remaining > 0)
		{
			uint8* const bytes = t_fileBytes.get(size_t(remaining));
			const int64 got = reader.read(bytes, remaining);
			Image image;
			if (got == remaining && !ChunksFitFile(bytes, size_t(remaining)))
			{
				// A length no file of this size can hold: refused here, before libpng reserves room for it.
				t_fileBytes.trim();
				codec::LogDecodeFail(U"❌ PNGDecoder::decode(): chunk length exceeds the end of the file", path);
				return Image{};
			}
			if (got == remaining)
			{
				if (auto fast = DecodePNGFast(bytes, size_t(remaining)))
				{
					image = std::move(*fast);
				}
				else
				{
					MemoryViewReader memory{bytes, remaining};
					image = DecodePNGThroughLibpng(memory, path);
				}
			}
			t_fileBytes.trim();
			if (got == remaining)
			{
				return image;
			}
			reader.setPos(start);
		}
		return DecodePNGThroughLibpng(reader, path);
	}
}
