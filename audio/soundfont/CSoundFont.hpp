#pragma once
#include "audio/soundfont/IZelvoSoundFont.hpp"

namespace zlv
{
	class CSoundFont final : public IZelvoSoundFont
	{
	public:
		~CSoundFont() override;
		bool init() override;
		[[nodiscard]] Wave render(GMInstrument instrument, uint8 key, const Duration& noteOn, const Duration& noteOff,
		                          double velocity, uint32 sampleRate) override;
		[[nodiscard]] Wave renderMIDI(IReader& reader, uint32 sampleRate, const Duration& tail,
		                              FilePathView path = {}) override;
		[[nodiscard]] Wave renderMIDI(FilePathView path, uint32 sampleRate, const Duration& tail) override;

	private:
		bool m_available = false;
	};
}
