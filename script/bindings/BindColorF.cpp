/*
 * Makes the floating-point colour usable from scripts and ties it to the other colour and vector
 * types. Colours come in through constructors from Color, HSV, Vec3, Vec4 and text, and go out
 * through toColor, toFloat4, toVec4 and the swizzles. BindColorF pairs the engine's functions with
 * script declarations in one table and applies it in a single step; only the text constructor is
 * written here. Circle's drawing calls take this type by reference, so the conversion from Color
 * is what lets a Palette colour reach them.
 */
#include <cstddef>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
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
			// Built in place in the engine's unconstructed storage, from a view that only borrows
			// the string. By the division rule a byte of 255 becomes 1.0 and one of 128 about
			// 0.502.
			new (memory) ColorF(StringView(code));
		}
	}

	// The declarations name Color, HSV, Float4, String and the Vec types, and AngelScript needs a
	// type to be known when it parses a declaration that uses it. Color and ColorF refer to each
	// other, so both type names have to exist before either set of rows is applied.
	void BindColorF(asIScriptEngine* engine)
	{
		using namespace ScriptColorF;
		// The template argument is the C++ type and the string its script name; the property,
		// constructor and method rows made through this object belong to that type.
		const ClassRows<ColorF> colorF{"ColorF"};

		// Constructors from a bare number, a vector or text are explicit, while Color and HSV
		// convert unasked; so drawFrame(2.0, 3.0) on a Circle cannot take 3.0 for a colour.
		// Argument counts separate the set forms: set(0.2, 0.5) is rgb 0.2 with alpha 0.5, and
		// set(0.2, 0.5, 0.7) is three components with alpha 1.0. opMul_r serves a number on the
		// left, so 0.5 * c works as well as c * 0.5. The swizzles return new vectors, so changing
		// the result of rgb() leaves the colour as it was.
		const Row rows[] = {
		    colorF.property("double r", offsetof(ColorF, r)),
		    colorF.property("double g", offsetof(ColorF, g)),
		    colorF.property("double b", offsetof(ColorF, b)),
		    colorF.property("double a", offsetof(ColorF, a)),

		    colorF.copyConstructor("void f(const ColorF& in)"),
		    colorF.constructor<double, double, double, double>("void f(double r, double g, double b, double a = 1.0)"),
		    colorF.constructor<double, double>("void f(double rgb, double a = 1.0) explicit"),
		    colorF.constructor<const ColorF&, double>("void f(const ColorF& in, double)"),
		    colorF.constructor<const Vec3&, double>("void f(const Vec3& in, double a = 1.0) explicit"),
		    colorF.constructor<const Vec4&>("void f(const Vec4& in) explicit"),
		    // Generic: the conversion of a Palette default at nearly every draw.
		    colorF.constructor<const Color&>("void f(const Color& in)"),
		    colorF.constructor<const Color&, double>("void f(const Color& in, double a)"),
		    colorF.constructor<const HSV&>("void f(const HSV& in)"),
		    colorF.constructor<const HSV&, double>("void f(const HSV& in, double a)"),
		    colorF.behaviour<void (*)(const String&, void*), &ConstructFromCode>(asBEHAVE_CONSTRUCT, "void f(const String& in) explicit"),

		    colorF.method<double (ColorF::*)(size_t) const, &ColorF::elem>("double elem(size_t) const"),
		    colorF.method<ColorF& (ColorF::*)(const ColorF&), &ColorF::operator= >("ColorF& opAssign(const ColorF& in)"),
		    colorF.method<ColorF& (ColorF::*)(Color), &ColorF::operator= >("ColorF& opAssign(Color)"),
		    colorF.method<ColorF& (ColorF::*)(const HSV&), &ColorF::operator= >("ColorF& opAssign(const HSV& in)"),
		    colorF.method<ColorF (ColorF::*)(const ColorF&) const, &ColorF::operator+ >("ColorF opAdd(const ColorF& in) const"),
		    colorF.method<ColorF& (ColorF::*)(const ColorF&), &ColorF::operator+= >("ColorF& opAddAssign(const ColorF& in)"),
		    colorF.method<ColorF (ColorF::*)(const ColorF&) const, &ColorF::operator- >("ColorF opSub(const ColorF& in) const"),
		    colorF.method<ColorF& (ColorF::*)(const ColorF&), &ColorF::operator-= >("ColorF& opSubAssign(const ColorF& in)"),
		    colorF.method<ColorF (ColorF::*)(double) const, &ColorF::operator* >("ColorF opMul(double) const"),
		    colorF.method<ColorF& (ColorF::*)(double), &ColorF::operator*= >("ColorF& opMulAssign(double)"),
		    colorF.method<ColorF (ColorF::*)(const ColorF&) const, &ColorF::operator* >("ColorF opMul(const ColorF &in) const"),
		    colorF.method<ColorF& (ColorF::*)(const ColorF&), &ColorF::operator*= >("ColorF& opMulAssign(const ColorF &in)"),
		    colorF.method<&MulReversed<ColorF, double>>("ColorF opMul_r(double) const"),
		    colorF.equals("bool opEquals(const ColorF& in) const"),
		    colorF.method<ColorF& (ColorF::*)(double), &ColorF::setR>("ColorF& setR(double r)"),
		    colorF.method<ColorF& (ColorF::*)(double), &ColorF::setG>("ColorF& setG(double g)"),
		    colorF.method<ColorF& (ColorF::*)(double), &ColorF::setB>("ColorF& setB(double b)"),
		    colorF.method<ColorF& (ColorF::*)(double), &ColorF::setA>("ColorF& setA(double a)"),
		    colorF.method<ColorF& (ColorF::*)(double), &ColorF::setRGB>("ColorF& setRGB(double rgb)"),
		    colorF.method<ColorF& (ColorF::*)(double, double, double), &ColorF::setRGB>("ColorF& setRGB(double r, double g, double b)"),
		    colorF.method<ColorF& (ColorF::*)(double, double), &ColorF::set>("ColorF& set(double rgb, double a = 1.0)"),
		    colorF.method<ColorF& (ColorF::*)(double, double, double, double), &ColorF::set>("ColorF& set(double r, double g, double b, double a = 1.0)"),
		    colorF.method<ColorF& (ColorF::*)(const ColorF&), &ColorF::set>("ColorF& set(const ColorF& in)"),
		    colorF.method<ColorF (ColorF::*)(double) const, &ColorF::withAlpha>("ColorF withAlpha(double a)"),
		    colorF.method<double (ColorF::*)() const, &ColorF::grayscale>("double grayscale() const"),
		    colorF.method<double (ColorF::*)() const, &ColorF::minRGBComponent>("double minRGBComponent() const"),
		    colorF.method<double (ColorF::*)() const, &ColorF::maxRGBComponent>("double maxRGBComponent() const"),
		    colorF.method<double (ColorF::*)() const, &ColorF::minComponent>("double minComponent() const"),
		    colorF.method<double (ColorF::*)() const, &ColorF::maxComponent>("double maxComponent() const"),
		    colorF.method<ColorF (ColorF::*)(const ColorF&, double) const, &ColorF::lerp>("ColorF lerp(const ColorF& in, double) const"),
		    colorF.method<ColorF (ColorF::*)(double) const, &ColorF::gamma>("ColorF gamma(double) const"),
		    colorF.method<ColorF (ColorF::*)() const, &ColorF::removeSRGBCurve>("ColorF removeSRGBCurve() const"),
		    colorF.method<ColorF (ColorF::*)() const, &ColorF::applySRGBCurve>("ColorF applySRGBCurve() const"),
		    colorF.method<uint64 (ColorF::*)() const, &ColorF::hash>("size_t hash() const"),
		    colorF.method<Color (ColorF::*)() const, &ColorF::toColor>("Color toColor() const"),
		    colorF.method<Float4 (ColorF::*)() const, &ColorF::toFloat4>("Float4 toFloat4() const"),
		    colorF.method<Vec4 (ColorF::*)() const, &ColorF::toVec4>("Vec4 toVec4() const"),
		    colorF.method<Vec2 (ColorF::*)() const, &ColorF::rg>("Vec2 rg() const"),
		    colorF.method<Vec2 (ColorF::*)() const, &ColorF::gb>("Vec2 gb() const"),
		    colorF.method<Vec2 (ColorF::*)() const, &ColorF::ba>("Vec2 ba() const"),
		    colorF.method<Vec3 (ColorF::*)() const, &ColorF::rgb>("Vec3 rgb() const"),
		    colorF.method<Vec3 (ColorF::*)() const, &ColorF::gba>("Vec3 gba() const"),
		    colorF.method<Vec3 (ColorF::*)() const, &ColorF::bgr>("Vec3 bgr() const"),
		    colorF.method<Vec4 (ColorF::*)() const, &ColorF::rgba>("Vec4 rgba() const"),
		    colorF.method<Vec4 (ColorF::*)() const, &ColorF::rgb0>("Vec4 rgb0() const"),
		    colorF.method<Vec4 (ColorF::*)() const, &ColorF::rgb1>("Vec4 rgb1() const"),
		    colorF.method<Vec4 (ColorF::*)() const, &ColorF::argb>("Vec4 argb() const"),
		    colorF.method<Vec4 (ColorF::*)() const, &ColorF::abgr>("Vec4 abgr() const"),

		    Namespace("ColorF"),
		    Function<static_cast<ColorF (*)()>(&ColorF::Zero)>("ColorF Zero()"),
		    Function<static_cast<ColorF (*)()>(&ColorF::One)>("ColorF One()"),
		    Namespace(""),
		    Function<static_cast<ColorF (*)(double)>(&AlphaF)>("ColorF AlphaF(double)"),
		    Function<static_cast<ColorF (*)(double)>(&Transparency)>("ColorF Transparency(double)"),
		};
		// Zero and One follow the first Namespace row and so belong to ColorF, while the second
		// Namespace row ends that group before AlphaF and Transparency. A new function has to be
		// placed on the right side of these rows, since its own declaration does not say which
		// namespace it joins.
		Apply(engine, rows);
	}
}
