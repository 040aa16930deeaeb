#include <cstring>
#include <iterator>
#include <type_traits>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/WaveAccess.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/Audio.hpp"

// Audio, the shared handle of a playable sound, and the streaming tag Audio::Stream. A script Audio is the engine
// handle itself: copies share the sound.
//
// The handle works in aligned storage (WaveAccess.hpp): the const members run on an aligned view of its bytes, the
// others on the handle moved there and back. The streaming constructors take the empty tag by value, which the
// native convention cannot pass (it occupies no register in C++), so they go through the generic one.
namespace zlv::ScriptBinding
{
	namespace ScriptAudio
	{
		static_assert(sizeof(Audio) == 24);
		static_assert(sizeof(AudioFileStreaming) == 1);

		// The tag's one byte, 0. The script engine copies small values by whole 4-byte words, so the storage holds
		// a word of zeros.
		constexpr uint32 Stream = 0;

		void StreamingConstruct(AudioFileStreaming* self)
		{
			std::memset(static_cast<void*>(self), 0, sizeof(AudioFileStreaming));
		}

		// ---- Behaviours ----

		void DefaultConstruct(void* memory)
		{
			EmplaceInto<Audio>(memory);
		}

		void CopyConstruct(const Audio& other, void* memory)
		{
			const AlignedView<Audio> source(other);
			EmplaceInto<Audio>(memory, source.get());
		}

		void ConstructWave(const Wave& wave, void* memory)
		{
			const AlignedView<Wave> source(wave);
			EmplaceInto<Audio>(memory, source.get());
		}

		void ConstructWaveLoop(const Wave& wave, const bool loop, void* memory)
		{
			const AlignedView<Wave> source(wave);
			EmplaceInto<Audio>(memory, source.get(), loop);
		}

		void ConstructPath(const String& path, void* memory)
		{
			EmplaceInto<Audio>(memory, FilePath{path});
		}

		void ConstructPathLoop(const String& path, const bool loop, void* memory)
		{
			EmplaceInto<Audio>(memory, FilePath{path}, loop);
		}

		// "void f(AudioFileStreaming, const String& in)" and "... bool loop)", through the generic convention.
		void ConstructStreaming(asIScriptGeneric* generic)
		{
			const auto* path = static_cast<const String*>(generic->GetArgAddress(1));
			EmplaceInto<Audio>(generic->GetObject(), Audio::Stream, FilePath{*path});
		}

		void ConstructStreamingLoop(asIScriptGeneric* generic)
		{
			const auto* path = static_cast<const String*>(generic->GetArgAddress(1));
			const bool loop = (generic->GetArgByte(2) != 0);
			EmplaceInto<Audio>(generic->GetObject(), Audio::Stream, FilePath{*path}, loop);
		}

		// ---- Methods ----

		void Release(Audio* self)
		{
			AlignedInPlace<Audio> audio(self);
			audio.get().release();
		}

		bool NotEmpty(const Audio* self)
		{
			const AlignedView<Audio> audio(*self);
			return !audio.get().isEmpty();
		}

		bool IsEmpty(const Audio* self)
		{
			const AlignedView<Audio> audio(*self);
			return audio.get().isEmpty();
		}

		bool Equals(const Audio& other, const Audio* self)
		{
			const AlignedView<Audio> a(*self);
			const AlignedView<Audio> b(other);
			return (a.get() == b.get());
		}

		void Swap(Audio& other, Audio* self)
		{
			if (&other == self)
			{
				return;
			}
			AlignedInPlace<Audio> a(self);
			AlignedInPlace<Audio> b(&other);
			a.get().swap(b.get());
		}

		// A const engine member on an aligned view of the handle. A member that returns the handle returns the
		// script's own object; `Void` drops the result for declarations that return nothing.
		template <auto Member, bool Void = false>
		struct ConstMember;

		template <class R, class... A, bool NoThrow, R (Audio::*Member)(A...) const noexcept(NoThrow), bool Void>
		struct ConstMember<Member, Void>
		{
			using Result = std::conditional_t<Void, void, std::conditional_t<std::is_same_v<R, const Audio&>, const Audio&, R>>;

			static Result Call(A... args, const Audio* self)
			{
				const AlignedView<Audio> audio(*self);
				if constexpr (Void || std::is_void_v<R>)
				{
					(audio.get().*Member)(detail::AlignedArgument<A>(args)...);
				}
				else if constexpr (std::is_same_v<R, const Audio&>)
				{
					(audio.get().*Member)(detail::AlignedArgument<A>(args)...);
					return *self;
				}
				else
				{
					return (audio.get().*Member)(detail::AlignedArgument<A>(args)...);
				}
			}
		};

		template <auto Member, bool Void = false>
		[[nodiscard]] asSFuncPtr Const()
		{
			return asFUNCTION((ConstMember<Member, Void>::Call));
		}
	}

// The member of that signature (the overloads need it spelt out).
#define ZELVO_AUDIO(result, name, parameters) static_cast<result(Audio::*) parameters const>(&Audio::name)

	void BindAudio(asIScriptEngine* engine)
	{
		using namespace ScriptAudio;
		using Rate = Arg::sampleRate_uint32;
		constexpr asDWORD OBJLAST = asCALL_CDECL_OBJLAST;
		constexpr const char* T = "Audio";
		using Self = const Audio&;

		const Row rows[] = {
		    Behaviour("AudioFileStreaming", asBEHAVE_CONSTRUCT, "void f()",
		              asFUNCTIONPR(StreamingConstruct, (AudioFileStreaming*), void), OBJLAST),
		    Namespace("Audio"),
		    GlobalProperty("const AudioFileStreaming Stream", &Stream),
		    Namespace(""),

		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f()", asFUNCTIONPR(DefaultConstruct, (void*), void), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Audio& in)",
		              asFUNCTIONPR(CopyConstruct, (const Audio&, void*), void), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Wave& in) explicit",
		              asFUNCTIONPR(ConstructWave, (const Wave&, void*), void), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Wave& in, bool loop)",
		              asFUNCTIONPR(ConstructWaveLoop, (const Wave&, bool, void*), void), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const String& in) explicit",
		              asFUNCTIONPR(ConstructPath, (const String&, void*), void), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const String& in, bool loop)",
		              asFUNCTIONPR(ConstructPathLoop, (const String&, bool, void*), void), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(AudioFileStreaming, const String& in) explicit",
		              asFUNCTION(ConstructStreaming), asCALL_GENERIC),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(AudioFileStreaming, const String& in, bool loop)",
		              asFUNCTION(ConstructStreamingLoop), asCALL_GENERIC),
		    Behaviour(T, asBEHAVE_CONSTRUCT,
		              "void f(GMInstrument instrumrnt, int32 key, const Duration& in, double velocity = 1.0, "
		              "Arg::sampleRate_uint32 = (Arg::sampleRate = Wave::DefaultSampleRate))",
		              asFUNCTIONPR(ConstructNote<Audio>, (int32, int32, const Duration&, double, Rate, void*), void), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT,
		              "void f(GMInstrument instrumrnt, int32 key, const Duration& in, const Duration& in, double velocity = "
		              "1.0, Arg::sampleRate_uint32 = (Arg::sampleRate = Wave::DefaultSampleRate))",
		              asFUNCTIONPR(ConstructNoteOnOff<Audio>, (int32, int32, const Duration&, const Duration&, double, Rate, void*),
		                           void),
		              OBJLAST),
		    Behaviour(T, asBEHAVE_DESTRUCT, "void f()", asFUNCTIONPR(DestroyInPlace<Audio>, (Audio*), void), OBJLAST),

		    Method(T, "Audio& opAssign(const Audio& in)", asFUNCTIONPR(AssignAligned<Audio>, (const Audio&, Audio*), Audio&),
		           OBJLAST),
		    Method(T, "void release()", asFUNCTIONPR(Release, (Audio*), void), OBJLAST),
		    Method(T, "bool opImplConv() const", asFUNCTIONPR(NotEmpty, (const Audio*), bool), OBJLAST),
		    Method(T, "bool isEmpty() const", asFUNCTIONPR(IsEmpty, (const Audio*), bool), OBJLAST),
		    // const, so that two const handles compare.
		    Method(T, "bool opEquals(const Audio& in) const", asFUNCTIONPR(Equals, (const Audio&, const Audio*), bool),
		           OBJLAST),
		    Method(T, "bool isStreaming() const", Const<&Audio::isStreaming>(), OBJLAST),
		    Method(T, "uint32 sampleRate() const", Const<&Audio::sampleRate>(), OBJLAST),
		    Method(T, "size_t samples() const", Const<&Audio::samples>(), OBJLAST),
		    Method(T, "double lengthSec() const", Const<&Audio::lengthSec>(), OBJLAST),
		    Method(T, "int64 samplesPlayed() const", Const<&Audio::samplesPlayed>(), OBJLAST),
		    Method(T, "bool isActive() const", Const<&Audio::isActive>(), OBJLAST),
		    Method(T, "bool isPlaying() const", Const<&Audio::isPlaying>(), OBJLAST),
		    Method(T, "bool isPaused() const", Const<&Audio::isPaused>(), OBJLAST),
		    Method(T, "bool isLoop() const", Const<&Audio::isLoop>(), OBJLAST),
		    Method(T, "void setLoop(bool) const", Const<&Audio::setLoop, true>(), OBJLAST),
		    Method(T, "void setLoopPoint(uint64) const", Const<ZELVO_AUDIO(Self, setLoopPoint, (uint64)), true>(), OBJLAST),
		    Method(T, "void setLoopPoint(const Duration& in) const",
		           Const<ZELVO_AUDIO(Self, setLoopPoint, (const Duration&)), true>(), OBJLAST),
		    Method(T, "void play(MixBus busIndex = MixBus0) const", Const<ZELVO_AUDIO(void, play, (MixBus))>(), OBJLAST),
		    Method(T, "void play(const Duration& in, MixBus busIndex = MixBus0) const",
		           Const<ZELVO_AUDIO(void, play, (const Duration&, MixBus))>(), OBJLAST),
		    Method(T, "void play(MixBus busIndex, const Duration& in) const",
		           Const<ZELVO_AUDIO(void, play, (MixBus, const Duration&))>(), OBJLAST),
		    Method(T, "void pause() const", Const<ZELVO_AUDIO(void, pause, ())>(), OBJLAST),
		    Method(T, "void pause(const Duration& in) const", Const<ZELVO_AUDIO(void, pause, (const Duration&))>(), OBJLAST),
		    Method(T, "void stop() const", Const<ZELVO_AUDIO(void, stop, ())>(), OBJLAST),
		    Method(T, "void stop(const Duration& in) const", Const<ZELVO_AUDIO(void, stop, (const Duration&))>(), OBJLAST),
		    Method(T, "void playOneShot(double volume = 1.0, double pan = 0.0, double speed = 1.0, MixBus busIndex = MixBus0) const",
		           Const<ZELVO_AUDIO(void, playOneShot, (double, double, double, MixBus))>(), OBJLAST),
		    Method(T, "void playOneShot(MixBus busIndex, double volume = 1.0, double pan = 0.0, double speed = 1.0) const",
		           Const<ZELVO_AUDIO(void, playOneShot, (MixBus, double, double, double))>(), OBJLAST),
		    Method(T, "void pauseAllShots() const", Const<ZELVO_AUDIO(void, pauseAllShots, ())>(), OBJLAST),
		    Method(T, "void pauseAllShots(const Duration& in) const",
		           Const<ZELVO_AUDIO(void, pauseAllShots, (const Duration&))>(), OBJLAST),
		    Method(T, "void resumeAllShots() const", Const<ZELVO_AUDIO(void, resumeAllShots, ())>(), OBJLAST),
		    Method(T, "void resumeAllShots(const Duration& in) const",
		           Const<ZELVO_AUDIO(void, resumeAllShots, (const Duration&))>(), OBJLAST),
		    Method(T, "void stopAllShots() const", Const<ZELVO_AUDIO(void, stopAllShots, ())>(), OBJLAST),
		    Method(T, "void stopAllShots(const Duration& in) const",
		           Const<ZELVO_AUDIO(void, stopAllShots, (const Duration&))>(), OBJLAST),
		    Method(T, "int64 posSample() const", Const<&Audio::posSample>(), OBJLAST),
		    Method(T, "double posSec() const", Const<&Audio::posSec>(), OBJLAST),
		    Method(T, "void seekSamples(size_t) const", Const<&Audio::seekSamples>(), OBJLAST),
		    Method(T, "void seekTime(double) const", Const<ZELVO_AUDIO(void, seekTime, (double))>(), OBJLAST),
		    Method(T, "void seekTime(const Duration& in) const", Const<ZELVO_AUDIO(void, seekTime, (const Duration&))>(),
		           OBJLAST),
		    Method(T, "size_t loopCount() const", Const<&Audio::loopCount>(), OBJLAST),
		    Method(T, "double getVolume() const", Const<&Audio::getVolume>(), OBJLAST),
		    Method(T, "const Audio& setVolume(double) const", Const<&Audio::setVolume>(), OBJLAST),
		    Method(T, "const Audio& fadeVolume(double, const Duration& in) const", Const<&Audio::fadeVolume>(), OBJLAST),
		    Method(T, "double getPan() const", Const<&Audio::getPan>(), OBJLAST),
		    Method(T, "const Audio& setPan(double) const", Const<&Audio::setPan>(), OBJLAST),
		    Method(T, "const Audio& fadePan(double, const Duration& in) const", Const<&Audio::fadePan>(), OBJLAST),
		    Method(T, "double getSpeed() const", Const<&Audio::getSpeed>(), OBJLAST),
		    Method(T, "const Audio& setSpeed(double) const", Const<&Audio::setSpeed>(), OBJLAST),
		    Method(T, "const Audio& fadeSpeed(double, const Duration& in) const", Const<&Audio::fadeSpeed>(), OBJLAST),
		    Method(T, "const Audio& setSpeedBySemitone(int32) const", Const<&Audio::setSpeedBySemitone>(), OBJLAST),
		    Method(T, "const Audio& fadeSpeedBySemitone(int32, const Duration& in) const",
		           Const<&Audio::fadeSpeedBySemitone>(), OBJLAST),
		    Method(T, "void swap(Audio& inout)", asFUNCTIONPR(Swap, (Audio&, Audio*), void), OBJLAST),
		};
		static_assert(std::size(rows) == 4 + 11 + 50, "the tag, 11 behaviours, 50 methods");
		Apply(engine, rows);
	}

#undef ZELVO_AUDIO
}
