#include <cmath>
#include "script/bindings/Bindings.hpp"

// Registers the floating-point classification functions.
namespace zlv::ScriptBinding
{
	namespace ScriptFloatingPoint
	{
		template <class T>
		[[nodiscard]] bool IsNaN(const T x) noexcept
		{
			return (x != x);
		}

		template <class T>
		[[nodiscard]] bool IsFinite(const T x) noexcept
		{
			const int classification = std::fpclassify(x);
			return (classification == FP_ZERO) || (classification == FP_SUBNORMAL) || (classification == FP_NORMAL);
		}

		template <class T>
		[[nodiscard]] bool IsInfinity(const T x) noexcept
		{
			return (std::fpclassify(x) == FP_INFINITE);
		}
	}

	void BindFloatingPoint(asIScriptEngine* engine)
	{
		using namespace ScriptFloatingPoint;
		const Row rows[] = {
			GlobalFunction("bool IsNaN(float)", asFUNCTIONPR(IsNaN<float>, (float), bool)),
			GlobalFunction("bool IsNaN(double)", asFUNCTIONPR(IsNaN<double>, (double), bool)),
			GlobalFunction("bool IsFinite(float)", asFUNCTIONPR(IsFinite<float>, (float), bool)),
			GlobalFunction("bool IsFinite(double)", asFUNCTIONPR(IsFinite<double>, (double), bool)),
			GlobalFunction("bool IsInfinity(float)", asFUNCTIONPR(IsInfinity<float>, (float), bool)),
			GlobalFunction("bool IsInfinity(double)", asFUNCTIONPR(IsInfinity<double>, (double), bool)),
		};
		Apply(engine, rows);
	}
}
