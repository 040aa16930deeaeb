#include <cstdlib>
#include <cstring>
#include <iterator>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/containers/ScriptArray.hpp"
#include "zlv/GlobalAudio.hpp"

// The audio output as a whole and its mix buses: volume, pause and resume, the filters of each bus, and the latest
// output samples as script arrays.
namespace zlv::ScriptBinding
{
	namespace ScriptGlobalAudio
	{
		// A new Array<float> of the values, built from a list buffer (a uint32 count, then the values) as a script's
		// own list would be. When the buffer cannot be had the script gets "Out of memory", not a null handle.
		CScriptArray* MakeFloatArray(const Array<float>& values)
		{
			asIScriptContext* context = asGetActiveContext();
			if (context == nullptr)
			{
				return nullptr;
			}
			asITypeInfo* type = context->GetEngine()->GetTypeInfoByDecl("Array<float>");
			const uint32 count = static_cast<uint32>(values.size());
			void* buffer = std::malloc(sizeof(uint32) + sizeof(float) * values.size());
			if (buffer == nullptr)
			{
				RaiseScriptException("Out of memory");
				return nullptr;
			}
			std::memcpy(buffer, &count, sizeof(count));
			if (count != 0)
			{
				std::memcpy(static_cast<unsigned char*>(buffer) + sizeof(count), values.data(), sizeof(float) * values.size());
			}
			CScriptArray* array = CScriptArray::Create(type, buffer);
			std::free(buffer);
			if (array == nullptr)
			{
				RaiseScriptException("Out of memory");
			}
			return array;
		}

		CScriptArray* GetSamples()
		{
			return MakeFloatArray(GlobalAudio::GetSamples());
		}

		CScriptArray* BusGetSamples(const MixBus busIndex)
		{
			return MakeFloatArray(GlobalAudio::BusGetSamples(busIndex));
		}

		// Script frames hold a Duration in 4-byte steps: the engine gets an aligned copy.
		void FadeVolume(const double volume, const Duration& time)
		{
			Duration aligned;
			std::memcpy(&aligned, &time, sizeof(aligned));
			GlobalAudio::FadeVolume(volume, aligned);
		}

		void BusFadeVolume(const MixBus busIndex, const double volume, const Duration& time)
		{
			Duration aligned;
			std::memcpy(&aligned, &time, sizeof(aligned));
			GlobalAudio::BusFadeVolume(busIndex, volume, aligned);
		}
	}

	void BindGlobalAudio(asIScriptEngine* engine)
	{
		namespace G = GlobalAudio;
		using namespace ScriptGlobalAudio;
		const Row rows[] = {
		    Namespace("GlobalAudio"),
		    Function<&G::GetActiveVoiceCount>("size_t GetActiveVoiceCount()"),
		    Function<&G::PauseAll>("void PauseAll()"),
		    Function<&G::ResumeAll>("void ResumeAll()"),
		    Function<&G::GetVolume>("double GetVolume()"),
		    Function<&G::SetVolume>("void SetVolume(double)"),
		    Function<&FadeVolume>("void FadeVolume(double, const Duration& in)"),
		    Function<&GetSamples>("Array<float>@ GetSamples()"),
		    Function<&BusGetSamples>("Array<float>@ BusGetSamples(MixBus busIndex)"),
		    Function<&G::BusGetVolume>("double BusGetVolume(MixBus)"),
		    Function<&G::BusSetVolume>("void BusSetVolume(MixBus, double)"),
		    Function<&BusFadeVolume>("void BusFadeVolume(MixBus, double, const Duration& in)"),
		    Function<&G::BusClearFilter>("void BusClearFilter(MixBus, size_t)"),
		    Function<&G::BusSetLowPassFilter>("void BusSetLowPassFilter(MixBus busIndex, size_t filterIndex, double "
		                                      "cutoffFrequency, double resonance, double wet = 1.0)"),
		    Function<&G::BusSetHighPassFilter>("void BusSetHighPassFilter(MixBus busIndex, size_t filterIndex, double "
		                                       "cutoffFrequency, double resonance, double wet = 1.0)"),
		    Function<&G::BusSetEchoFilter>(
		        "void BusSetEchoFilter(MixBus busIndex, size_t filterIndex, double delay, double decay, double wet = 1.0)"),
		    Function<&G::BusSetReverbFilter>("void BusSetReverbFilter(MixBus busIndex, size_t filterIndex, bool freeze, "
		                                     "double roomSize, double damp, double width, double wet = 1.0)"),
		    Function<&G::BusSetPitchShiftFilter>(
		        "void BusSetPitchShiftFilter(MixBus busIndex, size_t filterIndex, double pitchShift)"),
		    Function<&G::SupportsPitchShift>("bool SupportsPitchShift()"),
		    Namespace(""),
		};
		static_assert(std::size(rows) == 2 + 18, "eighteen functions in their namespace");
		Apply(engine, rows);
	}
}
