#include "script/bindings/Bindings.hpp"
#include "zlv/Easing.hpp"
#include "zlv/Math.hpp"

// Registers the 33 easing curves as global functions: the in, out and in-out forms of eleven curves. EaseInQuad
// is the native of Math::Square, EaseInLinear one that hands its argument back untouched (NaN included).
namespace zlv::ScriptBinding
{
	namespace ScriptEasing
	{
		[[nodiscard]] double Identity(const double t) noexcept
		{
			return t;
		}
	}

	void BindEasing(asIScriptEngine* engine)
	{
		const Row rows[] = {
		    GlobalFunction("double EaseInLinear(double)", asFUNCTIONPR(ScriptEasing::Identity, (double), double)),
		    GlobalFunction("double EaseInSine(double)", asFUNCTIONPR(EaseInSine, (double), double)),
		    GlobalFunction("double EaseInQuad(double)", asFUNCTIONPR(Math::Square, (double), double)),
		    GlobalFunction("double EaseInCubic(double)", asFUNCTIONPR(EaseInCubic, (double), double)),
		    GlobalFunction("double EaseInQuart(double)", asFUNCTIONPR(EaseInQuart, (double), double)),
		    GlobalFunction("double EaseInQuint(double)", asFUNCTIONPR(EaseInQuint, (double), double)),
		    GlobalFunction("double EaseInExpo(double)", asFUNCTIONPR(EaseInExpo, (double), double)),
		    GlobalFunction("double EaseInCirc(double)", asFUNCTIONPR(EaseInCirc, (double), double)),
		    GlobalFunction("double EaseInBack(double)", asFUNCTIONPR(EaseInBack, (double), double)),
		    GlobalFunction("double EaseInElastic(double)", asFUNCTIONPR(EaseInElastic, (double), double)),
		    GlobalFunction("double EaseInBounce(double)", asFUNCTIONPR(EaseInBounce, (double), double)),
		    GlobalFunction("double EaseOutLinear(double)", asFUNCTIONPR(EaseOutLinear, (double), double)),
		    GlobalFunction("double EaseOutSine(double)", asFUNCTIONPR(EaseOutSine, (double), double)),
		    GlobalFunction("double EaseOutQuad(double)", asFUNCTIONPR(EaseOutQuad, (double), double)),
		    GlobalFunction("double EaseOutCubic(double)", asFUNCTIONPR(EaseOutCubic, (double), double)),
		    GlobalFunction("double EaseOutQuart(double)", asFUNCTIONPR(EaseOutQuart, (double), double)),
		    GlobalFunction("double EaseOutQuint(double)", asFUNCTIONPR(EaseOutQuint, (double), double)),
		    GlobalFunction("double EaseOutExpo(double)", asFUNCTIONPR(EaseOutExpo, (double), double)),
		    GlobalFunction("double EaseOutCirc(double)", asFUNCTIONPR(EaseOutCirc, (double), double)),
		    GlobalFunction("double EaseOutBack(double)", asFUNCTIONPR(EaseOutBack, (double), double)),
		    GlobalFunction("double EaseOutElastic(double)", asFUNCTIONPR(EaseOutElastic, (double), double)),
		    GlobalFunction("double EaseOutBounce(double)", asFUNCTIONPR(EaseOutBounce, (double), double)),
		    GlobalFunction("double EaseInOutLinear(double)", asFUNCTIONPR(EaseInOutLinear, (double), double)),
		    GlobalFunction("double EaseInOutSine(double)", asFUNCTIONPR(EaseInOutSine, (double), double)),
		    GlobalFunction("double EaseInOutQuad(double)", asFUNCTIONPR(EaseInOutQuad, (double), double)),
		    GlobalFunction("double EaseInOutCubic(double)", asFUNCTIONPR(EaseInOutCubic, (double), double)),
		    GlobalFunction("double EaseInOutQuart(double)", asFUNCTIONPR(EaseInOutQuart, (double), double)),
		    GlobalFunction("double EaseInOutQuint(double)", asFUNCTIONPR(EaseInOutQuint, (double), double)),
		    GlobalFunction("double EaseInOutExpo(double)", asFUNCTIONPR(EaseInOutExpo, (double), double)),
		    GlobalFunction("double EaseInOutCirc(double)", asFUNCTIONPR(EaseInOutCirc, (double), double)),
		    GlobalFunction("double EaseInOutBack(double)", asFUNCTIONPR(EaseInOutBack, (double), double)),
		    GlobalFunction("double EaseInOutElastic(double)", asFUNCTIONPR(EaseInOutElastic, (double), double)),
		    GlobalFunction("double EaseInOutBounce(double)", asFUNCTIONPR(EaseInOutBounce, (double), double)),
		};
		static_assert(std::size(rows) == 33, "eleven curves in three forms");
		Apply(engine, rows);
	}
}
