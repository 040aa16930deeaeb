#pragma once
#include "audio/tts/IZelvoTextToSpeech.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CTextToSpeech final : public IZelvoTextToSpeech
	{
	public:
		~CTextToSpeech() override;
		void init() override;
	};
}
