#include <cstddef>
#include <utility>
#include "script/bindings/Bindings.hpp"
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
			new (memory) Color(StringView(code));
		}

		// The engine builds these results in a frame of its own (aligned as C++ requires), then they move into the
		// script's return slot, which the script library lays out in 4-byte steps.
		String ToHex(const Color& self)
		{
			String text = self.toHex();
			return String(std::move(text));
		}

		ColorF RemoveSRGBCurve(const Color& self)
		{
			const ColorF color = self.removeSRGBCurve();
			return ColorF(color.r, color.g, color.b, color.a);
		}

		ColorF ApplySRGBCurve(const Color& self)
		{
			const ColorF color = self.applySRGBCurve();
			return ColorF(color.r, color.g, color.b, color.a);
		}
	}

	void BindColor(asIScriptEngine* engine)
	{
		using namespace ScriptColor;
		constexpr asDWORD OBJLAST = asCALL_CDECL_OBJLAST;
		constexpr asDWORD THIS = asCALL_THISCALL;
		constexpr const char* T = "Color";

		const Row rows[] = {
		    ObjectProperty(T, "uint8 r", offsetof(Color, r)),
		    ObjectProperty(T, "uint8 g", offsetof(Color, g)),
		    ObjectProperty(T, "uint8 b", offsetof(Color, b)),
		    ObjectProperty(T, "uint8 a", offsetof(Color, a)),

		    // Generic: scripts copy a colour at every draw that leaves its colour at a Palette default.
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Color& in)", StackGenericConstructor<Color, const Color&>(),
		              asCALL_GENERIC),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(uint8 r, uint8 g, uint8 b, uint8 a = 255)",
		              Constructor<Color, uint8, uint8, uint8, uint8>(), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(uint8 rgb, uint8 a = 255) explicit", Constructor<Color, uint8, uint8>(),
		              OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Color& in, uint8 a)", Constructor<Color, const Color&, uint8>(),
		              OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const ColorF& in)", Constructor<Color, const ColorF&>(), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const ColorF& in, uint8 a)", Constructor<Color, const ColorF&, uint8>(),
		              OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const HSV& in)", Constructor<Color, const HSV&>(), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const HSV& in, uint8 a)", Constructor<Color, const HSV&, uint8>(),
		              OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const String& in) explicit",
		              asFUNCTIONPR(ConstructFromCode, (const String&, void*), void), OBJLAST),

		    Method(T, "Color& opAssign(const Color& in)", asMETHODPR(Color, operator=, (const Color&), Color&), THIS),
		    Method(T, "Color& opAssign(const ColorF& in)", asMETHODPR(Color, operator=, (const ColorF&), Color&), THIS),
		    Method(T, "Color& opAssign(const HSV& in)", asMETHODPR(Color, operator=, (const HSV&), Color&), THIS),
		    Method(T, "Color opCom() const", asMETHODPR(Color, operator~, () const, Color), THIS),
		    Method(T, "bool opEquals(const Color& in) const", EqualsMethod<Color>(), OBJLAST),
		    Method(T, "Color& setR(uint32 r)", asMETHODPR(Color, setR, (uint32), Color&), THIS),
		    Method(T, "Color& setG(uint32 g)", asMETHODPR(Color, setG, (uint32), Color&), THIS),
		    Method(T, "Color& setB(uint32 b)", asMETHODPR(Color, setB, (uint32), Color&), THIS),
		    Method(T, "Color& setA(uint32 a)", asMETHODPR(Color, setA, (uint32), Color&), THIS),
		    Method(T, "Color& setRGB(uint32 rgb)", asMETHODPR(Color, setRGB, (uint32), Color&), THIS),
		    Method(T, "Color& setRGB(uint32 r, uint32 g, uint32 b)", asMETHODPR(Color, setRGB, (uint32, uint32, uint32), Color&),
		           THIS),
		    Method(T, "Color& set(uint32 rgb, uint32 a = 255)", asMETHODPR(Color, set, (uint32, uint32), Color&), THIS),
		    Method(T, "Color& set(uint32 r, uint32 g, uint32 b, uint32 a = 255)",
		           asMETHODPR(Color, set, (uint32, uint32, uint32, uint32), Color&), THIS),
		    Method(T, "Color& set(Color)", asMETHODPR(Color, set, (Color), Color&), THIS),
		    Method(T, "Color withAlpha(uint32 a)", asMETHODPR(Color, withAlpha, (uint32) const, Color), THIS),
		    Method(T, "uint8 grayscale0_255() const", asMETHODPR(Color, grayscale0_255, () const, uint8), THIS),
		    Method(T, "double grayscale() const", asMETHODPR(Color, grayscale, () const, double), THIS),
		    Method(T, "uint8 minRGBComponent() const", asMETHODPR(Color, minRGBComponent, () const, uint8), THIS),
		    Method(T, "uint8 maxRGBComponent() const", asMETHODPR(Color, maxRGBComponent, () const, uint8), THIS),
		    Method(T, "uint8 minComponent() const", asMETHODPR(Color, minComponent, () const, uint8), THIS),
		    Method(T, "uint8 maxComponent() const", asMETHODPR(Color, maxComponent, () const, uint8), THIS),
		    Method(T, "uint32 asUint32() const", asMETHODPR(Color, asUint32, () const, uint32), THIS),
		    Method(T, "Color lerp(Color, double) const", asMETHODPR(Color, lerp, (Color, double) const, Color), THIS),
		    Method(T, "Color gamma(double) const", asMETHODPR(Color, gamma, (double) const, Color), THIS),
		    Method(T, "ColorF removeSRGBCurve() const", asFUNCTIONPR(RemoveSRGBCurve, (const Color&), ColorF), asCALL_CDECL_OBJFIRST),
		    Method(T, "ColorF applySRGBCurve() const", asFUNCTIONPR(ApplySRGBCurve, (const Color&), ColorF), asCALL_CDECL_OBJFIRST),
		    Method(T, "String toHex() const", asFUNCTIONPR(ToHex, (const Color&), String), asCALL_CDECL_OBJFIRST),
		    Method(T, "size_t hash() const", asMETHODPR(Color, hash, () const, uint64), THIS),

		    Namespace("Color"),
		    GlobalFunction("Color Zero()", asFUNCTIONPR(Color::Zero, (), Color)),
		    GlobalFunction("uint8 ToUint8(float)", asFUNCTIONPR(Color::ToUint8, (float), uint8)),
		    GlobalFunction("uint8 ToUint8(double)", asFUNCTIONPR(Color::ToUint8, (double), uint8)),
		    GlobalFunction("Color FromRGBA(uint32)", asFUNCTIONPR(Color::FromRGBA, (uint32), Color)),
		    GlobalFunction("Color FromABGR(uint32)", asFUNCTIONPR(Color::FromABGR, (uint32), Color)),
		    Namespace(""),
		    GlobalFunction("Color Alpha(uint32)", asFUNCTIONPR(Alpha, (uint32), Color)),
		    GlobalFunction("Color ToColor(float)", asFUNCTIONPR(ToColor, (float), Color)),
		    GlobalFunction("Color ToColor(double)", asFUNCTIONPR(ToColor, (double), Color)),
		};
		static_assert(std::size(rows) == 4 + 9 + 28 + 5 + 3 + 2,
		              "four channels, nine constructors, 28 methods, five Color:: and three global functions");
		Apply(engine, rows);
	}
}
