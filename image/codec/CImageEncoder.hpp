/*
 * Keeps the image encoders in one array that owns them and lets callers save or encode an image by
 * encoder name. The list is empty until init() registers the built-in encoders, and add() and
 * remove() change it afterwards.
 */
#pragma once
#include "image/codec/IZelvoImageEncoder.hpp"

namespace zlv
{
	class CImageEncoder final : public IZelvoImageEncoder
	{
	public:
		CImageEncoder() = default;
		~CImageEncoder() override;

		void init() override;
		[[nodiscard]] String getEncoderNameFromExtension(StringView extension) const override;
		bool save(const Image& image, StringView encoderName, FilePathView path) const override;
		[[nodiscard]] ByteArray encode(const Image& image, StringView encoderName) const override;
		bool encode(const Image& image, StringView encoderName, IWriter& writer) const override;
		bool add(std::unique_ptr<IImageEncoder>&& encoder) override;
		void remove(StringView name) override;
		// Gives the live array, not a copy, so later changes show through the reference.
		[[nodiscard]] const Array<std::unique_ptr<IImageEncoder>>& enumEncoder() const noexcept override
		{
			return m_encoders;
		}

	private:
		Array<std::unique_ptr<IImageEncoder>> m_encoders;
	};
}
