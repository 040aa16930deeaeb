// FontStyle, Typeface, FontMethod, TextStyle and Font as scripts see them: every value and query compared with the
// same calls in C++, the decoration values read back field by field, and out-of-table enum values giving the null
// font.
#include <gtest/gtest.h>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include <fmt/format.h>
#include "EngineTest.hpp"
#include <angelscript.h>
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "ShapeDeclarations.hpp"
#include "ServiceDeclarations.hpp"
#include "zlv/Font.hpp"
#include "zlv/Resource.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/TextStyle.hpp"

namespace zlv::test::FontBindingTests
{
	namespace
	{
		using ServiceDeclarations::EnumValues;
		using ServiceDeclarations::FramePaddings;
		using ScriptTestText::Text;

		std::string Utf8(const String& text)
		{
			return TextCodec::ToUTF8(text);
		}

		// A font file shipped with the engine's resources.
		String FontFile()
		{
			return Resource(U"engine/font/min/zelvo-min.woff");
		}

		// The file's path as a script string literal.
		std::string FontFileLiteral()
		{
			// Only adds quotes and escapes nothing, which is enough as the path holds no quote or
			// backslash.
			return "\"" + Utf8(FontFile()) + "\"";
		}

		// Puts every compared field into one line, so a mismatch shows the whole style at once.
		// fmt writes a floating-point number as the shortest text that reads back to the same
		// value, so two different numbers never print alike.
		std::string StyleText(const TextStyle& s)
		{
			return fmt::format("param ({} {} {} {}) outline ({} {} {} {}) shadow ({} {} {} {}) type {}", s.param.x,
			                   s.param.y, s.param.z, s.param.w, s.outlineColor.x, s.outlineColor.y, s.outlineColor.z,
			                   s.outlineColor.w, s.shadowColor.x, s.shadowColor.y, s.shadowColor.z, s.shadowColor.w,
			                   static_cast<int>(s.type));
		}

		// The TextStyle a script returns, read from its bytes.
		std::string ScriptStyle(const std::string& body)
		{
			// Wraps the body in a complete `main` and hands RunScript a reader for the returned
			// object. The bytes are copied into a C++ TextStyle and turned to text inside the
			// callback, which relies on the script type having the same layout as the C++ one.
			return Utf8(RunScript(Text("TextStyle main() { " + body + " }"), U"TextStyle", [](const void* object) {
				TextStyle style;
				std::memcpy(static_cast<void*>(&style), object, sizeof(TextStyle));
				return Text(StyleText(style));
			}));
		}

		// Runs "Font main() { <body> }" and keeps a share of the returned handle.
		std::optional<Font> RunFont(const std::string& body)
		{
			// Stays empty when the callback is not reached, for instance because the body does not
			// compile, so callers test `has_value()` before using the font.
			std::optional<Font> kept;
			const String result = RunScript(Text("Font main() { " + body + " }"), U"Font", [&](const void* object) {
				// A raw image of the script's handle, in storage aligned for a Font. No destructor
				// ever runs on it: destroying it would give up a share that the script still owns.
				alignas(Font) unsigned char bytes[sizeof(Font)];
				std::memcpy(bytes, object, sizeof(Font));
				// The copy constructor takes a share of its own. This has to happen inside the
				// callback, while the script's handle still holds the font.
				kept.emplace(*std::launder(reinterpret_cast<const Font*>(bytes)));
				return String{U"kept"};
			});
			// The word "kept" comes back only from the callback, so any other text is the reason
			// why the run failed, and it is shown with the body.
			EXPECT_EQ(result, U"kept") << body;
			return kept;
		}

		// Turns rows of C++ enumerators into the (name, int) pairs that EnumValues gives. The
		// caller has to name `E`, as it cannot be deduced from nested braces.
		template <class E>
		std::vector<std::pair<std::string, int>> Values(std::initializer_list<std::pair<const char*, E>> rows)
		{
			std::vector<std::pair<std::string, int>> values;
			for (const auto& [name, value] : rows)
			{
				values.emplace_back(name, static_cast<int>(value));
			}
			return values;
		}
	}

	TEST(FontEnumBinding, ValuesInOrder)
	{
		// The numbers come from the C++ enumerators, not from literals. Renumbering the C++ enum
		// therefore passes as long as the script follows, while a script value that drifts, or a
		// name out of order, fails.
		EXPECT_EQ(EnumValues("FontStyle"),
		          (Values<FontStyle>({{"Default", FontStyle::Default},
		                              {"Bold", FontStyle::Bold},
		                              {"Italic", FontStyle::Italic},
		                              {"BoldItalic", FontStyle::BoldItalic},
		                              {"Bitmap", FontStyle::Bitmap},
		                              {"BoldBitmap", FontStyle::BoldBitmap},
		                              {"ItalicBitmap", FontStyle::ItalicBitmap},
		                              {"BoldItalicBitmap", FontStyle::BoldItalicBitmap}})));
		EXPECT_EQ(EnumValues("Typeface"),
		          (Values<Typeface>({{"CJK_Regular_JP", Typeface::CJK_Regular_JP},
		                             {"CJK_Regular_KR", Typeface::CJK_Regular_KR},
		                             {"CJK_Regular_SC", Typeface::CJK_Regular_SC},
		                             {"CJK_Regular_TC", Typeface::CJK_Regular_TC},
		                             {"CJK_Regular_HK", Typeface::CJK_Regular_HK},
		                             {"MonochromeEmoji", Typeface::MonochromeEmoji},
		                             {"ColorEmoji", Typeface::ColorEmoji},
		                             {"Mplus_Thin", Typeface::Mplus_Thin},
		                             {"Mplus_Light", Typeface::Mplus_Light},
		                             {"Mplus_Regular", Typeface::Mplus_Regular},
		                             {"Mplus_Medium", Typeface::Mplus_Medium},
		                             {"Mplus_Bold", Typeface::Mplus_Bold},
		                             {"Mplus_Heavy", Typeface::Mplus_Heavy},
		                             {"Mplus_Black", Typeface::Mplus_Black},
		                             {"Icon_Awesome_Solid", Typeface::Icon_Awesome_Solid},
		                             {"Icon_Awesome_Brand", Typeface::Icon_Awesome_Brand},
		                             {"Icon_MaterialDesign", Typeface::Icon_MaterialDesign},
		                             {"Thin", Typeface::Thin},
		                             {"Light", Typeface::Light},
		                             {"Regular", Typeface::Regular},
		                             {"Medium", Typeface::Medium},
		                             {"Bold", Typeface::Bold},
		                             {"Heavy", Typeface::Heavy},
		                             {"Black", Typeface::Black}})));
		EXPECT_EQ(EnumValues("FontMethod"),
		          (Values<FontMethod>({{"Bitmap", FontMethod::Bitmap}, {"SDF", FontMethod::SDF}, {"MSDF", FontMethod::MSDF}})));
	}

	TEST(TextStyleBinding, FactoriesGiveTheEngineFields)
	{
		const ColorF red{1, 0, 0, 1};
		// The alpha of 0.25 and the negative y of the offset set the arguments apart, so a mix-up
		// of colours or a lost sign changes the text.
		const ColorF blue{0, 0, 1, 0.25};
		const Vec2 offset{2, -3};
		const std::string r = "ColorF(1, 0, 0, 1)";
		// Fractions are written as quotients of whole numbers. Division rounds to the nearest
		// double, so 1.0 / 5 and 3.0 / 10 are the very values that 0.2 and 0.3 have in C++, and
		// 1.0 / 4 is exactly 0.25.
		const std::string b = "ColorF(0, 0, 1, 1.0 / 4)";
		const std::string v = "Vec2(2, -3)";
		// Each row pairs a script body with the C++ factory called with the same arguments. The
		// first covers the default constructor and the last the copy constructor.
		const std::vector<std::pair<std::string, TextStyle>> cases = {
		    {"TextStyle s; return s;", TextStyle::Default()},
		    {"return TextStyle::Default();", TextStyle::Default()},
		    {"return TextStyle::CustomShader();", TextStyle::CustomShader()},
		    {"return TextStyle::Outline(1.0 / 5, " + r + ");", TextStyle::Outline(0.2, red)},
		    {"return TextStyle::Outline(1.0 / 10, 3.0 / 10, " + b + ");", TextStyle::Outline(0.1, 0.3, blue)},
		    {"return TextStyle::Shadow(" + v + ", " + b + ");", TextStyle::Shadow(offset, blue)},
		    {"return TextStyle::OutlineShadow(1.0 / 5, " + r + ", " + v + ", " + b + ");",
		     TextStyle::OutlineShadow(0.2, red, offset, blue)},
		    {"return TextStyle::OutlineShadow(1.0 / 10, 3.0 / 10, " + r + ", " + v + ", " + b + ");",
		     TextStyle::OutlineShadow(0.1, 0.3, red, offset, blue)},
		    {"TextStyle a = TextStyle::Shadow(" + v + ", " + b + "); TextStyle c(a); return c;",
		     TextStyle::Shadow(offset, blue)},
		};
		for (const auto& [body, expected] : cases)
		{
			EXPECT_EQ(ScriptStyle(body), StyleText(expected)) << body;
		}

		// The values themselves, in float.
		const TextStyle thin = TextStyle::Outline(0.2, red);
		// A single thickness is split evenly around 0.5: 0.2 gives 0.5 + 0.1 = 0.6 and 0.5 - 0.1 =
		// 0.4. The 19 characters compared are exactly the `param` group.
		EXPECT_EQ(StyleText(thin).substr(0, 19), "param (0.6 0.4 0 0)");
		EXPECT_EQ(thin.param.x, 0.6f);
		EXPECT_EQ(thin.param.y, 0.4f);
		// With two thicknesses the second alone sets y: 0.5 - 0.3 = 0.2.
		EXPECT_EQ(TextStyle::Outline(0.1, 0.3, red).param.y, 0.2f);
		// One thickness of 1/5 must equal two of 1/10, which ties the two script overloads to each
		// other.
		EXPECT_EQ(ScriptStyle("return TextStyle::OutlineShadow(1.0 / 5, " + r + ", " + v + ", " + b + ");"),
		          ScriptStyle("return TextStyle::OutlineShadow(1.0 / 10, 1.0 / 10, " + r + ", " + v + ", " + b + ");"));
		// Every colour and offset read at each 4-byte step of the frame.
		for (const char* pad : FramePaddings)
		{
			// The colour and the offset are local variables here, so the binding reads them from
			// the script's stack frame. Each padding shifts where they lie, and the result must
			// not change with it.
			EXPECT_EQ(ScriptStyle(std::string(pad) + " ColorF c = " + b + "; Vec2 o = " + v +
			                      "; return TextStyle::OutlineShadow(1.0 / 5, c, o, c);"),
			          StyleText(TextStyle::OutlineShadow(0.2, blue, offset, blue)))
			    << pad;
		}
		// No fields to read or write from scripts.
		EXPECT_EQ(RunBody(U"void", U"TextStyle s; s.type = 1;").rfind(U"compile error", 0), 0u);
	}

	TEST(FontBinding, SizeAloneIsABitmapFontOfTheRegularTypeface)
	{
		const Font cpp{20, Typeface::Regular};
		ASSERT_FALSE(cpp.isEmpty());
		// The script gives the size alone and relies on the default typeface and style; `cpp`
		// spells the typeface out, so equal names and glyph counts show which default was used.
		const std::optional<Font> font = RunFont("return Font(20);");
		ASSERT_TRUE(font.has_value());
		ASSERT_FALSE(font->isEmpty());
		EXPECT_EQ(font->method(), FontMethod::Bitmap);
		EXPECT_EQ(font->fontSize(), 20);
		EXPECT_EQ(font->familyName(), cpp.familyName());
		EXPECT_EQ(font->styleName(), cpp.styleName());
		EXPECT_EQ(font->num_glyphs(), cpp.num_glyphs());
		// Equality compares the shared font, not its properties: two fonts built alike are still
		// different.
		EXPECT_NE(*font, cpp);

		// Here all four arguments differ from the defaults, so a dropped or swapped one would show
		// in the method, the size or the family name.
		const std::optional<Font> sdf = RunFont("return Font(FontMethod::SDF, 30, Typeface::Bold, FontStyle::Italic);");
		ASSERT_TRUE(sdf.has_value());
		EXPECT_EQ(sdf->method(), FontMethod::SDF);
		EXPECT_EQ(sdf->fontSize(), 30);
		EXPECT_EQ(sdf->familyName(), (Font{FontMethod::SDF, 30, Typeface::Bold, FontStyle::Italic}.familyName()));
	}

	TEST(FontBinding, QueriesEqualTheEngine)
	{
		const Font cpp{20, Typeface::Regular};
		// The expected texts are taken once from the C++ font, with integers widened to int64 for
		// ScriptText. On the script side the integer queries are converted to int32, so they fit
		// the return type chosen below.
		const std::vector<std::pair<std::string, String>> cases = {
		    {"int32(f.fontSize())", ScriptText(int64{cpp.fontSize()})},
		    {"int32(f.ascender())", ScriptText(int64{cpp.ascender()})},
		    {"int32(f.descender())", ScriptText(int64{cpp.descender()})},
		    {"int32(f.height())", ScriptText(int64{cpp.height()})},
		    {"f.spaceWidth()", ScriptText(cpp.spaceWidth())},
		    {"int32(f.indentSize())", ScriptText(int64{cpp.indentSize()})},
		    {"int32(f.getBufferThickness())", ScriptText(int64{cpp.getBufferThickness()})},
		    {"int32(f.num_glyphs())", ScriptText(int64{cpp.num_glyphs()})},
		    {"f.hasColor() ? 1 : 0", ScriptText(int64{cpp.hasColor() ? 1 : 0})},
		    {"f.familyName()", cpp.familyName()},
		    {"f.styleName()", cpp.styleName()},
		};
		for (const char* pad : FramePaddings)
		{
			for (const auto& [expression, expected] : cases)
			{
				// The script's return type is picked from the expression's own text: "Name" means
				// String, as in `f.familyName()`, "space" means double, as in `f.spaceWidth()`,
				// and the rest is int32. A new query of another type needs a branch here.
				const std::string type = (expression.find("Name") != std::string::npos)  ? "String"
				                         : (expression.find("space") != std::string::npos) ? "double"
				                                                                           : "int32";
				// Each query gets a fresh font after the padding, so the handle lies at a
				// different place in the frame for each padding.
				EXPECT_EQ(RunBody(Text(type), Text(std::string(pad) + " Font f(20); return " + expression + ";")),
				          expected)
				    << pad << expression;
			}
		}
	}

	TEST(FontBinding, GlyphQueries)
	{
		const Font cpp{20, Typeface::Regular};
		// The rows for "A" expect "true" outright, so the test stops here if the typeface lacks
		// that glyph.
		ASSERT_TRUE(cpp.hasGlyph(U'A'));
		// Code points go through a `char32` variable to reach the `char32` overload, and quoted
		// texts reach the String one. Rows with a fixed "true" or "false" state a rule; the others
		// only require the same answer as C++.
		const std::vector<std::pair<std::string, String>> cases = {
		    {"char32 c = 0x41; return f.hasGlyph(c);", ScriptText(cpp.hasGlyph(U'A'))},
		    {"char32 c = 0xE000F; return f.hasGlyph(c);", ScriptText(cpp.hasGlyph(char32{0xE000F}))},
		    {"return f.hasGlyph(\"A\");", U"true"},
		    // Two characters shape to two glyphs: not one glyph.
		    {"return f.hasGlyph(\"AB\");", U"false"},
		    {"return f.hasGlyph(\"\");", ScriptText(cpp.hasGlyph(StringView{}))},
		    {"char32 c = 0x41; return f.getGlyphIndex(c) == " + std::to_string(cpp.getGlyphIndex(U'A')) + ";", U"true"},
		    {"return f.getGlyphIndex(\"A\") == " + std::to_string(cpp.getGlyphIndex(U'A')) + ";", U"true"},
		    {"return f.getGlyphIndex(\"AB\") == 0;", U"true"},
		    {"return f.preload(\"Zelvo\");", ScriptText(Font{20}.preload(U"Zelvo"))},
		    // The atlas is the font's own texture.
		    {"f.preload(\"Zelvo\"); Texture t = f.getTexture(); return t == f.getTexture() && !t.isEmpty();",
		     ScriptText([&] {
			     (void)cpp.preload(U"Zelvo");
			     // The glyphs are loaded before the texture is asked for, in the same order as in
			     // the script. The lambda runs while the table is being built.
			     return !cpp.getTexture().isEmpty();
		     }())},
		};
		for (const auto& [body, expected] : cases)
		{
			EXPECT_EQ(RunBody(U"bool", Text("Font f(20); " + body)), expected) << body;
		}
		// The index of 'A' must not be 0, or the row expecting 0 for "AB" could not be told from a
		// real glyph.
		EXPECT_NE(cpp.getGlyphIndex(U'A'), 0u);
	}

	TEST(FontBinding, OutOfTableValuesGiveTheNullFont)
	{
		const std::string path = FontFileLiteral();
		// The shipped file must load in C++ first; otherwise the rows expecting a usable font
		// would fail for a reason outside the binding.
		ASSERT_FALSE((Font{20, FontFile()}.isEmpty()));
		// The bool says whether the font must be empty. Bad numbers come small, negative and too
		// large for a byte: 256, 258 and 265 would leave 0, 2 and 9 if cut to one. Each enum
		// parameter is tried in more than one overload, and a face index of 40 counts as a failed
		// load.
		const std::vector<std::pair<std::string, bool>> cases = {
		    {"Font(20, Typeface::Regular)", false},
		    {"Font(20, Typeface::Icon_MaterialDesign)", false},
		    {"Font(20, Typeface(17))", true},
		    {"Font(20, Typeface(-1))", true},
		    // 265 would be Regular in one byte.
		    {"Font(20, Typeface(265))", true},
		    {"Font(20, Typeface::Regular, FontStyle::BoldItalicBitmap)", false},
		    {"Font(20, Typeface::Regular, FontStyle(8))", true},
		    {"Font(20, Typeface::Regular, FontStyle(258))", true},
		    {"Font(FontMethod::MSDF, 20)", false},
		    {"Font(FontMethod(3), 20)", true},
		    {"Font(FontMethod(-1), 20, Typeface::Regular)", true},
		    {"Font(FontMethod(256), 20, Typeface::Regular)", true},
		    {"Font(20, " + path + ")", false},
		    {"Font(20, " + path + ", FontStyle(-3))", true},
		    {"Font(20, " + path + ", 0)", false},
		    {"Font(20, " + path + ", 0, FontStyle(9))", true},
		    {"Font(FontMethod::SDF, 20, " + path + ")", false},
		    {"Font(FontMethod(5), 20, " + path + ")", true},
		    {"Font(FontMethod::SDF, 20, " + path + ", 0)", false},
		    {"Font(FontMethod(5), 20, " + path + ", 0)", true},
		    {"Font(FontMethod::SDF, 20, " + path + ", 0, FontStyle(100))", true},
		    // Missing and broken files.
		    {"Font(20, \"/no/such/font.ttf\")", true},
		    {"Font(FontMethod::MSDF, 20, \"/no/such/font.ttf\", 3)", true},
		    {"Font(20, " + path + ", 40)", true},
		    {"Font()", true},
		};
		for (const auto& [expression, empty] : cases)
		{
			// An empty font must say so twice, through `isEmpty()` and through its conversion to
			// bool; a usable one gives "false" here.
			EXPECT_EQ(RunBody(U"bool", Text("Font f = " + expression + "; return f.isEmpty() && !bool(f);")),
			          ScriptText(empty))
			    << expression;
		}

		// Files that are no fonts: garbage, headers of the font formats with nothing behind them, nothing at all.
		ScriptFiles files;
		// The explicit length of 4 keeps the zero bytes, as the string would otherwise end at the
		// first one. The contents are 17, 48, 12 and 0 bytes long, and the failure message tells
		// them apart by that size.
		const std::string contents[] = {std::string("not a font at all"), "wOFF" + std::string(44, '\0'),
		                                std::string("\0\1\0\0", 4) + std::string(8, '\0'), std::string()};
		for (const std::string& content : contents)
		{
			// Each round writes its content to the same file name, so the file has to be written
			// before the expressions that load it run.
			const std::string bad = "\"" + Utf8(files.write("bad.ttf", content)) + "\"";
			// The three expressions cover a path alone, a method with a face index, and a method
			// without one.
			for (const std::string& expression : {"Font(20, " + bad + ")", "Font(FontMethod::SDF, 20, " + bad + ", 0)",
			                                      "Font(FontMethod::MSDF, 20, " + bad + ")"})
			{
				// A null font can still be called: the DrawableText it returns keeps the text
				// "abc", so scripts need no check before calling it.
				EXPECT_EQ(RunBody(U"bool", Text("Font f = " + expression + "; return f.isEmpty() && f(\"abc\").text == \"abc\";")),
				          U"true")
				    << expression << " of " << content.size() << " bytes";
			}
		}
	}

	TEST(FontBinding, HandlesShareTheirFont)
	{
		const std::string path = FontFileLiteral();
		// Equality follows the shared font: loading one file twice gives two fonts, while copying
		// or assigning a handle gives one. `release()` empties only the handle it is called on, so
		// after `b.release()` `a` still reports 20, and two empty handles are equal. Swapping or
		// assigning a font to itself must not lose it.
		const std::vector<std::pair<std::string, String>> cases = {
		    {"Font a(20, " + path + "); Font b(20, " + path + "); return a == b;", U"false"},
		    {"Font a(20, " + path + "); Font b = a; return a == b;", U"true"},
		    {"Font a(20, " + path + "); Font b; b = a; return a == b && !b.isEmpty();", U"true"},
		    {"Font a(20, " + path + "); Font b(a); b.release(); return b.isEmpty() && !a.isEmpty() && a.fontSize() == 20;",
		     U"true"},
		    {"Font a(20, " + path + "); Font b(a); b.release(); return a == b;", U"false"},
		    {"Font a; Font b; return a == b;", U"true"},
		    {"Font a(20); Font b(30); a.swap(b); return a.fontSize() == 30 && b.fontSize() == 20;", U"true"},
		    {"Font a(20); a.swap(a); return a.fontSize() == 20;", U"true"},
		    {"Font a(20); a = a; return a.fontSize() == 20;", U"true"},
		    {"Font a(20); return a.setIndentSize(7).indentSize() == 7;", U"true"},
		    {"Font a(FontMethod::SDF, 20); return a.setBufferThickness(5).getBufferThickness() == 5;",
		     ScriptText(Font{FontMethod::SDF, 20}.setBufferThickness(5).getBufferThickness() == 5)},
		};
		// Copying, assigning and swapping pass handles by their address in the frame, so every
		// case is repeated for each padding.
		for (const char* pad : FramePaddings)
		{
			for (const auto& [body, expected] : cases)
			{
				EXPECT_EQ(RunBody(U"bool", Text(std::string(pad) + " " + body)), expected) << pad << body;
			}
		}
	}

	TEST(FontBinding, AddFallbackOfAnEmptyFontFails)
	{
		const String message = U"Font::addFallback() failed (font is empty)";
		{
			LogCapture log;
			// The empty result means that the void body ran through without an exception: the
			// refusal is reported in the log and nowhere else.
			EXPECT_EQ(RunBody(U"void", U"Font f(20); Font none; f.addFallback(none);"), U"");
			std::vector<CapturedLogLine> failures;
			for (const CapturedLogLine& line : log.lines())
			{
				// Only exact matches are gathered, so other lines logged while the font loads do
				// not disturb the count.
				if (line.text == message)
				{
					failures.push_back(line);
				}
			}
			// Exactly one line is wanted, and the check is fatal because the next line reads the
			// first element.
			ASSERT_EQ(failures.size(), 1u);
			EXPECT_EQ(failures[0].level, EngineLogLevel::Fail);
		}
		{
			// A second capture in a scope of its own, so the failure logged above cannot be found
			// by the check below.
			LogCapture log;
			EXPECT_EQ(RunBody(U"bool", U"Font f(20); Font g(20, Typeface::Icon_MaterialDesign); f.addFallback(g); "
			                           U"return f.fontSize() == 20;"),
			          U"true");
			// A usable fallback must not log the failure, and the expression above shows that the
			// font keeps its size after being given one.
			EXPECT_FALSE(log.contains(message));
		}
	}

	// Constructors and members of Font in the order they are registered, as scripts declare them (the engine writes
	// the GlyphIndex typedef as its uint32).
	TEST(FontBinding, RegisteredInOrderAsWritten)
	{
		// `opCall` is listed once for each number of arguments, from one to ten of `?`, which
		// accepts any type, besides the forms with none and with a single String. A change to that
		// limit in the binding needs the rows here changed with it. Default arguments are spelled
		// out, so the fallback to `Typeface::Regular` and `FontStyle::Default` is part of what is
		// listed.
		ShapeDeclarations::ExpectDeclarations({
		    .type = "Font",
		    .constructors = {
		        "void f()",
		        "void f(const Font& in)",
		        "void f(int32, const String& in path, FontStyle style = FontStyle::Default)",
		        "void f(int32, const String& in path, size_t faceIndex, FontStyle style = FontStyle::Default)",
		        "void f(int32, Typeface typeface = Typeface::Regular, FontStyle style = FontStyle::Default)",
		        "void f(FontMethod fontMethod, int32, const String& in path, FontStyle style = FontStyle::Default)",
		        "void f(FontMethod fontMethod, int32, const String& in path, size_t faceIndex, FontStyle style = FontStyle::Default)",
		        "void f(FontMethod fontMethod, int32, Typeface typeface = Typeface::Regular, FontStyle style = FontStyle::Default)",
		    },
		    .methods = {
		        "Font& opAssign(const Font& in)",
		        "void release()",
		        "bool opImplConv() const",
		        "bool isEmpty() const",
		        "bool opEquals(const Font& in)",
		        "void addFallback(const Font& in) const",
		        "const String& familyName() const",
		        "const String& styleName() const",
		        "bool hasColor() const",
		        "int32 fontSize() const",
		        "int32 ascender() const",
		        "int32 descender() const",
		        "int32 height() const",
		        "double spaceWidth() const",
		        "int32 indentSize() const",
		        "const Font& setIndentSize(int32) const",
		        "const Font& setBufferThickness(int32) const",
		        "int32 getBufferThickness() const",
		        "bool hasGlyph(char32) const",
		        "bool hasGlyph(const String& in)",
		        "uint32 num_glyphs() const",
		        "uint32 getGlyphIndex(char32) const",
		        "uint32 getGlyphIndex(const String& in)",
		        "bool preload(const String& in)",
		        "const Texture& getTexture() const",
		        "DrawableText opCall() const",
		        "DrawableText opCall(const String& in) const",
		        "DrawableText opCall(const ?&in) const",
		        "DrawableText opCall(const ?&in, const ?&in) const",
		        "DrawableText opCall(const ?&in, const ?&in, const ?&in) const",
		        "DrawableText opCall(const ?&in, const ?&in, const ?&in, const ?&in) const",
		        "DrawableText opCall(const ?&in, const ?&in, const ?&in, const ?&in, const ?&in) const",
		        "DrawableText opCall(const ?&in, const ?&in, const ?&in, const ?&in, const ?&in, const ?&in) const",
		        "DrawableText opCall(const ?&in, const ?&in, const ?&in, const ?&in, const ?&in, const ?&in, const ?&in) const",
		        "DrawableText opCall(const ?&in, const ?&in, const ?&in, const ?&in, const ?&in, const ?&in, const ?&in, const ?&in) const",
		        "DrawableText opCall(const ?&in, const ?&in, const ?&in, const ?&in, const ?&in, const ?&in, const ?&in, const ?&in, const ?&in) const",
		        "DrawableText opCall(const ?&in, const ?&in, const ?&in, const ?&in, const ?&in, const ?&in, const ?&in, const ?&in, const ?&in, const ?&in) const",
		        "void swap(Font& inout)",
		    },
		});
	}
}
