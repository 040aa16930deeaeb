// Shapes called with a texture or a region (`shape(texture)`) from scripts, each compared with the same call in C++:
// the textured value's shape, texture rectangle, centre and handle. The headless back end makes only the null
// texture, so regions carry a texture rectangle set by hand; the OpenGL tests draw them with a real texture.
#include <gtest/gtest.h>
#include <cstring>
#include <new>
#include <string>
#include <fmt/format.h>
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "zlv/Circle.hpp"
#include "zlv/Quad.hpp"
#include "zlv/Rect.hpp"
#include "zlv/RoundRect.hpp"
#include "zlv/Script.hpp"
#include "zlv/TextureRegion.hpp"
#include "zlv/TexturedCircle.hpp"
#include "zlv/TexturedQuad.hpp"
#include "zlv/TexturedRoundRect.hpp"

namespace zlv::test::TexturedShapeBindingTests
{
	namespace
	{
		using ScriptTestText::Text;

		std::string UvText(const FloatRect& r)
		{
			return fmt::format("{} {} {} {}", r.left, r.top, r.right, r.bottom);
		}

		std::string QuadText(const TexturedQuad& q)
		{
			return fmt::format("{} {} {} {} {} {} {} {} | {} | {} {} | {}", q.quad.p0.x, q.quad.p0.y, q.quad.p1.x,
			                   q.quad.p1.y, q.quad.p2.x, q.quad.p2.y, q.quad.p3.x, q.quad.p3.y, UvText(q.uvRect),
			                   q.center.x, q.center.y, q.texture.id().value());
		}

		std::string CircleText(const TexturedCircle& c)
		{
			return fmt::format("{} {} {} | {} | {}", c.circle.x, c.circle.y, c.circle.r, UvText(c.uvRect),
			                   c.texture.id().value());
		}

		std::string RoundText(const TexturedRoundRect& r)
		{
			return fmt::format("{} {} {} {} {} | {} | {}", r.rect.x, r.rect.y, r.rect.w, r.rect.h, r.rect.r,
			                   UvText(r.uvRect), r.texture.id().value());
		}

		// The value in the script's slot, read through an aligned copy of its bytes that is never destroyed.
		template <class T, class F>
		String RunTextured(const std::string& type, const std::string& body, F format)
		{
			return RunScript(Text(type + " main() { " + body + " }"), Text(type), [format](const void* object) {
				alignas(T) unsigned char storage[sizeof(T)];
				std::memcpy(storage, object, sizeof(T));
				return Text(format(*std::launder(reinterpret_cast<const T*>(storage))));
			});
		}

		// A region of the null texture whose texture rectangle is not the whole one.
		constexpr const char* RegionScript = "TextureRegion g; g.uvRect = FloatRect(0.25f, 0.5f, 0.75f, 1.0f); ";

		TextureRegion Region()
		{
			TextureRegion region;
			region.uvRect = FloatRect{0.25f, 0.5f, 0.75f, 1.0f};
			return region;
		}
	}

	TEST(TexturedShapeBinding, QuadsFromQuadsAndRectanglesEqualTheEngines)
	{
		const Texture none;
		const TextureRegion g = Region();
		struct Case
		{
			const char* script;
			TexturedQuad expected;
		};
		const Case cases[] = {
		    {"Quad(0, 0, 10, 1, 9, 8, -1, 7)(Texture())", Quad{0, 0, 10, 1, 9, 8, -1, 7}(none)},
		    {"Quad(0, 0, 10, 1, 9, 8, -1, 7)(g)", Quad{0, 0, 10, 1, 9, 8, -1, 7}(g)},
		    // The centre is the mean of the four points, in single precision.
		    {"Quad(0, 0, 5, 3, 10, 0, 5, 10)(g)", Quad{0, 0, 5, 3, 10, 0, 5, 10}(g)},
		    {"Rect(1, 2, 30, 40)(Texture())", Rect{1, 2, 30, 40}(none)},
		    {"Rect(-3, 5, 7, 9)(g)", Rect{-3, 5, 7, 9}(g)},
		    {"RectF(1.25, -2.5, 30, 40)(Texture())", RectF{1.25, -2.5, 30, 40}(none)},
		    {"RectF(1.0 / 3, 0, 1.0 / 7, 2)(g)", RectF{1.0 / 3, 0, 1.0 / 7, 2}(g)},
		};
		for (const Case& c : cases)
		{
			EXPECT_EQ(RunTextured<TexturedQuad>("TexturedQuad", RegionScript + std::string{"return "} + c.script + ";", QuadText),
			          Text(QuadText(c.expected)))
			    << c.script;
		}
		// The whole texture is (0, 0) to (1, 1); the region's own rectangle is taken.
		EXPECT_EQ(UvText(Quad{}(none).uvRect), "0 0 1 1");
		EXPECT_EQ(UvText(RectF{}(g).uvRect), "0.25 0.5 0.75 1");
	}

	TEST(TexturedShapeBinding, CirclesAndRoundRectsEqualTheEngines)
	{
		const Texture none;
		const TextureRegion g = Region();
		const std::pair<const char*, TexturedCircle> circles[] = {
		    {"Circle(1, 2, 3)(Texture())", Circle{1, 2, 3}(none)},
		    {"Circle(Vec2(-4.5, 8), 1.0 / 3)(g)", Circle{Vec2{-4.5, 8}, 1.0 / 3}(g)},
		};
		for (const auto& [script, expected] : circles)
		{
			EXPECT_EQ(RunTextured<TexturedCircle>("TexturedCircle", RegionScript + std::string{"return "} + script + ";",
			                              CircleText),
			          Text(CircleText(expected)))
			    << script;
		}
		const std::pair<const char*, TexturedRoundRect> rounds[] = {
		    {"RoundRect(10, 10, 20, 20, 3)(Texture())", RoundRect{10, 10, 20, 20, 3}(none)},
		    {"RoundRect(RectF(-1, 2, 3.5, 4), 8)(g)", RoundRect{RectF{-1, 2, 3.5, 4}, 8}(g)},
		};
		for (const auto& [script, expected] : rounds)
		{
			EXPECT_EQ(RunTextured<TexturedRoundRect>("TexturedRoundRect", RegionScript + std::string{"return "} + script + ";",
			                                 RoundText),
			          Text(RoundText(expected)))
			    << script;
		}
	}

	// The results are script values of their own: copied, assigned and changed without touching the shape, and the
	// shape in a local, a temporary or a field all give the same.
	TEST(TexturedShapeBinding, ResultsAreValuesOfTheirOwn)
	{
		struct Case
		{
			const char* body;
			const char* expected;
		};
		const Case cases[] = {
		    {"Quad q(0, 0, 4, 0, 4, 4, 0, 4); TexturedQuad t = q(Texture()); t.quad.p0.x = 9; "
		     "return q.p0.x == 0 && t.quad.p0.x == 9 && t.center.x == 2 && t.texture.isEmpty();",
		     "true"},
		    {"RectF r(0, 0, 4, 2); TexturedQuad a = r(Texture()); TexturedQuad b; b = a; "
		     "return b.quad == Quad(r) && b.center.x == 2 && b.center.y == 1;",
		     "true"},
		    {"Rect r(1, 2, 3, 4); return r(Texture()).quad == RectF(r).asQuad();", "true"},
		    {"Circle c(1, 2, 3); TexturedCircle t = c(Texture()); return t.circle == c && t.uvRect.right == 1;", "true"},
		    {"Circle c(1, 2, 3); TextureRegion g; g.uvRect = FloatRect(0.25f, 0, 0.5f, 1); "
		     "return c(g).uvRect.left == 0.25f && c(g).uvRect.right == 0.5f;",
		     "true"},
		    {"RoundRect r(1, 2, 3, 4, 1); TexturedRoundRect t = r(Texture()); r.r = 2; return t.rect.r == 1;", "true"},
		    {"Array<TexturedQuad> list = {Quad()(Texture()), RectF(0, 0, 2, 2)(Texture())}; "
		     "return list.size() == 2 && list[1].center.x == 1;",
		     "true"},
		};
		for (const Case& c : cases)
		{
			EXPECT_EQ(RunBody(U"bool", Text(c.body)), Text(c.expected)) << c.body;
		}
	}

	// The two calls come last among each shape's own members, the region after the texture, before the members the
	// image bindings add.
	TEST(TexturedShapeBinding, TextureCallsCloseEachShapesMembers)
	{
		AngelScript::asIScriptEngine* engine = Script::GetEngine();
		ASSERT_NE(engine, nullptr);
		const std::pair<const char*, const char*> shapes[] = {
		    {"Rect", "TexturedQuad"},  {"RectF", "TexturedQuad"},           {"Circle", "TexturedCircle"},
		    {"Quad", "TexturedQuad"},  {"RoundRect", "TexturedRoundRect"},
		};
		for (const auto& [shape, textured] : shapes)
		{
			const AngelScript::asITypeInfo* type = engine->GetTypeInfoByName(shape);
			ASSERT_NE(type, nullptr) << shape;
			const std::string result = textured;
			const AngelScript::asIScriptFunction* whole = type->GetMethodByDecl((result + " opCall(const Texture& in) const").c_str());
			const AngelScript::asIScriptFunction* region =
			    type->GetMethodByDecl((result + " opCall(const TextureRegion& in) const").c_str());
			ASSERT_NE(whole, nullptr) << shape;
			ASSERT_NE(region, nullptr) << shape;
			AngelScript::asUINT wholeAt = 0;
			AngelScript::asUINT regionAt = 0;
			AngelScript::asUINT firstPainting = type->GetMethodCount();
			for (AngelScript::asUINT i = 0; i < type->GetMethodCount(); ++i)
			{
				const AngelScript::asIScriptFunction* method = type->GetMethodByIndex(i, true);
				wholeAt = (method == whole) ? i : wholeAt;
				regionAt = (method == region) ? i : regionAt;
				const std::string name = method->GetName();
				if ((firstPainting == type->GetMethodCount()) &&
				    ((name == "paint") || (name == "overwrite") || (name == "paintFrame") || (name == "overwriteFrame")))
				{
					firstPainting = i;
				}
			}
			EXPECT_EQ(regionAt, wholeAt + 1) << shape;
			EXPECT_EQ(regionAt + 1, firstPainting) << shape;
		}
	}
}
