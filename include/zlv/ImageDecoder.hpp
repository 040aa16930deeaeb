#pragma once
// Image decoders: the codec interface, and the registry front door the rest of the engine uses.
#include "Array.hpp"
#include "Common.hpp"
#include "FilePath.hpp"
#include "Grid.hpp"
#include "IReader.hpp"
#include "Image.hpp"
#include "ImageFormat.hpp"
#include "ImageInfo.hpp"
#include "String.hpp"
#include <memory>

namespace zlv
{
	// A stateless decoder for one file format. The path overloads open a BinaryReader on the path
	// and hand it to the reader overload with the path as hint.
	class IImageDecoder
	{
	public:
		virtual ~IImageDecoder() = default;

		[[nodiscard]] virtual StringView name() const = 0;
		[[nodiscard]] virtual ImageFormat imageFormat() const noexcept = 0;
		// The first 16 bytes of the source; false for formats without a signature.
		[[nodiscard]] virtual bool isHeader(const uint8 (&bytes)[16]) const = 0;
		// Lower-case extensions without the dot.
		[[nodiscard]] virtual const Array<String>& possibleExtensions() const = 0;

		[[nodiscard]] virtual Optional<ImageInfo> getImageInfo(IReader& reader, FilePathView pathHint) const = 0;
		[[nodiscard]] virtual Optional<ImageInfo> getImageInfo(FilePathView path) const;
		[[nodiscard]] virtual Image decode(IReader& reader, FilePathView pathHint) const = 0;
		[[nodiscard]] virtual Image decode(FilePathView path) const;
		// 16-bit gray samples; empty unless the decoder and the file support them.
		[[nodiscard]] virtual Grid<uint16> decodeGray16(IReader& reader, FilePathView pathHint) const;
		[[nodiscard]] virtual Grid<uint16> decodeGray16(FilePathView path) const;
	};

	namespace ImageDecoder
	{
		// The registry: a decoder added goes after the built-in ones (false, and the object handed over is destroyed, when
		// one of that name is there already); removing goes by name.
		bool Add(std::unique_ptr<IImageDecoder>&& decoder);
		void Remove(StringView name);
		[[nodiscard]] const Array<std::unique_ptr<IImageDecoder>>& Enum();

		// Decodes the file or embedded resource at path with the engine's decoder registry.
		[[nodiscard]] Image Decode(FilePathView path, ImageFormat format = ImageFormat::Unspecified);
	}
}
