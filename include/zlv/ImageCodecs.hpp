/*
 * Declares the built-in codec classes behind the IImageDecoder and IImageEncoder interfaces, so
 * the registries can hold them all through interface pointers. Two macros supply the repeated
 * override lists, and ImageEncoderBase supplies save for encoders that don't declare their own.
 * Encoders with settings also have a static Write that takes them, because the virtual encode and
 * save have no parameters for them. No class here holds per-object data; TIFF and SVG are declared
 * as decoders only.
 */
#pragma once
// The built-in image codecs, one decoder (and, where the format is written, one encoder) per format.
// They are registered with the engine's registries at start-up; they can also be used on their own.
#include "ImageDecoder.hpp"
#include "ImageEncoder.hpp"

namespace zlv
{
	// Shared by the path overloads of the built-in encoders: open a BinaryWriter (Trunc) on the path.
	class ImageEncoderBase : public IImageEncoder
	{
	public:
		using IImageEncoder::encode;
		// Only save is implemented at this level. The name, the format, the extensions and both
		// encode forms stay pure, so the class remains abstract.
		bool save(const Image& image, FilePathView path) const override;
	};

// The using lines are needed because redeclaring getImageInfo and decode would otherwise hide the
// inherited overloads that take just a path. Don't put a line comment inside the body: the
// backslashes join the lines first, so it would swallow the rest of the macro.
#define ZLV_IMAGE_DECODER_MEMBERS                                                                                      \
	[[nodiscard]] StringView name() const override;                                                                    \
	[[nodiscard]] ImageFormat imageFormat() const noexcept override;                                                   \
	[[nodiscard]] bool isHeader(const uint8(&bytes)[16]) const override;                                               \
	[[nodiscard]] const Array<String>& possibleExtensions() const override;                                            \
	using IImageDecoder::getImageInfo;                                                                                 \
	using IImageDecoder::decode;                                                                                       \
	[[nodiscard]] Optional<ImageInfo> getImageInfo(IReader& reader, FilePathView pathHint) const override;             \
	[[nodiscard]] Image decode(IReader& reader, FilePathView pathHint) const override;

// Both encode overloads are redeclared, so no using line is needed. save is left out on purpose: a
// class either inherits it from ImageEncoderBase or declares its own override beside the macro.
#define ZLV_IMAGE_ENCODER_MEMBERS                                                                                      \
	[[nodiscard]] StringView name() const override;                                                                    \
	[[nodiscard]] ImageFormat imageFormat() const noexcept override;                                                   \
	[[nodiscard]] const Array<String>& possibleExtensions() const override;                                            \
	[[nodiscard]] ByteArray encode(const Image& image) const override;                                                 \
	bool encode(const Image& image, IWriter& writer) const override;

	class BMPDecoder : public IImageDecoder
	{
	public:
		ZLV_IMAGE_DECODER_MEMBERS
	};

	class BMPEncoder : public ImageEncoderBase
	{
	public:
		ZLV_IMAGE_ENCODER_MEMBERS
	};

	class PNGDecoder : public IImageDecoder
	{
	public:
		ZLV_IMAGE_DECODER_MEMBERS
		using IImageDecoder::decodeGray16;
		// The other decoders here keep the inherited decodeGray16.
		[[nodiscard]] Grid<uint16> decodeGray16(IReader& reader, FilePathView pathHint) const override;
	};

	class PNGEncoder : public ImageEncoderBase
	{
	public:
		// Every row filter libpng knows (none, sub, up, average, Paeth).
		static constexpr int32 AllFilters = 0xF8;

		ZLV_IMAGE_ENCODER_MEMBERS
		bool save(const Image& image, FilePathView path) const override;
		// filterMask is a set of libpng filter bits combined with OR; 0x08 | 0x10, for example,
		// allows only none and sub.
		static bool Write(const Image& image, IWriter& writer, int32 filterMask = AllFilters);
	};

	class JPEGDecoder : public IImageDecoder
	{
	public:
		ZLV_IMAGE_DECODER_MEMBERS
	};

	class JPEGEncoder : public ImageEncoderBase
	{
	public:
		static constexpr int32 DefaultQuality = 90;

		ZLV_IMAGE_ENCODER_MEMBERS
		bool save(const Image& image, FilePathView path) const override;
		// quality is clamped to 0 ... 100.
		static bool Write(const Image& image, IWriter& writer, int32 quality = DefaultQuality);
	};

	// Speed modes of WebPEncoder::Write, fastest first.
	enum class WebPMethod : uint8
	{
		Fast = 0,
		Default = 1,
		Quality = 2,
		MostQuality = 3,
	};

	class WebPDecoder : public IImageDecoder
	{
	public:
		ZLV_IMAGE_DECODER_MEMBERS
	};

	class WebPEncoder : public ImageEncoderBase
	{
	public:
		ZLV_IMAGE_ENCODER_MEMBERS
		bool save(const Image& image, FilePathView path) const override;
		// quality is clamped to 0 ... 100.
		static bool Write(const Image& image, IWriter& writer, bool lossless, double quality = 90.0,
		                  WebPMethod method = WebPMethod::Default);
	};

	class TGADecoder : public IImageDecoder
	{
	public:
		ZLV_IMAGE_DECODER_MEMBERS
	};

	class TGAEncoder : public ImageEncoderBase
	{
	public:
		ZLV_IMAGE_ENCODER_MEMBERS
	};

	class TIFFDecoder : public IImageDecoder
	{
	public:
		ZLV_IMAGE_DECODER_MEMBERS
	};

	class SVGDecoder : public IImageDecoder
	{
	public:
		ZLV_IMAGE_DECODER_MEMBERS
	};

	class GIFDecoder : public IImageDecoder
	{
	public:
		ZLV_IMAGE_DECODER_MEMBERS
	};

	class GIFEncoder : public ImageEncoderBase
	{
	public:
		ZLV_IMAGE_ENCODER_MEMBERS
	};

	// The six portable-map forms, numbered as the encoder takes them.
	enum class PPMType : uint8
	{
		// The binary forms follow the ASCII ones in the same order, so adding 3 turns one into the
		// other: AsciiPGM 1 becomes BinaryPGM 4. Each value is also one below the digit of the
		// file's magic, as 4 goes with P5.
		AsciiPBM = 0,
		AsciiPGM = 1,
		AsciiPPM = 2,
		BinaryPBM = 3,
		BinaryPGM = 4,
		BinaryPPM = 5,
	};

	class PPMDecoder : public IImageDecoder
	{
	public:
		ZLV_IMAGE_DECODER_MEMBERS
	};

	class PPMEncoder : public ImageEncoderBase
	{
	public:
		ZLV_IMAGE_ENCODER_MEMBERS
		bool save(const Image& image, FilePathView path) const override;
		// type has no default, so a direct caller has to choose the form.
		static bool Write(const Image& image, IWriter& writer, PPMType type);
	};

#undef ZLV_IMAGE_DECODER_MEMBERS
#undef ZLV_IMAGE_ENCODER_MEMBERS
}
