/*
 * Keeps the image decoders in one array that owns them and offers them through the
 * IZelvoImageDecoder interface. Construction leaves the array empty, so init() has to run before
 * the built-in decoders can be found.
 */
#pragma once
#include "image/codec/IZelvoImageDecoder.hpp"

namespace zlv
{
	class CImageDecoder final : public IZelvoImageDecoder
	{
	public:
		CImageDecoder() = default;
		~CImageDecoder() override;

		void init() override;
		[[nodiscard]] Optional<ImageInfo> getImageInfo(IReader& reader, FilePathView pathHint,
		                                               ImageFormat imageFormat) override;
		[[nodiscard]] Image decode(IReader& reader, FilePathView pathHint, ImageFormat imageFormat) override;
		[[nodiscard]] Grid<uint16> decodeGray16(IReader& reader, FilePathView pathHint,
		                                        ImageFormat imageFormat) override;
		bool add(std::unique_ptr<IImageDecoder>&& decoder) override;
		void remove(StringView name) override;
		[[nodiscard]] const Array<std::unique_ptr<IImageDecoder>>& enumDecoder() const noexcept override
		{
			return m_decoders;
		}

	private:
		// Owns the decoders: a reference or raw pointer taken from this array is valid only while
		// its element stays here.
		Array<std::unique_ptr<IImageDecoder>> m_decoders;
	};
}
