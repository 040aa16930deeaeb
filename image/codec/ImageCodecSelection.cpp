/*
 * Builds the lists of built-in codecs and searches such lists. A search walks its list from the
 * front and returns the first match, so registration order decides between codecs that claim the
 * same header or extension. A codec is returned as a plain pointer while the list keeps ownership,
 * and null or an empty string means no match.
 */
#include "image/codec/ImageCodecSelection.hpp"

#include "zlv/FileSystem.hpp"

namespace zlv::codec
{
	DecoderList MakeBuiltinDecoders()
	{
		DecoderList list;
		list.push_back(std::make_unique<BMPDecoder>());
		list.push_back(std::make_unique<PNGDecoder>());
		list.push_back(std::make_unique<JPEGDecoder>());
		list.push_back(std::make_unique<WebPDecoder>());
		list.push_back(std::make_unique<TGADecoder>());
		list.push_back(std::make_unique<TIFFDecoder>());
		list.push_back(std::make_unique<SVGDecoder>());
		list.push_back(std::make_unique<GIFDecoder>());
		list.push_back(std::make_unique<PPMDecoder>());
		return list;
	}

	EncoderList MakeBuiltinEncoders()
	{
		EncoderList list;
		list.push_back(std::make_unique<BMPEncoder>());
		list.push_back(std::make_unique<PNGEncoder>());
		list.push_back(std::make_unique<JPEGEncoder>());
		list.push_back(std::make_unique<WebPEncoder>());
		list.push_back(std::make_unique<TGAEncoder>());
		list.push_back(std::make_unique<GIFEncoder>());
		list.push_back(std::make_unique<PPMEncoder>());
		return list;
	}

	const IImageDecoder* FindDecoder(const DecoderList& decoders, IReader& reader, const FilePathView pathHint,
	                                 const ImageFormat format)
	{
		// A requested format is taken at its word, without a look at the data. If no decoder has
		// it, the search goes on with the header.
		if (format != ImageFormat::Unspecified)
		{
			for (const auto& decoder : decoders)
			{
				if (decoder->imageFormat() == format)
				{
					return decoder.get();
				}
			}
		}

		if (!reader.isOpen() || !reader.supportsLookahead())
		{
			return nullptr;
		}

		uint8 header[16] = {};
		// A source with fewer than 16 bytes ends the search here, even with a hint, because
		// isHeader() takes a full 16-byte array.
		if (reader.lookahead(header, sizeof(header)) != int64(sizeof(header)))
		{
			return nullptr;
		}

		for (const auto& decoder : decoders)
		{
			if (decoder->isHeader(header))
			{
				return decoder.get();
			}
		}

		if (pathHint.empty())
		{
			return nullptr;
		}

		// The extension comes last, for data that no decoder recognises by its header. The strings
		// have to match exactly.
		const String extension = FileSystem::Extension(pathHint);
		for (const auto& decoder : decoders)
		{
			for (const String& candidate : decoder->possibleExtensions())
			{
				if (candidate == extension)
				{
					return decoder.get();
				}
			}
		}
		return nullptr;
	}

	const IImageEncoder* FindEncoder(const EncoderList& encoders, const StringView name)
	{
		for (const auto& encoder : encoders)
		{
			if (encoder->name() == name)
			{
				return encoder.get();
			}
		}
		return nullptr;
	}

	String EncoderNameFromExtension(const EncoderList& encoders, const StringView extension)
	{
		// A path without an extension selects no encoder.
		if (extension.empty())
		{
			return String{};
		}
		for (const auto& encoder : encoders)
		{
			for (const String& candidate : encoder->possibleExtensions())
			{
				if (StringView(candidate) == extension)
				{
					return String(encoder->name());
				}
			}
		}
		return String{};
	}
}
