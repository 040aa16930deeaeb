/*
 * Makes the 8-bit colour usable from scripts, with conversions from ColorF, HSV and colour codes.
 * Most rows point straight at the class; a few functions stand between where a String has to be
 * viewed as text or a result needs a local of its own. BindColor lists the rows in one table,
 * checks their number at build time and then applies them. Their sequence matters, because a
 * Namespace row changes where the functions after it land.
 */
#include <cstddef>
#include <utility>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/StackGeneric.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/Color.hpp"
#include "zlv/String.hpp"

// Registers Color, the 8-bit colour: its channels, constructors, methods, the functions of namespace Color and the
// global Alpha and ToColor. Channel values given as uint32 keep their low eight bits.
namespace zlv::ScriptBinding
{
	namespace ScriptColor
	{
		// A colour code ("#rgb", "#rgba", "#rrggbb", "#rrggbbaa"); any other text gives the code reader's fallback.
		void ConstructFromCode(const String& code, void* memory)
		{
			// memory is storage the script engine has set aside but not constructed, so the object
			// is built in place rather than assigned. The view only borrows the characters of code
			// for the length of this call.
			new (memory) Color(StringView(code));
		}

		// The engine builds these results in a frame of its own (aligned as C++ requires), then they move into the
		// script's return slot, which the script library lays out in 4-byte steps.
		String ToHex(const Color& self)
		{
			String text = self.toHex();
			// Returning text by name would allow the compiler to construct it directly in the
			// return slot; moving it into a new String keeps the engine's call working on a local.
			return String(std::move(text));
		}

		ColorF RemoveSRGBCurve(const Color& self)
		{
			const ColorF color = self.removeSRGBCurve();
			// Returns a new ColorF made from the four components, not color itself, so that color
			// stays a local: its doubles want 8-byte alignment, which a slot laid out in 4-byte
			// steps need not give.
			return ColorF(color.r, color.g, color.b, color.a);
		}

		ColorF ApplySRGBCurve(const Color& self)
		{
			const ColorF color = self.applySRGBCurve();
			// Rebuilt from its components for the same reason as in RemoveSRGBCurve.
			return ColorF(color.r, color.g, color.b, color.a);
		}
	}

	void BindColor(asIScriptEngine* engine)
	{
		using namespace ScriptColor;
		const ClassRows<Color> color{"Color"};

		// Constructors from a single number or a String are explicit; those from ColorF and HSV
		// are not, so these colours convert where a Color is expected. The number of arguments
		// separates the set forms: set(10, 20) is rgb 10 with alpha 20, and set(10, 20, 30) is
		// three channels with alpha 255. The low-eight-bit rule makes setR(300) store 44. hash
		// returns uint64 under the script name size_t, so the two must have the same width. The
		// second Namespace row has to precede Alpha and ToColor, or they would join the Color
		// functions.
		const Row rows[] = {
		    color.property("uint8 r", offsetof(Color, r)),
		    color.property("uint8 g", offsetof(Color, g)),
		    color.property("uint8 b", offsetof(Color, b)),
		    color.property("uint8 a", offsetof(Color, a)),

		    // Generic: scripts copy a colour at every draw that leaves its colour at a Palette default.
		    color.constructor<const Color&>("void f(const Color& in)"),
		    color.constructor<uint8, uint8, uint8, uint8>("void f(uint8 r, uint8 g, uint8 b, uint8 a = 255)"),
		    color.constructor<uint8, uint8>("void f(uint8 rgb, uint8 a = 255) explicit"),
		    color.constructor<const Color&, uint8>("void f(const Color& in, uint8 a)"),
		    color.constructor<const ColorF&>("void f(const ColorF& in)"),
		    color.constructor<const ColorF&, uint8>("void f(const ColorF& in, uint8 a)"),
		    color.constructor<const HSV&>("void f(const HSV& in)"),
		    color.constructor<const HSV&, uint8>("void f(const HSV& in, uint8 a)"),
		    color.behaviour<void (*)(const String&, void*), &ConstructFromCode>(asBEHAVE_CONSTRUCT, "void f(const String& in) explicit"),

		    color.method<Color& (Color::*)(const Color&), &Color::operator= >("Color& opAssign(const Color& in)"),
		    color.method<Color& (Color::*)(const ColorF&), &Color::operator= >("Color& opAssign(const ColorF& in)"),
		    color.method<Color& (Color::*)(const HSV&), &Color::operator= >("Color& opAssign(const HSV& in)"),
		    color.method<Color (Color::*)() const, &Color::operator~ >("Color opCom() const"),
		    color.equals("bool opEquals(const Color& in) const"),
		    color.method<Color& (Color::*)(uint32), &Color::setR>("Color& setR(uint32 r)"),
		    color.method<Color& (Color::*)(uint32), &Color::setG>("Color& setG(uint32 g)"),
		    color.method<Color& (Color::*)(uint32), &Color::setB>("Color& setB(uint32 b)"),
		    color.method<Color& (Color::*)(uint32), &Color::setA>("Color& setA(uint32 a)"),
		    color.method<Color& (Color::*)(uint32), &Color::setRGB>("Color& setRGB(uint32 rgb)"),
		    color.method<Color& (Color::*)(uint32, uint32, uint32), &Color::setRGB>("Color& setRGB(uint32 r, uint32 g, uint32 b)"),
		    color.method<Color& (Color::*)(uint32, uint32), &Color::set>("Color& set(uint32 rgb, uint32 a = 255)"),
		    color.method<Color& (Color::*)(uint32, uint32, uint32, uint32), &Color::set>("Color& set(uint32 r, uint32 g, uint32 b, uint32 a = 255)"),
		    color.method<Color& (Color::*)(Color), &Color::set>("Color& set(Color)"),
		    color.method<Color (Color::*)(uint32) const, &Color::withAlpha>("Color withAlpha(uint32 a)"),
		    color.method<uint8 (Color::*)() const, &Color::grayscale0_255>("uint8 grayscale0_255() const"),
		    color.method<double (Color::*)() const, &Color::grayscale>("double grayscale() const"),
		    color.method<uint8 (Color::*)() const, &Color::minRGBComponent>("uint8 minRGBComponent() const"),
		    color.method<uint8 (Color::*)() const, &Color::maxRGBComponent>("uint8 maxRGBComponent() const"),
		    color.method<uint8 (Color::*)() const, &Color::minComponent>("uint8 minComponent() const"),
		    color.method<uint8 (Color::*)() const, &Color::maxComponent>("uint8 maxComponent() const"),
		    color.method<uint32 (Color::*)() const, &Color::asUint32>("uint32 asUint32() const"),
		    color.method<Color (Color::*)(Color, double) const, &Color::lerp>("Color lerp(Color, double) const"),
		    color.method<Color (Color::*)(double) const, &Color::gamma>("Color gamma(double) const"),
		    color.method<&RemoveSRGBCurve>("ColorF removeSRGBCurve() const"),
		    color.method<&ApplySRGBCurve>("ColorF applySRGBCurve() const"),
		    color.method<&ToHex>("String toHex() const"),
		    color.method<uint64 (Color::*)() const, &Color::hash>("size_t hash() const"),

		    Namespace("Color"),
		    Function<static_cast<Color (*)()>(&Color::Zero)>("Color Zero()"),
		    Function<static_cast<uint8 (*)(float)>(&Color::ToUint8)>("uint8 ToUint8(float)"),
		    Function<static_cast<uint8 (*)(double)>(&Color::ToUint8)>("uint8 ToUint8(double)"),
		    Function<static_cast<Color (*)(uint32)>(&Color::FromRGBA)>("Color FromRGBA(uint32)"),
		    Function<static_cast<Color (*)(uint32)>(&Color::FromABGR)>("Color FromABGR(uint32)"),
		    Namespace(""),
		    Function<static_cast<Color (*)(uint32)>(&Alpha)>("Color Alpha(uint32)"),
		    Function<static_cast<Color (*)(float)>(&ToColor)>("Color ToColor(float)"),
		    Function<static_cast<Color (*)(double)>(&ToColor)>("Color ToColor(double)"),
		};
		// The last 2 counts the Namespace rows, which the message does not list; the total is 51.
		// Adding or removing a row means changing this sum along with it.
		static_assert(std::size(rows) == 4 + 9 + 28 + 5 + 3 + 2,
		              "four channels, nine constructors, 28 methods, five Color:: and three global functions");
		Apply(engine, rows);
	}
}
