// DrawableText as scripts see it: texts from a font's call, regions and draw results compared with the same calls in
// C++, value behaviours, a new text or font shaped again at once, the painting members pixel by pixel, and the
// declarations in registration order.
#include <gtest/gtest.h>
#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <vector>
#include <functional>
#include <fmt/format.h>
#include <angelscript.h>
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "ServiceDeclarations.hpp"
#include "ShapeDeclarations.hpp"
#include "zlv/DrawableText.hpp"
#include "zlv/Font.hpp"
#include "zlv/Image.hpp"
#include "zlv/TextStyle.hpp"

namespace zlv::test::DrawableTextBindingTests
{
	namespace
	{
		using ScriptTestText::Dump;
		using ScriptTestText::Text;
		using ServiceDeclarations::FramePaddings;
		using namespace AngelScript;

		// With its default format, fmt writes the shortest decimal that reads back to the same
		// number, so two rectangles give the same string only if their fields match exactly. There
		// is no tolerance: a result one rounding step off fails, and -0 is told apart from 0.
		std::string RectText(const RectF& r)
		{
			return fmt::format("{} {} {} {}", r.x, r.y, r.w, r.h);
		}

		// A value read out of the script's slot through an aligned copy of its bytes; never destroyed here.
		template <class T>
		const T& Aligned(const void* object, void* storage)
		{
			// The frame paddings place the script's object at 4-byte steps, where a T that needs
			// stricter alignment could not be read in place. Copying bytes runs no copy
			// constructor, so the copy refers to the same owned resources as the original. Running
			// a destructor on it would release them a second time.
			std::memcpy(storage, object, sizeof(T));
			// The storage was declared as an array of bytes, so the pointer goes through
			// std::launder before it is used as a T. The reference lives no longer than the
			// caller's storage.
			return *std::launder(reinterpret_cast<const T*>(storage));
		}

		// Runs "<type> main() { <body> }" and formats the returned value read through an aligned copy.
		template <class T, class F>
		std::string RunValue(const std::string& type, const std::string& body, F format)
		{
			// With type "RectF" and body "return t.region();" the script becomes "RectF main() {
			// return t.region(); }". A script that does not compile gives a text that starts with
			// "compile error", which matches no expected value, so the failing comparison prints
			// the reason.
			return TextCodec::ToUTF8(RunScript(Text(type + " main() { " + body + " }"), Text(type), [format](const void* object) {
				// This buffer is gone when the callback returns, so `format` has to turn the value
				// into a string of its own here and must not hand out a reference into it.
				alignas(T) unsigned char storage[sizeof(T)];
				return Text(format(Aligned<T>(object, storage)));
			}));
		}

		std::string ScriptRect(const std::string& body)
		{
			// A rectangle computed by a script and one computed in C++ both pass through RectText,
			// so the two sides are compared in the same notation.
			return RunValue<RectF>("RectF", body, RectText);
		}

		// The text, the font's size and the glyphs of a DrawableText: what decides how it measures and draws.
		std::string Shaped(const DrawableText& t)
		{
			// An empty font is written as size 0 without being asked for its size, so default-made
			// values can be described too. A text "ab" at size 20 starts as "ab | size 20 |", with
			// the glyphs appended after it.
			std::string s = TextCodec::ToUTF8(t.text) + fmt::format(" | size {} |", t.font.isEmpty() ? 0 : t.font.fontSize());
			for (const ShapedGlyph& g : t.clusters)
			{
				// A glyph 36 of cluster 0 with font index 0 would add " 36@0/0". Since the glyphs
				// are listed in order, one that is left over, missing or moved changes the string,
				// even where the text and the font size agree.
				s += fmt::format(" {}@{}/{}", g.glyphIndex, g.cluster, g.fontIndex);
			}
			return s;
		}

		std::string ScriptShaped(const std::string& body)
		{
			return RunValue<DrawableText>("DrawableText", body, Shaped);
		}

		// The C++ side is computed while the list is being built, the script side later when the
		// expression runs. Both must therefore start from the same font size and the same text.
		struct RegionCase
		{
			std::string expression; // on `t`, a DrawableText of Font(20) and "Zelvo gyÅ"
			RectF expected;
		};
	}

	TEST(DrawableTextBinding, FontCallsJoinTheirValues)
	{
		// The size must stay equal to the one in the scripts' "Font f(20)", because the glyph
		// comparisons below set this font against the script's.
		const Font font{20};
		// Ten arguments is the longest form in the declaration list at the end of the file, so
		// that case exercises the last overload. The 3.0 / 4 is exactly 0.75 in binary, which lets
		// the script avoid a decimal literal and still reach the value given in C++.
		const std::vector<std::pair<std::string, String>> cases = {
		    {"f(\"x=\", 10).text", U"x=10"},
		    {"f(\"Zelvo\").text", U"Zelvo"},
		    {"f().text", U""},
		    {"f(1, 2, 3, 4, 5, 6, 7, 8, 9, 0).text", U"1234567890"},
		    {"f(\"a\", true).text", font(U"a", true).text},
		    {"f(\"v=\", Vec2(1, 2), \" \", 3.0 / 4).text", font(U"v=", Vec2{1, 2}, U" ", 0.75).text},
		    {"f(7).text", U"7"},
		};
		for (const auto& [expression, expected] : cases)
		{
			// Only the joined text is checked here. A text could be right and still carry glyphs
			// from another font, which is why the shaped comparisons follow.
			EXPECT_EQ(RunBody(U"String", Text("Font f(20); return " + expression + ";")), expected) << expression;
		}
		// The text is shaped with the font: the glyphs a C++ call gives.
		EXPECT_EQ(ScriptShaped("Font f(20); return f(\"x=\", 10);"), Shaped(font(U"x=", 10)));
		EXPECT_EQ(ScriptShaped("Font f(20); return f(\"Zelvo\");"), Shaped(font(U"Zelvo")));
		EXPECT_EQ(ScriptShaped("Font f(20); return f();"), Shaped(font(String{})));
		// The constructor is a second way to the same value: the script's DrawableText(f, "Zelvo")
		// has to carry what the C++ constructor gives from the same font and text.
		EXPECT_EQ(ScriptShaped("Font f(20); return DrawableText(f, \"Zelvo\");"), Shaped(DrawableText{font, U"Zelvo"}));
	}

	TEST(DrawableTextBinding, RegionsAndDrawsEqualTheEngine)
	{
		// The temporary font ends with this statement. The text goes on measuring and drawing
		// through the font it holds as its own member.
		const DrawableText t = Font{20}(U"Zelvo gyÅ");
		const TextStyle outline = TextStyle::Outline(0.2, ColorF{1, 0, 0, 1});
		const ColorF red{1, 0, 0, 1};
		// The script's 1.0 / 5 rounds to the same double as the C++ literal 0.2, so both outlines
		// get the same thickness. The colour components are whole numbers and need no such care.
		const std::string style = "TextStyle::Outline(1.0 / 5, ColorF(1, 0, 0, 1))";
		std::vector<RegionCase> cases = {
		    {"t.region(3, 4)", t.region(3, 4)},
		    {"t.region(Vec2(3, 4))", t.region(Vec2{3, 4})},
		    {"t.region()", t.region()},
		    {"t.region(30, 3, 4)", t.region(30, 3, 4)},
		    {"t.region(30, Vec2(3, 4))", t.region(30, Vec2{3, 4})},
		    {"t.region(30)", t.region(30.0)},
		    {"t.regionBase(3, 40)", t.regionBase(3, 40)},
		    {"t.regionBase(Vec2(3, 40))", t.regionBase(Vec2{3, 40})},
		    {"t.regionBase()", t.regionBase()},
		    {"t.regionBase(30, 3, 40)", t.regionBase(30, 3, 40)},
		    {"t.regionBase(30, Vec2(3, 40))", t.regionBase(30, Vec2{3, 40})},
		    {"t.regionBase(30)", t.regionBase(30.0)},
		    {"t.regionAt(100, 50)", t.regionAt(100, 50)},
		    {"t.regionAt(Vec2(100, 50))", t.regionAt(Vec2{100, 50})},
		    {"t.regionAt(30, 100, 50)", t.regionAt(30, 100, 50)},
		    {"t.regionAt(30, Vec2(100, 50))", t.regionAt(30, Vec2{100, 50})},
		    {"t.regionBaseAt(100, 50)", t.regionBaseAt(100, 50)},
		    {"t.regionBaseAt(Vec2(100, 50))", t.regionBaseAt(Vec2{100, 50})},
		    {"t.regionBaseAt()", t.regionBaseAt()},
		    {"t.regionBaseAt(30, 100, 50)", t.regionBaseAt(30, 100, 50)},
		    {"t.regionBaseAt(30, Vec2(100, 50))", t.regionBaseAt(30, Vec2{100, 50})},
		    {"t.regionBaseAt(30)", t.regionBaseAt(30.0)},
		    // The draws return the region they cover.
		    {"t.draw(3, 4)", t.draw(3, 4)},
		    {"t.draw(Vec2(3, 4), ColorF(1, 0, 0, 1))", t.draw(Vec2{3, 4}, red)},
		    {"t.draw()", t.draw()},
		    {"t.draw(30, 3, 4)", t.draw(30, 3, 4)},
		    {"t.draw(30, Vec2(3, 4))", t.draw(30, Vec2{3, 4})},
		    {"t.draw(" + style + ", 3, 4)", t.draw(outline, 3, 4)},
		    {"t.draw(" + style + ", Vec2(3, 4))", t.draw(outline, Vec2{3, 4})},
		    {"t.draw(" + style + ", 30, 3, 4, ColorF(1, 0, 0, 1))", t.draw(outline, 30, 3, 4, red)},
		    {"t.draw(" + style + ", 30, Vec2(3, 4))", t.draw(outline, 30, Vec2{3, 4})},
		};
		// Each row names one function eight times, and the type of the field picks the overload
		// that the pointer refers to. The fields must therefore keep the order and the signatures
		// that the rows below rely on, or a row stops compiling.
		struct Family
		{
			const char* name;
			RectF (DrawableText::*xy)(double, double, const ColorF&) const;
			RectF (DrawableText::*pos)(const Vec2&, const ColorF&) const;
			RectF (DrawableText::*sizeXY)(double, double, double, const ColorF&) const;
			RectF (DrawableText::*sizePos)(double, const Vec2&, const ColorF&) const;
			RectF (DrawableText::*styleXY)(const TextStyle&, double, double, const ColorF&) const;
			RectF (DrawableText::*stylePos)(const TextStyle&, const Vec2&, const ColorF&) const;
			RectF (DrawableText::*styleSizeXY)(const TextStyle&, double, double, double, const ColorF&) const;
			RectF (DrawableText::*styleSizePos)(const TextStyle&, double, const Vec2&, const ColorF&) const;
		};
		const Family families[] = {
		    {"drawBase", &DrawableText::drawBase, &DrawableText::drawBase, &DrawableText::drawBase, &DrawableText::drawBase,
		     &DrawableText::drawBase, &DrawableText::drawBase, &DrawableText::drawBase, &DrawableText::drawBase},
		    {"drawAt", &DrawableText::drawAt, &DrawableText::drawAt, &DrawableText::drawAt, &DrawableText::drawAt,
		     &DrawableText::drawAt, &DrawableText::drawAt, &DrawableText::drawAt, &DrawableText::drawAt},
		    {"drawBaseAt", &DrawableText::drawBaseAt, &DrawableText::drawBaseAt, &DrawableText::drawBaseAt,
		     &DrawableText::drawBaseAt, &DrawableText::drawBaseAt, &DrawableText::drawBaseAt, &DrawableText::drawBaseAt,
		     &DrawableText::drawBaseAt},
		};
		// Default arguments do not apply to calls through a member pointer, so the colour is
		// passed explicitly. White is what the script declarations give as the default, which lets
		// the expressions without a colour be compared with these calls.
		const ColorF white = Palette::White;
		for (const Family& f : families)
		{
			const std::string n = f.name;
			cases.push_back({"t." + n + "(100, 50)", (t.*f.xy)(100, 50, white)});
			cases.push_back({"t." + n + "(Vec2(100, 50))", (t.*f.pos)(Vec2{100, 50}, white)});
			// The script call leaves out the position as well, so this checks the declared default
			// of Vec2(0, 0) against an explicit origin.
			cases.push_back({"t." + n + "()", (t.*f.pos)(Vec2{0, 0}, white)});
			// A red colour is given in this case, so the form with size and coordinates is also
			// tried with its last argument present instead of defaulted.
			cases.push_back({"t." + n + "(30, 100, 50, ColorF(1, 0, 0, 1))", (t.*f.sizeXY)(30, 100, 50, red)});
			cases.push_back({"t." + n + "(30, Vec2(100, 50))", (t.*f.sizePos)(30, Vec2{100, 50}, white)});
			cases.push_back({"t." + n + "(" + style + ", 100, 50)", (t.*f.styleXY)(outline, 100, 50, white)});
			cases.push_back({"t." + n + "(" + style + ", Vec2(100, 50))", (t.*f.stylePos)(outline, Vec2{100, 50}, white)});
			cases.push_back({"t." + n + "(" + style + ", 30, 100, 50)", (t.*f.styleSizeXY)(outline, 30, 100, 50, white)});
			cases.push_back(
			    {"t." + n + "(" + style + ", 30, Vec2(100, 50))", (t.*f.styleSizePos)(outline, 30, Vec2{100, 50}, white)});
		}
		// Every case once, and every fifth (each argument shape among them) at each further 4-byte step of the frame.
		for (const char* pad : FramePaddings)
		{
			for (size_t i = 0; i < cases.size(); ++i)
			{
				const RegionCase& c = cases[i];
				// The list holds 31 written cases and 9 for each of the three families, 58 in all.
				// An empty padding runs them all; any other runs indices 0, 5, 10 up to 55, which
				// is twelve. Inserting a case shifts which ones are sampled, so check that the
				// argument shapes are still covered.
				if ((pad[0] != '\0') && ((i % 5) != 0))
				{
					continue;
				}
				// The padding comes before the font and the text in the script body, so what it
				// declares moves the stack positions of the values that follow.
				EXPECT_EQ(ScriptRect(std::string(pad) + " Font f(20); DrawableText t = f(\"Zelvo gyÅ\"); return " +
				                     c.expression + ";"),
				          RectText(c.expected))
				    << pad << " " << c.expression;
			}
		}
		// The centred region is the region at the origin moved onto the point, and drawAt returns it.
		const RectF r0 = t.region();
		// For a region 80 wide and 30 high, centring on (100, 50) gives x = 100 - 40 = 60 and y =
		// 50 - 15 = 35, with the size unchanged. The position of `r0` plays no part, only its
		// width and height.
		EXPECT_EQ(RectText(t.regionAt(100, 50)), RectText(RectF{100 - r0.w / 2, 50 - r0.h / 2, r0.w, r0.h}));
		// The script makes the comparison itself with RectF's own operator. If drawAt returned
		// something else, the result would be a rectangle of zeros, which differs from the
		// expected region.
		EXPECT_EQ(ScriptRect("Font f(20); DrawableText t = f(\"Zelvo gyÅ\"); RectF a = t.regionAt(100, 50); "
		                     "return (t.drawAt(100, 50) == a) ? a : RectF(0, 0, 0, 0);"),
		          RectText(t.regionAt(100, 50)));
	}

	TEST(DrawableTextBinding, AreaDrawsTellWhetherTheTextFitted)
	{
		const DrawableText t = Font{20}(U"Zelvo gy");
		const TextStyle outline = TextStyle::Outline(0.2, ColorF{1, 0, 0, 1});
		const RectF wide{0, 0, 400, 100};
		const RectF tiny{0, 0, 12, 10};
		// (The headless renderer lays out nothing, so the C++ side answers false here; the OpenGL tests see both.)
		const std::string style = "TextStyle::Outline(1.0 / 5, ColorF(1, 0, 0, 1))";
		// A RectF argument selects the overloads that answer with a bool, while a position selects
		// those that return a region. Reading the result as bool therefore also shows that the
		// call reached the right group, with and without a style, a size and a colour.
		const std::vector<std::pair<std::string, bool>> cases = {
		    {"t.draw(RectF(0, 0, 400, 100))", t.draw(wide)},
		    {"t.draw(RectF(0, 0, 12, 10), ColorF(1, 0, 0, 1))", t.draw(tiny, ColorF{1, 0, 0, 1})},
		    {"t.draw(30, RectF(0, 0, 400, 100))", t.draw(30, wide)},
		    {"t.draw(300, RectF(0, 0, 400, 100))", t.draw(300, wide)},
		    {"t.draw(" + style + ", RectF(0, 0, 400, 100))", t.draw(outline, wide)},
		    {"t.draw(" + style + ", RectF(0, 0, 12, 10))", t.draw(outline, tiny)},
		    {"t.draw(" + style + ", 30, RectF(0, 0, 400, 100))", t.draw(outline, 30, wide)},
		    {"t.draw(" + style + ", 300, RectF(0, 0, 400, 100))", t.draw(outline, 300, wide)},
		};
		for (const char* pad : FramePaddings)
		{
			for (const auto& [expression, expected] : cases)
			{
				EXPECT_EQ(RunBody(U"bool", Text(std::string(pad) + " Font f(20); DrawableText t = f(\"Zelvo gy\"); return " +
				                                expression + ";")),
				          ScriptText(expected))
				    << pad << " " << expression;
			}
		}
	}

	TEST(DrawableTextBinding, ValuesCopyAssignAndShareTheirFont)
	{
		// Each body folds its checks into one bool, so a "false" tells that some part failed but
		// not which. Assigning a value to itself is among them: the text and the region must come
		// out as they were before.
		const std::vector<std::pair<std::string, std::string>> cases = {
		    {"DrawableText t; return t.font.isEmpty() && t.text.isEmpty() && t.region().w == 0;", "true"},
		    {"DrawableText t; DrawableText u(t); DrawableText v; v = t; return u.font.isEmpty() && v.text.isEmpty();",
		     "true"},
		    {"Font f(20); DrawableText t(f, \"ab\"); return t.font == f && t.text == \"ab\";", "true"},
		    {"Font f(20); DrawableText t = f(\"Zelvo\"); DrawableText u(t); return u.font == f && u.text == \"Zelvo\" && "
		     "u.region() == t.region();",
		     "true"},
		    {"Font f(20); DrawableText t = f(\"Zelvo\"); DrawableText u; u = t; Font g = u.font; return g == t.font && "
		     "u.region() == t.region();",
		     "true"},
		    {"Font f(20); DrawableText t = f(\"Zelvo\"); RectF r = t.region(); t = t; return t.text == \"Zelvo\" && "
		     "t.region() == r;",
		     "true"},
		    // Releasing the copy's font through its property leaves the other's.
		    {"Font f(20); DrawableText t = f(\"ab\"); DrawableText u(t); u.font.release(); return u.font.isEmpty() && "
		     "!t.font.isEmpty() && t.font == f;",
		     "true"},
		    // Values in arrays and optionals (moved and copied as their storage grows).
		    {"Font f(20); Array<DrawableText> a; for (int32 i = 0; i < 40; ++i) a.push_back(f(i)); "
		     "Array<DrawableText> b = a; return a[3].text == \"3\" && b[39].text == \"39\" && a[39].region() == "
		     "f(\"39\").region();",
		     "true"},
		    {"Font f(20); Optional<DrawableText> o = f(\"ab\"); Optional<DrawableText> p = o; return p.value().text == "
		     "\"ab\";",
		     "true"},
		    // A const value reads its font and text.
		    {"Font f(20); const DrawableText t = f(\"ab\"); return t.font.fontSize() == 20 && t.text.length() == 2;",
		     "true"},
		};
		for (const char* pad : FramePaddings)
		{
			for (const auto& [body, expected] : cases)
			{
				// Bodies here declare their own font where they need one, unlike those in the test
				// for new texts and fonts, where the loop puts "Font f(20);" in front.
				EXPECT_EQ(RunBody(U"bool", Text(std::string(pad) + " " + body)), Text(expected)) << pad << " " << body;
			}
		}
		// The text cannot be changed in place, past the accessor that shapes it again.
		EXPECT_EQ(RunBody(U"void", U"Font f(20); DrawableText t = f(\"ab\"); t.text[0] = t.text[1];").rfind(U"compile error", 0),
		          0u);
		// Compound assignments would change the text past its accessors; the script library refuses them.
		EXPECT_EQ(RunBody(U"void", U"Font f(20); DrawableText t = f(\"ab\"); t.text += \"cd\";").rfind(U"compile error", 0),
		          0u);
		// A copy keeps the glyphs of its own text.
		EXPECT_EQ(ScriptShaped("Font f(20); DrawableText t = f(\"Zelvo\"); DrawableText u(t); return u;"),
		          Shaped(Font{20}(U"Zelvo")));
		// Here the target already holds another text with its own glyphs. Assignment has to
		// replace both: a glyph of "a" left behind would show up in the compared string.
		EXPECT_EQ(ScriptShaped("Font f(20); DrawableText t = f(\"Zelvo\"); DrawableText u = f(\"a\"); u = t; return u;"),
		          Shaped(Font{20}(U"Zelvo")));
	}

	// Assigning a text or a font shapes the value again: it measures, draws and paints like a fresh one, and a
	// shorter text never keeps the glyphs of the longer one.
	TEST(DrawableTextBinding, NewTextOrFontIsShapedAgain)
	{
		const Font f20{20};
		const Font f40{40};
		// This font has the same size as `f20`, so a difference between the two in the shaped
		// string comes from the glyphs alone.
		const Font icons{20, Typeface::Icon_MaterialDesign};
		// Texts are replaced by shorter, longer and empty ones, and fonts by another size, an
		// empty font and another typeface. In the case that starts from a default value the text
		// is set while there is no font yet, so the later font assignment has to do the shaping.
		const std::vector<std::pair<std::string, DrawableText>> cases = {
		    {"DrawableText t = f(\"Zelvo is long\"); t.text = \"ab\"; return t;", f20(U"ab")},
		    {"DrawableText t = f(\"ab\"); t.text = \"Zelvo is long\"; return t;", f20(U"Zelvo is long")},
		    {"DrawableText t = f(\"Zelvo is long\"); t.text = \"\"; return t;", f20(String{})},
		    {"DrawableText t = f(\"ab\"); t.text = t.text + \"cd\"; return t;", f20(U"abcd")},
		    {"DrawableText t = f(\"Zelvo\"); t.font = Font(40); return t;", f40(U"Zelvo")},
		    {"DrawableText t = f(\"Zelvo\"); t.font = Font(); return t;", Font{}(U"Zelvo")},
		    {"DrawableText t; t.text = \"ab\"; t.font = f; return t;", f20(U"ab")},
		    {"DrawableText t = f(\"Zelvo\"); t.font = Font(20, Typeface::Icon_MaterialDesign); return t;", icons(U"Zelvo")},
		};
		// Each assignment gives other glyphs than the value had.
		ASSERT_NE(Shaped(f20(U"Zelvo")), Shaped(icons(U"Zelvo")));
		// These two checks are preconditions. If both fonts gave the same string, a setter that
		// skipped the shaping would pass the cases below unnoticed.
		ASSERT_NE(Shaped(f20(U"Zelvo")), Shaped(Font{}(U"Zelvo")));
		for (const char* pad : FramePaddings)
		{
			for (const auto& [body, expected] : cases)
			{
				// The expected side is a fresh text made in C++ from the final font and string. It
				// has no earlier state, so anything the script value kept from before its
				// assignment appears as a difference.
				EXPECT_EQ(ScriptShaped(std::string(pad) + " Font f(20); " + body), Shaped(expected)) << pad << " " << body;
			}
		}
		// The shaped string shows which glyphs the value holds. This line and the next check that
		// measuring and drawing use them as well, and not sizes kept from the longer text or the
		// smaller font.
		EXPECT_EQ(ScriptRect("Font f(20); DrawableText t = f(\"Zelvo is long\"); t.text = \"ab\"; return t.region(3, 4);"),
		          RectText(f20(U"ab").region(3, 4)));
		EXPECT_EQ(ScriptRect("Font f(20); DrawableText t = f(\"Zelvo\"); t.font = Font(40); return t.draw(3, 4);"),
		          RectText(f40(U"Zelvo").draw(3, 4)));
	}

	TEST(DrawableTextBinding, PaintsIntoImagesAsTheEngineDoes)
	{
		const DrawableText t = Font{12}(U"Ab");
		// This colour, the 32 by 16 size, the text and the font size are repeated in the script
		// text below. Change them in both places, or every pixel comparison fails.
		const Color base{10, 20, 30, 255};
		const Color red{255, 0, 0, 255};
		const Color half{0, 0, 255, 128};
		// Pairs one script call with the same call in C++. The lambdas capture the text and the
		// colours by reference, which holds because they run before the test function returns.
		struct Case
		{
			std::string call; // on `t` and `img`
			std::function<void(Image&)> cpp;
		};
		// Some positions reach past the borders of the 32 by 16 image: (-3, 1) starts three pixels
		// left of it, (20, -4) starts four pixels above it, and (30, 14) centres the text two
		// pixels from the right and bottom edges. Clipping is thus compared as well as plain
		// painting.
		const std::vector<Case> cases = {
		    {"t.paint(img, 2, 3)", [&](Image& i) { t.paint(i, 2, 3); }},
		    {"t.paint(img, 2, 3, Color(255, 0, 0, 255))", [&](Image& i) { t.paint(i, 2, 3, red); }},
		    {"t.paint(img, Vec2(-3, 1), Color(0, 0, 255, 128))", [&](Image& i) { t.paint(i, Vec2{-3, 1}, half); }},
		    {"t.paintAt(img, 16, 8)", [&](Image& i) { t.paintAt(i, 16, 8); }},
		    {"t.paintAt(img, Vec2(16, 8), Color(255, 0, 0, 255))", [&](Image& i) { t.paintAt(i, Vec2{16, 8}, red); }},
		    {"t.stamp(img, 2, 3, Color(0, 0, 255, 128))", [&](Image& i) { t.stamp(i, 2, 3, half); }},
		    {"t.stamp(img, Vec2(2, 3))", [&](Image& i) { t.stamp(i, Vec2{2, 3}); }},
		    {"t.stampAt(img, 16, 8)", [&](Image& i) { t.stampAt(i, 16, 8); }},
		    {"t.stampAt(img, Vec2(30, 14), Color(255, 0, 0, 255))", [&](Image& i) { t.stampAt(i, Vec2{30, 14}, red); }},
		    {"t.overwrite(img, 2, 3)", [&](Image& i) { t.overwrite(i, 2, 3); }},
		    {"t.overwrite(img, Vec2(20, -4))", [&](Image& i) { t.overwrite(i, Vec2{20, -4}); }},
		    {"t.overwriteAt(img, 16, 8)", [&](Image& i) { t.overwriteAt(i, 16, 8); }},
		    {"t.overwriteAt(img, Vec2(16, 8))", [&](Image& i) { t.overwriteAt(i, Vec2{16, 8}); }},
		};
		for (const Case& c : cases)
		{
			// Every case gets a new image. Reusing one would pile the paintings up, and the script
			// side, which also starts from a plain background, would no longer match.
			Image expected{32, 16, base};
			c.cpp(expected);
			// Two untouched images would compare equal and prove nothing, so a call that leaves
			// the background as it was stops the test here.
			ASSERT_NE(Dump(expected), Dump(Image{32, 16, base})) << c.call << " paints nothing to compare";
			for (const char* pad : FramePaddings)
			{
				// The image is returned by value and dumped inside the callback, while the
				// script's object still exists. Only the text of its pixels leaves RunValue.
				EXPECT_EQ(RunValue<Image>("Image",
				                          std::string(pad) + " Font f(12); DrawableText t = f(\"Ab\"); Image img(32, 16, "
				                                             "Color(10, 20, 30, 255)); " + c.call + "; return img;",
				                          [](const Image& image) { return TextCodec::ToUTF8(Dump(image)); }),
				          TextCodec::ToUTF8(Dump(expected)))
				    << pad << " " << c.call;
			}
		}
	}

	TEST(DrawableTextDeclarations, RegisteredInOrderAsWritten)
	{
		ShapeDeclarations::TypeDeclarations d{};
		d.type = "DrawableText";
		// The list is compared in registration order, so a new overload has to be inserted where
		// the bindings register it and not just added at the end.
		d.constructors = {"void f()", "void f(const DrawableText& in)", "void f(const Font& in, const String& in)"};
		// The painting members come first: the image bindings register them before the text's own.
		d.methods = {
		    "void paint(Image& inout, double, double, const Color& in = Palette::White) const",
		    "void paint(Image& inout, const Vec2& in pos, const Color& in = Palette::White) const",
		    "void paintAt(Image& inout, double, double, const Color& in = Palette::White) const",
		    "void paintAt(Image& inout, const Vec2& in pos, const Color& in = Palette::White) const",
		    "void stamp(Image& inout, double, double, const Color& in = Palette::White) const",
		    "void stamp(Image& inout, const Vec2& in pos, const Color& in = Palette::White) const",
		    "void stampAt(Image& inout, double, double, const Color& in = Palette::White) const",
		    "void stampAt(Image& inout, const Vec2& in pos, const Color& in = Palette::White) const",
		    "void overwrite(Image& inout, double, double) const",
		    "void overwrite(Image& inout, const Vec2& in pos) const",
		    "void overwriteAt(Image& inout, double, double) const",
		    "void overwriteAt(Image& inout, const Vec2& in pos) const",
		    // The properties "Font font" and "String text" as accessors (declared with "property").
		    "const Font& get_font() const",
		    "Font& get_font()",
		    "void set_font(const Font& in)",
		    "const String& get_text() const",
		    "void set_text(const String& in)",
		    "DrawableText& opAssign(const DrawableText& in)",
		    "RectF region(double x, double y) const",
		    "RectF region(Vec2 pos = Vec2(0,0)) const",
		    "RectF region(double, double x, double y) const",
		    "RectF region(double, Vec2 pos = Vec2(0,0)) const",
		    "RectF regionBase(double x, double y) const",
		    "RectF regionBase(Vec2 pos = Vec2(0,0)) const",
		    "RectF regionBase(double, double x, double y) const",
		    "RectF regionBase(double, Vec2 pos = Vec2(0,0)) const",
		    "RectF regionAt(double x, double y) const",
		    "RectF regionAt(Vec2) const",
		    "RectF regionAt(double, double x, double y) const",
		    "RectF regionAt(double, Vec2) const",
		    "RectF regionBaseAt(double x, double y) const",
		    "RectF regionBaseAt(Vec2 pos = Vec2(0,0)) const",
		    "RectF regionBaseAt(double, double x, double y) const",
		    "RectF regionBaseAt(double, Vec2 pos = Vec2(0,0)) const",
		    "RectF draw(double x, double y, const ColorF& in color = Palette::White) const",
		    "RectF draw(const Vec2& in pos = Vec2(0, 0), const ColorF& in color = Palette::White) const",
		    "RectF draw(double, double x, double y, const ColorF& in color = Palette::White) const",
		    "RectF draw(double, const Vec2& in pos = Vec2(0, 0), const ColorF& in color = Palette::White) const",
		    "RectF draw(const TextStyle&in, double x, double y, const ColorF& in color = Palette::White) const",
		    "RectF draw(const TextStyle&in, const Vec2& in pos = Vec2(0, 0), const ColorF& in color = Palette::White) const",
		    "RectF draw(const TextStyle&in, double, double x, double y, const ColorF& in color = Palette::White) const",
		    "RectF draw(const TextStyle&in, double, const Vec2& in pos = Vec2(0, 0), const ColorF& in color = "
		    "Palette::White) const",
		    "bool draw(const RectF& in area, const ColorF& in color = Palette::White) const",
		    "bool draw(double, const RectF& in area, const ColorF& in color = Palette::White) const",
		    "bool draw(const TextStyle&in, const RectF& in area, const ColorF& in color = Palette::White) const",
		    "bool draw(const TextStyle&in, double, const RectF& in area, const ColorF& in color = Palette::White) const",
		};
		// All eight forms of one name come before the next name starts, which makes 3 * 8 = 24
		// declarations. Swapping the two loops would give the same set in a different order.
		for (const char* name : {"drawBase", "drawAt", "drawBaseAt"})
		{
			const std::string n = name;
			for (const std::string& tail : {
			         std::string("(double x, double y, const ColorF& in color = Palette::White) const"),
			         std::string("(const Vec2& in pos = Vec2(0, 0), const ColorF& in color = Palette::White) const"),
			         std::string("(double, double x, double y, const ColorF& in color = Palette::White) const"),
			         std::string("(double, const Vec2& in pos = Vec2(0, 0), const ColorF& in color = Palette::White) const"),
			         std::string("(const TextStyle&in, double x, double y, const ColorF& in color = Palette::White) const"),
			         std::string("(const TextStyle&in, const Vec2& in pos = Vec2(0, 0), const ColorF& in color = "
			                     "Palette::White) const"),
			         std::string("(const TextStyle&in, double, double x, double y, const ColorF& in color = "
			                     "Palette::White) const"),
			         std::string("(const TextStyle&in, double, const Vec2& in pos = Vec2(0, 0), const ColorF& in color = "
			                     "Palette::White) const"),
			     })
			{
				d.methods.push_back("RectF " + n + tail);
			}
		}
		ShapeDeclarations::ExpectDeclarations(d);
		const asITypeInfo* type = Script::GetEngine()->GetTypeInfoByName("DrawableText");
		ASSERT_NE(type, nullptr);
		EXPECT_EQ(type->GetMethodCount(), d.methods.size());
		// The sum spells out the groups: 12 painting members, 5 accessors, 1 assignment, and 52
		// that measure or draw. The 52 are 16 region functions, 12 draw overloads and the 24 built
		// by the loop.
		EXPECT_EQ(type->GetMethodCount(), 12u + 5u + 1u + 52u);
		for (asUINT i = 0; i < type->GetMethodCount(); ++i)
		{
			// Indices 12 to 16 are the five get_ and set_ accessors, right after the painting
			// members. A painting member added in front moves this range, so the bounds must move
			// with it.
			EXPECT_EQ(type->GetMethodByIndex(i, true)->IsProperty(), (12 <= i) && (i < 17)) << i;
		}

		// The font's calls that make a DrawableText, between getTexture and swap.
		std::vector<std::string> calls = {"const Texture& getTexture() const", "DrawableText opCall() const",
		                                  "DrawableText opCall(const String& in) const"};
		std::string parameters = "const ?&in";
		// The parameter list grows after each entry is stored, so the first pass gives one
		// parameter and the last gives ten. At n = 2 the entry reads "DrawableText opCall(const
		// ?&in, const ?&in) const".
		for (int n = 1; n <= 10; ++n)
		{
			calls.push_back("DrawableText opCall(" + parameters + ") const");
			parameters += ", const ?&in";
		}
		calls.push_back("void swap(Font& inout)");
		const asITypeInfo* font = Script::GetEngine()->GetTypeInfoByName("Font");
		ASSERT_NE(font, nullptr);
		// The subtraction below is unsigned, so a font with fewer methods than the list would wrap
		// to a huge start index. The assertion stops the test before that.
		ASSERT_GE(font->GetMethodCount(), calls.size());
		std::vector<std::string> got;
		std::vector<std::string> want;
		// Only the tail of the font's methods is compared: 3 fixed entries, 10 generated ones and
		// swap make 14, so the range covers the last 14 methods. A font method registered after
		// swap would shift it.
		const asUINT first = font->GetMethodCount() - static_cast<asUINT>(calls.size());
		for (asUINT i = first; i < font->GetMethodCount(); ++i)
		{
			got.push_back(ShapeDeclarations::Normalised(font->GetMethodByIndex(i, true)->GetDeclaration(true, true, true)));
		}
		for (const std::string& call : calls)
		{
			want.push_back(ShapeDeclarations::AsMember("Font", call));
		}
		// Comparing whole vectors checks content and order at once, and a failure prints both
		// lists.
		EXPECT_EQ(got, want);
	}
}
