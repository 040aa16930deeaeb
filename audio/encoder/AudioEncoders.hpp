#pragma once
// The built-in encoders, in registration order.
#include <memory>

#include "zlv/AudioEncoder.hpp"

namespace zlv::audio
{
	// 16-bit stereo PCM RIFF WAVE with the 44-byte header.
	class WAVEEncoder final : public IAudioEncoder
	{
	public:
		[[nodiscard]] StringView name() const override { return U"WAVE"; }
		[[nodiscard]] const Array<String>& possibleExtensions() const override;
		bool encode(const Wave& wave, IWriter& writer) const override;
		using IAudioEncoder::encode;
	};

	// Stereo Ogg Vorbis, variable bit rate at quality 0.6.
	class OggVorbisEncoder final : public IAudioEncoder
	{
	public:
		[[nodiscard]] StringView name() const override { return U"OggVorbis"; }
		[[nodiscard]] const Array<String>& possibleExtensions() const override;
		bool encode(const Wave& wave, IWriter& writer) const override;
		using IAudioEncoder::encode;
	};

	[[nodiscard]] Array<std::unique_ptr<IAudioEncoder>> MakeBuiltinEncoders();
}
