// WaveSample, Wave and Audio hold exactly their members, in registration order, each found again by its declaration
// as a script writes it.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <angelscript.h>
#include "ScriptTestHost.hpp"
#include "zlv/Script.hpp"

namespace zlv::test::AudioDeclarationTests
{
	namespace
	{
		using namespace AngelScript;

		// The list has to be complete and in order. The count catches a method that is missing
		// from the list, the lookup by declaration catches a changed signature, and the comparison
		// by index catches a changed place.
		void ExpectMethodsInOrder(const char* typeName, const std::vector<std::string>& declarations)
		{
			// A trivial script is run first, so that the engine has compiled and run something
			// before its types are asked for. A host that does not work then shows itself here and
			// not as an unknown type.
			ASSERT_EQ(Evaluate(U"int32", U"1"), U"1");
			const asITypeInfo* type = Script::GetEngine()->GetTypeInfoByName(typeName);
			// The lookup gives null for a name that is not registered, and the lines below go
			// through the pointer.
			ASSERT_NE(type, nullptr) << typeName;
			// This stops the helper on a mismatch, so the loop never asks for an index past the
			// last method. Constructors are behaviours in AngelScript and not methods, so they are
			// neither counted nor listed.
			ASSERT_EQ(type->GetMethodCount(), declarations.size()) << typeName;
			for (size_t i = 0; i < declarations.size(); ++i)
			{
				// The text is parsed as a declaration and matched by signature, const included.
				// This is how at(size_t) and at(size_t) const are told apart, and a text that
				// matches no method gives null.
				const asIScriptFunction* byDeclaration = type->GetMethodByDecl(declarations[i].c_str());
				// An EXPECT lets the loop go on, so one run reports every declaration that is
				// wrong and not just the first.
				EXPECT_NE(byDeclaration, nullptr) << typeName << ": " << declarations[i];
				// Both lookups must return the same function object. The true asks for the virtual
				// entry, which GetMethodByDecl also returns by default; with false the pointers
				// could differ for the same method. If two neighbours change places, both of their
				// indexes are reported; a method added in between is already stopped by the count.
				EXPECT_EQ(byDeclaration, type->GetMethodByIndex(static_cast<asUINT>(i), true))
				    << typeName << ": " << declarations[i] << " is not registered at place " << i;
			}
		}
	}

	// opMul serves sample * float and opMul_r float * sample, so both have to be there for a
	// script to write the factor on either side. Neither changes the sample, hence const, while
	// opMulAssign works in place and takes a double where the other two take a float.
	TEST(AudioDeclarations, WaveSampleMethods)
	{
		// Overloads of one name need an entry each: set appears three times, for one value, for
		// two values and for a whole sample, and each entry is matched by its parameter types.
		ExpectMethodsInOrder("WaveSample", {
		                                       "WaveSample& opAssign(const WaveSample& in)",
		                                       "WaveSample& opAssign(float)",
		                                       "WaveSample opMul(float) const",
		                                       "WaveSample opMul_r(float) const",
		                                       "WaveSample& opMulAssign(double)",
		                                       "void clear()",
		                                       "WaveSample& set(float)",
		                                       "WaveSample& set(float, float)",
		                                       "WaveSample& set(WaveSample)",
		                                       "void swapChannel()",
		                                       "WaveSample lerp(WaveSample, float) const",
		                                   });
	}

	// at, opIndex, front and back come in pairs. The plain form returns a reference that a script
	// can write through, and the const form serves a wave that is const in the script; dropping
	// either one would change which scripts compile.
	TEST(AudioDeclarations, WaveMethods)
	{
		// Operators appear under AngelScript's method names: opShl is what makes w << sample work,
		// opIndex is w[i], and opImplConv lets a wave stand where a bool is wanted. The two
		// assignments, from a wave and from an array of samples, come first, so a method put in
		// front of them would shift every index after it.
		ExpectMethodsInOrder("Wave", {
		                                 "Wave& opAssign(const Wave& in)",
		                                 "Wave& opAssign(const Array<WaveSample>& in)",
		                                 "uint32 sampleRate() const",
		                                 "void setSampleRate(uint32)",
		                                 "size_t samples() const",
		                                 "size_t lengthSample() const",
		                                 "double lengthSec() const",
		                                 "void fillZero()",
		                                 "Wave& swapLR()",
		                                 "Wave& removeSilenceFromBeginning()",
		                                 "Wave& removeSilenceFromEnd()",
		                                 "Wave& fadeIn(size_t)",
		                                 "Wave& fadeOut(size_t)",
		                                 "void deinterleave()",
		                                 "bool save(const String& in, AudioFormat = AudioFormat::Unspecified)",
		                                 "bool saveWithDialog()",
		                                 "void assign(const Wave& in)",
		                                 "void assign(const Array<WaveSample>& in)",
		                                 "WaveSample& at(size_t)",
		                                 "const WaveSample& at(size_t) const",
		                                 "WaveSample& opIndex(size_t)",
		                                 "const WaveSample& opIndex(size_t) const",
		                                 "void push_front(const WaveSample& in)",
		                                 "void push_back(const WaveSample& in)",
		                                 "void pop_front()",
		                                 "void pop_front_N(size_t)",
		                                 "void pop_back()",
		                                 "void pop_back_N(size_t)",
		                                 "Wave& opShl(const WaveSample& in)",
		                                 "WaveSample& front()",
		                                 "const WaveSample& front() const",
		                                 "WaveSample& back()",
		                                 "const WaveSample& back() const",
		                                 "bool empty() const",
		                                 "bool isEmpty() const",
		                                 "bool opImplConv() const",
		                                 "size_t size_bytes() const",
		                                 "size_t size() const",
		                                 "size_t max_size() const",
		                                 "void reserve(size_t)",
		                                 "size_t capacity() const",
		                                 "void shrink_to_fit()",
		                                 "void clear()",
		                                 "void release()",
		                             });
	}

	// The methods that play, seek and set are const, because they act on the shared sound and
	// leave the handle as it is; a const Audio in a script can therefore still be played.
	// opAssign, release and swap lack const, since they change which sound the handle holds.
	TEST(AudioDeclarations, AudioMethods)
	{
		// The setters and fades of volume, pan and speed return const Audio&. Together with their
		// own const this allows a chain such as a.setVolume(x).setPan(y). A single opEquals serves
		// both == and != in scripts. A Duration overload is an entry of its own next to the plain
		// form, as with pause, stop and the calls for all shots, so adding one means adding a line
		// at its place.
		ExpectMethodsInOrder("Audio", {
		                                  "Audio& opAssign(const Audio& in)",
		                                  "void release()",
		                                  "bool opImplConv() const",
		                                  "bool isEmpty() const",
		                                  "bool opEquals(const Audio& in) const",
		                                  "bool isStreaming() const",
		                                  "uint32 sampleRate() const",
		                                  "size_t samples() const",
		                                  "double lengthSec() const",
		                                  "int64 samplesPlayed() const",
		                                  "bool isActive() const",
		                                  "bool isPlaying() const",
		                                  "bool isPaused() const",
		                                  "bool isLoop() const",
		                                  "void setLoop(bool) const",
		                                  "void setLoopPoint(uint64) const",
		                                  "void setLoopPoint(const Duration& in) const",
		                                  "void play(MixBus = MixBus0) const",
		                                  "void play(const Duration& in, MixBus = MixBus0) const",
		                                  "void play(MixBus, const Duration& in) const",
		                                  "void pause() const",
		                                  "void pause(const Duration& in) const",
		                                  "void stop() const",
		                                  "void stop(const Duration& in) const",
		                                  "void playOneShot(double = 1.0, double = 0.0, double = 1.0, MixBus = MixBus0) const",
		                                  "void playOneShot(MixBus, double = 1.0, double = 0.0, double = 1.0) const",
		                                  "void pauseAllShots() const",
		                                  "void pauseAllShots(const Duration& in) const",
		                                  "void resumeAllShots() const",
		                                  "void resumeAllShots(const Duration& in) const",
		                                  "void stopAllShots() const",
		                                  "void stopAllShots(const Duration& in) const",
		                                  "int64 posSample() const",
		                                  "double posSec() const",
		                                  "void seekSamples(size_t) const",
		                                  "void seekTime(double) const",
		                                  "void seekTime(const Duration& in) const",
		                                  "size_t loopCount() const",
		                                  "double getVolume() const",
		                                  "const Audio& setVolume(double) const",
		                                  "const Audio& fadeVolume(double, const Duration& in) const",
		                                  "double getPan() const",
		                                  "const Audio& setPan(double) const",
		                                  "const Audio& fadePan(double, const Duration& in) const",
		                                  "double getSpeed() const",
		                                  "const Audio& setSpeed(double) const",
		                                  "const Audio& fadeSpeed(double, const Duration& in) const",
		                                  "const Audio& setSpeedBySemitone(int32) const",
		                                  "const Audio& fadeSpeedBySemitone(int32, const Duration& in) const",
		                                  "void swap(Audio& inout)",
		                              });
	}
}
