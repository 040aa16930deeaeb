// DrawableText from scripts on the OpenGL renderer: the frame a script draws equals, pixel by pixel, the frame the
// same engine calls draw in C++; the text lies inside the regions the draws return; area draws tell whether the text
// fitted; a text or font assigned later draws like a fresh value.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <fmt/format.h>
#include "ScriptFrameGL.hpp"
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "core/engine/EngineCore.hpp"
#include "graphics/gl4/CRenderer_GL4.hpp"
#include "zlv/DrawableText.hpp"
#include "zlv/Font.hpp"
#include "zlv/Image.hpp"
#include "zlv/Scene.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/TextStyle.hpp"

namespace zlv::test::DrawableTextBindingGLTests
{
	namespace
	{
		using ScriptTestText::Text;

		// Hides the base class's Frame so that reading a frame also empties it. The tests rely on
		// this to take turns: the script draws, Frame, the engine draws, Frame, then the two
		// images are compared.
		class ScriptDrawableTextGL : public ScriptFrameGL
		{
		protected:
			// The frame drawn since the last clear, read back; the next frame starts cleared.
			[[nodiscard]] static Image Frame()
			{
				// The qualified name matters: a plain Frame() here would call this function again
				// without end.
				Image frame = ScriptFrameGL::Frame();
				// Cleared only after the pixels are copied out; without it the engine's draws
				// would land on top of the script's and the comparison would mean nothing.
				Renderer().clear();
				return frame;
			}
		};

		// Pixels that differ between two frames of the same size.
		size_t Differences(const Image& a, const Image& b)
		{
			// A size mismatch is reported but does not stop the function, so the loops below keep
			// to the smaller width and height and never index past either image.
			EXPECT_EQ(a.size(), b.size());
			size_t count = 0;
			for (int32 y = 0; y < std::min(a.height(), b.height()); ++y)
			{
				for (int32 x = 0; x < std::min(a.width(), b.width()); ++x)
				{
					const Color p = a[y][x];
					const Color q = b[y][x];
					// A pixel counts once however many of its channels differ; alpha is not
					// compared.
					count += ((p.r != q.r) || (p.g != q.g) || (p.b != q.b)) ? 1 : 0;
				}
			}
			return count;
		}

		// Lit pixels inside the rectangle (grown by a pixel), and lit pixels of the frame in all.
		std::pair<size_t, size_t> LitInside(const Image& frame, const RectF& r)
		{
			size_t inside = 0;
			size_t all = 0;
			for (int32 y = 0; y < frame.height(); ++y)
			{
				for (int32 x = 0; x < frame.width(); ++x)
				{
					const Color p = frame[y][x];
					if ((p.r + p.g + p.b) == 0)
					{
						continue;
					}
					++all;
					// For a region {10, 20, 50, 30} the columns 9 to 60 and the rows 19 to 50
					// count as inside, which leaves room for antialiased edges.
					if (((r.x - 1) <= x) && (x < (r.x + r.w + 1)) && ((r.y - 1) <= y) && (y < (r.y + r.h + 1)))
					{
						++inside;
					}
				}
			}
			return {inside, all};
		}
	}

	TEST_F(ScriptDrawableTextGL, ScriptDrawsEqualTheEngineDraws)
	{
		struct Case
		{
			std::string script; // on `t`, Font(24)("Zelvo gy"), and `s`, an outline style
			std::function<RectF(const DrawableText&, const TextStyle&)> cpp;
		};
		const std::string style = "TextStyle s = TextStyle::Outline(1.0 / 5, ColorF(1, 0, 0, 1)); ";
		// The script writes this thickness as 1.0 / 5, which in double precision is the same value
		// as 0.2, so both sides use one style.
		const TextStyle outline = TextStyle::Outline(0.2, ColorF{1, 0, 0, 1});
		const Case cases[] = {
		    {"t.draw(10, 20)", [](const DrawableText& t, const TextStyle&) { return t.draw(10, 20); }},
		    {"t.draw(Vec2(400, 30), ColorF(0, 1, 0, 1))",
		     [](const DrawableText& t, const TextStyle&) { return t.draw(Vec2{400, 30}, ColorF{0, 1, 0, 1}); }},
		    {"t.draw(40, 100, 300)", [](const DrawableText& t, const TextStyle&) { return t.draw(40, 100, 300); }},
		    {"t.drawAt(320, 240, ColorF(1, 0, 0, 1))",
		     [](const DrawableText& t, const TextStyle&) { return t.drawAt(320, 240, ColorF{1, 0, 0, 1}); }},
		    {"t.drawBase(s, 50, 420)", [](const DrawableText& t, const TextStyle& s) { return t.drawBase(s, 50, 420); }},
		    {"t.drawBaseAt(s, 36, Vec2(600, 500), ColorF(0, 0, 1, 1))",
		     [](const DrawableText& t, const TextStyle& s) { return t.drawBaseAt(s, 36, Vec2{600, 500}, ColorF{0, 0, 1, 1}); }},
		};
		for (const Case& c : cases)
		{
			// The rectangle is turned into text inside the callback, while the script's returned
			// object is at hand; what comes back is a string to compare with the engine's.
			const String result = RunScript(Text("RectF main() { Font f(24); DrawableText t = f(\"Zelvo gy\"); " + style +
			                                     "return " + c.script + "; }"),
			                                U"RectF", [](const void* object) {
				                                RectF r;
				                                std::memcpy(static_cast<void*>(&r), object, sizeof(RectF));
				                                return Text(fmt::format("{} {} {} {}", r.x, r.y, r.w, r.h));
			                                });
			const Image scripted = Frame();

			const Font font{24};
			const RectF r = c.cpp(font(U"Zelvo gy"), outline);
			const Image expected = Frame();

			// fmt prints the shortest digits that read back to the same number, so equal strings
			// mean equal coordinates, without a tolerance.
			EXPECT_EQ(result, Text(fmt::format("{} {} {} {}", r.x, r.y, r.w, r.h))) << c.script;
			EXPECT_EQ(Differences(scripted, expected), 0u) << c.script;
			const auto [inside, all] = LitInside(scripted, r);
			// Two blank frames would also be equal, so the text has to have left visible pixels.
			EXPECT_GT(all, 20u) << c.script << " draws the text";
			EXPECT_EQ(inside, all) << c.script << " draws inside its region";
		}
	}

	TEST_F(ScriptDrawableTextGL, AreaDrawsTellWhetherTheTextFitted)
	{
		const DrawableText t = Font{24}(U"Zelvo gy");
		// These two asserts pin down the engine's own answers, one true and one false; otherwise a
		// table with a single answer throughout could match a script that ignores its arguments.
		ASSERT_TRUE(t.draw(RectF{0, 0, 400, 100}));
		ASSERT_FALSE(t.draw(RectF{0, 0, 30, 10}));
		const std::string make = "Font f(24); DrawableText t = f(\"Zelvo gy\"); ";
		const TextStyle outline = TextStyle::Outline(0.2, ColorF{1, 0, 0, 1});
		const RectF wide{0, 0, 400, 100};
		const RectF tiny{0, 0, 30, 10};
		// Building the table already draws each case with the engine, so the frame is read and
		// dropped before the scripts run.
		const std::pair<std::string, bool> cases[] = {
		    {"t.draw(RectF(0, 0, 400, 100))", t.draw(wide)},
		    {"t.draw(RectF(0, 0, 30, 10), ColorF(1, 0, 0, 1))", t.draw(tiny, ColorF{1, 0, 0, 1})},
		    {"t.draw(12, RectF(0, 0, 30, 10))", t.draw(12, tiny)},
		    {"t.draw(200, RectF(0, 0, 400, 100))", t.draw(200, wide)},
		    {"t.draw(TextStyle::Outline(1.0 / 5, ColorF(1, 0, 0, 1)), RectF(0, 0, 400, 100))", t.draw(outline, wide)},
		    {"t.draw(TextStyle::Default(), 200, RectF(0, 0, 400, 100))", t.draw(TextStyle::Default(), 200, wide)},
		};
		(void)Frame();
		for (const auto& [expression, expected] : cases)
		{
			EXPECT_EQ(RunBody(U"bool", Text(make + "return " + expression + ";")), ScriptText(expected)) << expression;
		}
		(void)Frame();

		// What an area draw shows is what the engine shows.
		ASSERT_EQ(RunBody(U"void", Text(make + "t.draw(RectF(100, 100, 60, 200), ColorF(1, 1, 0, 1));")), U"");
		const Image scripted = Frame();
		(void)t.draw(RectF{100, 100, 60, 200}, ColorF{1, 1, 0, 1});
		const Image expected = Frame();
		EXPECT_EQ(Differences(scripted, expected), 0u);
		// The second number counts lit pixels of the whole frame, so this asks for visible text
		// and not for text inside the area.
		EXPECT_GT(LitInside(scripted, RectF{100, 100, 60, 200}).second, 20u);
	}

	TEST_F(ScriptDrawableTextGL, AssignedTextsAndFontsDrawLikeFreshValues)
	{
		// Each script changes a text or font after construction; the value beside it is built
		// directly from the final state, such as size 40 with "Zelvo" for the last one. The texts
		// go from long to short and from short to long, so leftovers of the earlier one would
		// show.
		const std::pair<std::string, DrawableText> cases[] = {
		    {"DrawableText t = Font(24)(\"Zelvo is long\"); t.text = \"ab\";", Font{24}(U"ab")},
		    {"DrawableText t = Font(24)(\"ab\"); t.text = \"Zelvo is long\";", Font{24}(U"Zelvo is long")},
		    {"DrawableText t = Font(24)(\"Zelvo\"); t.font = Font(40);", Font{40}(U"Zelvo")},
		};
		for (const auto& [make, fresh] : cases)
		{
			ASSERT_EQ(RunBody(U"void", Text(make + " t.draw(20, 20); t.drawAt(400, 300);")), U"") << make;
			const Image scripted = Frame();
			(void)fresh.draw(20, 20);
			(void)fresh.drawAt(400, 300);
			const Image expected = Frame();
			EXPECT_EQ(Differences(scripted, expected), 0u) << make;
			// Checked on the engine's frame; as the frames were just found equal, it holds for the
			// script's as well.
			EXPECT_GT(LitInside(expected, fresh.region(20, 20)).second, 20u) << make;
		}
	}
}
