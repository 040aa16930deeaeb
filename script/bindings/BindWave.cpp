#include <cmath>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <limits>
#include "script/bindings/Bindings.hpp"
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
		static_assert(sizeof(Wave) == 32);
		static_assert(sizeof(Arg::sampleRate_uint32) == 4);

		constexpr uint32 MinSampleRate = 4000;
		constexpr uint32 DefaultSampleRate = Wave::DefaultSampleRate;
		constexpr uint32 MaxSampleRate = 192000;

		constexpr const char* IndexError = "Index out of bounds";
		constexpr const char* LengthError = "vector too long";

		// The largest frame count of a wave (2^60 - 1 with 8-byte frames).
		[[nodiscard]] size_t MaxFrames() noexcept
		{
			return Wave::base_type{}.max_size();
		}

		// What a failed access hands back after raising: the script sees the exception, never this frame.
		WaveSample& Unused() noexcept
		{
			thread_local WaveSample unused{0.0f};
			unused = WaveSample{0.0f};
			return unused;
		}

		// The frame count of a duration at a rate, as the engine counts it; false (after raising the array's length
		// error) when the count is beyond what a wave holds.
		[[nodiscard]] bool FramesOf(const Duration& length, const uint32 sampleRate, size_t& count)
		{
			const double frames = detail::AlignedArgument<const Duration&>(length).count() * sampleRate;
			if (!(frames > 0.0))
			{
				count = 0;
				return true;
			}
			if (frames >= static_cast<double>(MaxFrames()))
			{
				RaiseScriptException(LengthError);
				return false;
			}
			count = static_cast<size_t>(frames);
			return true;
		}

		[[nodiscard]] bool CheckCount(const size_t count)
		{
			if (count > MaxFrames())
			{
				RaiseScriptException(LengthError);
				return false;
			}
			return true;
		}

		[[nodiscard]] Array<WaveSample> FramesOf(const CScriptArray& samples)
		{
			const uint32 count = samples.size();
			Array<WaveSample> frames(count, WaveSample::Zero());
			for (uint32 i = 0; i < count; ++i)
			{
				std::memcpy(static_cast<void*>(&frames[i]), samples.opIndex(i), sizeof(WaveSample));
			}
			return frames;
		}

		// ---- Behaviours ----

		void DefaultConstruct(void* memory)
		{
			MoveInto(Wave{}, memory);
		}

		void CopyConstruct(const Wave& other, void* memory)
		{
			const AlignedView<Wave> source(other);
			MoveInto(Wave{source.get()}, memory);
		}

		void ConstructCount(const size_t count, const Arg::sampleRate_uint32 sampleRate, void* memory)
		{
			if (!CheckCount(count))
			{
				MoveInto(Wave{}, memory);
				return;
			}
			MoveInto(Wave{count, sampleRate.value}, memory);
		}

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

		void ConstructArray(const CScriptArray& samples, const Arg::sampleRate_uint32 sampleRate, void* memory)
		{
			MoveInto(Wave{FramesOf(samples), sampleRate.value}, memory);
		}

		void ConstructPath(const String& path, const int32 format, void* memory)
		{
			const String aligned{path};
			MoveInto(Wave{FilePathView{aligned}, static_cast<AudioFormat>(format)}, memory);
		}

		// ---- Methods ----

		Wave& AssignArray(const CScriptArray& samples, Wave* self)
		{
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
				AlignedInPlace<Wave> wave(self);
				(wave.get().*Member)();
			}
			return *self;
		}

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

		void AssignFramesOf(const Wave& other, Wave* self)
		{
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
			AlignedInPlace<Wave> wave(self);
			if (index >= wave.get().size())
			{
				RaiseScriptException(IndexError);
				return Unused();
			}
			return wave.get()[index];
		}

		const WaveSample& AtConst(const size_t index, const Wave* self)
		{
			return At(index, const_cast<Wave*>(self));
		}

		void PushFront(const WaveSample& sample, Wave* self)
		{
			const WaveSample copy = sample;
			AlignedInPlace<Wave> wave(self);
			wave.get().insert(wave.get().begin(), copy);
		}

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
			if (!wave.get().empty())
			{
				wave.get().erase(wave.get().begin());
			}
		}

		void PopFrontN(const size_t n, Wave* self)
		{
			AlignedInPlace<Wave> wave(self);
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
			wave.get().resize(wave.get().size() - count);
		}

		// `w << sample` runs once per frame in a script's synthesis loop: through the generic convention a call
		// costs well under half of the library's native x86-64 call.
		void Append(asIScriptGeneric* generic)
		{
			auto* self = static_cast<Wave*>(generic->GetObject());
			WaveSample sample;
			std::memcpy(static_cast<void*>(&sample), generic->GetArgAddress(0), sizeof(sample));
			{
				AlignedInPlace<Wave> wave(self);
				wave.get().push_back(sample);
			}
			generic->SetReturnAddress(self);
		}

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

		void Release(Wave* self)
		{
			AlignedInPlace<Wave> wave(self);
			wave.get().clear();
			wave.get().shrink_to_fit();
		}
	}

	void BindWave(asIScriptEngine* engine)
	{
		using namespace ScriptWave;
		using Rate = Arg::sampleRate_uint32;
		constexpr asDWORD OBJLAST = asCALL_CDECL_OBJLAST;
		constexpr const char* T = "Wave";

		const Row rows[] = {
		    Namespace("Wave"),
		    GlobalProperty("const uint32 MinSampleRate", &MinSampleRate),
		    GlobalProperty("const uint32 DefaultSampleRate", &DefaultSampleRate),
		    GlobalProperty("const uint32 MaxSamlpeRate", &MaxSampleRate),
		    Namespace(""),

		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f()", asFUNCTIONPR(DefaultConstruct, (void*), void), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Wave& in)",
		              asFUNCTIONPR(CopyConstruct, (const Wave&, void*), void), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT,
		              "void f(size_t, Arg::sampleRate_uint32 = (Arg::sampleRate = Wave::DefaultSampleRate)) explicit",
		              asFUNCTIONPR(ConstructCount, (size_t, Rate, void*), void), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT,
		              "void f(const Duration& in, Arg::sampleRate_uint32 = (Arg::sampleRate = Wave::DefaultSampleRate)) "
		              "explicit",
		              asFUNCTIONPR(ConstructDuration, (const Duration&, Rate, void*), void), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT,
		              "void f(size_t, const WaveSample& in, Arg::sampleRate_uint32 = (Arg::sampleRate = "
		              "Wave::DefaultSampleRate))",
		              asFUNCTIONPR(ConstructCountFill, (size_t, const WaveSample&, Rate, void*), void), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT,
		              "void f(const Duration& in, const WaveSample& in, Arg::sampleRate_uint32 = (Arg::sampleRate = "
		              "Wave::DefaultSampleRate))",
		              asFUNCTIONPR(ConstructDurationFill, (const Duration&, const WaveSample&, Rate, void*), void),
		              OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT,
		              "void f(const Array<WaveSample>& in, Arg::sampleRate_uint32 = (Arg::sampleRate = "
		              "Wave::DefaultSampleRate)) explicit",
		              asFUNCTIONPR(ConstructArray, (const CScriptArray&, Rate, void*), void), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const String& in, AudioFormat format = AudioFormat::Unspecified) explicit",
		              asFUNCTIONPR(ConstructPath, (const String&, int32, void*), void), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT,
		              "void f(GMInstrument instrumrnt, int32 key, const Duration& in, double velocity = 1.0, "
		              "Arg::sampleRate_uint32 = (Arg::sampleRate = Wave::DefaultSampleRate))",
		              asFUNCTIONPR(ConstructNote<Wave>, (int32, int32, const Duration&, double, Rate, void*), void), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT,
		              "void f(GMInstrument instrumrnt, int32 key, const Duration& in, const Duration& in, double velocity = "
		              "1.0, Arg::sampleRate_uint32 = (Arg::sampleRate = Wave::DefaultSampleRate))",
		              asFUNCTIONPR(ConstructNoteOnOff<Wave>, (int32, int32, const Duration&, const Duration&, double, Rate, void*),
		                           void),
		              OBJLAST),
		    Behaviour(T, asBEHAVE_DESTRUCT, "void f()", asFUNCTIONPR(DestroyInPlace<Wave>, (Wave*), void), OBJLAST),

		    Method(T, "Wave& opAssign(const Wave& in)", asFUNCTIONPR(AssignAligned<Wave>, (const Wave&, Wave*), Wave&),
		           OBJLAST),
		    Method(T, "Wave& opAssign(const Array<WaveSample>& in)",
		           asFUNCTIONPR(AssignArray, (const CScriptArray&, Wave*), Wave&), OBJLAST),
		    Method(T, "uint32 sampleRate() const", asFUNCTIONPR(SampleRate, (const Wave*), uint32), OBJLAST),
		    Method(T, "void setSampleRate(uint32)", asFUNCTIONPR(SetSampleRate, (uint32, Wave*), void), OBJLAST),
		    Method(T, "size_t samples() const", asFUNCTIONPR(Size, (const Wave*), size_t), OBJLAST),
		    Method(T, "size_t lengthSample() const", asFUNCTIONPR(Size, (const Wave*), size_t), OBJLAST),
		    Method(T, "double lengthSec() const", asFUNCTIONPR(LengthSec, (const Wave*), double), OBJLAST),
		    Method(T, "void fillZero()", asFUNCTIONPR(FillZero, (Wave*), void), OBJLAST),
		    Method(T, "Wave& swapLR()", asFUNCTIONPR(Changed<&Wave::swapLR>, (Wave*), Wave&), OBJLAST),
		    Method(T, "Wave& removeSilenceFromBeginning()",
		           asFUNCTIONPR(Changed<&Wave::removeSilenceFromBeginning>, (Wave*), Wave&), OBJLAST),
		    Method(T, "Wave& removeSilenceFromEnd()", asFUNCTIONPR(Changed<&Wave::removeSilenceFromEnd>, (Wave*), Wave&),
		           OBJLAST),
		    Method(T, "Wave& fadeIn(size_t)", asFUNCTIONPR(Faded<&Wave::fadeIn>, (size_t, Wave*), Wave&), OBJLAST),
		    Method(T, "Wave& fadeOut(size_t)", asFUNCTIONPR(Faded<&Wave::fadeOut>, (size_t, Wave*), Wave&), OBJLAST),
		    Method(T, "void deinterleave()", asFUNCTIONPR(Deinterleave, (Wave*), void), OBJLAST),
		    Method(T, "bool save(const String& in, AudioFormat format = AudioFormat::Unspecified)",
		           asFUNCTIONPR(Save, (const String&, int32, Wave*), bool), OBJLAST),
		    Method(T, "bool saveWithDialog()", asFUNCTIONPR(SaveWithDialog, (Wave*), bool), OBJLAST),
		    Method(T, "void assign(const Wave& in)", asFUNCTIONPR(AssignFramesOf, (const Wave&, Wave*), void), OBJLAST),
		    Method(T, "void assign(const Array<WaveSample>& in)",
		           asFUNCTIONPR(AssignFramesOfArray, (const CScriptArray&, Wave*), void), OBJLAST),
		    Method(T, "WaveSample& at(size_t index)", asFUNCTIONPR(At, (size_t, Wave*), WaveSample&), OBJLAST),
		    Method(T, "const WaveSample& at(size_t index) const",
		           asFUNCTIONPR(AtConst, (size_t, const Wave*), const WaveSample&), OBJLAST),
		    Method(T, "WaveSample& opIndex(size_t index)", asFUNCTIONPR(At, (size_t, Wave*), WaveSample&), OBJLAST),
		    Method(T, "const WaveSample& opIndex(size_t index) const",
		           asFUNCTIONPR(AtConst, (size_t, const Wave*), const WaveSample&), OBJLAST),
		    Method(T, "void push_front(const WaveSample& in)", asFUNCTIONPR(PushFront, (const WaveSample&, Wave*), void),
		           OBJLAST),
		    Method(T, "void push_back(const WaveSample& in)", asFUNCTIONPR(PushBack, (const WaveSample&, Wave*), void),
		           OBJLAST),
		    Method(T, "void pop_front()", asFUNCTIONPR(PopFront, (Wave*), void), OBJLAST),
		    Method(T, "void pop_front_N(size_t)", asFUNCTIONPR(PopFrontN, (size_t, Wave*), void), OBJLAST),
		    Method(T, "void pop_back()", asFUNCTIONPR(PopBack, (Wave*), void), OBJLAST),
		    Method(T, "void pop_back_N(size_t)", asFUNCTIONPR(PopBackN, (size_t, Wave*), void), OBJLAST),
		    Method(T, "Wave& opShl(const WaveSample& in)", asFUNCTION(Append), asCALL_GENERIC),
		    Method(T, "WaveSample& front()", asFUNCTIONPR(Front, (Wave*), WaveSample&), OBJLAST),
		    Method(T, "const WaveSample& front() const", asFUNCTIONPR(FrontConst, (const Wave*), const WaveSample&),
		           OBJLAST),
		    Method(T, "WaveSample& back()", asFUNCTIONPR(Back, (Wave*), WaveSample&), OBJLAST),
		    Method(T, "const WaveSample& back() const", asFUNCTIONPR(BackConst, (const Wave*), const WaveSample&), OBJLAST),
		    Method(T, "bool empty() const", asFUNCTIONPR(Empty, (const Wave*), bool), OBJLAST),
		    Method(T, "bool isEmpty() const", asFUNCTIONPR(Empty, (const Wave*), bool), OBJLAST),
		    Method(T, "bool opImplConv() const", asFUNCTIONPR(NotEmpty, (const Wave*), bool), OBJLAST),
		    Method(T, "size_t size_bytes() const", asFUNCTIONPR(SizeBytes, (const Wave*), size_t), OBJLAST),
		    Method(T, "size_t size() const", asFUNCTIONPR(Size, (const Wave*), size_t), OBJLAST),
		    Method(T, "size_t max_size() const", asFUNCTIONPR(MaxSize, (const Wave*), size_t), OBJLAST),
		    Method(T, "void reserve(size_t)", asFUNCTIONPR(Reserve, (size_t, Wave*), void), OBJLAST),
		    Method(T, "size_t capacity() const", asFUNCTIONPR(Capacity, (const Wave*), size_t), OBJLAST),
		    Method(T, "void shrink_to_fit()", asFUNCTIONPR(ShrinkToFit, (Wave*), void), OBJLAST),
		    Method(T, "void clear()", asFUNCTIONPR(Clear, (Wave*), void), OBJLAST),
		    Method(T, "void release()", asFUNCTIONPR(Release, (Wave*), void), OBJLAST),
		};
		static_assert(std::size(rows) == 5 + 11 + 44, "the constants in their namespace, 11 behaviours, 44 methods");
		Apply(engine, rows);
	}
}
