#pragma once
// Text to speech.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoTextToSpeech
	{
	public:
		[[nodiscard]] static IZelvoTextToSpeech* Create();

		virtual ~IZelvoTextToSpeech() = default;
		virtual void init() = 0;
	};
}
