// The shared path overloads of the codec interfaces.
#include "zlv/BinaryReader.hpp"
#include "zlv/BinaryWriter.hpp"
#include "zlv/ImageCodecs.hpp"

namespace zlv
{
	// The path overloads open the file and call the reader overload, so a codec has to implement
	// only that one. The path goes along as the hint.
	Optional<ImageInfo> IImageDecoder::getImageInfo(const FilePathView path) const
	{
		BinaryReader reader{path};
		if (!reader.isOpen())
		{
			return none;
		}
		return getImageInfo(reader, path);
	}

	Image IImageDecoder::decode(const FilePathView path) const
	{
		BinaryReader reader{path};
		if (!reader.isOpen())
		{
			return Image{};
		}
		return decode(reader, path);
	}

	// Default for codecs without 16-bit gray output: an empty grid, with the reader left
	// untouched.
	Grid<uint16> IImageDecoder::decodeGray16(IReader&, FilePathView) const
	{
		return Grid<uint16>{};
	}

	Grid<uint16> IImageDecoder::decodeGray16(const FilePathView path) const
	{
		BinaryReader reader{path};
		if (!reader.isOpen())
		{
			return Grid<uint16>{};
		}
		return decodeGray16(reader, path);
	}

	bool ImageEncoderBase::save(const Image& image, const FilePathView path) const
	{
		BinaryWriter writer{path, OpenMode::Trunc};
		// Checked first, so no encoding work is done for a path that cannot be opened.
		if (!writer.isOpen())
		{
			return false;
		}
		return encode(image, writer);
	}
}
