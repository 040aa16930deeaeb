// GIF through giflib: the first frame in, with its transparent index as alpha 0; one quantised frame out.
// The decoder reads records up to the first frame itself, so a frame's size is checked before any
// raster is allocated and the rest of an animation is never read.
#include <gif_lib.h>

#include "image/codec/CodecUtil.hpp"
#include "zlv/ImageCodecs.hpp"
#include "zlv/MemoryWriter.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv
{
	namespace
	{
		// UserData is the IReader given to DGifOpen(). A count below size makes giflib report a
		// read error, which ends the decode.
		int ReadFromReader(GifFileType* gif, GifByteType* dst, int size)
		{
			return int(static_cast<IReader*>(gif->UserData)->read(dst, size));
		}

		// UserData is the IWriter given to EGifOpen(). The count written is returned so that
		// giflib can notice a short write.
		int WriteToWriter(GifFileType* gif, const GifByteType* src, int size)
		{
			return int(static_cast<IWriter*>(gif->UserData)->write(src, size));
		}

		// Closes the decoder on each way out of decode(). gif is null when DGifOpen() failed, and
		// then there is nothing to close.
		struct DecodeHandle
		{
			GifFileType* gif;
			~DecodeHandle()
			{
				if (gif)
				{
					int error = 0;
					DGifCloseFile(gif, &error);
				}
			}
		};

		// giflib copies the map it is given, so this one stays ours to free; GifFreeMapObject()
		// accepts null.
		struct MapHandle
		{
			ColorMapObject* map;
			~MapHandle() { GifFreeMapObject(map); }
		};

		// The first frame's raster (frame width x height indices) and its transparent index, or false.
		bool ReadFirstFrame(GifFileType* gif, Array<uint8>& raster, int32& transparent)
		{
			transparent = -1;
			// Records come one after another: extensions are consumed, the first image ends the
			// loop, and anything else, such as the end of the file, means there is no frame.
			for (;;)
			{
				GifRecordType type = UNDEFINED_RECORD_TYPE;
				if (DGifGetRecordType(gif, &type) != GIF_OK)
				{
					return false;
				}
				if (type == EXTENSION_RECORD_TYPE)
				{
					int code = 0;
					GifByteType* block = nullptr;
					if (DGifGetExtension(gif, &code, &block) != GIF_OK)
					{
						return false;
					}
					// A graphics control block holds its length 4, a flags byte, two delay bytes
					// and the transparent index. With flags 0x01 and index 7, transparent becomes
					// 7; with bit 0 clear it returns to -1, so the last such block before the
					// frame decides.
					if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] == 4)
					{
						transparent = (block[1] & 0x01) ? int32(block[4]) : -1;
					}
					// All sub-blocks have to be consumed, up to the null giflib gives at the end,
					// or the next record type would be read from the middle of the extension.
					while (block)
					{
						if (DGifGetExtensionNext(gif, &block) != GIF_OK)
						{
							return false;
						}
					}
					continue;
				}
				if (type != IMAGE_DESC_RECORD_TYPE)
				{
					return false;
				}

				if (DGifGetImageDesc(gif) != GIF_OK)
				{
					return false;
				}
				const int32 w = gif->Image.Width, h = gif->Image.Height;
				if (w <= 0 || h <= 0 || w > int32(Image::MaxSide) || h > int32(Image::MaxSide))
				{
					return false;
				}
				raster.assign(size_t(w) * size_t(h), 0);
				if (gif->Image.Interlace)
				{
					// An interlaced file stores its rows in four passes. For h = 10 they are rows
					// 0 and 8, then 4, then 2 and 6, then 1, 3, 5, 7 and 9, so each row is filled
					// once.
					static constexpr int32 offsets[4] = {0, 4, 2, 1}, jumps[4] = {8, 8, 4, 2};
					for (int32 pass = 0; pass < 4; ++pass)
					{
						for (int32 y = offsets[pass]; y < h; y += jumps[pass])
						{
							if (DGifGetLine(gif, raster.data() + size_t(y) * w, w) != GIF_OK)
							{
								return false;
							}
						}
					}
				}
				else
				{
					for (int32 y = 0; y < h; ++y)
					{
						if (DGifGetLine(gif, raster.data() + size_t(y) * w, w) != GIF_OK)
						{
							return false;
						}
					}
				}
				return true;
			}
		}

		// Quantises the pixels to one palette, then writes a single frame with that palette as its
		// local colour map. After EGifOpen() a failed step clears ok and the later ones are
		// skipped, but control still reaches EGifCloseFile(), which frees giflib's state.
		bool WriteGIF(const Image& image, IWriter& writer)
		{
			const int32 width = image.width(), height = image.height();
			if (image.isEmpty())
			{
				return false;
			}
			const size_t n = image.num_pixels();
			Array<GifByteType> red(n), green(n), blue(n), indices(n);
			bool transparent = false;
			for (size_t i = 0; i < n; ++i)
			{
				const Color c = image.data()[i];
				red[i] = c.r;
				green[i] = c.g;
				blue[i] = c.b;
				transparent |= (c.a == 0);
			}

			GifColorType colors[256] = {};
			// With an alpha 0 pixel present only 255 colours are asked for, which leaves index 255
			// free to mean transparent. Pixels with alpha 1 to 254 count as opaque.
			int colorCount = transparent ? 255 : 256;
			if (GifQuantizeBuffer(unsigned(width), unsigned(height), &colorCount, red.data(), green.data(), blue.data(),
			                      indices.data(), colors) != GIF_OK)
			{
				return false;
			}
			if (transparent)
			{
				colors[255] = GifColorType{0, 0, 0};
				for (size_t i = 0; i < n; ++i)
				{
					if (image.data()[i].a == 0)
					{
						indices[i] = 255;
					}
				}
			}

			int error = 0;
			GifFileType* gif = EGifOpen(&writer, WriteToWriter, &error);
			if (!gif)
			{
				return false;
			}
			// The map is built with all 256 entries rather than colorCount: that covers index 255
			// and is a power of two, as giflib requires.
			MapHandle map{GifMakeMapObject(256, colors)};
			bool ok = (map.map != nullptr);
			// The graphics control extension belongs to GIF89a, so the version is chosen before
			// the header goes out with the screen descriptor.
			EGifSetGifVersion(gif, true);
			ok = ok && EGifPutScreenDesc(gif, width, height, 8, 0, nullptr) == GIF_OK;
			if (ok)
			{
				GraphicsControlBlock gcb{};
				gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
				gcb.UserInputFlag = false;
				gcb.DelayTime = 100;
				gcb.TransparentColor = transparent ? 255 : NO_TRANSPARENT_COLOR;
				GifByteType extension[4];
				EGifGCBToExtension(&gcb, extension);
				ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK;
			}
			ok = ok && EGifPutImageDesc(gif, 0, 0, width, height, false, map.map) == GIF_OK;
			for (int32 y = 0; ok && y < height; ++y)
			{
				ok = EGifPutLine(gif, indices.data() + size_t(y) * width, width) == GIF_OK;
			}
			// Closing writes the trailer and frees gif, so its result counts even when all rows
			// went out.
			const bool closed = EGifCloseFile(gif, &error) == GIF_OK;
			return ok && closed;
		}
	}

	StringView GIFDecoder::name() const
	{
		return U"GIF";
	}

	ImageFormat GIFDecoder::imageFormat() const noexcept
	{
		return ImageFormat::GIF;
	}

	bool GIFDecoder::isHeader(const uint8 (&bytes)[16]) const
	{
		return std::memcmp(bytes, "GIF87a", 6) == 0 || std::memcmp(bytes, "GIF89a", 6) == 0;
	}

	const Array<String>& GIFDecoder::possibleExtensions() const
	{
		static const Array<String> extensions = codec::MakeExtensions({U"gif"});
		return extensions;
	}

	Optional<ImageInfo> GIFDecoder::getImageInfo(IReader& reader, const FilePathView pathHint) const
	{
		uint8 h[10];
		if (reader.lookahead(h, sizeof(h)) != int64(sizeof(h)))
		{
			codec::LogDecodeFail(U"❌ GIFDecoder::getImageInfo(): File size is invalid", pathHint);
			return none;
		}
		// Bytes 6 to 9 hold the width and height of the logical screen, low byte first: 0x40 0x01
		// gives 320. decode() takes its size from the first frame instead.
		return ImageInfo{Point{codec::ReadLE16(h + 6), codec::ReadLE16(h + 8)}, ImageFormat::GIF,
		                 ImagePixelFormat::R8G8B8A8, false};
	}

	Image GIFDecoder::decode(IReader& reader, const FilePathView pathHint) const
	{
		const auto fail = [pathHint](const StringView step, const int error)
		{
			// giflib has no error code for a file without an image or with one the engine refuses by size.
			const char* text = (error != 0) ? GifErrorString(error) : nullptr;
			codec::LogDecodeFail(Fmt(U"❌ GIFDecoder::decode(): {} failed: {}", step,
			                         TextCodec::FromUTF8(text ? text : "no image of a supported size")),
			                     pathHint);
			return Image{};
		};
		int error = 0;
		DecodeHandle handle{DGifOpen(&reader, ReadFromReader, &error)};
		if (!handle.gif)
		{
			return fail(U"DGifOpen()", error);
		}
		GifFileType* gif = handle.gif;

		Array<uint8> raster;
		int32 transparent = -1;
		if (!ReadFirstFrame(gif, raster, transparent))
		{
			return fail(U"Reading the first frame", gif->Error);
		}

		// A frame's own map takes precedence over the file's global one.
		const ColorMapObject* map = gif->Image.ColorMap ? gif->Image.ColorMap : gif->SColorMap;
		if (!map || !map->Colors)
		{
			codec::LogDecodeFail(U"❌ GIFDecoder::decode(): The first frame has no colour map", pathHint);
			return Image{};
		}

		// The 256 entries cover each value a uint8 index can take, even when the file's map is
		// shorter.
		Color palette[256] = {};
		for (int32 i = 0; i < std::min(map->ColorCount, 256); ++i)
		{
			palette[i] = Color(map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue, 255);
		}
		// Comes after the copy of the map, so that it overrides the colour stored at that index.
		if (0 <= transparent && transparent < 256)
		{
			palette[transparent] = Color(0, 0);
		}

		// The image is the frame itself, whatever its place on the logical screen.
		Image image(size_t(gif->Image.Width), size_t(gif->Image.Height));
		Color* dst = image.data();
		for (size_t i = 0; i < raster.size(); ++i)
		{
			dst[i] = palette[raster[i]];
		}
		return image;
	}

	StringView GIFEncoder::name() const
	{
		return U"GIF";
	}

	ImageFormat GIFEncoder::imageFormat() const noexcept
	{
		return ImageFormat::GIF;
	}

	const Array<String>& GIFEncoder::possibleExtensions() const
	{
		static const Array<String> extensions = codec::MakeExtensions({U"gif"});
		return extensions;
	}

	ByteArray GIFEncoder::encode(const Image& image) const
	{
		MemoryWriter writer;
		if (!WriteGIF(image, writer))
		{
			return ByteArray{};
		}
		return writer.retrieve();
	}

	bool GIFEncoder::encode(const Image& image, IWriter& writer) const
	{
		if (!writer.isOpen())
		{
			return false;
		}
		return WriteGIF(image, writer);
	}
}
