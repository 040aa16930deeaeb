/*
 * Keeps a list of image encoders and passes a save or encode request to the one whose name matches
 * exactly. The searches are done by the helpers of the codec namespace, and a name that is not
 * registered yields false or an empty byte array. init() fills the list; add() refuses null
 * pointers and repeated names, since later searches call name() on the entries without a null
 * test.
 */
#include "image/codec/CImageEncoder.hpp"

#include <algorithm>

#include "image/codec/ImageCodecSelection.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	CImageEncoder::~CImageEncoder()
	{
		// Frees the encoders one by one in registration order, before the array itself goes.
		for (auto& encoder : m_encoders)
		{
			encoder.reset();
		}
	}

	void CImageEncoder::init()
	{
		// The temporary list lives until the loop ends, so its elements can be moved out. Names
		// are not compared here as add() does: a second init() would append the built-in encoders
		// again.
		for (auto& encoder : codec::MakeBuiltinEncoders())
		{
			m_encoders.push_back(std::move(encoder));
		}
	}

	String CImageEncoder::getEncoderNameFromExtension(const StringView extension) const
	{
		return codec::EncoderNameFromExtension(m_encoders, extension);
	}

	bool CImageEncoder::save(const Image& image, const StringView encoderName, const FilePathView path) const
	{
		if (const IImageEncoder* encoder = codec::FindEncoder(m_encoders, encoderName))
		{
			return encoder->save(image, path);
		}
		return false;
	}

	ByteArray CImageEncoder::encode(const Image& image, const StringView encoderName) const
	{
		if (const IImageEncoder* encoder = codec::FindEncoder(m_encoders, encoderName))
		{
			return encoder->encode(image);
		}
		return ByteArray{};
	}

	bool CImageEncoder::encode(const Image& image, const StringView encoderName, IWriter& writer) const
	{
		if (const IImageEncoder* encoder = codec::FindEncoder(m_encoders, encoderName))
		{
			return encoder->encode(image, writer);
		}
		return false;
	}

	bool CImageEncoder::add(std::unique_ptr<IImageEncoder>&& encoder)
	{
		if (!encoder)
		{
			return false;
		}
		const StringView name = encoder->name();
		for (const auto& registered : m_encoders)
		{
			if (registered->name() == name)
			{
				return false;
			}
		}
		m_encoders.push_back(std::move(encoder));
		return true;
	}

	void CImageEncoder::remove(const StringView name)
	{
		std::erase_if(m_encoders, [name](const auto& encoder) { return encoder->name() == name; });
	}
}

ZELVO_COMPONENT_CLASS(ImageEncoder, CImageEncoder)
