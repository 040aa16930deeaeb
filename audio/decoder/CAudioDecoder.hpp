#pragma once
#include "audio/decoder/IZelvoAudioDecoder.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CAudioDecoder final : public IZelvoAudioDecoder
	{
	public:
		~CAudioDecoder() override;
		void init() override;
	};
}
