// Shapes called with a real texture from scripts on the OpenGL renderer: the textured values equal the same engine
// calls in C++ (their handle is the script's texture), and their draws show each texel in place.
#include <gtest/gtest.h>
#include <cstring>
#include <new>
#include <string>
#include <fmt/format.h>
#include "ScriptFrameGL.hpp"
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "core/engine/EngineCore.hpp"
#include "graphics/gl4/CRenderer_GL4.hpp"
#include "zlv/Circle.hpp"
#include "zlv/Image.hpp"
#include "zlv/Quad.hpp"
#include "zlv/Rect.hpp"
#include "zlv/RoundRect.hpp"
#include "zlv/Scene.hpp"
#include "zlv/Texture.hpp"
#include "zlv/TextureRegion.hpp"
#include "zlv/TexturedCircle.hpp"
#include "zlv/TexturedQuad.hpp"
#include "zlv/TexturedRoundRect.hpp"

namespace zlv::test::TexturedShapeBindingGLTests
{
	namespace
	{
		using ScriptTestText::Literal;
		using ScriptTestText::Text;

		// Leaves out the texture id, because the script's texture and the C++ one are separate
		// loads; the script compares the handle itself.
		std::string QuadText(const TexturedQuad& q)
		{
			return fmt::format("{} {} {} {} {} {} {} {} | {} {} {} {} | {} {}", q.quad.p0.x, q.quad.p0.y, q.quad.p1.x,
			                   q.quad.p1.y, q.quad.p2.x, q.quad.p2.y, q.quad.p3.x, q.quad.p3.y, q.uvRect.left,
			                   q.uvRect.top, q.uvRect.right, q.uvRect.bottom, q.center.x, q.center.y);
		}

		// The 2 x 2 fixture: red, green / blue, white.
		Image Fixture()
		{
			// All four texels are opaque and differ, so each quarter of a drawn shape identifies
			// its texel without blending with the background.
			Image image(2, 2);
			image[0][0] = Color{255, 0, 0, 255};
			image[0][1] = Color{0, 255, 0, 255};
			image[1][0] = Color{0, 0, 255, 255};
			image[1][1] = Color{255, 255, 255, 255};
			return image;
		}

		class ScriptTexturedShapeGL : public ScriptFrameGL
		{
		protected:
			void SetUp() override
			{
				m_path = m_files.path("shapes.png");
				ASSERT_TRUE(Fixture().save(m_path));
				ScriptFrameGL::SetUp();
			}

			// Literal turns the path into a string literal for the script source.
			[[nodiscard]] std::string Load() const { return "Texture t(" + Literal(m_path) + "); "; }

			ScriptFiles m_files;
			String m_path;
		};
	}

	// The geometry and uv values are compared with C++ as text, while the identity of the texture
	// is checked inside the script, where both handles exist.
	TEST_F(ScriptTexturedShapeGL, TexturedShapesHoldTheScriptsTexture)
	{
		const Texture t{m_path};
		ASSERT_FALSE(t.isEmpty());
		// The height of 1.0 / 3 has no exact binary form, so this row also shows that the script
		// computes and passes it with the same precision as C++.
		const std::pair<const char*, TexturedQuad> quads[] = {
		    {"Rect(1, 2, 30, 40)(t)", Rect{1, 2, 30, 40}(t)},
		    {"RectF(0.5, 2, 3, 1.0 / 3)(t(1, 0, 1, 2))", RectF{0.5, 2, 3, 1.0 / 3}(t(1, 0, 1, 2))},
		    {"Quad(0, 0, 10, 1, 9, 8, -1, 7)(t.mirrored())", Quad{0, 0, 10, 1, 9, 8, -1, 7}(t.mirrored())},
		};
		for (const auto& [script, expected] : quads)
		{
			// If the quad does not hold t, the script sets its centre to x = -1000. No expected
			// quad has that centre, so a wrong handle appears as a text mismatch.
			const String result = RunScript(
			    Text("TexturedQuad main() { " + Load() + "TexturedQuad q = " + script + "; "
			         "if (!(q.texture == t)) { q.center.x = -1000; } return q; }"),
			    U"TexturedQuad", [](const void* object) {
				    // Raw aligned storage rather than a TexturedQuad variable: the copied bytes
				    // must not be destroyed, since the script still owns the object.
				    alignas(TexturedQuad) unsigned char storage[sizeof(TexturedQuad)];
				    std::memcpy(storage, object, sizeof(TexturedQuad));
				    return Text(QuadText(*std::launder(reinterpret_cast<const TexturedQuad*>(storage))));
			    });
			EXPECT_EQ(result, Text(QuadText(expected))) << script;
		}
		// The region starts at texel row 1 of 2, so its uv top is 1 / 2 = 0.5, which a float holds
		// exactly and == can compare.
		EXPECT_EQ(RunBody(U"bool", Text(Load() + "return Circle(1, 2, 3)(t).texture == t && "
		                                         "RoundRect(1, 2, 3, 4, 1)(t(0, 1, 2, 1)).texture == t && "
		                                         "RoundRect(1, 2, 3, 4, 1)(t(0, 1, 2, 1)).uvRect.top == 0.5f;")),
		          U"true");
	}

	TEST_F(ScriptTexturedShapeGL, TexturedShapesDrawEachTexelInPlace)
	{
		// 40 x 40 squares: each texel covers a 20 x 20 quarter.
		ASSERT_EQ(RunBody(U"void", Text(Load() + "Rect(100, 100, 40, 40)(t).draw(); "
		                                         "RectF(200, 100, 40, 40)(t(1, 0, 1, 1)).draw(); "
		                                         "Quad(300, 100, 340, 100, 340, 140, 300, 140)(t).draw(); "
		                                         "Circle(420, 120, 20)(t(0, 1, 1, 1)).draw(); "
		                                         "RoundRect(500, 100, 40, 40, 4)(t).draw();")),
		          U"");
		// Indexed row first: frame[110][130] is x 130, y 110, the upper right quarter of the
		// square at (100, 100).
		const Image frame = Frame();
		ExpectNear(frame[110][110], Color{255, 0, 0}, "Rect: red texel");
		ExpectNear(frame[110][130], Color{0, 255, 0}, "Rect: green texel");
		ExpectNear(frame[130][110], Color{0, 0, 255}, "Rect: blue texel");
		ExpectNear(frame[130][130], Color{255, 255, 255}, "Rect: white texel");
		ExpectNear(frame[95][110], Color{0, 0, 0}, "above the rectangle");
		// The one-texel region is stretched over the whole square, so its middle is green, not a
		// meeting point of four colours.
		ExpectNear(frame[120][220], Color{0, 255, 0}, "RectF: the green region");
		ExpectNear(frame[110][310], Color{255, 0, 0}, "Quad: red texel");
		ExpectNear(frame[130][330], Color{255, 255, 255}, "Quad: white texel");
		ExpectNear(frame[120][420], Color{0, 0, 255}, "Circle: the blue region");
		// Inside the circle's bounding square but outside the circle: 18 pixels off the centre on
		// both axes is a distance of about 25.5, more than the radius of 20.
		ExpectNear(frame[102][402], Color{0, 0, 0}, "outside the circle");
		ExpectNear(frame[110][510], Color{255, 0, 0}, "RoundRect: red texel");
		ExpectNear(frame[130][530], Color{255, 255, 255}, "RoundRect: white texel");
		// The corner's arc is centred at (504, 104) with radius 4. The middle of this pixel is 3.5
		// away on both axes, about 4.95 in all, so the background shows.
		ExpectNear(frame[100][500], Color{0, 0, 0}, "RoundRect: the rounded corner");
	}
}
