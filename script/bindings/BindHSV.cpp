#include <cstddef>
#include "script/bindings/Bindings.hpp"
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
			new (memory) HSV(0.0, 0.0, 0.0, 1.0);
		}
	}

	void BindHSV(asIScriptEngine* engine)
	{
		constexpr asDWORD OBJLAST = asCALL_CDECL_OBJLAST;
		constexpr asDWORD THIS = asCALL_THISCALL;
		constexpr const char* T = "HSV";

		const Row rows[] = {
		    ObjectProperty(T, "double h", offsetof(HSV, h)),
		    ObjectProperty(T, "double s", offsetof(HSV, s)),
		    ObjectProperty(T, "double v", offsetof(HSV, v)),
		    ObjectProperty(T, "double a", offsetof(HSV, a)),

		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f()", asFUNCTIONPR(ScriptHSV::DefaultConstruct, (void*), void), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const HSV& in)", CopyConstructor<HSV>(), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(double h, double a = 1.0) explicit", Constructor<HSV, double, double>(),
		              OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(double h, double s, double v, double a = 1.0)",
		              Constructor<HSV, double, double, double, double>(), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const HSV& in, double a)", Constructor<HSV, const HSV&, double>(),
		              OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Color& in)", Constructor<HSV, const Color&>(), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const ColorF& in)", Constructor<HSV, const ColorF&>(), OBJLAST),

		    Method(T, "double elem(size_t) const", asMETHODPR(HSV, elem, (size_t) const, double), THIS),
		    Method(T, "HSV opAdd(const HSV& in) const", asMETHODPR(HSV, operator+, (const HSV&) const, HSV), THIS),
		    Method(T, "HSV opSub(const HSV& in) const", asMETHODPR(HSV, operator-, (const HSV&) const, HSV), THIS),
		    Method(T, "bool opEquals(const HSV& in) const", EqualsMethod<HSV>(), OBJLAST),
		    Method(T, "HSV& setH(double h)", asMETHODPR(HSV, setH, (double), HSV&), THIS),
		    Method(T, "HSV& setS(double s)", asMETHODPR(HSV, setS, (double), HSV&), THIS),
		    Method(T, "HSV& setV(double v)", asMETHODPR(HSV, setV, (double), HSV&), THIS),
		    Method(T, "HSV& setA(double a)", asMETHODPR(HSV, setA, (double), HSV&), THIS),
		    Method(T, "HSV& setHSV(double h, double s, double v)", asMETHODPR(HSV, setHSV, (double, double, double), HSV&),
		           THIS),
		    Method(T, "HSV& set(double h, double s, double v, double a = 1.0)",
		           asMETHODPR(HSV, set, (double, double, double, double), HSV&), THIS),
		    Method(T, "HSV& set(const HSV& in)", asMETHODPR(HSV, set, (const HSV&), HSV&), THIS),
		    Method(T, "HSV withAlpha(double a) const", asMETHODPR(HSV, withAlpha, (double) const, HSV), THIS),
		    Method(T, "HSV lerp(const HSV& in, double) const", asMETHODPR(HSV, lerp, (const HSV&, double) const, HSV), THIS),
		    Method(T, "size_t hash() const", asMETHODPR(HSV, hash, () const, uint64), THIS),
		    Method(T, "ColorF removeSRGBCurve() const", asMETHODPR(HSV, removeSRGBCurve, () const, ColorF), THIS),
		    Method(T, "ColorF applySRGBCurve() const", asMETHODPR(HSV, applySRGBCurve, () const, ColorF), THIS),
		    Method(T, "Color toColor() const", asMETHODPR(HSV, toColor, () const, Color), THIS),
		    Method(T, "Color toColor(uint32) const", asMETHODPR(HSV, toColor, (uint32) const, Color), THIS),
		    Method(T, "ColorF toColorF() const", asMETHODPR(HSV, toColorF, () const, ColorF), THIS),
		    Method(T, "ColorF toColorF(double) const", asMETHODPR(HSV, toColorF, (double) const, ColorF), THIS),
		    Method(T, "Vec3 hsv() const", asMETHODPR(HSV, hsv, () const, Vec3), THIS),
		    Method(T, "Vec4 hsva() const", asMETHODPR(HSV, hsva, () const, Vec4), THIS),

		    Namespace("HSV"),
		    GlobalFunction("HSV Zero()", asFUNCTIONPR(HSV::Zero, (), HSV)),
		    Namespace(""),
		    GlobalFunction("Color HueToColor(double)", asFUNCTIONPR(HueToColor, (double), Color)),
		    GlobalFunction("ColorF HueToColorF(double)", asFUNCTIONPR(HueToColorF, (double), ColorF)),
		};
		Apply(engine, rows);
	}
}
