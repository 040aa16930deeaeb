#include <cstddef>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/StackGeneric.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/Color.hpp"
#include "zlv/String.hpp"
#include "zlv/PointVector.hpp"

// Registers ColorF, the colour of four doubles: its components, constructors, arithmetic (alpha is kept by the
// scalar and colour sums, multiplied by the colour product), conversions and swizzles.
namespace zlv::ScriptBinding
{
	namespace ScriptColorF
	{
		// The colour code read as Color reads it, then each byte divided by 255.
		void ConstructFromCode(const String& code, void* memory)
		{
			new (memory) ColorF(StringView(code));
		}
	}

	void BindColorF(asIScriptEngine* engine)
	{
		using namespace ScriptColorF;
		constexpr asDWORD OBJLAST = asCALL_CDECL_OBJLAST;
		constexpr asDWORD THIS = asCALL_THISCALL;
		constexpr const char* T = "ColorF";

		const Row rows[] = {
		    ObjectProperty(T, "double r", offsetof(ColorF, r)),
		    ObjectProperty(T, "double g", offsetof(ColorF, g)),
		    ObjectProperty(T, "double b", offsetof(ColorF, b)),
		    ObjectProperty(T, "double a", offsetof(ColorF, a)),

		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const ColorF& in)", CopyConstructor<ColorF>(), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(double r, double g, double b, double a = 1.0)",
		              Constructor<ColorF, double, double, double, double>(), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(double rgb, double a = 1.0) explicit",
		              Constructor<ColorF, double, double>(), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const ColorF& in, double)", Constructor<ColorF, const ColorF&, double>(),
		              OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Vec3& in, double a = 1.0) explicit",
		              Constructor<ColorF, const Vec3&, double>(), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Vec4& in) explicit", Constructor<ColorF, const Vec4&>(), OBJLAST),
		    // Generic: the conversion of a Palette default at nearly every draw.
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Color& in)", StackGenericConstructor<ColorF, const Color&>(),
		              asCALL_GENERIC),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Color& in, double a)", Constructor<ColorF, const Color&, double>(),
		              OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const HSV& in)", Constructor<ColorF, const HSV&>(), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const HSV& in, double a)", Constructor<ColorF, const HSV&, double>(),
		              OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const String& in) explicit",
		              asFUNCTIONPR(ConstructFromCode, (const String&, void*), void), OBJLAST),

		    Method(T, "double elem(size_t) const", asMETHODPR(ColorF, elem, (size_t) const, double), THIS),
		    Method(T, "ColorF& opAssign(const ColorF& in)", asMETHODPR(ColorF, operator=, (const ColorF&), ColorF&), THIS),
		    Method(T, "ColorF& opAssign(Color)", asMETHODPR(ColorF, operator=, (Color), ColorF&), THIS),
		    Method(T, "ColorF& opAssign(const HSV& in)", asMETHODPR(ColorF, operator=, (const HSV&), ColorF&), THIS),
		    Method(T, "ColorF opAdd(const ColorF& in) const", asMETHODPR(ColorF, operator+, (const ColorF&) const, ColorF),
		           THIS),
		    Method(T, "ColorF& opAddAssign(const ColorF& in)", asMETHODPR(ColorF, operator+=, (const ColorF&), ColorF&),
		           THIS),
		    Method(T, "ColorF opSub(const ColorF& in) const", asMETHODPR(ColorF, operator-, (const ColorF&) const, ColorF),
		           THIS),
		    Method(T, "ColorF& opSubAssign(const ColorF& in)", asMETHODPR(ColorF, operator-=, (const ColorF&), ColorF&),
		           THIS),
		    Method(T, "ColorF opMul(double) const", asMETHODPR(ColorF, operator*, (double) const, ColorF), THIS),
		    Method(T, "ColorF& opMulAssign(double)", asMETHODPR(ColorF, operator*=, (double), ColorF&), THIS),
		    Method(T, "ColorF opMul(const ColorF &in) const", asMETHODPR(ColorF, operator*, (const ColorF&) const, ColorF),
		           THIS),
		    Method(T, "ColorF& opMulAssign(const ColorF &in)", asMETHODPR(ColorF, operator*=, (const ColorF&), ColorF&),
		           THIS),
		    Method(T, "ColorF opMul_r(double) const", MulReversedMethod<ColorF, double>(), OBJLAST),
		    Method(T, "bool opEquals(const ColorF& in) const", EqualsMethod<ColorF>(), OBJLAST),
		    Method(T, "ColorF& setR(double r)", asMETHODPR(ColorF, setR, (double), ColorF&), THIS),
		    Method(T, "ColorF& setG(double g)", asMETHODPR(ColorF, setG, (double), ColorF&), THIS),
		    Method(T, "ColorF& setB(double b)", asMETHODPR(ColorF, setB, (double), ColorF&), THIS),
		    Method(T, "ColorF& setA(double a)", asMETHODPR(ColorF, setA, (double), ColorF&), THIS),
		    Method(T, "ColorF& setRGB(double rgb)", asMETHODPR(ColorF, setRGB, (double), ColorF&), THIS),
		    Method(T, "ColorF& setRGB(double r, double g, double b)",
		           asMETHODPR(ColorF, setRGB, (double, double, double), ColorF&), THIS),
		    Method(T, "ColorF& set(double rgb, double a = 1.0)", asMETHODPR(ColorF, set, (double, double), ColorF&), THIS),
		    Method(T, "ColorF& set(double r, double g, double b, double a = 1.0)",
		           asMETHODPR(ColorF, set, (double, double, double, double), ColorF&), THIS),
		    Method(T, "ColorF& set(const ColorF& in)", asMETHODPR(ColorF, set, (const ColorF&), ColorF&), THIS),
		    Method(T, "ColorF withAlpha(double a)", asMETHODPR(ColorF, withAlpha, (double) const, ColorF), THIS),
		    Method(T, "double grayscale() const", asMETHODPR(ColorF, grayscale, () const, double), THIS),
		    Method(T, "double minRGBComponent() const", asMETHODPR(ColorF, minRGBComponent, () const, double), THIS),
		    Method(T, "double maxRGBComponent() const", asMETHODPR(ColorF, maxRGBComponent, () const, double), THIS),
		    Method(T, "double minComponent() const", asMETHODPR(ColorF, minComponent, () const, double), THIS),
		    Method(T, "double maxComponent() const", asMETHODPR(ColorF, maxComponent, () const, double), THIS),
		    Method(T, "ColorF lerp(const ColorF& in, double) const",
		           asMETHODPR(ColorF, lerp, (const ColorF&, double) const, ColorF), THIS),
		    Method(T, "ColorF gamma(double) const", asMETHODPR(ColorF, gamma, (double) const, ColorF), THIS),
		    Method(T, "ColorF removeSRGBCurve() const", asMETHODPR(ColorF, removeSRGBCurve, () const, ColorF), THIS),
		    Method(T, "ColorF applySRGBCurve() const", asMETHODPR(ColorF, applySRGBCurve, () const, ColorF), THIS),
		    Method(T, "size_t hash() const", asMETHODPR(ColorF, hash, () const, uint64), THIS),
		    Method(T, "Color toColor() const", asMETHODPR(ColorF, toColor, () const, Color), THIS),
		    Method(T, "Float4 toFloat4() const", asMETHODPR(ColorF, toFloat4, () const, Float4), THIS),
		    Method(T, "Vec4 toVec4() const", asMETHODPR(ColorF, toVec4, () const, Vec4), THIS),
		    Method(T, "Vec2 rg() const", asMETHODPR(ColorF, rg, () const, Vec2), THIS),
		    Method(T, "Vec2 gb() const", asMETHODPR(ColorF, gb, () const, Vec2), THIS),
		    Method(T, "Vec2 ba() const", asMETHODPR(ColorF, ba, () const, Vec2), THIS),
		    Method(T, "Vec3 rgb() const", asMETHODPR(ColorF, rgb, () const, Vec3), THIS),
		    Method(T, "Vec3 gba() const", asMETHODPR(ColorF, gba, () const, Vec3), THIS),
		    Method(T, "Vec3 bgr() const", asMETHODPR(ColorF, bgr, () const, Vec3), THIS),
		    Method(T, "Vec4 rgba() const", asMETHODPR(ColorF, rgba, () const, Vec4), THIS),
		    Method(T, "Vec4 rgb0() const", asMETHODPR(ColorF, rgb0, () const, Vec4), THIS),
		    Method(T, "Vec4 rgb1() const", asMETHODPR(ColorF, rgb1, () const, Vec4), THIS),
		    Method(T, "Vec4 argb() const", asMETHODPR(ColorF, argb, () const, Vec4), THIS),
		    Method(T, "Vec4 abgr() const", asMETHODPR(ColorF, abgr, () const, Vec4), THIS),

		    Namespace("ColorF"),
		    GlobalFunction("ColorF Zero()", asFUNCTIONPR(ColorF::Zero, (), ColorF)),
		    GlobalFunction("ColorF One()", asFUNCTIONPR(ColorF::One, (), ColorF)),
		    Namespace(""),
		    GlobalFunction("ColorF AlphaF(double)", asFUNCTIONPR(AlphaF, (double), ColorF)),
		    GlobalFunction("ColorF Transparency(double)", asFUNCTIONPR(Transparency, (double), ColorF)),
		};
		Apply(engine, rows);
	}
}
