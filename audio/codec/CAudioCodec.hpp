/*
 * Decodes compressed audio through FFmpeg, with no data members kept between calls.
 */
#pragma once
#include "audio/codec/IZelvoAudioCodec.hpp"

namespace zlv
{
	class CAudioCodec final : public IZelvoAudioCodec
	{
	public:
		~CAudioCodec() override;
		void init() override;
		[[nodiscard]] Wave decode(IReader& reader, AudioFormat audioFormat, FilePathView path = {}) override;
	};
}
