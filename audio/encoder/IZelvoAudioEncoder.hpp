#pragma once
// The audio encoder registry: an ordered list of encoders looked up by name or extension.
#include <memory>

#include "zlv/AudioEncoder.hpp"

namespace zlv
{
	class IZelvoAudioEncoder
	{
	public:
		virtual ~IZelvoAudioEncoder() = default;
		// Registers WAVE, then OggVorbis.
		virtual void init() = 0;
		[[nodiscard]] virtual String getEncoderNameFromExtension(StringView extension) const = 0;
		virtual bool save(const Wave& wave, StringView encoderName, FilePathView path) = 0;
		[[nodiscard]] virtual ByteArray encode(const Wave& wave, StringView encoderName) const = 0;
		virtual bool encode(const Wave& wave, StringView encoderName, IWriter& writer) const = 0;
		virtual bool add(std::unique_ptr<IAudioEncoder>&& encoder) = 0;
		virtual void remove(StringView name) = 0;
		[[nodiscard]] virtual const Array<std::unique_ptr<IAudioEncoder>>& enumEncoder() const noexcept = 0;
	};
}
