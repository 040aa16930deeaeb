#pragma once
// Choosing a codec from a list: by format, by the first 16 bytes, by the path's extension, by name.
// Shared by the decoder and encoder components.
#include <memory>

#include "zlv/ImageCodecs.hpp"

namespace zlv::codec
{
	using DecoderList = Array<std::unique_ptr<IImageDecoder>>;
	using EncoderList = Array<std::unique_ptr<IImageEncoder>>;

	// The built-in codecs in registration order.
	[[nodiscard]] DecoderList MakeBuiltinDecoders();
	[[nodiscard]] EncoderList MakeBuiltinEncoders();

	// The decoder for format, or, when no decoder has it, the one the source's header or the hint's extension picks.
	[[nodiscard]] const IImageDecoder* FindDecoder(const DecoderList& decoders, IReader& reader, FilePathView pathHint,
	                                               ImageFormat format);

	[[nodiscard]] const IImageEncoder* FindEncoder(const EncoderList& encoders, StringView name);
	[[nodiscard]] String EncoderNameFromExtension(const EncoderList& encoders, StringView extension);
}
