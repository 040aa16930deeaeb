/*
 * Gives scripts the sound buffer class Wave as free functions that BindWave lists in one table and
 * applies to the engine. Constructors build a native wave as a local and move it into the script
 * object's memory. Methods read through an AlignedView, or change the wave through an
 * AlignedInPlace that puts it back when its scope ends, so references handed to a script must
 * point at the script's object or at the frame buffer, not at the aligned one. Frame counts are
 * checked before a constructor or reserve uses them, and a refused request raises a script
 * exception and still leaves a valid wave.
 */
#include <cmath>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <limits>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/WaveAccess.hpp"
#include "script/bindings/Wrappers.hpp"
#include "script/containers/ScriptArray.hpp"
#include "zlv/Wave.hpp"

// Wave, the in-memory sound: its constructors, sample processing, the sequence members it has as an array of
// frames, and the sample-rate constants in namespace Wave.
//
// Every member works on the wave moved into aligned storage (WaveAccess.hpp). A frame index out of range and a pop
// from an empty wave are refused the way script arrays refuse them; frame counts beyond what a vector can hold raise
// the array's length error instead of reaching the allocator.
namespace zlv::ScriptBinding
{
	namespace ScriptWave
	{
		// Pins the object size this binding was written for, so a changed Wave stops the build.
		static_assert(sizeof(Wave) == 32);
		// The named argument is passed by value across the script boundary and must stay as wide
		// as the uint32 it wraps.
		static_assert(sizeof(Arg::sampleRate_uint32) == 4);

		// These three have static storage, as the property rows in BindWave take their addresses
		// and scripts read through them for as long as the engine lives.
		constexpr uint32 MinSampleRate = 4000;
		constexpr uint32 DefaultSampleRate = Wave::DefaultSampleRate;
		constexpr uint32 MaxSampleRate = 192000;

		// Message texts shared by all the checks below, so each kind of failure reads the same
		// whichever member raised it.
		constexpr const char* IndexError = "Index out of bounds";
		constexpr const char* LengthError = "vector too long";

		// The largest frame count of a wave (2^60 - 1 with 8-byte frames).
		[[nodiscard]] size_t MaxFrames() noexcept
		{
			// Asks an empty container, so the limit follows the element size and allocator without
			// a constant kept here.
			return Wave::base_type{}.max_size();
		}

		// What a failed access hands back after raising: the script sees the exception, never this frame.
		WaveSample& Unused() noexcept
		{
			// One frame per thread, so failed accesses on different threads don't share it, and
			// the returned reference stays valid after the call.
			thread_local WaveSample unused{0.0f};
			// Clears whatever was written through a reference returned by an earlier failure.
			unused = WaveSample{0.0f};
			return unused;
		}

		// The frame count of a duration at a rate, as the engine counts it; false (after raising the array's length
		// error) when the count is beyond what a wave holds.
		[[nodiscard]] bool FramesOf(const Duration& length, const uint32 sampleRate, size_t& count)
		{
			// Seconds times rate, for example 0.5 s at 44100 gives 22050.0. The fraction is
			// dropped by the cast further down.
			const double frames = detail::AlignedArgument<const Duration&>(length).count() * sampleRate;
			// Written as a negated comparison so that NaN takes this branch too, together with
			// zero and negative durations. All of them give an empty wave and no error.
			if (!(frames > 0.0))
			{
				count = 0;
				return true;
			}
			// The limit 2^60 - 1 isn't representable as a double and rounds up to 2^60, so the
			// test must be >= to refuse a product of exactly 2^60. Infinity is caught here as
			// well, which keeps the cast below defined.
			if (frames >= static_cast<double>(MaxFrames()))
			{
				RaiseScriptException(LengthError);
				return false;
			}
			count = static_cast<size_t>(frames);
			return true;
		}

		// The counterpart for counts given as integers. The comparison is exact here, so the limit
		// itself passes. Callers must stop on false, since the exception is already raised.
		[[nodiscard]] bool CheckCount(const size_t count)
		{
			if (count > MaxFrames())
			{
				RaiseScriptException(LengthError);
				return false;
			}
			return true;
		}

		// Copies a script array into a native one. The array's elements must be WaveSample, which
		// the script declarations guarantee; an empty array gives an empty result.
		[[nodiscard]] Array<WaveSample> FramesOf(const CScriptArray& samples)
		{
			const uint32 count = samples.size();
			Array<WaveSample> frames(count, WaveSample::Zero());
			for (uint32 i = 0; i < count; ++i)
			{
				// opIndex yields the address of the element, and i stays below the size read
				// above, so it is in range. The bytes are copied straight over the zero frame.
				std::memcpy(static_cast<void*>(&frames[i]), samples.opIndex(i), sizeof(WaveSample));
			}
			return frames;
		}

		// ---- Behaviours ----

		void DefaultConstruct(void* memory)
		{
			MoveInto(Wave{}, memory);
		}

		// The source is read through an aligned view, copied into a local wave, and that copy is
		// moved into the new object. The source keeps its frames.
		void CopyConstruct(const Wave& other, void* memory)
		{
			const AlignedView<Wave> source(other);
			MoveInto(Wave{source.get()}, memory);
		}

		// Wave of count frames at the given rate.
		void ConstructCount(const size_t count, const Arg::sampleRate_uint32 sampleRate, void* memory)
		{
			if (!CheckCount(count))
			{
				// The exception is raised already, but the memory still receives an empty wave, so
				// it holds a constructed object on this path too. The other checked constructors
				// do the same.
				MoveInto(Wave{}, memory);
				return;
			}
			MoveInto(Wave{count, sampleRate.value}, memory);
		}

		// Turns the duration into a frame count first; a duration of zero or less makes a wave
		// without frames.
		void ConstructDuration(const Duration& length, const Arg::sampleRate_uint32 sampleRate, void* memory)
		{
			size_t count = 0;
			if (!FramesOf(length, sampleRate.value, count))
			{
				MoveInto(Wave{}, memory);
				return;
			}
			MoveInto(Wave{count, sampleRate.value}, memory);
		}

		// As ConstructCount, with each frame set to fill.
		void ConstructCountFill(const size_t count, const WaveSample& fill, const Arg::sampleRate_uint32 sampleRate,
		                        void* memory)
		{
			if (!CheckCount(count))
			{
				MoveInto(Wave{}, memory);
				return;
			}
			MoveInto(Wave{count, fill, sampleRate.value}, memory);
		}

		void ConstructDurationFill(const Duration& length, const WaveSample& fill, const Arg::sampleRate_uint32 sampleRate,
		                           void* memory)
		{
			size_t count = 0;
			if (!FramesOf(length, sampleRate.value, count))
			{
				MoveInto(Wave{}, memory);
				return;
			}
			MoveInto(Wave{count, fill, sampleRate.value}, memory);
		}

		// Needs no count check: a script array's size is a uint32, far below the frame limit.
		void ConstructArray(const CScriptArray& samples, const Arg::sampleRate_uint32 sampleRate, void* memory)
		{
			MoveInto(Wave{FramesOf(samples), sampleRate.value}, memory);
		}

		void ConstructPath(const String& path, const int32 format, void* memory)
		{
			// The path view refers to this local copy, which lives until the function returns, so
			// the view stays valid while the file is read.
			const String aligned{path};
			MoveInto(Wave{FilePathView{aligned}, static_cast<AudioFormat>(format)}, memory);
		}

		// ---- Methods ----

		Wave& AssignArray(const CScriptArray& samples, Wave* self)
		{
			// The frames are converted before the wave is taken out of the script object, then
			// moved in without a second copy.
			Array<WaveSample> frames = FramesOf(samples);
			AlignedInPlace<Wave> wave(self);
			wave.get() = std::move(frames);
			return *self;
		}

		uint32 SampleRate(const Wave* self)
		{
			const AlignedView<Wave> wave(*self);
			return wave.get().sampleRate();
		}

		void SetSampleRate(const uint32 sampleRate, Wave* self)
		{
			AlignedInPlace<Wave> wave(self);
			wave.get().setSampleRate(sampleRate);
		}

		size_t Size(const Wave* self)
		{
			const AlignedView<Wave> wave(*self);
			return wave.get().size();
		}

		double LengthSec(const Wave* self)
		{
			const AlignedView<Wave> wave(*self);
			return wave.get().lengthSec();
		}

		// Sets the frames to silence through the engine's own member.
		void FillZero(Wave* self)
		{
			AlignedInPlace<Wave> wave(self);
			wave.get().fillZero();
		}

		// The engine's members that change the wave and return it.
		template <Wave& (Wave::*Member)()>
		Wave& Changed(Wave* self)
		{
			{
				// The inner block matters: its end moves the changed wave back into the script
				// object before the reference to that object is returned. The reference returned
				// by the member points at the aligned wave, which is gone by then, so it is
				// dropped.
				AlignedInPlace<Wave> wave(self);
				(wave.get().*Member)();
			}
			return *self;
		}

		// The same pattern for members that take a frame count, used for fadeIn and fadeOut. The
		// count is passed on as given.
		template <Wave& (Wave::*Member)(size_t)>
		Wave& Faded(const size_t n, Wave* self)
		{
			{
				AlignedInPlace<Wave> wave(self);
				(wave.get().*Member)(n);
			}
			return *self;
		}

		void Deinterleave(Wave* self)
		{
			AlignedInPlace<Wave> wave(self);
			wave.get().deinterleave();
		}

		// Only reads the wave. The format arrives as int32, the form in which the script's enum is
		// passed, and is cast back.
		bool Save(const String& path, const int32 format, Wave* self)
		{
			const String aligned{path};
			const AlignedView<Wave> wave(*self);
			return wave.get().save(FilePathView{aligned}, static_cast<AudioFormat>(format));
		}

		bool SaveWithDialog(Wave* self)
		{
			const AlignedView<Wave> wave(*self);
			return wave.get().saveWithDialog();
		}

		// Backs assign(), which differs from opAssign: only the container part is copied, so what
		// Wave adds on top of it is kept.
		void AssignFramesOf(const Wave& other, Wave* self)
		{
			// Returns before the same object would be opened twice, once for reading and once for
			// moving out and back.
			if (&other == self)
			{
				return;
			}
			const AlignedView<Wave> source(other);
			AlignedInPlace<Wave> wave(self);
			static_cast<Wave::base_type&>(wave.get()) = static_cast<const Wave::base_type&>(source.get());
		}

		void AssignFramesOfArray(const CScriptArray& samples, Wave* self)
		{
			AssignArray(samples, self);
		}

		// The frame at the index; out of range raises "Index out of bounds".
		WaveSample& At(const size_t index, Wave* self)
		{
			// The wave is moved out even for a plain read and moved back on return.
			AlignedInPlace<Wave> wave(self);
			if (index >= wave.get().size())
			{
				RaiseScriptException(IndexError);
				return Unused();
			}
			// Refers to a frame in the heap buffer. Moving the wave back hands over that buffer,
			// so the reference outlives the aligned wave, but not a later change that reallocates.
			return wave.get()[index];
		}

		// Shares At. The cast drops const for the move out and back, and the contents stay the
		// same.
		const WaveSample& AtConst(const size_t index, const Wave* self)
		{
			return At(index, const_cast<Wave*>(self));
		}

		void PushFront(const WaveSample& sample, Wave* self)
		{
			// Copied before the wave is touched, because the sample may be a frame of this very
			// wave and the insertion shifts or reallocates the buffer.
			const WaveSample copy = sample;
			AlignedInPlace<Wave> wave(self);
			// Shifts every existing frame by one, so the cost grows with the length of the wave.
			wave.get().insert(wave.get().begin(), copy);
		}

		// Adds one frame at the end, with the same early copy as PushFront.
		void PushBack(const WaveSample& sample, Wave* self)
		{
			const WaveSample copy = sample;
			AlignedInPlace<Wave> wave(self);
			wave.get().push_back(copy);
		}

		// Popping from an empty wave leaves it empty.
		void PopFront(Wave* self)
		{
			AlignedInPlace<Wave> wave(self);
			// Erasing begin() of an empty container is undefined, hence the test.
			if (!wave.get().empty())
			{
				wave.get().erase(wave.get().begin());
			}
		}

		void PopFrontN(const size_t n, Wave* self)
		{
			AlignedInPlace<Wave> wave(self);
			// Clamped to the size: with 3 frames and n = 10, count is 3 and the wave ends up
			// empty. On an empty wave the erased range is empty.
			const size_t count = (n < wave.get().size()) ? n : wave.get().size();
			wave.get().erase(wave.get().begin(), wave.get().begin() + static_cast<std::ptrdiff_t>(count));
		}

		void PopBack(Wave* self)
		{
			AlignedInPlace<Wave> wave(self);
			if (!wave.get().empty())
			{
				wave.get().pop_back();
			}
		}

		void PopBackN(const size_t n, Wave* self)
		{
			AlignedInPlace<Wave> wave(self);
			const size_t count = (n < wave.get().size()) ? n : wave.get().size();
			// As count never exceeds the size, the subtraction can't wrap: 5 frames with n = 2
			// leaves 3.
			wave.get().resize(wave.get().size() - count);
		}

		// `w << sample` runs once per frame in a script's synthesis loop.
		Wave& Append(const WaveSample& sample, Wave* self)
		{
			// The early copy lets a script append one of the wave's own frames.
			const WaveSample copy = sample;
			{
				AlignedInPlace<Wave> wave(self);
				wave.get().push_back(copy);
			}
			// Returned after the block has put the wave back, so `w << a << b` appends both to the
			// script's object.
			return *self;
		}

		// Index 0 is out of range for an empty wave, so At raises the index error here.
		WaveSample& Front(Wave* self)
		{
			return At(0, self);
		}

		const WaveSample& FrontConst(const Wave* self)
		{
			return At(0, const_cast<Wave*>(self));
		}

		WaveSample& Back(Wave* self)
		{
			const size_t size = Size(self);
			// For an empty wave size - 1 would wrap to a huge index; 0 is passed in its place, and
			// At refuses it just the same.
			return At((size == 0) ? 0 : (size - 1), self);
		}

		const WaveSample& BackConst(const Wave* self)
		{
			return Back(const_cast<Wave*>(self));
		}

		bool Empty(const Wave* self)
		{
			return (Size(self) == 0);
		}

		bool NotEmpty(const Wave* self)
		{
			return (Size(self) != 0);
		}

		// Bytes of the frames in use, not of the capacity: 100 frames of 8 bytes give 800.
		size_t SizeBytes(const Wave* self)
		{
			return (Size(self) * sizeof(WaveSample));
		}

		size_t MaxSize(const Wave*)
		{
			return MaxFrames();
		}

		void Reserve(const size_t n, Wave* self)
		{
			// An oversized request raises the length error and leaves the wave untouched.
			if (!CheckCount(n))
			{
				return;
			}
			AlignedInPlace<Wave> wave(self);
			wave.get().reserve(n);
		}

		size_t Capacity(const Wave* self)
		{
			const AlignedView<Wave> wave(*self);
			return wave.get().capacity();
		}

		void ShrinkToFit(Wave* self)
		{
			AlignedInPlace<Wave> wave(self);
			wave.get().shrink_to_fit();
		}

		void Clear(Wave* self)
		{
			AlignedInPlace<Wave> wave(self);
			wave.get().clear();
		}

		// Empties the wave and also asks for its memory back. clear() by itself keeps the
		// capacity, so the order matters: shrinking first would keep room for the old frames.
		void Release(Wave* self)
		{
			AlignedInPlace<Wave> wave(self);
			wave.get().clear();
			wave.get().shrink_to_fit();
		}
	}

	// Some script names share one function: samples, lengthSample and size all use Size, at and
	// opIndex use At, and empty and isEmpty use Empty. A change to one of these functions changes
	// each name bound to it.
	void BindWave(asIScriptEngine* engine)
	{
		using namespace ScriptWave;
		using Rate = Arg::sampleRate_uint32;
		// Builds the behaviour and method rows for the script class Wave.
		const ClassRows<Wave> wave{"Wave"};

		// The first Namespace row puts the constants under Wave::, and the empty one returns to
		// the global namespace, which must happen before the class rows. The function type written
		// in a row is the native signature, with self or the memory last. Enum parameters of the
		// script appear there as int32.
		const Row rows[] = {
		    Namespace("Wave"),
		    GlobalProperty("const uint32 MinSampleRate", &MinSampleRate),
		    GlobalProperty("const uint32 DefaultSampleRate", &DefaultSampleRate),
		    GlobalProperty("const uint32 MaxSamlpeRate", &MaxSampleRate),
		    Namespace(""),

		    wave.behaviour<void (*)(void*), &DefaultConstruct>(asBEHAVE_CONSTRUCT, "void f()"),
		    wave.behaviour<void (*)(const Wave&, void*), &CopyConstruct>(asBEHAVE_CONSTRUCT, "void f(const Wave& in)"),
		    wave.behaviour<void (*)(size_t, Rate, void*), &ConstructCount>(asBEHAVE_CONSTRUCT, "void f(size_t, Arg::sampleRate_uint32 = (Arg::sampleRate = Wave::DefaultSampleRate)) explicit"),
		    wave.behaviour<void (*)(const Duration&, Rate, void*), &ConstructDuration>(asBEHAVE_CONSTRUCT, "void f(const Duration& in, Arg::sampleRate_uint32 = (Arg::sampleRate = Wave::DefaultSampleRate)) "
		              "explicit"),
		    wave.behaviour<void (*)(size_t, const WaveSample&, Rate, void*), &ConstructCountFill>(asBEHAVE_CONSTRUCT, "void f(size_t, const WaveSample& in, Arg::sampleRate_uint32 = (Arg::sampleRate = "
		              "Wave::DefaultSampleRate))"),
		    wave.behaviour<void (*)(const Duration&, const WaveSample&, Rate, void*), &ConstructDurationFill>(asBEHAVE_CONSTRUCT, "void f(const Duration& in, const WaveSample& in, Arg::sampleRate_uint32 = (Arg::sampleRate = "
		              "Wave::DefaultSampleRate))"),
		    wave.behaviour<void (*)(const CScriptArray&, Rate, void*), &ConstructArray>(asBEHAVE_CONSTRUCT, "void f(const Array<WaveSample>& in, Arg::sampleRate_uint32 = (Arg::sampleRate = "
		              "Wave::DefaultSampleRate)) explicit"),
		    wave.behaviour<void (*)(const String&, int32, void*), &ConstructPath>(asBEHAVE_CONSTRUCT, "void f(const String& in, AudioFormat format = AudioFormat::Unspecified) explicit"),
		    wave.behaviour<void (*)(int32, int32, const Duration&, double, Rate, void*), &ConstructNote<Wave>>(asBEHAVE_CONSTRUCT, "void f(GMInstrument instrumrnt, int32 key, const Duration& in, double velocity = 1.0, "
		              "Arg::sampleRate_uint32 = (Arg::sampleRate = Wave::DefaultSampleRate))"),
		    wave.behaviour<void (*)(int32, int32, const Duration&, const Duration&, double, Rate, void*), &ConstructNoteOnOff<Wave>>(asBEHAVE_CONSTRUCT, "void f(GMInstrument instrumrnt, int32 key, const Duration& in, const Duration& in, double velocity = "
		              "1.0, Arg::sampleRate_uint32 = (Arg::sampleRate = Wave::DefaultSampleRate))"),
		    wave.objectBehaviour<&DestroyInPlace<Wave>>(asBEHAVE_DESTRUCT, "void f()"),

		    wave.method<Wave& (*)(const Wave&, Wave*), &AssignAligned<Wave>>("Wave& opAssign(const Wave& in)"),
		    wave.method<Wave& (*)(const CScriptArray&, Wave*), &AssignArray>("Wave& opAssign(const Array<WaveSample>& in)"),
		    wave.method<uint32 (*)(const Wave*), &SampleRate>("uint32 sampleRate() const"),
		    wave.method<void (*)(uint32, Wave*), &SetSampleRate>("void setSampleRate(uint32)"),
		    wave.method<size_t (*)(const Wave*), &Size>("size_t samples() const"),
		    wave.method<size_t (*)(const Wave*), &Size>("size_t lengthSample() const"),
		    wave.method<double (*)(const Wave*), &LengthSec>("double lengthSec() const"),
		    wave.method<void (*)(Wave*), &FillZero>("void fillZero()"),
		    wave.method<&Changed<&Wave::swapLR>>("Wave& swapLR()"),
		    wave.method<&Changed<&Wave::removeSilenceFromBeginning>>("Wave& removeSilenceFromBeginning()"),
		    wave.method<&Changed<&Wave::removeSilenceFromEnd>>("Wave& removeSilenceFromEnd()"),
		    wave.method<&Faded<&Wave::fadeIn>>("Wave& fadeIn(size_t)"),
		    wave.method<&Faded<&Wave::fadeOut>>("Wave& fadeOut(size_t)"),
		    wave.method<void (*)(Wave*), &Deinterleave>("void deinterleave()"),
		    wave.method<bool (*)(const String&, int32, Wave*), &Save>("bool save(const String& in, AudioFormat format = AudioFormat::Unspecified)"),
		    wave.method<bool (*)(Wave*), &SaveWithDialog>("bool saveWithDialog()"),
		    wave.method<void (*)(const Wave&, Wave*), &AssignFramesOf>("void assign(const Wave& in)"),
		    wave.method<void (*)(const CScriptArray&, Wave*), &AssignFramesOfArray>("void assign(const Array<WaveSample>& in)"),
		    wave.method<WaveSample& (*)(size_t, Wave*), &At>("WaveSample& at(size_t index)"),
		    wave.method<const WaveSample& (*)(size_t, const Wave*), &AtConst>("const WaveSample& at(size_t index) const"),
		    wave.method<WaveSample& (*)(size_t, Wave*), &At>("WaveSample& opIndex(size_t index)"),
		    wave.method<const WaveSample& (*)(size_t, const Wave*), &AtConst>("const WaveSample& opIndex(size_t index) const"),
		    wave.method<void (*)(const WaveSample&, Wave*), &PushFront>("void push_front(const WaveSample& in)"),
		    wave.method<void (*)(const WaveSample&, Wave*), &PushBack>("void push_back(const WaveSample& in)"),
		    wave.method<void (*)(Wave*), &PopFront>("void pop_front()"),
		    wave.method<void (*)(size_t, Wave*), &PopFrontN>("void pop_front_N(size_t)"),
		    wave.method<void (*)(Wave*), &PopBack>("void pop_back()"),
		    wave.method<void (*)(size_t, Wave*), &PopBackN>("void pop_back_N(size_t)"),
		    wave.method<Wave& (*)(const WaveSample&, Wave*), &Append>("Wave& opShl(const WaveSample& in)"),
		    wave.method<WaveSample& (*)(Wave*), &Front>("WaveSample& front()"),
		    wave.method<const WaveSample& (*)(const Wave*), &FrontConst>("const WaveSample& front() const"),
		    wave.method<WaveSample& (*)(Wave*), &Back>("WaveSample& back()"),
		    wave.method<const WaveSample& (*)(const Wave*), &BackConst>("const WaveSample& back() const"),
		    wave.method<bool (*)(const Wave*), &Empty>("bool empty() const"),
		    wave.method<bool (*)(const Wave*), &Empty>("bool isEmpty() const"),
		    wave.method<bool (*)(const Wave*), &NotEmpty>("bool opImplConv() const"),
		    wave.method<size_t (*)(const Wave*), &SizeBytes>("size_t size_bytes() const"),
		    wave.method<size_t (*)(const Wave*), &Size>("size_t size() const"),
		    wave.method<size_t (*)(const Wave*), &MaxSize>("size_t max_size() const"),
		    wave.method<void (*)(size_t, Wave*), &Reserve>("void reserve(size_t)"),
		    wave.method<size_t (*)(const Wave*), &Capacity>("size_t capacity() const"),
		    wave.method<void (*)(Wave*), &ShrinkToFit>("void shrink_to_fit()"),
		    wave.method<void (*)(Wave*), &Clear>("void clear()"),
		    wave.method<void (*)(Wave*), &Release>("void release()"),
		};
		// A row added or removed has to be counted here too: 5 + 11 + 44 = 60. The 5 includes both
		// Namespace rows.
		static_assert(std::size(rows) == 5 + 11 + 44, "the constants in their namespace, 11 behaviours, 44 methods");
		// Registration happens here in table order; up to this point only the local array was
		// filled.
		Apply(engine, rows);
	}
}
