#pragma once
#include "audio/soundfont/IZelvoSoundFont.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CSoundFont final : public IZelvoSoundFont
	{
	public:
		~CSoundFont() override;
		void init() override;
	};
}
