/*
 * Declares the registry that owns the encoders and hands them out by name, with the lookup in
 * find() shared by saving, encoding and adding.
 */
#pragma once
#include "audio/encoder/IZelvoAudioEncoder.hpp"

namespace zlv
{
	class CAudioEncoder final : public IZelvoAudioEncoder
	{
	public:
		CAudioEncoder() = default;
		~CAudioEncoder() override;

		void init() override;
		[[nodiscard]] String getEncoderNameFromExtension(StringView extension) const override;
		bool save(const Wave& wave, StringView encoderName, FilePathView path) override;
		[[nodiscard]] ByteArray encode(const Wave& wave, StringView encoderName) const override;
		bool encode(const Wave& wave, StringView encoderName, IWriter& writer) const override;
		bool add(std::unique_ptr<IAudioEncoder>&& encoder) override;
		void remove(StringView name) override;
		[[nodiscard]] const Array<std::unique_ptr<IAudioEncoder>>& enumEncoder() const noexcept override
		{
			return m_encoders;
		}

	private:
		[[nodiscard]] const IAudioEncoder* find(StringView name) const;

		// Registration order is search order, so the first match wins. Sole owner of the encoders;
		// enumEncoder() exposes this array itself, not a copy.
		Array<std::unique_ptr<IAudioEncoder>> m_encoders;
	};
}
