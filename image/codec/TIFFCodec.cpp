// TIFF through libtiff, reading over an IReader with client procedures. 8-bit RGB and RGBA strips are
// read scanline by scanline; every other layout libtiff understands (gray, palette, 16-bit, tiles) goes
// through its RGBA reader, and what it cannot read is refused rather than returned blank.
#include <tiffio.h>

#include "image/codec/CodecUtil.hpp"
#include "zlv/ImageCodecs.hpp"

namespace zlv
{
	namespace
	{
		// What the client procedures receive as their handle. libtiff keeps the pointer until
		// TIFFClose(), so this object must outlive the TIFF. The reader is borrowed, and the size
		// is fixed when the file is opened.
		struct ClientData
		{
			IReader* reader = nullptr;
			int64 size = 0;
		};

		tsize_t ReadProc(thandle_t handle, tdata_t buffer, tsize_t n)
		{
			auto* data = static_cast<ClientData*>(handle);
			if (!data->reader)
			{
				return 0;
			}
			// Reads are cut at the recorded size, and a position beyond it leaves nothing to read
			// instead of a negative count.
			const int64 left = std::max<int64>(0, data->size - data->reader->getPos());
			return tsize_t(data->reader->read(buffer, std::min<int64>(int64(n), left)));
		}

		// The file is opened with mode "r", so nothing is accepted for writing.
		tsize_t WriteProc(thandle_t, tdata_t, tsize_t)
		{
			return 0;
		}

		// The base is 0 for SEEK_SET. Offsets arrive unsigned, and the cast to int64 brings
		// negative ones back: -8 from the end of a 1000-byte file goes to 992. A refused move
		// returns -1.
		toff_t SeekProc(thandle_t handle, toff_t offset, int whence)
		{
			auto* data = static_cast<ClientData*>(handle);
			if (!data->reader)
			{
				return toff_t(-1);
			}
			int64 base = 0;
			if (whence == SEEK_CUR)
			{
				base = data->reader->getPos();
			}
			else if (whence == SEEK_END)
			{
				base = data->size;
			}
			if (!data->reader->setPos(base + int64(offset)))
			{
				return toff_t(-1);
			}
			return toff_t(data->reader->getPos());
		}

		// Detaches the reader without closing it, because the caller owns it. The null tests in
		// the other procedures make later calls fail quietly.
		int CloseProc(thandle_t handle)
		{
			auto* data = static_cast<ClientData*>(handle);
			if (!data->reader)
			{
				return -1;
			}
			data->size = 0;
			data->reader = nullptr;
			return 0;
		}

		toff_t SizeProc(thandle_t handle)
		{
			return toff_t(static_cast<ClientData*>(handle)->size);
		}

		// Returning 0 says the file cannot be memory-mapped, which makes libtiff fall back on
		// ReadProc.
		int MapProc(thandle_t, tdata_t*, toff_t*)
		{
			return 0;
		}

		void UnmapProc(thandle_t, tdata_t, toff_t) {}

		// Closes the TIFF on each way out of decode(), which calls CloseProc one last time.
		struct TIFFHandle
		{
			TIFF* tif;
			~TIFFHandle()
			{
				if (tif)
				{
					TIFFClose(tif);
				}
			}
		};

		// Memory from _TIFFmalloc() has to go back through _TIFFfree(), here also on the early
		// returns of a failed read.
		struct TIFFBuffer
		{
			tdata_t data;
			~TIFFBuffer()
			{
				if (data)
				{
					_TIFFfree(data);
				}
			}
		};

		// Scanlines of 8-bit RGB or RGBA, interleaved or one plane per sample. False when a line cannot be read.
		bool ReadScanlines(TIFF* tif, Image& image, const uint16 planar, const uint16 samples)
		{
			const tsize_t lineSize = TIFFScanlineSize(tif);
			const uint32 width = uint32(image.width());
			// The least a line must hold for the copy loop to stay inside the buffer. At width 100
			// with 4 samples, interleaved lines need 400 bytes, separate planes 100 each.
			const size_t needed = (planar == PLANARCONFIG_CONTIG) ? size_t(width) * samples : width;
			if (lineSize <= 0 || size_t(lineSize) < needed)
			{
				return false;
			}
			const size_t planes = (planar == PLANARCONFIG_CONTIG) ? 1 : samples;
			// Separate planes are stacked in one buffer, plane p starting at p * lineSize;
			// interleaved data uses a single line.
			TIFFBuffer buffer{_TIFFmalloc(tmsize_t(size_t(lineSize) * planes))};
			if (!buffer.data)
			{
				return false;
			}
			auto* bytes = static_cast<uint8*>(buffer.data);

			for (uint32 y = 0; y < uint32(image.height()); ++y)
			{
				// Each plane's line for this row has to be in the buffer before the row can be put
				// together.
				for (size_t p = 0; p < planes; ++p)
				{
					if (TIFFReadScanline(tif, bytes + p * size_t(lineSize), y, uint16(p)) < 0)
					{
						return false;
					}
				}
				Color* dst = image[y];
				for (uint32 x = 0; x < width; ++x)
				{
					if (planar == PLANARCONFIG_CONTIG)
					{
						const uint8* s = bytes + size_t(x) * samples;
						dst[x] = Color(s[0], s[1], s[2], (samples == 4) ? s[3] : uint8(255));
					}
					else
					{
						// With a lineSize of 100, pixel 5 takes red from byte 5, green from 105,
						// blue from 205 and alpha from 305.
						const uint8* s = bytes + x;
						dst[x] =
						    Color(s[0], s[lineSize], s[2 * lineSize], (samples == 4) ? s[3 * lineSize] : uint8(255));
					}
				}
			}
			return true;
		}

		// libtiff's own conversion, which knows every photometric interpretation and bit depth it supports.
		bool ReadThroughRGBA(TIFF* tif, Image& image, const bool hasAlpha)
		{
			char message[1024] = {};
			if (!TIFFRGBAImageOK(tif, message))
			{
				return false;
			}
			// Writes straight into the image's memory, with the top row first. The final 1 tells
			// libtiff to stop at the first error, so damaged data fails instead of giving a
			// partial picture.
			if (!TIFFReadRGBAImageOriented(tif, uint32(image.width()), uint32(image.height()),
			                               reinterpret_cast<uint32*>(image.data()), ORIENTATION_TOPLEFT, 1))
			{
				return false;
			}
			if (hasAlpha)
			{
				// The RGBA reader hands out premultiplied colour; the engine keeps straight alpha.
				for (Color& c : image)
				{
					// Zero alpha would divide by zero and full alpha needs no change. This
					// division truncates: 64 at alpha 128 gives 16320 / 128 = 127.
					if (c.a != 0 && c.a != 255)
					{
						c.r = uint8(std::min(255, c.r * 255 / c.a));
						c.g = uint8(std::min(255, c.g * 255 / c.a));
						c.b = uint8(std::min(255, c.b * 255 / c.a));
					}
				}
			}
			return true;
		}

		// Reads the value out of a 12-byte directory entry: tag at 0, type at 2, count at 4, value
		// at 8. The type matters in big-endian files, where a SHORT of 640 is stored as 02 80 00
		// 00 and would read as 41943040 if taken as 32 bits.
		[[nodiscard]] uint32 EntryValue(const uint8* e, const bool little) noexcept
		{
			const uint16 type = little ? codec::ReadLE16(e + 2) : codec::ReadBE16(e + 2);
			if (type == 3) // SHORT: the first two bytes of the value field
			{
				return little ? codec::ReadLE16(e + 8) : codec::ReadBE16(e + 8);
			}
			return little ? codec::ReadLE32(e + 8) : codec::ReadBE32(e + 8);
		}
	}

	StringView TIFFDecoder::name() const
	{
		return U"TIFF";
	}

	ImageFormat TIFFDecoder::imageFormat() const noexcept
	{
		return ImageFormat::TIFF;
	}

	bool TIFFDecoder::isHeader(const uint8 (&bytes)[16]) const
	{
		static constexpr uint8 le[4] = {0x49, 0x49, 0x2A, 0x00};
		static constexpr uint8 be[4] = {0x4D, 0x4D, 0x00, 0x2A};
		return std::memcmp(bytes, le, 4) == 0 || std::memcmp(bytes, be, 4) == 0;
	}

	const Array<String>& TIFFDecoder::possibleExtensions() const
	{
		static const Array<String> extensions = codec::MakeExtensions({U"tif", U"tiff"});
		return extensions;
	}

	Optional<ImageInfo> TIFFDecoder::getImageInfo(IReader& reader, FilePathView) const
	{
		uint8 header[8];
		// The size is found by walking the directory through lookahead(), without opening the file
		// in libtiff. The first two bytes settle the byte order: "II" is little-endian, and
		// anything else is taken as big-endian.
		if (reader.lookahead(header, 0, 2) != 2)
		{
			return none;
		}
		const bool little = (header[0] == 0x49 && header[1] == 0x49);

		// The first directory is where the header's offset field points (8 for most small files).
		int64 ifd = 8;
		if (reader.lookahead(header, 0, 8) == 8)
		{
			ifd = little ? codec::ReadLE32(header + 4) : codec::ReadBE32(header + 4);
		}

		uint8 countBytes[2];
		if (reader.lookahead(countBytes, ifd, 2) != 2)
		{
			return none;
		}
		const uint16 count = little ? codec::ReadLE16(countBytes) : codec::ReadBE16(countBytes);

		int32 width = 0, height = 0;
		for (uint16 i = 0; i < count; ++i)
		{
			uint8 entry[12];
			// Entries follow the 2-byte count, so with the directory at 8, entry 3 is at 8 + 2 +
			// 36 = 46. A directory cut short gives none.
			if (reader.lookahead(entry, ifd + 2 + 12 * int64(i), 12) != 12)
			{
				return none;
			}
			const uint16 tag = little ? codec::ReadLE16(entry) : codec::ReadBE16(entry);
			// Tag 256 is the width and 257 the height; if either is absent, that side stays 0.
			if (tag == 256)
			{
				width = int32(EntryValue(entry, little));
			}
			else if (tag == 257)
			{
				height = int32(EntryValue(entry, little));
			}
		}
		return ImageInfo{Point{width, height}, ImageFormat::TIFF, ImagePixelFormat::R8G8B8A8, false};
	}

	Image TIFFDecoder::decode(IReader& reader, const FilePathView pathHint) const
	{
		// Declared before the handle so that it is destroyed after it: TIFFClose() still calls
		// CloseProc with this address.
		ClientData client{&reader, reader.size()};
		TIFFHandle handle{
		    TIFFClientOpen("", "r", &client, ReadProc, WriteProc, SeekProc, CloseProc, SizeProc, MapProc, UnmapProc)};
		if (!handle.tif)
		{
			codec::LogDecodeFail(U"❌ TIFFDecoder::decode(): TIFFClientOpen() failed", pathHint);
			return Image{};
		}
		TIFF* tif = handle.tif;

		// A tag that libtiff does not supply keeps its zero: a zero size is refused below, and a
		// zero planar or sample count sends the picture to the RGBA reader.
		uint32 width = 0, height = 0;
		uint16 planar = 0, samples = 0, bits = 0, photometric = 0;
		TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width);
		TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height);
		TIFFGetField(tif, TIFFTAG_PLANARCONFIG, &planar);
		TIFFGetField(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
		TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bits);
		TIFFGetFieldDefaulted(tif, TIFFTAG_PHOTOMETRIC, &photometric);

		if (width == 0 || height == 0 || width > Image::MaxSide || height > Image::MaxSide)
		{
			codec::LogDecodeFail(Fmt(U"TIFFDecoder::decode(): Image size {}x{} is not supported", width, height),
			                     pathHint);
			return Image{};
		}

		Image image(width, height);
		// These tests are the preconditions of ReadScanlines(), which assumes one byte per sample,
		// three or four samples and strips.
		const bool plainRGB = (bits == 8) && (photometric == PHOTOMETRIC_RGB) && (samples == 3 || samples == 4) &&
		                      (planar == PLANARCONFIG_CONTIG || planar == PLANARCONFIG_SEPARATE) && !TIFFIsTiled(tif);
		const bool ok = plainRGB ? ReadScanlines(tif, image, planar, samples)
		                         : ReadThroughRGBA(tif, image, samples == 2 || samples == 4);
		if (!ok)
		{
			codec::LogDecodeFail(U"❌ TIFFDecoder::decode(): The image data cannot be read", pathHint);
			return Image{};
		}
		return image;
	}
}
