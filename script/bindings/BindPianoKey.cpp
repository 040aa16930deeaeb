#include <iterator>
#include <string>
#include <vector>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/Registration.hpp"
#include "zlv/PianoKey.hpp"

// MIDI note numbers by name, octave by octave from -1 ("C_1" is 0) to "G9" (127), sharps and flats both named.
namespace zlv::ScriptBinding
{
	namespace ScriptPianoKey
	{
		// The names of one octave in the engine's order, each with its semitone above the octave's C.
		struct Note
		{
			const char* name;
			int32 semitone;
		};

		constexpr Note Octave[] = {
		    {"C", 0},  {"CS", 1}, {"DF", 1}, {"D", 2},  {"DS", 3},  {"EF", 3},  {"E", 4},
		    {"FF", 4}, {"F", 5},  {"ES", 5}, {"FS", 6}, {"GF", 6},  {"G", 7},   {"GS", 8},
		    {"AF", 8}, {"A", 9},  {"AS", 10}, {"BF", 10}, {"B", 11},
		};
		static_assert(std::size(Octave) == 19);

		constexpr int32 LowestOctave = -1;
		constexpr int32 HighestKey = 127;

		// The names the engine's constants go by, spot-checked against them.
		static_assert((PianoKey::C_1 == 0) && (PianoKey::ES_1 == 5) && (PianoKey::FF0 == 16) && (PianoKey::BF3 == 58) &&
		              (PianoKey::C4 == 60) && (PianoKey::GF9 == 126) && (PianoKey::G9 == HighestKey));

		// "C_1" for octave -1, "C4" for octave 4.
		[[nodiscard]] std::string NameOf(const Note& note, const int32 octave)
		{
			return note.name + ((octave < 0) ? ("_" + std::to_string(-octave)) : std::to_string(octave));
		}
	}

	void BindPianoKey(asIScriptEngine* engine)
	{
		using namespace ScriptPianoKey;
		std::vector<std::string> names;
		std::vector<int32> keys;
		for (int32 octave = LowestOctave; 12 * (octave - LowestOctave) <= HighestKey; ++octave)
		{
			for (const Note& note : Octave)
			{
				const int32 key = 12 * (octave - LowestOctave) + note.semitone;
				if (key <= HighestKey)
				{
					names.push_back(NameOf(note, octave));
					keys.push_back(key);
				}
			}
		}
		std::vector<Row> rows;
		for (size_t i = 0; i < names.size(); ++i)
		{
			rows.push_back(EnumValue("PianoKey", names[i].c_str(), keys[i]));
		}
		Apply(engine, rows);
	}
}
