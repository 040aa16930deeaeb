#pragma once
// General MIDI synthesis from the engine's sound font.
#include "zlv/Duration.hpp"
#include "zlv/FilePath.hpp"
#include "zlv/IReader.hpp"
#include "zlv/Wave.hpp"

namespace zlv
{
	// The longest Standard MIDI File rendering, last event and tail together (about 420 MB of stereo samples at
	// 44100 Hz). A file whose events lie further away renders to the empty wave, with one Fail line.
	inline constexpr double MaxMidiRenderSeconds = 20.0 * 60.0;

	class IZelvoSoundFont
	{
	public:
		virtual ~IZelvoSoundFont() = default;
		// Finds the cached sound font or unpacks it from the engine's resources; false when neither works.
		virtual bool init() = 0;
		[[nodiscard]] virtual Wave render(GMInstrument instrument, uint8 key, const Duration& noteOn,
		                                  const Duration& noteOff, double velocity, uint32 sampleRate) = 0;
		// The path, when given, names the file in the Fail line of a file that cannot be rendered.
		[[nodiscard]] virtual Wave renderMIDI(IReader& reader, uint32 sampleRate, const Duration& tail,
		                                      FilePathView path = {}) = 0;
		[[nodiscard]] virtual Wave renderMIDI(FilePathView path, uint32 sampleRate, const Duration& tail) = 0;
	};
}
