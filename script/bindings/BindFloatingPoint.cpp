/*
 * Lets scripts test float and double values for NaN, finiteness and infinity through templates,
 * with one row per type.
 */
#include <cmath>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"

// Registers the floating-point classification functions.
namespace zlv::ScriptBinding
{
	namespace ScriptFloatingPoint
	{
		template <class T>
		[[nodiscard]] bool IsNaN(const T x) noexcept
		{
			// NaN is the one value that compares unequal to itself, so this relies on IEEE
			// comparison rules and breaks under fast-math options.
			return (x != x);
		}

		template <class T>
		[[nodiscard]] bool IsFinite(const T x) noexcept
		{
			const int classification = std::fpclassify(x);
			// Infinity and NaN are the classes left out; zero and subnormals count as finite.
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
			Function<&IsNaN<float>>("bool IsNaN(float)"),
			Function<&IsNaN<double>>("bool IsNaN(double)"),
			Function<&IsFinite<float>>("bool IsFinite(float)"),
			Function<&IsFinite<double>>("bool IsFinite(double)"),
			Function<&IsInfinity<float>>("bool IsInfinity(float)"),
			Function<&IsInfinity<double>>("bool IsInfinity(double)"),
		};
		Apply(engine, rows);
	}
}
