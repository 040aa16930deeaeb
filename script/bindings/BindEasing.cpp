/*
 * Publishes the easing curves to scripts as plain functions from double to double that keep no
 * state in this code. Apart from the linear ease-in, the rows point straight at library functions,
 * so a script call runs the same code as a native one.
 */
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "zlv/Easing.hpp"
#include "zlv/Math.hpp"

// Registers the 33 easing curves as global functions: the in, out and in-out forms of eleven curves. EaseInQuad
// is the native of Math::Square, EaseInLinear one that hands its argument back untouched (NaN included).
namespace zlv::ScriptBinding
{
	namespace ScriptEasing
	{
		// Gives EaseInLinear a function whose address can be bound. Nothing is clamped: 1.5 comes
		// back as 1.5 and -0.2 as -0.2.
		[[nodiscard]] double Identity(const double t) noexcept
		{
			return t;
		}
	}

	// No row sets a namespace, so the names land in whichever one is current on the engine when
	// this runs.
	void BindEasing(asIScriptEngine* engine)
	{
		// The in forms come first, then out, then in-out, with the curves in the same order in
		// each group. Square's row spells out its pointer type to select the double version; 0.5
		// gives 0.25.
		const Row rows[] = {
		    Function<&ScriptEasing::Identity>("double EaseInLinear(double)"),
		    Function<&EaseInSine>("double EaseInSine(double)"),
		    Function<double (*)(double), &Math::Square>("double EaseInQuad(double)"),
		    Function<&EaseInCubic>("double EaseInCubic(double)"),
		    Function<&EaseInQuart>("double EaseInQuart(double)"),
		    Function<&EaseInQuint>("double EaseInQuint(double)"),
		    Function<&EaseInExpo>("double EaseInExpo(double)"),
		    Function<&EaseInCirc>("double EaseInCirc(double)"),
		    Function<&EaseInBack>("double EaseInBack(double)"),
		    Function<&EaseInElastic>("double EaseInElastic(double)"),
		    Function<&EaseInBounce>("double EaseInBounce(double)"),
		    Function<&EaseOutLinear>("double EaseOutLinear(double)"),
		    Function<&EaseOutSine>("double EaseOutSine(double)"),
		    Function<&EaseOutQuad>("double EaseOutQuad(double)"),
		    Function<&EaseOutCubic>("double EaseOutCubic(double)"),
		    Function<&EaseOutQuart>("double EaseOutQuart(double)"),
		    Function<&EaseOutQuint>("double EaseOutQuint(double)"),
		    Function<&EaseOutExpo>("double EaseOutExpo(double)"),
		    Function<&EaseOutCirc>("double EaseOutCirc(double)"),
		    Function<&EaseOutBack>("double EaseOutBack(double)"),
		    Function<&EaseOutElastic>("double EaseOutElastic(double)"),
		    Function<&EaseOutBounce>("double EaseOutBounce(double)"),
		    Function<&EaseInOutLinear>("double EaseInOutLinear(double)"),
		    Function<&EaseInOutSine>("double EaseInOutSine(double)"),
		    Function<&EaseInOutQuad>("double EaseInOutQuad(double)"),
		    Function<&EaseInOutCubic>("double EaseInOutCubic(double)"),
		    Function<&EaseInOutQuart>("double EaseInOutQuart(double)"),
		    Function<&EaseInOutQuint>("double EaseInOutQuint(double)"),
		    Function<&EaseInOutExpo>("double EaseInOutExpo(double)"),
		    Function<&EaseInOutCirc>("double EaseInOutCirc(double)"),
		    Function<&EaseInOutBack>("double EaseInOutBack(double)"),
		    Function<&EaseInOutElastic>("double EaseInOutElastic(double)"),
		    Function<&EaseInOutBounce>("double EaseInOutBounce(double)"),
		};
		// A lost or extra row stops the build. Adding one more curve in its three forms means
		// raising the count to 36.
		static_assert(std::size(rows) == 33, "eleven curves in three forms");
		Apply(engine, rows);
	}
}
