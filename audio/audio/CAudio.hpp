#pragma once
#include "audio/audio/IZelvoAudio.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CAudio final : public IZelvoAudio
	{
	public:
		~CAudio() override;
		void init() override;
	};
}
