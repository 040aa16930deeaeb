#pragma once
// The image encoder registry: an ordered list of encoders, chosen by name.
#include <memory>

#include "zlv/ImageEncoder.hpp"

namespace zlv
{
	class IZelvoImageEncoder
	{
	public:
		virtual ~IZelvoImageEncoder() = default;
		// Registers the built-in encoders.
		virtual void init() = 0;
		[[nodiscard]] virtual String getEncoderNameFromExtension(StringView extension) const = 0;
		virtual bool save(const Image& image, StringView encoderName, FilePathView path) const = 0;
		[[nodiscard]] virtual ByteArray encode(const Image& image, StringView encoderName) const = 0;
		virtual bool encode(const Image& image, StringView encoderName, IWriter& writer) const = 0;
		// False, and the encoder stays with the caller, when one of that name is registered.
		virtual bool add(std::unique_ptr<IImageEncoder>&& encoder) = 0;
		virtual void remove(StringView name) = 0;
		[[nodiscard]] virtual const Array<std::unique_ptr<IImageEncoder>>& enumEncoder() const noexcept = 0;
	};
}
