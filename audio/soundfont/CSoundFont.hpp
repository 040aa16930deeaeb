#pragma once
#include <memory>
#include "audio/soundfont/IZelvoSoundFont.hpp"

namespace zlv
{
	class CSoundFont final : public IZelvoSoundFont
	{
	public:
		CSoundFont();
		~CSoundFont() override;
		bool init() override;
		[[nodiscard]] Wave render(GMInstrument instrument, uint8 key, const Duration& noteOn, const Duration& noteOff,
		                          double velocity, uint32 sampleRate) override;
		[[nodiscard]] Wave renderMIDI(IReader& reader, uint32 sampleRate, const Duration& tail,
		                              FilePathView path = {}) override;
		[[nodiscard]] Wave renderMIDI(FilePathView path, uint32 sampleRate, const Duration& tail) override;

		// The same note on a synthesiser made for it alone (what a note does while another thread holds the
		// kept one); its samples equal render's.
		[[nodiscard]] Wave renderWithNewSynth(GMInstrument instrument, uint8 key, const Duration& noteOn,
		                                      const Duration& noteOff, double velocity, uint32 sampleRate);

	private:
		struct NoteSynth;
		bool m_available = false;
		std::unique_ptr<NoteSynth> m_noteSynth;
	};
}
