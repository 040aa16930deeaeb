// The registry front doors used by Image and the rest of the engine.
#include "core/engine/EngineCore.hpp"
#include "image/codec/IZelvoImageDecoder.hpp"
#include "image/codec/IZelvoImageEncoder.hpp"
#include "zlv/BinaryReader.hpp"
#include "zlv/FileSystem.hpp"

namespace zlv
{
	namespace ImageDecoder
	{
		// Opens the file and lets the registry pick the decoder, with the path as a hint. The
		// engine test comes first, so the file is not opened when nothing could decode it.
		Image Decode(const FilePathView path, const ImageFormat format)
		{
			// The registry lives in the engine object; outside it nothing can be decoded.
			if (!IsEngineActive())
			{
				return Image{};
			}
			BinaryReader reader{path};
			if (!reader.isOpen())
			{
				return Image{};
			}
			return ZELVO_ENGINE(ImageDecoder)->decode(reader, path, format);
		}
	}

	namespace ImageEncoder
	{
		bool Save(const Image& image, const ImageFormat format, const FilePathView path)
		{
			if (image.isEmpty() || !IsEngineActive())
			{
				return false;
			}
			const auto* encoder = ZELVO_ENGINE(ImageEncoder);
			// A given format decides alone and the extension is ignored: PNG with the path a.jpg
			// writes PNG data. Without a format the extension picks the encoder, and an unknown
			// one gives an empty name.
			const String name = (format != ImageFormat::Unspecified)
			                        ? String(EncoderName(format))
			                        : encoder->getEncoderNameFromExtension(FileSystem::Extension(path));
			return encoder->save(image, name, path);
		}

		// These names are lookup keys, so each has to equal the name() of its encoder exactly. A
		// name here does not promise that such an encoder is registered; without one, save()
		// returns false.
		StringView EncoderName(const ImageFormat format) noexcept
		{
			switch (format)
			{
				case ImageFormat::DDS:
					return U"DDS";
				case ImageFormat::PNG:
					return U"PNG";
				case ImageFormat::JPEG:
					return U"JPEG";
				case ImageFormat::JPEG2000:
					return U"JPEG2000";
				case ImageFormat::BMP:
					return U"BMP";
				case ImageFormat::WebP:
					return U"WebP";
				case ImageFormat::GIF:
					return U"GIF";
				case ImageFormat::TIFF:
					return U"TIFF";
				case ImageFormat::TGA:
					return U"TGA";
				case ImageFormat::PPM:
					return U"PPM";
				case ImageFormat::SVG:
					return U"SVG";
				default:
					return StringView{};
			}
		}
	}
}
