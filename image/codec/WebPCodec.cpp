// WebP through libwebp: RGBA out of the decoder in one call; lossy or lossless encoding.
#include <algorithm>
#include <webp/decode.h>
#include <webp/encode.h>

#include "image/codec/CodecUtil.hpp"
#include "zlv/BinaryWriter.hpp"
#include "zlv/ImageCodecs.hpp"
#include "zlv/MemoryWriter.hpp"

namespace zlv
{
	namespace
	{
		// libwebp hands over encoded bytes piece by piece, and a zero result aborts the encode, so
		// a short write surfaces as a failed WebPEncode(). custom_ptr has to hold an IWriter
		// pointer exactly, since a cast back from void* cannot adjust for a derived type.
		int WriteChunk(const uint8_t* data, size_t size, const WebPPicture* picture)
		{
			auto* writer = static_cast<IWriter*>(picture->custom_ptr);
			return writer->write(data, int64(size)) == int64(size);
		}

		// Maps the method to libwebp's effort settings, where larger values trade speed for
		// compression. It has to follow WebPConfigPreset(), which rewrites the whole config. An
		// unlisted method leaves the values already there, apart from the thread level.
		void ApplyMethod(WebPConfig& config, const WebPMethod method) noexcept
		{
			config.thread_level = 1;
			switch (method)
			{
				case WebPMethod::Fast:
					config.method = 0;
					config.alpha_filtering = 1;
					config.pass = 1;
					break;
				case WebPMethod::Default:
					config.method = 4;
					config.alpha_filtering = 1;
					config.pass = 1;
					break;
				case WebPMethod::Quality:
					config.method = 5;
					config.alpha_filtering = 2;
					config.pass = 2;
					break;
				case WebPMethod::MostQuality:
					config.method = 6;
					config.alpha_filtering = 2;
					config.pass = 10;
					break;
				default:
					break;
			}
		}

		// Releases the pixel planes that the import allocates inside the picture, whichever way
		// Write() ends after that.
		struct PictureGuard
		{
			WebPPicture* picture;
			~PictureGuard() { WebPPictureFree(picture); }
		};
	}

	StringView WebPDecoder::name() const
	{
		return U"WebP";
	}

	ImageFormat WebPDecoder::imageFormat() const noexcept
	{
		return ImageFormat::WebP;
	}

	bool WebPDecoder::isHeader(const uint8 (&bytes)[16]) const
	{
		// Bytes 4 to 7 hold the RIFF chunk size, which differs from file to file and is left out
		// of the comparison.
		return std::memcmp(bytes, "RIFF", 4) == 0 && std::memcmp(bytes + 8, "WEBP", 4) == 0;
	}

	const Array<String>& WebPDecoder::possibleExtensions() const
	{
		static const Array<String> extensions = codec::MakeExtensions({U"webp"});
		return extensions;
	}

	Optional<ImageInfo> WebPDecoder::getImageInfo(IReader& reader, const FilePathView pathHint) const
	{
		uint8 head[32];
		// A source with fewer than 32 bytes is turned down here.
		if (reader.lookahead(head, sizeof(head)) != int64(sizeof(head)))
		{
			codec::LogDecodeFail(U"❌ WebPDecoder::getImageInfo(): File size is invalid", pathHint);
			return none;
		}

		int width = 0, height = 0;
		if (!WebPGetInfo(head, sizeof(head), &width, &height))
		{
			// If 32 bytes do not settle the size, up to 1024 are tried; a shorter file is fine at
			// this point, as the count actually read is passed on.
			uint8 more[1024];
			const int64 got = reader.lookahead(more, sizeof(more));
			if (got <= 0 || !WebPGetInfo(more, size_t(got), &width, &height))
			{
				return none;
			}
		}
		return ImageInfo{Point{width, height}, ImageFormat::WebP, ImagePixelFormat::R8G8B8A8, false};
	}

	Image WebPDecoder::decode(IReader& reader, const FilePathView pathHint) const
	{
		WebPDecoderConfig config;
		if (!WebPInitDecoderConfig(&config))
		{
			codec::LogDecodeFail(U"❌ WebPDecoder::decode(): WebPInitDecoderConfig() failed", pathHint);
			return Image{};
		}
		// RGBA byte order with straight alpha is what allows the plain memory copy into the image
		// below. The output buffer is left for libwebp to allocate, so it has to be freed on each
		// path after WebPDecode().
		config.output.colorspace = MODE_RGBA;
		config.options.use_threads = 1;

		Array<uint8> data;
		if (!codec::ReadRest(reader, data) || data.empty())
		{
			codec::LogDecodeFail(U"❌ WebPDecoder::decode(): Failed to read the source", pathHint);
			return Image{};
		}

		// Fills config.input from the header alone, which the size test below depends on.
		if (const VP8StatusCode status = WebPGetFeatures(data.data(), data.size(), &config.input);
		    status != VP8_STATUS_OK)
		{
			codec::LogDecodeFail(Fmt(U"❌ WebPDecoder::decode(): WebPGetFeatures() failed (status {})", int(status)),
			                     pathHint);
			return Image{};
		}
		// The bitstream declares its size before anything is allocated: refuse oversized pictures up front.
		if (config.input.width > int(Image::MaxSide) || config.input.height > int(Image::MaxSide))
		{
			codec::LogDecodeFail(Fmt(U"WebPDecoder::decode(): Image size {}x{} is not supported", config.input.width,
			                         config.input.height),
			                     pathHint);
			return Image{};
		}
		if (WebPDecode(data.data(), data.size(), &config) != VP8_STATUS_OK)
		{
			// A failed decode may already have allocated output, so it is freed here too.
			WebPFreeDecBuffer(&config.output);
			codec::LogDecodeFail(U"❌ WebPDecoder::decode(): WebPDecode() failed", pathHint);
			return Image{};
		}

		// A reference into config.output, valid only until WebPFreeDecBuffer() is called.
		const WebPRGBABuffer& rgba = config.output.u.RGBA;
		const int width = config.output.width, height = config.output.height;
		// The same limit is applied to the size actually decoded, before the image is allocated.
		if (width > int(Image::MaxSide) || height > int(Image::MaxSide))
		{
			WebPFreeDecBuffer(&config.output);
			codec::LogDecodeFail(Fmt(U"WebPDecoder::decode(): Image size {}x{} is not supported", width, height),
			                     pathHint);
			return Image{};
		}

		Image image{size_t(uint32(width)), size_t(uint32(height))};
		// One copy for the whole picture works only if both sides have the same row length and
		// total: 100x50 needs a stride of 400 and 20000 bytes.
		if (!image.isEmpty() && rgba.rgba && rgba.stride == int(image.stride()) && rgba.size == image.size_bytes())
		{
			std::memcpy(image.data(), rgba.rgba, image.size_bytes());
		}
		else
		{
			// A layout other than the one asked for would leave the picture blank: a failure, not an image.
			WebPFreeDecBuffer(&config.output);
			codec::LogDecodeFail(U"❌ WebPDecoder::decode(): WebPDecode() failed", pathHint);
			return Image{};
		}
		WebPFreeDecBuffer(&config.output);
		return image;
	}

	StringView WebPEncoder::name() const
	{
		return U"WebP";
	}

	ImageFormat WebPEncoder::imageFormat() const noexcept
	{
		return ImageFormat::WebP;
	}

	const Array<String>& WebPEncoder::possibleExtensions() const
	{
		static const Array<String> extensions = codec::MakeExtensions({U"webp"});
		return extensions;
	}

	bool WebPEncoder::Write(const Image& image, IWriter& writer, const bool lossless, const double quality,
	                        const WebPMethod method)
	{
		if (!writer.isOpen())
		{
			return false;
		}

		WebPPicture picture;
		WebPConfig config;
		// Both initialisers return zero when the libwebp headers and library do not match in
		// version.
		if (!WebPPictureInit(&picture) || !WebPConfigInit(&config))
		{
			return false;
		}
		// The import reads the picture's size from these fields, so they have to be set first.
		picture.width = image.width();
		picture.height = image.height();
		// libwebp accepts quality from 0 to 100, so 120 becomes 100 and -5 becomes 0.
		const float q = static_cast<float>(std::clamp(quality, 0.0, 100.0));

		if (!lossless)
		{
			// With use_argb still 0, the import converts to YUV, the form lossy encoding works on.
			if (!WebPPictureImportRGBA(&picture, image.dataAsUint8(), int(image.stride())))
			{
				return false;
			}
			PictureGuard guard{&picture};
			// Resets every setting to the preset, including the quality, so the method's settings
			// can only come afterwards.
			if (!WebPConfigPreset(&config, WEBP_PRESET_DEFAULT, q))
			{
				return false;
			}
			ApplyMethod(config, method);
			if (!WebPValidateConfig(&config))
			{
				return false;
			}
			picture.writer = WriteChunk;
			picture.custom_ptr = &writer;
			// libwebp fills this during the encode, so it has to stay in scope until WebPEncode()
			// returns.
			WebPAuxStats stats;
			picture.stats = &stats;
			return WebPEncode(&config, &picture) != 0;
		}

		// Has to be set before the import: otherwise the pixels would pass through YUV and lose
		// exactness before encoding began.
		picture.use_argb = 1;
		config.lossless = 1;
		// In lossless mode quality controls the compression effort, not how much detail is kept.
		config.quality = q;
		ApplyMethod(config, method);
		if (!WebPPictureImportRGBA(&picture, image.dataAsUint8(), int(image.stride())))
		{
			return false;
		}
		PictureGuard guard{&picture};
		if (!WebPValidateConfig(&config))
		{
			return false;
		}
		picture.writer = WriteChunk;
		picture.custom_ptr = &writer;
		WebPAuxStats stats;
		picture.stats = &stats;
		return WebPEncode(&config, &picture) != 0;
	}

	// Collects the file in memory as lossy at quality 90, and returns an empty array if encoding
	// fails.
	ByteArray WebPEncoder::encode(const Image& image) const
	{
		MemoryWriter writer;
		if (!Write(image, writer, false, 90.0, WebPMethod::Default))
		{
			return ByteArray{};
		}
		return writer.retrieve();
	}

	bool WebPEncoder::encode(const Image& image, IWriter& writer) const
	{
		return Write(image, writer, false, 90.0, WebPMethod::Default);
	}

	// Chunks go to the file while libwebp is still encoding, so a failure part-way can leave an
	// incomplete file behind; the return value is what tells the caller.
	bool WebPEncoder::save(const Image& image, const FilePathView path) const
	{
		BinaryWriter writer{path, OpenMode::Trunc};
		if (!writer.isOpen())
		{
			return false;
		}
		return Write(image, writer, false, 90.0, WebPMethod::Default);
	}
}
