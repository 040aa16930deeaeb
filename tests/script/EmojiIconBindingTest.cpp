// Emoji and Icon as scripts see them, on the system's emoji and icon faces: the declarations in registration order,
// the icon's type rule, the look-ups and every image compared with the same engine calls in C++, silhouettes read
// pixel by pixel, and bad input (empty or unknown text, glyph indices and sizes out of range) giving empty results.
#include <gtest/gtest.h>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <vector>
#include <fmt/format.h>
#include "DeclarationChecks.hpp"
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "SystemEmojiFaces.hpp"
#include "zlv/Emoji.hpp"
#include "zlv/Icon.hpp"
#include "zlv/Image.hpp"
#include "zlv/Script.hpp"

namespace zlv::test::EmojiIconBindingTests
{
	namespace
	{
		using namespace AngelScript;
		using ScriptTestText::Text;

		std::string Utf8(const String& text)
		{
			return TextCodec::ToUTF8(text);
		}

		// The faces for every test of this file.
		class EmojiIconBinding : public ::testing::Test
		{
		protected:
			SystemEmojiFaces m_faces;
		};

		// "Image main() { <body> }": a copy of the image the script returns, or nothing when the script did not
		// return one.
		std::optional<Image> RunImage(const std::string& body)
		{
			std::optional<Image> kept;
			const String result = RunScript(Text("Image main() { " + body + " }"), U"Image", [&](const void* object) {
				// The script's slot may sit at a 4-byte step: read it through an aligned view, never destroyed here.
				alignas(Image) unsigned char bytes[sizeof(Image)];
				std::memcpy(bytes, object, sizeof(Image));
				kept.emplace(*std::launder(reinterpret_cast<const Image*>(bytes)));
				return String{U"kept"};
			});
			EXPECT_EQ(result, U"kept") << body;
			return kept;
		}

		bool Same(const Image& a, const Image& b)
		{
			return (a.size() == b.size()) && ((a.size_bytes() == 0) || (std::memcmp(a.data(), b.data(), a.size_bytes()) == 0));
		}

		// The image a script body returns equals `expected`, byte for byte.
		void ExpectImage(const std::string& body, const Image& expected)
		{
			const std::optional<Image> got = RunImage(body);
			ASSERT_TRUE(got.has_value()) << body;
			EXPECT_EQ(got->size(), expected.size()) << body;
			EXPECT_TRUE(Same(*got, expected)) << body;
		}

		// The text of the emoji a script body returns.
		String RunEmoji(const std::string& body)
		{
			return RunScript(Text("Emoji main() { " + body + " }"), U"Emoji", [](const void* object) {
				// Copied where it lies (this source is built for objects in script frames).
				const Emoji copy = *static_cast<const Emoji*>(object);
				return U"[" + copy.codePoints + U"]";
			});
		}

		std::string Hex(const uint32 code)
		{
			return fmt::format("0x{:X}", code);
		}

		// Emoji texts as script literals and as engine text.
		struct EmojiText
		{
			const char* utf8;
			bool found;
		};
		const EmojiText EmojiTexts[] = {
		    {"😀", true},           // one code point
		    {"👍🏽", true},           // with a skin-tone modifier
		    {"👨‍👩‍👧", true},        // joined by zero-width joiners
		    {"😀😀", false},         // two emoji: no single glyph
		    {"", false},             // nothing
		    {"a", false},            // not in the emoji face
		};

		// Icon codes with what the shipped faces hold: Font Awesome 4.7 serves the solid and the brand rows and has
		// codes from U+F000 on; Material Design Icons 1.6.50 has its codes below U+10000, where the type rule sends
		// codes to the Awesome faces, so no type-1 code has a glyph.
		struct IconCode
		{
			uint32 code;
			int type;
			bool found;
		};
		const IconCode IconCodes[] = {
		    {0x0, 0, false},        {0x41, 0, false},       {0xF000, 0, true},  // glass
		    {0xF09B, 0, true},                                                  // a brand icon (github)
		    {0xF015, 0, true},                                                  // home
		    {0xF673, 0, false},                                                 // in the Material Design face only
		    {0xFFFF, 0, false},     {0x10000, 1, false},    {0xF0000, 1, false}, {0xFFFFFFFF, 1, false},
		};
	}

	TEST_F(EmojiIconBinding, DeclarationsInRegistrationOrder)
	{
		using namespace DeclarationChecks;
		const std::vector<std::string> emojiFunctions = {
		    "bool HasGlyph(const String& in)",
		    "uint32 GetGlyphIndex(const String& in)",
		    "Image CreateImage(const String& in)",
		    "Image CreateImageByGlyphIndex(uint32)",
		    "Image CreateSilhouetteImage(const String& in)",
		    "Image CreateSilhouetteImageByGlyphIndex(uint32)",
		};
		const std::vector<std::string> iconFunctions = {
		    "bool HasGlyph(uint32)",
		    "Image CreateImage(uint32 code, int32 size)",
		    "Image CreateSDFImage(uint32 code, int32 size)",
		    "Image CreateMSDFImage(uint32 code, int32 size)",
		};
		ExpectDeclarations("Emoji", {},
		                   {"void f()", "void f(const Emoji& in)", "void f(const String& in)"},
		                   {"Emoji& opAssign(const Emoji& in)"}, emojiFunctions);
		ExpectDeclarations("Icon", {"uint8 type", "uint32 code"}, {"void f(const Icon &in)", "void f(uint32 code) explicit"},
		                   {}, iconFunctions);

		// The constructors of Texture, those from an emoji and an icon last (their methods are checked by the
		// texture tests).
		ExpectDeclarations("Texture", {},
		                   {"void f()",
		                    "void f(const Texture& in)",
		                    "void f(const Image& in, TextureDesc = TextureDesc::Unmipped) explicit",
		                    "void f(const String& in, TextureDesc = TextureDesc::Unmipped) explicit",
		                    "void f(const String& in, const String& in, TextureDesc = TextureDesc::Unmipped)",
		                    "void f(const Color& in, const String& in, TextureDesc = TextureDesc::Unmipped)",
		                    "void f(const Emoji& in, TextureDesc = TextureDesc::Mipped) explicit",
		                    "void f(const Icon& in, int32 size, TextureDesc = TextureDesc::Mipped) explicit"},
		                   {}, {});

		// The global functions in registration order: each namespace's, then its one global function.
		asIScriptEngine* engine = Script::GetEngine();
		std::vector<std::string> got;
		for (asUINT i = 0; i < engine->GetGlobalFunctionCount(); ++i)
		{
			const asIScriptFunction* f = engine->GetGlobalFunctionByIndex(i);
			const std::string ns = f->GetNamespace();
			const std::string name = f->GetName();
			if ((ns == "Emoji") || (ns == "Icon") || (ns.empty() && ((name == "_emoji") || (name == "_icon"))))
			{
				got.push_back((ns.empty() ? "" : ns + "::") + Normalised(f->GetDeclaration(true, false, true)));
			}
		}
		std::vector<std::string> want;
		for (const std::string& f : emojiFunctions)
		{
			want.push_back("Emoji::" + Normalised(f));
		}
		want.push_back(Normalised("Emoji _emoji(const String& in)"));
		for (const std::string& f : iconFunctions)
		{
			want.push_back("Icon::" + Normalised(f));
		}
		want.push_back(Normalised("Icon _icon(uint32)"));
		EXPECT_EQ(got, want);

		// The constant of namespace Emoji.
		const int index = engine->GetGlobalPropertyIndexByDecl("const Point Emoji::ImageSize");
		EXPECT_GE(index, 0);
	}

	TEST_F(EmojiIconBinding, ImageSizeIsAConstant)
	{
		EXPECT_EQ(Evaluate(U"bool", U"Emoji::ImageSize == Point(136, 128)"), U"true");
		EXPECT_EQ(Evaluate(U"int32", U"Emoji::ImageSize.x * 1000 + Emoji::ImageSize.y"),
		          ScriptText(int64{Emoji::ImageSize.x * 1000 + Emoji::ImageSize.y}));
		EXPECT_TRUE(RunBody(U"void", U"Emoji::ImageSize = Point(1, 1);").starts_with(U"compile error"));
		EXPECT_TRUE(RunBody(U"void", U"Emoji::ImageSize.x = 1;").starts_with(U"compile error"));
	}

	TEST_F(EmojiIconBinding, IconTypesFollowTheCode)
	{
		for (const IconCode& c : IconCodes)
		{
			const Icon icon{c.code};
			const String type = ScriptText(int64{static_cast<int>(icon.type)});
			EXPECT_EQ(static_cast<int>(icon.type), c.type) << Hex(c.code);
			EXPECT_EQ(Evaluate(U"int32", Text(fmt::format("int32(Icon({}).type)", c.code))), type) << Hex(c.code);
			EXPECT_EQ(Evaluate(U"int32", Text(fmt::format("int32(_icon({}).type)", c.code))), type) << Hex(c.code);
			EXPECT_EQ(Evaluate(U"uint32", Text(fmt::format("_icon({}).code", c.code))), ScriptText(uint64{icon.code}))
			    << Hex(c.code);
			// The copy keeps both fields, also a type written by hand.
			EXPECT_EQ(RunBody(U"uint32",
			                  Text(fmt::format("Icon a({}); a.type = 7; Icon b(a); return uint32(b.type) * 1000 + b.code % 1000;",
			                                   c.code))),
			          ScriptText(uint64{7000 + c.code % 1000}))
			    << Hex(c.code);
		}
		// The code constructor is explicit.
		EXPECT_TRUE(RunBody(U"void", U"Icon i = 0xF000;").starts_with(U"compile error"));
	}

	TEST_F(EmojiIconBinding, HasGlyphTellsWhatTheShippedFacesHold)
	{
		for (const IconCode& c : IconCodes)
		{
			EXPECT_EQ(Icon::HasGlyph(c.code), c.found) << Hex(c.code);
			EXPECT_EQ(Evaluate(U"bool", Text(fmt::format("Icon::HasGlyph({})", c.code))), ScriptText(c.found))
			    << Hex(c.code);
		}
	}

	TEST_F(EmojiIconBinding, IconImagesEqualTheEngines)
	{
		for (const IconCode& c : IconCodes)
		{
			for (const int32 size : {1, 20, 48})
			{
				const std::string args = fmt::format("{}, {}", c.code, size);
				const Image bitmap = Icon::CreateImage(c.code, size);
				if (size >= 20)
				{
					EXPECT_EQ(bitmap.isEmpty(), !c.found) << args;
				}
				ExpectImage("return Icon::CreateImage(" + args + ");", bitmap);
				ExpectImage(fmt::format("return Image(Icon({}), {});", c.code, size), Image{Icon{c.code}, size});
				ExpectImage("int32 pad = 1; Icon i(" + std::to_string(c.code) + "); return Image(i, " +
				                std::to_string(size) + ");",
				            Image{Icon{c.code}, size});
				ExpectImage("return Icon::CreateSDFImage(" + args + ");", Icon::CreateSDFImage(c.code, size, 3));
				ExpectImage("return Icon::CreateMSDFImage(" + args + ");", Icon::CreateMSDFImage(c.code, size, 3));
			}
		}
		// The fields have the margin of three pixels on each side.
		const Image plain = Icon::CreateSDFImage(0xF000, 32, 0);
		const std::optional<Image> field = RunImage("return Icon::CreateSDFImage(0xF000, 32);");
		ASSERT_TRUE(field.has_value());
		EXPECT_EQ(field->width(), plain.width() + 6);
		EXPECT_EQ(field->height(), plain.height() + 6);
	}

	TEST_F(EmojiIconBinding, IconImagesOfBadSizesAreEmpty)
	{
		for (const int64 size : {int64{0}, int64{-1}, int64{-2147483647 - 1}, int64{16385}, int64{100000},
		                         int64{2147483647}})
		{
			const int32 s = static_cast<int32>(size);
			EXPECT_TRUE(Icon::CreateImage(0xF000, s).isEmpty()) << size;
			EXPECT_TRUE(Icon::CreateSDFImage(0xF000, s, 3).isEmpty()) << size;
			EXPECT_TRUE(Icon::CreateMSDFImage(0xF000, s, 3).isEmpty()) << size;
			const std::string n = fmt::format("int32({})", size);
			for (const std::string& expression :
			     {"Icon::CreateImage(0xF000, " + n + ")", "Icon::CreateSDFImage(0xF000, " + n + ")",
			      "Icon::CreateMSDFImage(0xF000, " + n + ")", "Image(Icon(0xF000), " + n + ")"})
			{
				EXPECT_EQ(Evaluate(U"bool", Text(expression + ".isEmpty()")), U"true") << expression;
			}
		}
	}

	TEST_F(EmojiIconBinding, EmojiLookUpsEqualTheEngines)
	{
		for (const EmojiText& e : EmojiTexts)
		{
			const String text = Text(e.utf8);
			const std::string literal = fmt::format("\"{}\"", e.utf8);
			EXPECT_EQ(Emoji::HasGlyph(text), e.found) << e.utf8;
			EXPECT_EQ(Evaluate(U"bool", Text("Emoji::HasGlyph(" + literal + ")")), ScriptText(e.found)) << e.utf8;
			EXPECT_EQ(Evaluate(U"uint32", Text("Emoji::GetGlyphIndex(" + literal + ")")),
			          ScriptText(uint64{Emoji::GetGlyphIndex(text)}))
			    << e.utf8;
			EXPECT_EQ(Emoji::GetGlyphIndex(text) != 0, e.found) << e.utf8;
		}
		// A long text is no single glyph.
		EXPECT_EQ(RunBody(U"bool", U"String s; for (int i = 0; i < 1000; ++i) { s += \"😀\"; } "
		                           U"return !Emoji::HasGlyph(s) && Emoji::GetGlyphIndex(s) == 0 && "
		                           U"Emoji::CreateImage(s).isEmpty() && Image(Emoji(s)).isEmpty();"),
		          U"true");
	}

	TEST_F(EmojiIconBinding, EmojiImagesEqualTheEngines)
	{
		for (const EmojiText& e : EmojiTexts)
		{
			const String text = Text(e.utf8);
			const std::string literal = fmt::format("\"{}\"", e.utf8);
			const Image image = Emoji::CreateImage(text);
			EXPECT_EQ(image.isEmpty(), !e.found) << e.utf8;
			if (e.found)
			{
				EXPECT_EQ(image.size(), Emoji::ImageSize) << e.utf8;
			}
			ExpectImage("return Emoji::CreateImage(" + literal + ");", image);
			ExpectImage("return Image(Emoji(" + literal + "));", Image{Emoji{text}});
			// Off the 8-byte step in the frame.
			ExpectImage("int32 pad = 1; Emoji e = _emoji(" + literal + "); return Image(e);", Image{Emoji{text}});
			ExpectImage("return Emoji::CreateImageByGlyphIndex(Emoji::GetGlyphIndex(" + literal + "));",
			            Emoji::CreateImageByGlyphIndex(Emoji::GetGlyphIndex(text)));
			ExpectImage("return Emoji::CreateSilhouetteImage(" + literal + ");", Emoji::CreateSilhouetteImage(text));
		}
		// Glyph index 0 and indices beyond the face give empty images.
		for (const uint64 index : {uint64{0}, uint64{0xFFFFFF}, uint64{0xFFFFFFFF}})
		{
			const auto glyph = static_cast<GlyphIndex>(index);
			EXPECT_TRUE(Emoji::CreateImageByGlyphIndex(glyph).isEmpty()) << index;
			ExpectImage(fmt::format("return Emoji::CreateImageByGlyphIndex({});", index),
			            Emoji::CreateImageByGlyphIndex(glyph));
			ExpectImage(fmt::format("return Emoji::CreateSilhouetteImageByGlyphIndex({});", index),
			            Emoji::CreateSilhouetteImageByGlyphIndex(glyph));
		}
	}

	TEST_F(EmojiIconBinding, SilhouettesAreWhiteWithTheColourImagesAlpha)
	{
		for (const char* utf8 : {"😀", "👍🏽"})
		{
			const std::string literal = fmt::format("\"{}\"", utf8);
			const Image colour = Emoji::CreateImage(Text(utf8));
			ASSERT_FALSE(colour.isEmpty()) << utf8;
			// The colour image has colour, and both clear and opaque pixels: the checks below are not vacuous.
			size_t coloured = 0;
			size_t clear = 0;
			size_t opaque = 0;
			for (const Color& p : colour)
			{
				coloured += ((p.a != 0) && ((p.r != 255) || (p.g != 255) || (p.b != 255)));
				clear += (p.a == 0);
				opaque += (p.a == 255);
			}
			EXPECT_GT(coloured, 100u) << utf8;
			EXPECT_GT(clear, 100u) << utf8;
			EXPECT_GT(opaque, 100u) << utf8;

			for (const std::string& body :
			     {"return Emoji::CreateSilhouetteImage(" + literal + ");",
			      "return Emoji::CreateSilhouetteImageByGlyphIndex(Emoji::GetGlyphIndex(" + literal + "));"})
			{
				const std::optional<Image> silhouette = RunImage(body);
				ASSERT_TRUE(silhouette.has_value()) << body;
				ASSERT_EQ(silhouette->size(), colour.size()) << body;
				size_t wrong = 0;
				for (int32 y = 0; y < colour.height(); ++y)
				{
					for (int32 x = 0; x < colour.width(); ++x)
					{
						const Color s = (*silhouette)[y][x];
						wrong += ((s.r != 255) || (s.g != 255) || (s.b != 255) || (s.a != colour[y][x].a));
					}
				}
				EXPECT_EQ(wrong, 0u) << body;
			}
		}
		EXPECT_EQ(Evaluate(U"bool", U"Emoji::CreateSilhouetteImage(\"\").isEmpty()"), U"true");
	}

	TEST_F(EmojiIconBinding, EmojiValuesCopyTheirText)
	{
		const std::string long1000(1000, 'x');
		struct Case
		{
			std::string body;
			std::string expected;
		};
		const Case cases[] = {
		    {"Emoji e; return e;", "[]"},
		    {"Emoji e(\"😀\"); return e;", "[😀]"},
		    {"Emoji e = \"👍🏽\"; return e;", "[👍🏽]"},
		    {"return _emoji(\"ab\");", "[ab]"},
		    {"Emoji e(\"x\"); Emoji f(e); e = Emoji(\"y\"); return f;", "[x]"},
		    {"Emoji e(\"x\"); Emoji f; f = e; e = Emoji(); return f;", "[x]"},
		    {"Emoji e(\"😀\"); e = e; return e;", "[😀]"},
		    {"int32 pad = 1; Emoji e(\"" + long1000 + "\"); e = e; Emoji f = e; return f;", "[" + long1000 + "]"},
		    {"Emoji e(\"" + long1000 + "\"); Emoji f(\"z\"); f = e; e = f; return e;", "[" + long1000 + "]"},
		};
		for (const Case& c : cases)
		{
			EXPECT_EQ(Utf8(RunEmoji(c.body)), c.expected) << c.body;
		}
		// Nothing to read or write from a script.
		EXPECT_TRUE(RunBody(U"void", U"Emoji e; e.codePoints = \"a\";").starts_with(U"compile error"));
	}
}
