/*
 * Keeps an ordered list of image decoders and forwards each request to the one that
 * codec::FindDecoder picks for the reader, path hint and requested format. The list is filled by
 * init() and changed by add() and remove(), and the lookups use whatever it holds at that moment.
 * When nothing matches, callers get an empty result.
 */
#include "image/codec/CImageDecoder.hpp"

#include <algorithm>

#include "image/codec/CodecUtil.hpp"
#include "image/codec/ImageCodecSelection.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	CImageDecoder::~CImageDecoder()
	{
		// Front to back, as they were registered.
		for (auto& decoder : m_decoders)
		{
			decoder.reset();
		}
	}

	// Appends without the duplicate name check that add() makes, so a second call would append
	// another set.
	void CImageDecoder::init()
	{
		for (auto& decoder : codec::MakeBuiltinDecoders())
		{
			m_decoders.push_back(std::move(decoder));
		}
	}

	Optional<ImageInfo> CImageDecoder::getImageInfo(IReader& reader, const FilePathView pathHint,
	                                                const ImageFormat imageFormat)
	{
		if (const IImageDecoder* decoder = codec::FindDecoder(m_decoders, reader, pathHint, imageFormat))
		{
			return decoder->getImageInfo(reader, pathHint);
		}
		return none;
	}

	// The only lookup here that logs when no decoder matches; the other two return their empty
	// value silently.
	Image CImageDecoder::decode(IReader& reader, const FilePathView pathHint, const ImageFormat imageFormat)
	{
		if (const IImageDecoder* decoder = codec::FindDecoder(m_decoders, reader, pathHint, imageFormat))
		{
			return decoder->decode(reader, pathHint);
		}
		// A file that could not be opened has been reported by its reader; anything else is data no decoder takes.
		if (reader.isOpen())
		{
			codec::LogDecodeFail(U"❌ ImageDecoder::Decode(): No image decoder recognises the data (too short, or an "
			                     U"unknown format)",
			                     pathHint);
		}
		return Image{};
	}

	Grid<uint16> CImageDecoder::decodeGray16(IReader& reader, const FilePathView pathHint,
	                                         const ImageFormat imageFormat)
	{
		if (const IImageDecoder* decoder = codec::FindDecoder(m_decoders, reader, pathHint, imageFormat))
		{
			return decoder->decodeGray16(reader, pathHint);
		}
		return Grid<uint16>{};
	}

	// Names are unique keys: a null pointer or a name already registered is refused. The move
	// happens only on success, so after a refusal the caller still owns the decoder.
	bool CImageDecoder::add(std::unique_ptr<IImageDecoder>&& decoder)
	{
		if (!decoder)
		{
			return false;
		}
		const StringView name = decoder->name();
		for (const auto& registered : m_decoders)
		{
			if (registered->name() == name)
			{
				return false;
			}
		}
		m_decoders.push_back(std::move(decoder));
		return true;
	}

	void CImageDecoder::remove(const StringView name)
	{
		// Removes by name and keeps the order of the rest; an unknown name changes nothing.
		std::erase_if(m_decoders, [name](const auto& decoder) { return decoder->name() == name; });
	}
}

ZELVO_COMPONENT_CLASS(ImageDecoder, CImageDecoder)
