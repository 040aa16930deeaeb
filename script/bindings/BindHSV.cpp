/*
 * Describes the script type HSV as one table of rows and hands that table to Apply in a single
 * call. Property rows expose the members by byte offset, while the other rows pair a script
 * declaration with an engine member, a free function or a constructor; only the default
 * constructor needs a function of its own. The table ends by entering namespace HSV for Zero and
 * going back to the global namespace for the two hue functions, so the order of those last rows
 * matters.
 */
#include <cstddef>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/Color.hpp"
#include "zlv/PointVector.hpp"

// Registers HSV: hue in degrees, saturation, value and alpha as doubles; its sums keep the hue unwrapped and clamp
// saturation and value to 0..1.
namespace zlv::ScriptBinding
{
	namespace ScriptHSV
	{
		// `HSV h;` is opaque black: (0, 0, 0, 1).
		void DefaultConstruct(void* memory)
		{
			// The script engine supplies raw memory for the object, so the value is built in it
			// with placement new; nothing is allocated here.
			new (memory) HSV(0.0, 0.0, 0.0, 1.0);
		}
	}

	// The declarations also name Color, ColorF, Vec3 and Vec4, which the engine must know by the
	// time the rows are applied, because AngelScript cannot parse a declaration with an unknown
	// type.
	void BindHSV(asIScriptEngine* engine)
	{
		// Carries the script name of the class, so that the rows made from it need not repeat it.
		const ClassRows<HSV> hsv{"HSV"};

		// Overloaded members such as set, toColor and toColorF are picked by the member pointer
		// type spelled in the row, which has to agree with the declaration beside it. By its
		// declaration the two-number constructor takes hue and alpha: HSV(200.0, 0.5) is half
		// transparent, not half saturated.
		const Row rows[] = {
		    hsv.property("double h", offsetof(HSV, h)),
		    hsv.property("double s", offsetof(HSV, s)),
		    hsv.property("double v", offsetof(HSV, v)),
		    hsv.property("double a", offsetof(HSV, a)),

		    hsv.behaviour<void (*)(void*), &ScriptHSV::DefaultConstruct>(asBEHAVE_CONSTRUCT, "void f()"),
		    hsv.copyConstructor("void f(const HSV& in)"),
		    hsv.constructor<double, double>("void f(double h, double a = 1.0) explicit"),
		    hsv.constructor<double, double, double, double>("void f(double h, double s, double v, double a = 1.0)"),
		    hsv.constructor<const HSV&, double>("void f(const HSV& in, double a)"),
		    hsv.constructor<const Color&>("void f(const Color& in)"),
		    hsv.constructor<const ColorF&>("void f(const ColorF& in)"),

		    hsv.method<double (HSV::*)(size_t) const, &HSV::elem>("double elem(size_t) const"),
		    hsv.method<HSV (HSV::*)(const HSV&) const, &HSV::operator+ >("HSV opAdd(const HSV& in) const"),
		    hsv.method<HSV (HSV::*)(const HSV&) const, &HSV::operator- >("HSV opSub(const HSV& in) const"),
		    hsv.equals("bool opEquals(const HSV& in) const"),
		    hsv.method<HSV& (HSV::*)(double), &HSV::setH>("HSV& setH(double h)"),
		    hsv.method<HSV& (HSV::*)(double), &HSV::setS>("HSV& setS(double s)"),
		    hsv.method<HSV& (HSV::*)(double), &HSV::setV>("HSV& setV(double v)"),
		    hsv.method<HSV& (HSV::*)(double), &HSV::setA>("HSV& setA(double a)"),
		    hsv.method<HSV& (HSV::*)(double, double, double), &HSV::setHSV>("HSV& setHSV(double h, double s, double v)"),
		    hsv.method<HSV& (HSV::*)(double, double, double, double), &HSV::set>("HSV& set(double h, double s, double v, double a = 1.0)"),
		    hsv.method<HSV& (HSV::*)(const HSV&), &HSV::set>("HSV& set(const HSV& in)"),
		    hsv.method<HSV (HSV::*)(double) const, &HSV::withAlpha>("HSV withAlpha(double a) const"),
		    hsv.method<HSV (HSV::*)(const HSV&, double) const, &HSV::lerp>("HSV lerp(const HSV& in, double) const"),
		    hsv.method<uint64 (HSV::*)() const, &HSV::hash>("size_t hash() const"),
		    hsv.method<ColorF (HSV::*)() const, &HSV::removeSRGBCurve>("ColorF removeSRGBCurve() const"),
		    hsv.method<ColorF (HSV::*)() const, &HSV::applySRGBCurve>("ColorF applySRGBCurve() const"),
		    hsv.method<Color (HSV::*)() const, &HSV::toColor>("Color toColor() const"),
		    hsv.method<Color (HSV::*)(uint32) const, &HSV::toColor>("Color toColor(uint32) const"),
		    hsv.method<ColorF (HSV::*)() const, &HSV::toColorF>("ColorF toColorF() const"),
		    hsv.method<ColorF (HSV::*)(double) const, &HSV::toColorF>("ColorF toColorF(double) const"),
		    hsv.method<Vec3 (HSV::*)() const, &HSV::hsv>("Vec3 hsv() const"),
		    hsv.method<Vec4 (HSV::*)() const, &HSV::hsva>("Vec4 hsva() const"),

		    Namespace("HSV"),
		    Function<static_cast<HSV (*)()>(&HSV::Zero)>("HSV Zero()"),
		    Namespace(""),
		    Function<static_cast<Color (*)(double)>(&HueToColor)>("Color HueToColor(double)"),
		    Function<static_cast<ColorF (*)(double)>(&HueToColorF)>("ColorF HueToColorF(double)"),
		};
		// Nothing is registered until this call; the lines above only describe.
		Apply(engine, rows);
	}
}
