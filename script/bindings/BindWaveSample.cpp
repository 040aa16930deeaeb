/*
 * Gives scripts a stereo audio frame by building one table of rows and passing it to Apply in a
 * single call. Operations the engine's class already has are bound straight to its members. The
 * others go through small free functions that take the script's object as a trailing self pointer,
 * const where the frame is only read. MulAssign and SetSample return that same object, so script
 * calls can be chained on it.
 */
#include <cstddef>
#include <iterator>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/Wave.hpp"

// WaveSample, one stereo frame of two floats, and its namespace of named frames. All arithmetic is in float and
// nothing clamps the channels.
namespace zlv::ScriptBinding
{
	namespace ScriptWaveSample
	{
		// Scripts reach both channels by byte offset, so the build stops if the frame gains a
		// member, padding or another order.
		static_assert(sizeof(WaveSample) == 8);
		static_assert(offsetof(WaveSample, left) == 0 && offsetof(WaveSample, right) == 4);

		WaveSample Mul(const float s, const WaveSample* self)
		{
			return WaveSample{self->left * s, self->right * s};
		}

		// Bound as opMul_r, which AngelScript tries on the right-hand operand, so 0.5f * frame
		// works as well as frame * 0.5f.
		WaveSample MulReversed(const float s, const WaveSample* self)
		{
			return WaveSample{s * self->left, s * self->right};
		}

		WaveSample& MulAssign(const double s, WaveSample* self)
		{
			// Narrowed once, before either product, so both channels are scaled by the same float:
			// 0.1 first becomes the nearest float, as it would for opMul.
			const float factor = static_cast<float>(s);
			self->left *= factor;
			self->right *= factor;
			return *self;
		}

		void Clear(WaveSample* self)
		{
			self->left = 0.0f;
			self->right = 0.0f;
		}

		// The frame arrives by value, so setting an object from itself is harmless; the returned
		// reference is the caller's own object, not the copy.
		WaveSample& SetSample(const WaveSample other, WaveSample* self)
		{
			*self = other;
			return *self;
		}

		// t is not limited to [0, 1]: from 0 towards 1, t = 0.25 gives 0.25 and t = 1.5 gives 1.5.
		// At t = 1 rounding may leave a result slightly off the other frame.
		WaveSample Lerp(const WaveSample other, const float t, const WaveSample* self)
		{
			return WaveSample{self->left + (other.left - self->left) * t, self->right + (other.right - self->right) * t};
		}
	}

	// Adds members to a type that BindAllTypes has already declared, so it has to run after that
	// group.
	void BindWaveSample(asIScriptEngine* engine)
	{
		using namespace ScriptWaveSample;
		const ClassRows<WaveSample> sample{"WaveSample"};

		const Row rows[] = {
		    sample.property("float left", offsetof(WaveSample, left)),
		    sample.property("float right", offsetof(WaveSample, right)),
		    // Frames are made once per sample in a script's synthesis loop.
		    sample.constructor<const WaveSample&>("void f(const WaveSample &in)"),
		    sample.constructor<float>("void f(float) explicit"),
		    sample.constructor<float, float>("void f(float, float)"),
		    sample.method<WaveSample& (WaveSample::*)(const WaveSample&), &WaveSample::operator= >("WaveSample& opAssign(const WaveSample& in)"),
		    sample.method<WaveSample& (WaveSample::*)(float), &WaveSample::operator= >("WaveSample& opAssign(float)"),
		    sample.method<WaveSample (*)(float, const WaveSample*), &Mul>("WaveSample opMul(float) const"),
		    sample.method<WaveSample (*)(float, const WaveSample*), &MulReversed>("WaveSample opMul_r(float) const"),
		    sample.method<WaveSample& (*)(double, WaveSample*), &MulAssign>("WaveSample& opMulAssign(double)"),
		    sample.method<void (*)(WaveSample*), &Clear>("void clear()"),
		    sample.method<WaveSample& (WaveSample::*)(float), &WaveSample::set>("WaveSample& set(float)"),
		    sample.method<WaveSample& (WaveSample::*)(float, float), &WaveSample::set>("WaveSample& set(float, float)"),
		    sample.method<WaveSample& (*)(WaveSample, WaveSample*), &SetSample>("WaveSample& set(WaveSample)"),
		    sample.method<void (WaveSample::*)(), &WaveSample::swapChannel>("void swapChannel()"),
		    sample.method<WaveSample (*)(WaveSample, float, const WaveSample*), &Lerp>("WaveSample lerp(WaveSample other, float t) const"),

		    Namespace("WaveSample"),
		    Function<static_cast<WaveSample (*)(int16)>(&WaveSample::FromInt16)>("WaveSample FromInt16(int16)"),
		    Function<static_cast<WaveSample (*)(int16, int16)>(&WaveSample::FromInt16)>("WaveSample FromInt16(int16, int16)"),
		    Function<static_cast<WaveSample (*)()>(&WaveSample::Zero)>("WaveSample Zero()"),
		    Function<static_cast<WaveSample (*)()>(&WaveSample::Min)>("WaveSample Min()"),
		    Function<static_cast<WaveSample (*)()>(&WaveSample::Max)>("WaveSample Max()"),
		    Namespace(""),
		};
		// The seven are five functions and the two namespace rows around them; adding or dropping
		// a row means changing this sum.
		static_assert(std::size(rows) == 2 + 3 + 11 + 7, "two properties, three constructors, eleven methods, the namespace");
		Apply(engine, rows);
	}
}
