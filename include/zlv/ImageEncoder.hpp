#pragma once
// Image encoders: the codec interface, and the registry front door the rest of the engine uses.
#include "Array.hpp"
#include "ByteArray.hpp"
#include "Common.hpp"
#include "FilePath.hpp"
#include "IWriter.hpp"
#include "Image.hpp"
#include "ImageFormat.hpp"
#include "String.hpp"
#include <memory>

namespace zlv
{
	// A stateless encoder for one file format.
	class IImageEncoder
	{
	public:
		virtual ~IImageEncoder() = default;

		[[nodiscard]] virtual StringView name() const = 0;
		[[nodiscard]] virtual ImageFormat imageFormat() const noexcept = 0;
		[[nodiscard]] virtual const Array<String>& possibleExtensions() const = 0;

		virtual bool save(const Image& image, FilePathView path) const = 0;
		// Empty on failure.
		[[nodiscard]] virtual ByteArray encode(const Image& image) const = 0;
		virtual bool encode(const Image& image, IWriter& writer) const = 0;
	};

	namespace ImageEncoder
	{
		// The registry: an encoder added goes after the built-in ones (false, and the object handed over is destroyed, when
		// one of that name is there already); removing goes by name.
		bool Add(std::unique_ptr<IImageEncoder>&& encoder);
		void Remove(StringView name);
		[[nodiscard]] const Array<std::unique_ptr<IImageEncoder>>& Enum();

		// Saves with the encoder of the format, or, for Unspecified, the one the path's extension names.
		bool Save(const Image& image, ImageFormat format, FilePathView path);
		// "PNG", "JPEG", ...; empty text for Unspecified and unknown values.
		[[nodiscard]] StringView EncoderName(ImageFormat format) noexcept;
	}
}
