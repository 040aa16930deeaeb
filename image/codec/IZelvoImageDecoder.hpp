#pragma once
// The image decoder registry: an ordered list of decoders, one chosen per request.
#include <memory>

#include "zlv/ImageDecoder.hpp"

namespace zlv
{
	class IZelvoImageDecoder
	{
	public:
		virtual ~IZelvoImageDecoder() = default;
		// Registers the built-in decoders.
		virtual void init() = 0;
		[[nodiscard]] virtual Optional<ImageInfo> getImageInfo(IReader& reader, FilePathView pathHint,
		                                                       ImageFormat imageFormat) = 0;
		[[nodiscard]] virtual Image decode(IReader& reader, FilePathView pathHint, ImageFormat imageFormat) = 0;
		[[nodiscard]] virtual Grid<uint16> decodeGray16(IReader& reader, FilePathView pathHint,
		                                                ImageFormat imageFormat) = 0;
		// False, and the decoder stays with the caller, when one of that name is registered.
		virtual bool add(std::unique_ptr<IImageDecoder>&& decoder) = 0;
		virtual void remove(StringView name) = 0;
		[[nodiscard]] virtual const Array<std::unique_ptr<IImageDecoder>>& enumDecoder() const noexcept = 0;
	};
}
