// JPEG through TurboJPEG. The pixel layout exchanged with the library, RGBX, is the memory order of Color.
#include <turbojpeg.h>

#include "image/codec/CodecUtil.hpp"
#include "zlv/BinaryWriter.hpp"
#include "zlv/ImageCodecs.hpp"
#include "zlv/MemoryWriter.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv
{
	namespace
	{
		// Owns a TurboJPEG handle, which is null if its creation failed. Copying is deleted
		// because two owners would destroy the same handle twice.
		struct TJHandle
		{
			tjhandle handle;
			explicit TJHandle(tjhandle h) noexcept : handle(h) {}
			~TJHandle()
			{
				if (handle)
				{
					tjDestroy(handle);
				}
			}
			TJHandle(const TJHandle&) = delete;
			TJHandle& operator=(const TJHandle&) = delete;
		};

		// Frame headers use the markers 0xC0 to 0xCF except three: 0xC4 defines Huffman tables,
		// 0xC8 is reserved and 0xCC sets arithmetic coding conditions. Those three carry no
		// picture size.
		[[nodiscard]] bool IsStartOfFrame(const uint8 marker) noexcept
		{
			return (0xC0 <= marker && marker <= 0xCF) && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
		}

		// Compresses into a buffer of the library's worst-case size; empty when the library refuses.
		[[nodiscard]] ByteArray Compress(const Image& image, const int32 quality)
		{
			if (image.isEmpty())
			{
				return ByteArray{};
			}
			// The bound holds only for the subsampling it is computed with, so TJSAMP_420 has to
			// be the same here and in tjCompress2(). For a size it cannot handle the library
			// returns -1 as an unsigned long.
			const unsigned long bound = tjBufSize(image.width(), image.height(), TJSAMP_420);
			if (bound == static_cast<unsigned long>(-1) || bound == 0)
			{
				return ByteArray{};
			}
			ByteArray buffer(bound);
			TJHandle tj{tjInitCompress()};
			if (!tj.handle)
			{
				return ByteArray{};
			}
			unsigned char* out = buffer.data();
			unsigned long size = bound;
			// TJFLAG_NOREALLOC keeps the library writing into buffer, whose memory it does not own
			// and must not reallocate. The quality is clamped first, so 150 counts as 100. size
			// comes back as the number of bytes used, and the X of RGBX means that alpha is
			// ignored.
			if (tjCompress2(tj.handle, image.dataAsUint8(), image.width(), int(image.stride()), image.height(),
			                TJPF_RGBX, &out, &size, TJSAMP_420, std::clamp(quality, 0, 100), TJFLAG_NOREALLOC) != 0)
			{
				return ByteArray{};
			}
			buffer.resize(size);
			return buffer;
		}
	}

	StringView JPEGDecoder::name() const
	{
		return U"JPEG";
	}

	ImageFormat JPEGDecoder::imageFormat() const noexcept
	{
		return ImageFormat::JPEG;
	}

	bool JPEGDecoder::isHeader(const uint8 (&bytes)[16]) const
	{
		// The identifier sits at byte 6, after the start marker, the segment marker and the
		// segment length, two bytes each. Only data whose first segment is JFIF or Exif matches;
		// other JPEG data has to be picked by format or extension.
		const bool start = bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
		const bool jfif = bytes[3] == 0xE0 && std::memcmp(bytes + 6, "JFIF", 4) == 0;
		const bool exif = bytes[3] == 0xE1 && std::memcmp(bytes + 6, "Exif", 4) == 0;
		return start && (jfif || exif);
	}

	const Array<String>& JPEGDecoder::possibleExtensions() const
	{
		static const Array<String> extensions = codec::MakeExtensions({U"jpg", U"jpeg"});
		return extensions;
	}

	Optional<ImageInfo> JPEGDecoder::getImageInfo(IReader& reader, FilePathView) const
	{
		uint8 buf[24] = {};
		if (reader.lookahead(buf, 0, sizeof(buf)) != int64(sizeof(buf)))
		{
			return none;
		}
		const int64 streamSize = reader.size();
		if (buf[0] != 0xFF || buf[1] != 0xD8 || buf[2] != 0xFF)
		{
			return none;
		}

		const bool jfif = buf[3] == 0xE0 && std::memcmp(buf + 6, "JFIF", 4) == 0;
		const bool exif = buf[3] == 0xE1 && std::memcmp(buf + 6, "Exif", 4) == 0;
		if (jfif || exif)
		{
			// pos is the offset of the current segment's marker. The length field counts itself
			// but not the marker, hence the added 2: a JFIF segment of length 16 at offset 2 leads
			// to offset 20. Each turn advances by at least 2, so the loop ends even when lengths
			// are zero.
			int64 pos = 2;
			while (!IsStartOfFrame(buf[3]))
			{
				pos += codec::ReadBE16(buf + 4) + 2;
				if (streamSize - pos < 12)
				{
					return none;
				}
				// Loading at buf + 2 keeps the marker at buf[3] and the length at buf + 4 on each
				// turn.
				if (reader.lookahead(buf + 2, pos, 12) != 12 || buf[2] != 0xFF)
				{
					return none;
				}
			}
		}

		// In a frame header one precision byte follows the length, then the height at buf + 7
		// comes before the width at buf + 9.
		const int32 height = codec::ReadBE16(buf + 7);
		const int32 width = codec::ReadBE16(buf + 9);
		return ImageInfo{Point{width, height}, ImageFormat::JPEG, ImagePixelFormat::R8G8B8, false};
	}

	Image JPEGDecoder::decode(IReader& reader, const FilePathView pathHint) const
	{
		Array<uint8> data;
		// ReadRest() succeeds on a stream with nothing left, so emptiness is tested separately.
		if (!codec::ReadRest(reader, data) || data.empty())
		{
			codec::LogDecodeFail(U"❌ JPEGDecoder::decode(): Failed to read the source", pathHint);
			return Image{};
		}

		TJHandle tj{tjInitDecompress()};
		if (!tj.handle)
		{
			codec::LogDecodeFail(U"❌ JPEGDecoder::decode(): tjInitDecompress() failed", pathHint);
			return Image{};
		}

		int width = 0, height = 0, subsampling = 0, colorspace = 0;
		if (tjDecompressHeader3(tj.handle, data.data(), static_cast<unsigned long>(data.size()), &width, &height,
		                        &subsampling, &colorspace) != 0)
		{
			codec::LogDecodeFail(Fmt(U"❌ JPEGDecoder::decode(): tjDecompressHeader3() failed: {}",
			                         TextCodec::FromUTF8(tjGetErrorStr2(tj.handle))),
			                     pathHint);
			return Image{};
		}

		// The library reports a stream that ends before its frame header as a picture of no size.
		if (width <= 0 || height <= 0)
		{
			codec::LogDecodeFail(U"❌ JPEGDecoder::decode(): The data ends before a frame header", pathHint);
			return Image{};
		}
		Image image{size_t(uint32(width)), size_t(uint32(height))};
		// An unsupported size shows as an empty image, so this test has to come before the library
		// writes any pixels.
		if (image.isEmpty())
		{
			codec::LogDecodeFail(Fmt(U"JPEGDecoder::decode(): Image size {}x{} is not supported", width, height),
			                     pathHint);
			return image;
		}

		// A warning (such as a stream cut short) still leaves a picture; only a fatal error is a failure.
		if (tjDecompress2(tj.handle, data.data(), static_cast<unsigned long>(data.size()), image.dataAsUint8(), width,
		                  int(image.stride()), height, TJPF_RGBX, 0) != 0 &&
		    tjGetErrorCode(tj.handle) == TJERR_FATAL)
		{
			codec::LogDecodeFail(Fmt(U"❌ JPEGDecoder::decode(): tjDecompress2() failed: {}",
			                         TextCodec::FromUTF8(tjGetErrorStr2(tj.handle))),
			                     pathHint);
			return Image{};
		}
		return image;
	}

	StringView JPEGEncoder::name() const
	{
		return U"JPEG";
	}

	ImageFormat JPEGEncoder::imageFormat() const noexcept
	{
		return ImageFormat::JPEG;
	}

	const Array<String>& JPEGEncoder::possibleExtensions() const
	{
		static const Array<String> extensions = codec::MakeExtensions({U"jpg", U"jpeg"});
		return extensions;
	}

	bool JPEGEncoder::Write(const Image& image, IWriter& writer, const int32 quality)
	{
		if (!writer.isOpen())
		{
			return false;
		}
		// Compression finishes in memory before anything is written, so a refused image leaves the
		// writer untouched. A short write counts as a failure.
		const ByteArray bytes = Compress(image, quality);
		if (bytes.empty())
		{
			return false;
		}
		return writer.write(bytes.data(), int64(bytes.size())) == int64(bytes.size());
	}

	ByteArray JPEGEncoder::encode(const Image& image) const
	{
		return Compress(image, DefaultQuality);
	}

	bool JPEGEncoder::encode(const Image& image, IWriter& writer) const
	{
		return Write(image, writer, DefaultQuality);
	}

	bool JPEGEncoder::save(const Image& image, const FilePathView path) const
	{
		BinaryWriter writer{path, OpenMode::Trunc};
		if (!writer.isOpen())
		{
			return false;
		}
		return Write(image, writer, DefaultQuality);
	}
}
