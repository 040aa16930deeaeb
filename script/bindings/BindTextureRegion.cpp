/*
 * Registers four value types that pair a texture with a uv rectangle, each through one Bind
 * function that lists its fields, constructors, assignment and member functions as rows and passes
 * them to Apply. The Const alias picks the C++ overload for a row, and the string beside it tells
 * scripts how to call it. TextureRegion gathers its rows in a vector because TextureRows adds more
 * to them; the other three have fixed arrays.
 */
#include <cstddef>
#include <vector>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/TextureRows.hpp"
#include "zlv/TextureRegion.hpp"
#include "zlv/TexturedCircle.hpp"
#include "zlv/TexturedQuad.hpp"
#include "zlv/TexturedRoundRect.hpp"

// A texture with the part of it to draw: TextureRegion and the textured quad, circle and rounded rectangle. Each
// holds a Texture handle, so every member runs on an aligned copy (TextureRows.hpp); the fields are script
// properties in field order.
namespace zlv::ScriptBinding
{
	namespace ScriptTextureRegion
	{
		// The sizes are the sums of the fields without padding: a TextureRegion is 24 bytes of
		// Texture, 16 of FloatRect and 8 of Float2, which makes 48. A field added or resized stops
		// the build here, a sign that the property rows need the same change.
		static_assert(sizeof(TextureRegion) == 48);
		static_assert(sizeof(TexturedQuad) == 112);
		static_assert(sizeof(TexturedCircle) == 64);
		static_assert(sizeof(TexturedRoundRect) == 80);

		using CF = const ColorF&;

		// A const member of T taking A... and returning R (the overloads need the signature spelt out).
		template <class T, class R, class... A>
		using Const = R (T::*)(A...) const;
	}

	void BindTextureRegion(asIScriptEngine* engine)
	{
		using namespace ScriptTextureRegion;
		using C = TextureRegion;
		const ClassRows<C> region{"TextureRegion"};
		// A property is read straight from the bytes at its offset, so the declared type must
		// match the C++ field: size is a Float2 of two floats, and declaring it as Vec2, two
		// doubles, would read beyond it. Among the overloads, region() without arguments reaches
		// the Vec2 form, the only one with a default, and so means position (0, 0); regionAt
		// always needs a position.
		std::vector<Row> rows = {
		    region.property("Texture texture", asOFFSET(C, texture)),
		    region.property("FloatRect uvRect", asOFFSET(C, uvRect)),
		    region.property("Float2 size", asOFFSET(C, size)),
		    region.constructor<>("void f()"),
		    region.copyConstructor("void f(const TextureRegion& in)"),
		    region.constructor<const Texture&>("void f(const Texture& in)"),
		    region.destructor("void f()"),
		    region.method<&AssignAligned<C>>("TextureRegion& opAssign(const TextureRegion& in)"),
		    region.method<Const<C, RectF, double, double>, &C::region>("RectF region(double, double) const"),
		    region.method<Const<C, RectF, Vec2>, &C::region>("RectF region(Vec2 pos = Vec2(0, 0)) const"),
		    region.method<Const<C, RectF, double, double>, &C::regionAt>("RectF regionAt(double, double) const"),
		    region.method<Const<C, RectF, Vec2>, &C::regionAt>("RectF regionAt(Vec2) const"),
		    region.method<Const<C, C, double, double>, &C::stretched>("TextureRegion stretched(double, double) const"),
		    region.method<Const<C, C, Vec2>, &C::stretched>("TextureRegion stretched(Vec2) const"),
		};
		// Works on the rows vector above: draws, transforms and rotations append groups of rows,
		// and add appends a single one. Nothing reaches the engine until Apply, so a call placed
		// after it would have no effect.
		const TextureRows<C> shared{region, rows};
		shared.draws();
		shared.transforms();
		// Scripts see the last parameter as a plain bool, while the C++ overload takes
		// AllowScaleUp; a call that leaves it out passes AllowScaleUp::Yes.
		shared.add(region.method<Const<C, C, double, double, AllowScaleUp>, &C::fitted>(
		    "TextureRegion fitted(double, double, bool scaleUp = AllowScaleUp::Yes) const"));
		// The alias must repeat the C++ signature exactly, or no overload matches: this one takes
		// const Vec2&, whereas stretched takes Vec2 by value.
		shared.add(region.method<Const<C, C, const Vec2&, AllowScaleUp>, &C::fitted>(
		    "TextureRegion fitted(Vec2, bool scaleUp = AllowScaleUp::Yes) const"));
		shared.rotations();
		Apply(engine, rows);
	}

	void BindTexturedQuad(asIScriptEngine* engine)
	{
		using namespace ScriptTextureRegion;
		using C = TexturedQuad;
		const ClassRows<C> quad{"TexturedQuad"};
		// Only the empty and the copying constructor are offered, so a script cannot build a quad
		// from a texture and a shape in one call. The draw without a position returns const Quad&,
		// and the forms with a position return a new Quad by value, which is why the result type
		// is part of each Const. Leaving out the color gives Palette::White in all five.
		const Row rows[] = {
		    quad.property("Quad quad", asOFFSET(C, quad)),
		    quad.property("Texture texture", asOFFSET(C, texture)),
		    quad.property("FloatRect uvRect", asOFFSET(C, uvRect)),
		    quad.property("Float2 center", asOFFSET(C, center)),
		    quad.constructor<>("void f()"),
		    quad.copyConstructor("void f(const TexturedQuad& in)"),
		    quad.destructor("void f()"),
		    quad.method<&AssignAligned<C>>("TexturedQuad& opAssign(const TexturedQuad& in)"),
		    quad.method<Const<C, const Quad&, CF>, &C::draw>("const Quad& draw(const ColorF& in color = Palette::White) const"),
		    quad.method<Const<C, Quad, double, double, CF>, &C::draw>(
		        "Quad draw(double x, double y, const ColorF& in color = Palette::White) const"),
		    quad.method<Const<C, Quad, const Vec2&, CF>, &C::draw>(
		        "Quad draw(const Vec2& in, const ColorF& in color = Palette::White) const"),
		    quad.method<Const<C, Quad, double, double, CF>, &C::drawAt>(
		        "Quad drawAt(double x, double y, const ColorF& in color = Palette::White) const"),
		    quad.method<Const<C, Quad, const Vec2&, CF>, &C::drawAt>(
		        "Quad drawAt(const Vec2& in, const ColorF& in color = Palette::White) const"),
		};
		Apply(engine, rows);
	}

	void BindTexturedCircle(asIScriptEngine* engine)
	{
		using namespace ScriptTextureRegion;
		using C = TexturedCircle;
		const ClassRows<C> circle{"TexturedCircle"};
		// The constructors take texture, uv and then circle, while the fields begin with the
		// circle; the property rows follow the fields, so the two orders must not be mixed up. The
		// four floats stand where the other constructor takes a FloatRect. Only draw is bound
		// here, with no drawAt rows.
		const Row rows[] = {
		    circle.property("Circle circle", asOFFSET(C, circle)),
		    circle.property("Texture texture", asOFFSET(C, texture)),
		    circle.property("FloatRect uvRect", asOFFSET(C, uvRect)),
		    circle.constructor<>("void f()"),
		    circle.copyConstructor("void f(const TexturedCircle& in)"),
		    circle.constructor<const Texture&, float, float, float, float, const Circle&>(
		        "void f(const Texture& in, float, float, float, float, const Circle& in)"),
		    circle.constructor<const Texture&, const FloatRect&, const Circle&>(
		        "void f(const Texture& in, const FloatRect& in, const Circle& in)"),
		    circle.destructor("void f()"),
		    circle.method<&AssignAligned<C>>("TexturedCircle& opAssign(const TexturedCircle& in)"),
		    circle.method<Const<C, const Circle&, CF>, &C::draw>(
		        "const Circle& draw(const ColorF& in color = Palette::White) const"),
		    circle.method<Const<C, Circle, double, double, CF>, &C::draw>(
		        "Circle draw(double x, double y, const ColorF& in color = Palette::White) const"),
		    circle.method<Const<C, Circle, const Vec2&, CF>, &C::draw>(
		        "Circle draw(const Vec2& in, const ColorF& in color = Palette::White) const"),
		};
		Apply(engine, rows);
	}

	void BindTexturedRoundRect(asIScriptEngine* engine)
	{
		using namespace ScriptTextureRegion;
		using C = TexturedRoundRect;
		const ClassRows<C> rect{"TexturedRoundRect"};
		// Follows the circle's pattern, with the uv given as four floats or as a FloatRect, and
		// adds drawAt. For both draw and drawAt, a position can be two doubles or a Vec2; each
		// form needs its own row because the C++ signatures differ.
		const Row rows[] = {
		    rect.property("RoundRect rect", asOFFSET(C, rect)),
		    rect.property("Texture texture", asOFFSET(C, texture)),
		    rect.property("FloatRect uvRect", asOFFSET(C, uvRect)),
		    rect.constructor<>("void f()"),
		    rect.copyConstructor("void f(const TexturedRoundRect& in)"),
		    rect.constructor<const Texture&, float, float, float, float, const RoundRect&>(
		        "void f(const Texture& in, float, float, float, float, const RoundRect& in)"),
		    rect.constructor<const Texture&, const FloatRect&, const RoundRect&>(
		        "void f(const Texture& in, const FloatRect& in, const RoundRect& in)"),
		    rect.destructor("void f()"),
		    rect.method<&AssignAligned<C>>("TexturedRoundRect& opAssign(const TexturedRoundRect& in)"),
		    rect.method<Const<C, const RoundRect&, CF>, &C::draw>(
		        "const RoundRect& draw(const ColorF& in color = Palette::White) const"),
		    rect.method<Const<C, RoundRect, double, double, CF>, &C::draw>(
		        "RoundRect draw(double, double, const ColorF& in color = Palette::White) const"),
		    rect.method<Const<C, RoundRect, const Vec2&, CF>, &C::draw>(
		        "RoundRect draw(const Vec2& in,const ColorF& in color = Palette::White) const"),
		    rect.method<Const<C, RoundRect, double, double, CF>, &C::drawAt>(
		        "RoundRect drawAt(double x, double y, const ColorF& in color = Palette::White) const"),
		    rect.method<Const<C, RoundRect, const Vec2&, CF>, &C::drawAt>(
		        "RoundRect drawAt(const Vec2& in, const ColorF& in color = Palette::White) const"),
		};
		Apply(engine, rows);
	}
}
