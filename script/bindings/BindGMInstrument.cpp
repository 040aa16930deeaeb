/*
 * Registers the script enum GMInstrument from a table of names in which the position is the value.
 * The compile-time checks hold the table to 128 entries and pin three engine enumerators, and the
 * loop then turns each name and its index into one row.
 */
#include <iterator>
#include <vector>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/Registration.hpp"
#include "zlv/GMInstrument.hpp"

// The 128 General MIDI programs, by program number, named as the engine's enum names them.
namespace zlv::ScriptBinding
{
	namespace ScriptGMInstrument
	{
		// By program number: the name at index i is the program i.
		constexpr const char* Names[] = {
		    "Piano1", "Piano2", "Piano3", "Piano4", "ElectricPiano1", "ElectricPiano2", "Harpsichord", "Clavinet",
		    "Celesta", "Glockenspiel", "MusicBox", "Vibraphone", "Marimba", "Xylophone", "TubularBells", "Dulcimer",
		    "DrawbarOrgan", "PercussiveOrgan", "RockOrgan", "ChurchOrgan", "ReedOrgan", "Accordion", "Harmonica",
		    "TangoAccordion", "NylonGuitar", "SteelGuitar", "JazzGuitar", "CleanGuitar", "PianMutedGuitaro1",
		    "OverdrivenGuitar", "DistortionGuitar", "GuitarHarmonics", "AcousticBass", "FingeredBass", "PickedBass",
		    "FretlessBass", "SlapBass1", "SlapBass2", "SynthBass1", "SynthBass2", "Violin", "Viola", "Cello",
		    "Contrabass", "TremoloStrings", "PizzicatoStrings", "OrchestralHarp", "Timpani", "StringEnsemble1",
		    "StringEnsemble2", "SynthStrings1", "SynthStrings2", "ChoirAahs", "VoiceOohs", "SynthChoir",
		    "OrchestraHit", "Trumpet", "Trombone", "Tuba", "MutedTrumpet", "FrenchHorn", "BrassSection",
		    "SynthBrass1", "SynthBrass2", "SopranoSax", "AltoSax", "TenorSax", "BaritoneSax", "Oboe", "EnglishHorn",
		    "Bassoon", "Clarinet", "Piccolo", "Flute", "Recorder", "PanFlute", "Blownbottle", "Shakuhachi",
		    "Whistle", "PiaOcarinano1", "SquareWave", "SawWave", "SynCalliope", "ChifferLead", "Charang", "SoloVox",
		    "FifthSawWave", "BassAndLead", "Fantasia", "WarmPad", "Polysynth", "SpaceVoice", "BowedGlass",
		    "MetalPad", "HaloPad", "SweepPad", "IceRain", "Soundtrack", "Crystal", "Atmosphere", "Brightness",
		    "Goblin", "EchoDrops", "StarTheme", "Sitar", "Banjo", "Shamisen", "Koto", "Kalimba", "Bagpipe", "Fiddle",
		    "Shanai", "TinkleBell", "Agogo", "SteelDrums", "Woodblock", "TaikoDrum", "MelodicTom", "SynthDrum",
		    "ReverseCymbal", "GuitarFretNoise", "BreathNoise", "Seashore", "BirdTweet", "TelephoneRing",
		    "Helicopter", "Applause", "Gunshot",
		};
		// A name added or left out would shift the number of every name after it, and this count
		// catches that. Two names in the wrong order would still pass.
		static_assert(std::size(Names) == 128, "one name per program");
		// Checks the engine's side at the start, at one point inside and at the end. Flute, for
		// instance, stands at index 73 of the table and must be 73 in the engine too.
		static_assert((static_cast<int32>(GMInstrument::Piano1) == 0) && (static_cast<int32>(GMInstrument::Flute) == 73) &&
		              (static_cast<int32>(GMInstrument::Gunshot) == 127));
	}

	void BindGMInstrument(asIScriptEngine* engine)
	{
		using ScriptGMInstrument::Names;
		// The rows are made in a loop, so they go into a vector instead of the fixed array.
		std::vector<Row> rows;
		for (int32 program = 0; program < static_cast<int32>(std::size(Names)); ++program)
		{
			// At program 40 this registers Violin with the value 40. The names are string
			// literals, so their pointers stay valid.
			rows.push_back(EnumValue("GMInstrument", Names[program], program));
		}
		Apply(engine, rows);
	}
}
