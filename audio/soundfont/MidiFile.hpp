#pragma once
// Standard MIDI Files (formats 0, 1 and 2) read into one list of channel messages timed in milliseconds.
#include <span>

#include "zlv/Array.hpp"
#include "zlv/Common.hpp"

namespace zlv::audio
{
	struct MidiMessage
	{
		double timeMs = 0.0;
		uint8 status = 0; // 0x80, 0x90, 0xA0, 0xB0, 0xC0, 0xD0 or 0xE0; 0 for a meta event kept for its time
		uint8 channel = 0;
		uint8 data1 = 0;
		uint8 data2 = 0;
		uint16 pitchBend = 8192; // 0xE0 only: 14 bits, 8192 is the centre
	};

	// The messages of every track merged in time order (ties keep track order, then file order), with the tempo
	// map applied; running status is understood, system-exclusive and meta events are skipped (the end-of-track and
	// tempo events stay in the list as status 0, so a file of meta events only still has a length). Empty when the
	// data is no Standard MIDI File or holds no event.
	[[nodiscard]] Array<MidiMessage> ParseMidiFile(std::span<const uint8> data);
}
