/*
 * Exposes the engine's sound handle to scripts, together with the tag value that selects the
 * streaming constructors. Most rows bind a member of Audio directly; the small wrappers in
 * ScriptAudio stand in where the script's signature differs from the C++ one or where a second
 * handle or a Duration has to be aligned as well. Each wrapper takes the object as its last
 * parameter, makes an aligned holder over it and calls the engine through that holder. BindAudio
 * then lists the tag's rows, the constructors and the methods in one table, whose length is
 * checked at compile time.
 */
#include <iterator>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/WaveAccess.hpp"
#include "zlv/Audio.hpp"

// Audio, the shared handle of a playable sound, and the streaming tag Audio::Stream. A script Audio is the engine
// handle itself: copies share the sound.
//
// The handle may sit off its alignment in a script frame: its members run on aligned views of its bytes, chosen by
// its CallPath (HeldCall.hpp), and the wrappers here do the same (WaveAccess.hpp). The streaming constructors take
// the empty tag by value, which the generic convention of that path passes as the tag's address.
namespace zlv::ScriptBinding
{
	namespace ScriptAudio
	{
		// The script side sets aside storage by size, so a handle that grows or shrinks must stop
		// the build here instead of overrunning a script variable.
		static_assert(sizeof(Audio) == 24);
		// An empty class still takes one byte in C++; that byte is the first of the zero word in
		// Stream below, whose address is registered as the tag.
		static_assert(sizeof(AudioFileStreaming) == 1);

		// The tag's one byte, 0. The script engine copies small values by whole 4-byte words, so the storage holds
		// a word of zeros.
		constexpr uint32 Stream = 0;

		// A const member of Audio taking A... and returning R (the overloads need the signature spelt out).
		template <class R, class... A>
		using Const = R (Audio::*)(A...) const;

		// release is not const, so this works through AlignedInPlace on the script's own handle,
		// where the const wrappers below make do with an AlignedView.
		void Release(Audio* self)
		{
			AlignedInPlace<Audio> audio(self);
			audio.get().release();
		}

		// Answers the script's implicit conversion to bool, so a handle can stand as a condition:
		// for an empty one isEmpty gives true and the condition is false.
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

		// The right-hand operand comes first and the object last, the order that all the wrappers
		// here share. For a == b in a script, self is a and other is b.
		bool SameAudio(const Audio& other, const Audio* self)
		{
			// Both operands may lie off their alignment, so each gets a view of its own before the
			// engine's comparison reads them.
			const AlignedView<Audio> a(*self);
			const AlignedView<Audio> b(other);
			return (a.get() == b.get());
		}

		// setLoop and setLoopPoint hand the handle back in C++; the script's rows return nothing.
		void SetLoop(const bool loop, const Audio* self)
		{
			// The handle is const here although the loop setting changes: the setting belongs to
			// the sound behind the handle, so every copy of the handle sees it.
			const AlignedView<Audio> audio(*self);
			audio.get().setLoop(loop);
		}

		// Takes the loop start as a sample index. It has a different name from the Duration form
		// below so that its address can be taken without spelling out a signature.
		void SetLoopPoint(const uint64 loopBeginSample, const Audio* self)
		{
			const AlignedView<Audio> audio(*self);
			audio.get().setLoopPoint(loopBeginSample);
		}

		void SetLoopPointTime(const Duration& loopBegin, const Audio* self)
		{
			const AlignedView<Audio> audio(*self);
			// The Duration comes by reference from the script and may be off its alignment just
			// like the handle, so it goes through AlignedArgument before the engine reads it.
			audio.get().setLoopPoint(detail::AlignedArgument<const Duration&>(loopBegin));
		}

		void Swap(Audio& other, Audio* self)
		{
			// Swapping a handle with itself changes nothing, and leaving early keeps two in-place
			// holders from being made over the same bytes.
			if (&other == self)
			{
				return;
			}
			// Both sides are written by the swap, so both need the in-place holder; a read-only
			// view would not do for either.
			AlignedInPlace<Audio> a(self);
			AlignedInPlace<Audio> b(&other);
			a.get().swap(b.get());
		}
	}

	// No row here declares the types AudioFileStreaming and Audio themselves, so both names must
	// already be known to the engine, as must Wave, Duration, MixBus and the other types the
	// declarations use.
	void BindAudio(asIScriptEngine* engine)
	{
		using namespace ScriptAudio;
		using Tag = AudioFileStreaming;
		using D = const Duration&;
		const ClassRows<Tag> tag{"AudioFileStreaming"};
		const ClassRows<Audio> audio{"Audio"};

		// Order matters around the namespace rows: Stream has to land in Audio::, and the empty
		// Namespace row returns to the global scope before the handle's own rows. Of the two
		// playOneShot overloads the one that starts with the volume has a default for each
		// parameter, so playOneShot() and playOneShot(0.5) choose it, while playOneShot(MixBus0,
		// 0.5) chooses the one that starts with the bus.
		const Row rows[] = {
		    tag.zeroConstructor("void f()"),
		    Namespace("Audio"),
		    GlobalProperty("const AudioFileStreaming Stream", &Stream),
		    Namespace(""),

		    audio.constructor<>("void f()"),
		    audio.copyConstructor("void f(const Audio& in)"),
		    audio.constructor<const Wave&>("void f(const Wave& in) explicit"),
		    audio.constructor<const Wave&, bool>("void f(const Wave& in, bool loop)"),
		    audio.constructor<const String&>("void f(const String& in) explicit"),
		    audio.constructor<const String&, bool>("void f(const String& in, bool loop)"),
		    audio.constructor<Tag, const String&>("void f(AudioFileStreaming, const String& in) explicit"),
		    audio.constructor<Tag, const String&, bool>("void f(AudioFileStreaming, const String& in, bool loop)"),
		    audio.behaviour<&ConstructNote<Audio>>(
		        asBEHAVE_CONSTRUCT,
		        "void f(GMInstrument instrumrnt, int32 key, const Duration& in, double velocity = 1.0, "
		        "Arg::sampleRate_uint32 = (Arg::sampleRate = Wave::DefaultSampleRate))"),
		    audio.behaviour<&ConstructNoteOnOff<Audio>>(
		        asBEHAVE_CONSTRUCT,
		        "void f(GMInstrument instrumrnt, int32 key, const Duration& in, const Duration& in, double velocity = "
		        "1.0, Arg::sampleRate_uint32 = (Arg::sampleRate = Wave::DefaultSampleRate))"),
		    audio.destructor("void f()"),

		    audio.method<&AssignAligned<Audio>>("Audio& opAssign(const Audio& in)"),
		    audio.method<&Release>("void release()"),
		    audio.method<&NotEmpty>("bool opImplConv() const"),
		    audio.method<&IsEmpty>("bool isEmpty() const"),
		    // const, so that two const handles compare.
		    audio.method<&SameAudio>("bool opEquals(const Audio& in) const"),
		    audio.method<&Audio::isStreaming>("bool isStreaming() const"),
		    audio.method<&Audio::sampleRate>("uint32 sampleRate() const"),
		    audio.method<&Audio::samples>("size_t samples() const"),
		    audio.method<&Audio::lengthSec>("double lengthSec() const"),
		    audio.method<&Audio::samplesPlayed>("int64 samplesPlayed() const"),
		    audio.method<&Audio::isActive>("bool isActive() const"),
		    audio.method<&Audio::isPlaying>("bool isPlaying() const"),
		    audio.method<&Audio::isPaused>("bool isPaused() const"),
		    audio.method<&Audio::isLoop>("bool isLoop() const"),
		    audio.method<&SetLoop>("void setLoop(bool) const"),
		    audio.method<&SetLoopPoint>("void setLoopPoint(uint64) const"),
		    audio.method<&SetLoopPointTime>("void setLoopPoint(const Duration& in) const"),
		    audio.method<Const<void, MixBus>, &Audio::play>("void play(MixBus busIndex = MixBus0) const"),
		    audio.method<Const<void, D, MixBus>, &Audio::play>("void play(const Duration& in, MixBus busIndex = MixBus0) const"),
		    audio.method<Const<void, MixBus, D>, &Audio::play>("void play(MixBus busIndex, const Duration& in) const"),
		    audio.method<Const<void>, &Audio::pause>("void pause() const"),
		    audio.method<Const<void, D>, &Audio::pause>("void pause(const Duration& in) const"),
		    audio.method<Const<void>, &Audio::stop>("void stop() const"),
		    audio.method<Const<void, D>, &Audio::stop>("void stop(const Duration& in) const"),
		    audio.method<Const<void, double, double, double, MixBus>, &Audio::playOneShot>(
		        "void playOneShot(double volume = 1.0, double pan = 0.0, double speed = 1.0, MixBus busIndex = MixBus0) const"),
		    audio.method<Const<void, MixBus, double, double, double>, &Audio::playOneShot>(
		        "void playOneShot(MixBus busIndex, double volume = 1.0, double pan = 0.0, double speed = 1.0) const"),
		    audio.method<Const<void>, &Audio::pauseAllShots>("void pauseAllShots() const"),
		    audio.method<Const<void, D>, &Audio::pauseAllShots>("void pauseAllShots(const Duration& in) const"),
		    audio.method<Const<void>, &Audio::resumeAllShots>("void resumeAllShots() const"),
		    audio.method<Const<void, D>, &Audio::resumeAllShots>("void resumeAllShots(const Duration& in) const"),
		    audio.method<Const<void>, &Audio::stopAllShots>("void stopAllShots() const"),
		    audio.method<Const<void, D>, &Audio::stopAllShots>("void stopAllShots(const Duration& in) const"),
		    audio.method<&Audio::posSample>("int64 posSample() const"),
		    audio.method<&Audio::posSec>("double posSec() const"),
		    audio.method<&Audio::seekSamples>("void seekSamples(size_t) const"),
		    audio.method<Const<void, double>, &Audio::seekTime>("void seekTime(double) const"),
		    audio.method<Const<void, D>, &Audio::seekTime>("void seekTime(const Duration& in) const"),
		    audio.method<&Audio::loopCount>("size_t loopCount() const"),
		    audio.method<&Audio::getVolume>("double getVolume() const"),
		    audio.method<&Audio::setVolume>("const Audio& setVolume(double) const"),
		    audio.method<&Audio::fadeVolume>("const Audio& fadeVolume(double, const Duration& in) const"),
		    audio.method<&Audio::getPan>("double getPan() const"),
		    audio.method<&Audio::setPan>("const Audio& setPan(double) const"),
		    audio.method<&Audio::fadePan>("const Audio& fadePan(double, const Duration& in) const"),
		    audio.method<&Audio::getSpeed>("double getSpeed() const"),
		    audio.method<&Audio::setSpeed>("const Audio& setSpeed(double) const"),
		    audio.method<&Audio::fadeSpeed>("const Audio& fadeSpeed(double, const Duration& in) const"),
		    audio.method<&Audio::setSpeedBySemitone>("const Audio& setSpeedBySemitone(int32) const"),
		    audio.method<&Audio::fadeSpeedBySemitone>("const Audio& fadeSpeedBySemitone(int32, const Duration& in) const"),
		    audio.method<&Swap>("void swap(Audio& inout)"),
		};
		// The 4 are the tag's constructor, the two namespace switches and the Stream property,
		// which makes 65 rows in total. Adding or dropping a row means changing the matching
		// number here.
		static_assert(std::size(rows) == 4 + 11 + 50, "the tag, 11 behaviours, 50 methods");
		Apply(engine, rows);
	}
}
