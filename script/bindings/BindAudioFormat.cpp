/*
 * Publishes the engine's sound file formats to scripts as named enum values, in one table that
 * Apply registers.
 */
#include <iterator>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/Registration.hpp"
#include "zlv/AudioFormat.hpp"

// The sound file formats; Unspecified is a second name of Unknown.
namespace zlv::ScriptBinding
{
	void BindAudioFormat(asIScriptEngine* engine)
	{
		constexpr const char* T = "AudioFormat";
		// Each number is taken from the C++ enumerator by a cast, not written out, so script and
		// engine agree even if the enumerators are renumbered.
		const Row rows[] = {
		    EnumValue(T, "Unknown", static_cast<int32>(AudioFormat::Unknown)),
		    EnumValue(T, "WAVE", static_cast<int32>(AudioFormat::WAVE)),
		    EnumValue(T, "MP3", static_cast<int32>(AudioFormat::MP3)),
		    EnumValue(T, "AAC", static_cast<int32>(AudioFormat::AAC)),
		    EnumValue(T, "OggVorbis", static_cast<int32>(AudioFormat::OggVorbis)),
		    EnumValue(T, "Opus", static_cast<int32>(AudioFormat::Opus)),
		    EnumValue(T, "WMA", static_cast<int32>(AudioFormat::WMA)),
		    EnumValue(T, "AIFF", static_cast<int32>(AudioFormat::AIFF)),
		    EnumValue(T, "FLAC", static_cast<int32>(AudioFormat::FLAC)),
		    EnumValue(T, "MIDI", static_cast<int32>(AudioFormat::MIDI)),
		    EnumValue(T, "Unspecified", static_cast<int32>(AudioFormat::Unspecified)),
		};
		// Ten formats and the one alias; a row added or lost by accident stops the build.
		static_assert(std::size(rows) == 11);
		Apply(engine, rows);
	}
}
