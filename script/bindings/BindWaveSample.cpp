#include <cstddef>
#include <cstring>
#include <iterator>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/Wave.hpp"

// WaveSample, one stereo frame of two floats, and its namespace of named frames. All arithmetic is in float and
// nothing clamps the channels.
namespace zlv::ScriptBinding
{
	namespace ScriptWaveSample
	{
		static_assert(sizeof(WaveSample) == 8);
		static_assert(offsetof(WaveSample, left) == 0 && offsetof(WaveSample, right) == 4);

		// Frames are made once per sample in a script's synthesis loop: through the generic convention the
		// constructors cost well under half of the library's native x86-64 call.
		void CopyConstructSample(asIScriptGeneric* generic)
		{
			std::memcpy(generic->GetObject(), generic->GetArgAddress(0), sizeof(WaveSample));
		}

		void ConstructMono(asIScriptGeneric* generic)
		{
			const WaveSample sample{generic->GetArgFloat(0)};
			std::memcpy(generic->GetObject(), &sample, sizeof(sample));
		}

		void ConstructStereo(asIScriptGeneric* generic)
		{
			const WaveSample sample{generic->GetArgFloat(0), generic->GetArgFloat(1)};
			std::memcpy(generic->GetObject(), &sample, sizeof(sample));
		}

		WaveSample Mul(const float s, const WaveSample* self)
		{
			return WaveSample{self->left * s, self->right * s};
		}

		WaveSample MulReversed(const float s, const WaveSample* self)
		{
			return WaveSample{s * self->left, s * self->right};
		}

		WaveSample& MulAssign(const double s, WaveSample* self)
		{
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

		WaveSample& SetSample(const WaveSample other, WaveSample* self)
		{
			*self = other;
			return *self;
		}

		WaveSample Lerp(const WaveSample other, const float t, const WaveSample* self)
		{
			return WaveSample{self->left + (other.left - self->left) * t, self->right + (other.right - self->right) * t};
		}
	}

	void BindWaveSample(asIScriptEngine* engine)
	{
		using namespace ScriptWaveSample;
		constexpr asDWORD OBJLAST = asCALL_CDECL_OBJLAST;
		constexpr asDWORD THIS = asCALL_THISCALL;
		constexpr const char* T = "WaveSample";

		const Row rows[] = {
		    ObjectProperty(T, "float left", offsetof(WaveSample, left)),
		    ObjectProperty(T, "float right", offsetof(WaveSample, right)),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const WaveSample &in)", asFUNCTION(CopyConstructSample), asCALL_GENERIC),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(float) explicit", asFUNCTION(ConstructMono), asCALL_GENERIC),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(float, float)", asFUNCTION(ConstructStereo), asCALL_GENERIC),
		    Method(T, "WaveSample& opAssign(const WaveSample& in)",
		           asMETHODPR(WaveSample, operator=, (const WaveSample&), WaveSample&), THIS),
		    Method(T, "WaveSample& opAssign(float)", asMETHODPR(WaveSample, operator=, (float), WaveSample&), THIS),
		    Method(T, "WaveSample opMul(float) const", asFUNCTIONPR(Mul, (float, const WaveSample*), WaveSample), OBJLAST),
		    Method(T, "WaveSample opMul_r(float) const", asFUNCTIONPR(MulReversed, (float, const WaveSample*), WaveSample),
		           OBJLAST),
		    Method(T, "WaveSample& opMulAssign(double)", asFUNCTIONPR(MulAssign, (double, WaveSample*), WaveSample&),
		           OBJLAST),
		    Method(T, "void clear()", asFUNCTIONPR(Clear, (WaveSample*), void), OBJLAST),
		    Method(T, "WaveSample& set(float)", asMETHODPR(WaveSample, set, (float), WaveSample&), THIS),
		    Method(T, "WaveSample& set(float, float)", asMETHODPR(WaveSample, set, (float, float), WaveSample&), THIS),
		    Method(T, "WaveSample& set(WaveSample)", asFUNCTIONPR(SetSample, (WaveSample, WaveSample*), WaveSample&),
		           OBJLAST),
		    Method(T, "void swapChannel()", asMETHODPR(WaveSample, swapChannel, (), void), THIS),
		    Method(T, "WaveSample lerp(WaveSample other, float t) const",
		           asFUNCTIONPR(Lerp, (WaveSample, float, const WaveSample*), WaveSample), OBJLAST),

		    Namespace("WaveSample"),
		    GlobalFunction("WaveSample FromInt16(int16)", asFUNCTIONPR(WaveSample::FromInt16, (int16), WaveSample)),
		    GlobalFunction("WaveSample FromInt16(int16, int16)",
		                   asFUNCTIONPR(WaveSample::FromInt16, (int16, int16), WaveSample)),
		    GlobalFunction("WaveSample Zero()", asFUNCTIONPR(WaveSample::Zero, (), WaveSample)),
		    GlobalFunction("WaveSample Min()", asFUNCTIONPR(WaveSample::Min, (), WaveSample)),
		    GlobalFunction("WaveSample Max()", asFUNCTIONPR(WaveSample::Max, (), WaveSample)),
		    Namespace(""),
		};
		static_assert(std::size(rows) == 2 + 3 + 11 + 7, "two properties, three constructors, eleven methods, the namespace");
		Apply(engine, rows);
	}
}
