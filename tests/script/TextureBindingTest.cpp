// The texture vocabulary as scripts see it on the headless engine: every TextureFormat row against the engine's
// table read in C++, values outside the enumeration, the constants, TextureDesc, and the texture-holding values'
// fields and copies (the headless back end makes only the null texture).
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <fmt/format.h>
#include <angelscript.h>
#include "ShapeDeclarations.hpp"
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/TextureFormat.hpp"
#include "zlv/TextureRegion.hpp"

namespace zlv::test::TextureBindingTests
{
	namespace
	{
		using ScriptTestText::Text;

		// The seven table columns of a format as one line.
		std::string Columns(const TextureFormat& f)
		{
			// The order here is fixed by the queries in ScriptColumns and by the literal rows in
			// EveryFormatRowReadsTheEngineTable. fmt prints the last column as true or false, the
			// same words a script bool gives.
			return fmt::format("{} {} {} {} {} {} {}", f.DXGIFormat(), f.GLInternalFormat(), f.GLFormat(), f.GLType(),
			                   f.pixelSize(), f.num_channels(), f.isSRGB());
		}

		// Builds the same line as Columns from the script side, evaluating one small script per
		// column. The argument is script source for a format, such as
		// "TextureFormat(TexturePixelFormat(3))", and each query is appended to it as a method
		// call.
		std::string ScriptColumns(const std::string& format)
		{
			// Must list the same seven queries in the same order as Columns, since the two lines
			// are compared as plain text.
			const char* queries[] = {"DXGIFormat()", "GLInternalFormat()", "GLFormat()", "GLType()",
			                         "pixelSize()", "num_channels()",   "isSRGB()"};
			std::string line;
			for (const char* query : queries)
			{
				// Wrapping the pointer in a std::string makes this compare characters. Comparing
				// two const char pointers would compare addresses.
				const bool isBool = std::string{query} == "isSRGB()";
				// The declared return type has to suit the query. Numbers are widened to int64,
				// which holds any 32-bit signed or unsigned value unchanged, and isSRGB stays a
				// bool so that it prints as a word.
				const String value =
				    Evaluate(isBool ? U"bool" : U"int64", Text(fmt::format("{}.{}", format, query)));
				// The separator is skipped for the first column only, so the line has no leading
				// space and can equal the fmt output exactly.
				line += (line.empty() ? "" : " ") + TextCodec::ToUTF8(value);
			}
			return line;
		}

		// Used for C++ values and for script results alike, so equal rectangles give equal text.
		// The order is left, top, right, bottom, not a position and a size.
		std::string FloatRectText(const FloatRect& r)
		{
			return fmt::format("{} {} {} {}", r.left, r.top, r.right, r.bottom);
		}

		// Takes a whole function body rather than an expression, so a row can declare, copy and
		// assign values before it returns the rectangle.
		String RunFloatRect(const std::string& body)
		{
			// The source is joined with + instead of fmt, so braces in a body would need no
			// escaping.
			return RunScript(Text("FloatRect main() { " + body + " }"), U"FloatRect", [](const void* object) {
				FloatRect r;
				// Copies the bytes out of the untyped result into a properly typed local before
				// any member is read. This relies on FloatRect being trivially copyable and on the
				// script type having the same layout.
				std::memcpy(&r, object, sizeof(r));
				return Text(FloatRectText(r));
			});
		}
	}

	// Each value is checked as a full row of seven columns, so a format that maps to the wrong row
	// shows up even where some of its columns happen to agree.
	TEST(TextureBinding, EveryFormatRowReadsTheEngineTable)
	{
		// The table's own rows, and values a script can form that lie outside it: those answer as Unknown.
		for (const int value : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 255, 256, 257, -1, 2147483647})
		{
			// The expectation is chosen here in C++: 9 is the last row and is cast as it stands,
			// while 10 expects Unknown. The value 257 is there to catch narrowing, because cut to
			// one byte it would become 1 and answer with the R8G8B8A8_Unorm row.
			const TextureFormat expected{(0 <= value && value <= 9) ? static_cast<TexturePixelFormat>(value)
			                                                        : TexturePixelFormat::Unknown};
			// The number goes into the source as text, so the conversion to the enum, including
			// that of -1, happens inside the script.
			EXPECT_EQ(ScriptColumns(fmt::format("TextureFormat(TexturePixelFormat({}))", value)), Columns(expected))
			    << value;
		}
		// The numbers the table holds, independently of the engine's copy of it.
		EXPECT_EQ(Columns(TextureFormat::R32G32B32A32_Float), "2 34836 6408 5126 16 4 false");
		// Read in the order of Columns: DXGI format 29, GL internal format 35907, GL format 6408,
		// GL type 5121, then 4 bytes per pixel, 4 channels and sRGB set. The float row above has
		// the same channel count but 16 bytes, 4 for each channel.
		EXPECT_EQ(Columns(TextureFormat::R8G8B8A8_Unorm_SRGB), "29 35907 6408 5121 4 4 true");
		// This is also the line that the values outside the table must produce, so fixing it here
		// fixes their expected answer too.
		EXPECT_EQ(Columns(TextureFormat::Unknown), "0 0 0 0 0 0 false");
	}

	// Covers the enumerators' numbers, then equality between formats built in different ways, then
	// the TextureDesc values.
	TEST(TextureBinding, ConstantsAndEquality)
	{
		// Both members are plain text: the expression is pasted into a script, and the expected
		// value is what the result should print as.
		struct Case
		{
			const char* expression;
			const char* expected;
		};
		// The value 12 lies past the last format, 9, and still equals Unknown, so such a value
		// must not keep an identity of its own. The row with two different formats expects false,
		// which an equality that accepted everything would fail. The nested construction checks
		// that copying a format keeps its value.
		const Case cases[] = {
		    {"int32(TextureFormat::Unknown)", "0"},
		    {"int32(TextureFormat::R8G8B8A8_Unorm)", "1"},
		    {"int32(TextureFormat::R16G16_Float)", "3"},
		    {"int32(TextureFormat::R11G11B10_UFloat)", "6"},
		    {"int32(TextureFormat::R32G32B32A32_Float)", "9"},
		    {"TextureFormat::R16G16_Float == TexturePixelFormat::R16G16_Float", "true"},
		    {"TextureFormat() == TextureFormat(TexturePixelFormat::Unknown)", "true"},
		    {"TextureFormat(TexturePixelFormat(12)) == TextureFormat(TextureFormat::Unknown)", "true"},
		    {"TextureFormat(TextureFormat::R32_Float) == TextureFormat(TextureFormat::R32G32_Float)", "false"},
		    {"TextureFormat(TextureFormat(TextureFormat::R32_Float)) == TextureFormat(TextureFormat::R32_Float)", "true"},
		    {"int32(TextureDesc::Unmipped)", "0"},
		    {"int32(TextureDesc::MippedSRGB)", "3"},
		    {"int32(TextureDesc::SDF)", "4"},
		};
		for (const Case& c : cases)
		{
			// The script's return type is derived from the expected text, so a new row needs no
			// type column. It also means that expected text other than true or false is evaluated
			// as int32.
			const bool isBool = std::string{c.expected} == "true" || std::string{c.expected} == "false";
			// The expression is streamed because every row fails at this same line.
			EXPECT_EQ(Evaluate(isBool ? U"bool" : U"int32", Text(c.expression)), Text(c.expected)) << c.expression;
		}
		// A TexturePixelFormat converts to a TextureFormat where one is expected.
		EXPECT_EQ(RunBody(U"int64", U"TextureFormat f = TextureFormat::R32G32B32A32_Float; return f.pixelSize();"), U"16");
	}

	// Without real textures, what can be checked is that empty ones behave as values: they copy,
	// compare equal, can be released, and leave the other fields of the types that hold them
	// intact.
	TEST(TextureBinding, NullTexturesAndTheirValues)
	{
		// A body does its own checking and returns one bool, so several fields can be tested
		// without a converter for each type.
		struct Case
		{
			const char* body;
			const char* expected;
		};
		// A path that does not exist must give an empty texture and let the script carry on, and a
		// copy of it must compare equal. In the last row b starts as a default value and is then
		// assigned, so a width of 3 and a radius of 1 can come only from a's RoundRect(1, 2, 3, 4,
		// 1).
		const Case cases[] = {
		    {"Texture t; return t.isEmpty() && !bool(t) && t.width() == 0;", "true"},
		    {"Texture t(\"\"); return t.isEmpty();", "true"},
		    {"Texture t(\"/no/such/file.png\"); Texture u = t; return u == t && u.isEmpty();", "true"},
		    {"Texture t; t.release(); return t.isEmpty();", "true"},
		    {"TextureRegion r; return r.texture.isEmpty() && r.size.x == 0 && r.size.y == 0;", "true"},
		    {"TexturedQuad q; return q.texture.isEmpty() && q.center.x == 0 && q.quad.p2.x == 0;", "true"},
		    {"TexturedRoundRect a(Texture(), 0, 0, 1, 1, RoundRect(1, 2, 3, 4, 1)); TexturedRoundRect b; "
		     "b = a; return b.rect.w == 3 && b.rect.r == 1 && b.texture == a.texture;",
		     "true"},
		};
		for (const Case& c : cases)
		{
			// Since the body returns just a bool, its text in the message is the main clue to
			// which condition failed.
			EXPECT_EQ(RunBody(U"bool", Text(c.body)), Text(c.expected)) << c.body;
		}
		// The default region is compared with a default one made in C++, so the test does not fix
		// the numbers itself and follows the engine if they change.
		EXPECT_EQ(RunFloatRect("TextureRegion r; return r.uvRect;"), Text(FloatRectText(TextureRegion{}.uvRect)));
		// Built from a texture, even an empty one, the region covers the full 0 to 1 range on both
		// axes. That result is stated as a literal, unlike the default region above.
		EXPECT_EQ(RunFloatRect("return TextureRegion(Texture()).uvRect;"), U"0 0 1 1");
		// Four floats are left, top, right and bottom in that order; a copy and an assignment keep them.
		EXPECT_EQ(RunFloatRect("TexturedCircle c(Texture(), 0.25f, 0.5f, 0.75f, 1.0f, Circle(1, 2, 3)); "
		                       "TexturedCircle d(c); TexturedCircle e; e = d; return e.uvRect;"),
		          U"0.25 0.5 0.75 1");
		// Passes the rectangle through the constructor that takes a FloatRect, after the
		// four-float one has filled it in c. The fractions are exact in binary, so they print
		// without rounding noise.
		EXPECT_EQ(RunFloatRect("TexturedCircle c(Texture(), 0.25f, 0.5f, 0.75f, 1.0f, Circle(1, 2, 3)); "
		                       "TexturedCircle d(Texture(), c.uvRect, c.circle); return d.uvRect;"),
		          U"0.25 0.5 0.75 1");
	}

	// Constructors and members of Texture, TextureRegion and VideoTexture in the order they are registered, as scripts declare them.
	TEST(TextureBinding, RegisteredInOrderAsWritten)
	{
		// The constructors from a single image, path, emoji or icon are explicit, so a String is
		// never turned into a Texture silently. Emoji and Icon default to Mipped while the others
		// default to Unmipped. Among the region overloads, int32 and Point arguments give a Rect
		// and double and Vec2 arguments a RectF, so the argument type decides the result type. The
		// methods opEquals and swap are declared without const, so adding it would have to be
		// reflected here.
		ShapeDeclarations::ExpectDeclarations({
		    .type = "Texture",
		    .constructors = {
		        "void f()",
		        "void f(const Texture& in)",
		        "void f(const Image& in, TextureDesc = TextureDesc::Unmipped) explicit",
		        "void f(const String& in, TextureDesc = TextureDesc::Unmipped) explicit",
		        "void f(const String& in, const String& in, TextureDesc = TextureDesc::Unmipped)",
		        "void f(const Color& in, const String& in, TextureDesc = TextureDesc::Unmipped)",
		        "void f(const Emoji& in, TextureDesc = TextureDesc::Mipped) explicit",
		        "void f(const Icon& in, int32 size, TextureDesc = TextureDesc::Mipped) explicit",
		    },
		    .methods = {
		        "Texture& opAssign(const Texture& in)",
		        "void release()",
		        "bool opImplConv() const",
		        "bool isEmpty() const",
		        "bool opEquals(const Texture& in)",
		        "int32 width() const",
		        "int32 height() const",
		        "Point size() const",
		        "bool isMipped() const",
		        "bool srgbSampling() const",
		        "bool isSDF() const",
		        "bool hasDepth() const",
		        "Rect region(int32, int32) const",
		        "Rect region(Point = Point(0, 0)) const",
		        "RectF region(double, double) const",
		        "RectF region(Vec2) const",
		        "RectF regionAt(double, double) const",
		        "RectF regionAt(Vec2) const",
		        "RectF draw(const ColorF& in color = Palette::White) const",
		        "RectF draw(const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) const",
		        "RectF draw(double x, double y, const ColorF& in color = Palette::White) const",
		        "RectF draw(double x, double y, const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) const",
		        "RectF draw(const Vec2& in, const ColorF& in color = Palette::White) const",
		        "RectF draw(const Vec2& in, const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) const",
		        "RectF drawAt(double x, double y, const ColorF& in color = Palette::White) const",
		        "RectF drawAt(double x, double y, const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) const",
		        "RectF drawAt(const Vec2& in, const ColorF& in color = Palette::White) const",
		        "RectF drawAt(const Vec2& in, const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) const",
		        "RectF drawClipped(double x, double y, const RectF& in, const ColorF& in color = Palette::White) const",
		        "RectF drawClipped(const Vec2& in, const RectF& in, const ColorF& in color = Palette::White) const",
		        "RectF drawAtClipped(double x, double y, const RectF& in, const ColorF& in color = Palette::White) const",
		        "RectF drawAtClipped(const Vec2& in, const RectF& in, const ColorF& in color = Palette::White) const",
		        "TextureRegion opCall(double, double, double, double) const",
		        "TextureRegion opCall(const Vec2& in, double, double) const",
		        "TextureRegion opCall(double, double, double) const",
		        "TextureRegion opCall(double, double, const Vec2& in) const",
		        "TextureRegion opCall(const Vec2& in, const Vec2& in) const",
		        "TextureRegion opCall(const RectF& in) const",
		        "TextureRegion uv(double, double, double, double) const",
		        "TextureRegion uv(const RectF& in) const",
		        "TextureRegion mirrored() const",
		        "TextureRegion mirrored(bool) const",
		        "TextureRegion flipped() const",
		        "TextureRegion flipped(bool) const",
		        "TextureRegion scaled(double) const",
		        "TextureRegion scaled(double, double) const",
		        "TextureRegion scaled(Vec2) const",
		        "TextureRegion resized(double) const",
		        "TextureRegion resized(double, double) const",
		        "TextureRegion resized(Vec2) const",
		        "TextureRegion repeated(double, double) const",
		        "TextureRegion repeated(Vec2) const",
		        "TextureRegion mapped(double, double) const",
		        "TextureRegion mapped(Vec2) const",
		        "TextureRegion fitted(double, double, bool scaleUp = AllowScaleUp::Yes) const",
		        "TextureRegion fitted(const Vec2& in, bool scaleUp = AllowScaleUp::Yes) const",
		        "TexturedQuad rotated(double) const",
		        "TexturedQuad rotatedAt(double, double, double) const",
		        "TexturedQuad rotatedAt(const Vec2& in, double) const",
		        "TexturedRoundRect rounded(double) const",
		        "TexturedRoundRect rounded(double, double, double, double, double) const",
		        "void swap(Texture& inout)",
		    },
		});
		// Here size is a Float2 field, where Texture has a size() method that returns a Point. The
		// constructor from a Texture is not explicit, so a texture can be passed where a region is
		// expected. This type has stretched, which Texture lacks, but no opCall, uv, repeated,
		// mapped or swap, and only the single-radius rounded. Its fitted takes the Vec2 by value
		// rather than by reference, so these rows cannot simply be copied from the list above.
		ShapeDeclarations::ExpectDeclarations({
		    .type = "TextureRegion",
		    .properties = {
		        "Texture texture",
		        "FloatRect uvRect",
		        "Float2 size",
		    },
		    .constructors = {
		        "void f()",
		        "void f(const TextureRegion& in)",
		        "void f(const Texture& in)",
		    },
		    .methods = {
		        "TextureRegion& opAssign(const TextureRegion& in)",
		        "RectF region(double, double) const",
		        "RectF region(Vec2 pos = Vec2(0, 0)) const",
		        "RectF regionAt(double, double) const",
		        "RectF regionAt(Vec2) const",
		        "TextureRegion stretched(double, double) const",
		        "TextureRegion stretched(Vec2) const",
		        "RectF draw(const ColorF& in color = Palette::White) const",
		        "RectF draw(const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) const",
		        "RectF draw(double x, double y, const ColorF& in color = Palette::White) const",
		        "RectF draw(double x, double y, const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) const",
		        "RectF draw(const Vec2& in, const ColorF& in color = Palette::White) const",
		        "RectF draw(const Vec2& in, const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) const",
		        "RectF drawAt(double x, double y, const ColorF& in color = Palette::White) const",
		        "RectF drawAt(double x, double y, const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) const",
		        "RectF drawAt(const Vec2& in, const ColorF& in color = Palette::White) const",
		        "RectF drawAt(const Vec2& in, const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) const",
		        "RectF drawClipped(double x, double y, const RectF& in, const ColorF& in color = Palette::White) const",
		        "RectF drawClipped(const Vec2& in, const RectF& in, const ColorF& in color = Palette::White) const",
		        "RectF drawAtClipped(double x, double y, const RectF& in, const ColorF& in color = Palette::White) const",
		        "RectF drawAtClipped(const Vec2& in, const RectF& in, const ColorF& in color = Palette::White) const",
		        "TextureRegion mirrored() const",
		        "TextureRegion mirrored(bool) const",
		        "TextureRegion flipped() const",
		        "TextureRegion flipped(bool) const",
		        "TextureRegion scaled(double) const",
		        "TextureRegion scaled(double, double) const",
		        "TextureRegion scaled(Vec2) const",
		        "TextureRegion resized(double) const",
		        "TextureRegion resized(double, double) const",
		        "TextureRegion resized(Vec2) const",
		        "TextureRegion fitted(double, double, bool scaleUp = AllowScaleUp::Yes) const",
		        "TextureRegion fitted(Vec2, bool scaleUp = AllowScaleUp::Yes) const",
		        "TexturedQuad rotated(double) const",
		        "TexturedQuad rotatedAt(double, double, double) const",
		        "TexturedQuad rotatedAt(const Vec2& in, double) const",
		        "TexturedRoundRect rounded(double) const",
		    },
		});
		// From region to rounded the rows repeat those of Texture, so a change to a shared
		// signature has to be made in both lists. Playback methods such as advance, reset and
		// setPosSec are const, so they can be called on a const VideoTexture. The default of
		// advance is an expression that is evaluated at each call, so it uses the current frame's
		// time. In the path constructor loop comes before the TextureDesc, so giving a TextureDesc
		// means giving loop as well. The two opImplConv rows differ in their target: bool, or the
		// Texture itself.
		ShapeDeclarations::ExpectDeclarations({
		    .type = "VideoTexture",
		    .constructors = {
		        "void f()",
		        "void f(const VideoTexture& in)",
		        "void f(const String& in, bool loop = Loop::Yes, TextureDesc = TextureDesc::Unmipped) explicit",
		    },
		    .methods = {
		        "VideoTexture& opAssign(const VideoTexture& in)",
		        "bool opImplConv() const",
		        "bool isEmpty() const",
		        "void release() const",
		        "void advance(double deltaTimeSec = Scene::DeltaTime()) const",
		        "void reset() const",
		        "bool isLoop() const",
		        "double posSec() const",
		        "double lengthSec() const",
		        "void setPosSec(double) const",
		        "const Texture& getTexture() const",
		        "const Texture& opImplConv() const",
		        "int32 width() const",
		        "int32 height() const",
		        "Point size() const",
		        "bool isMipped() const",
		        "Rect region(int32, int32) const",
		        "Rect region(Point = Point(0, 0)) const",
		        "RectF region(double, double) const",
		        "RectF region(Vec2) const",
		        "RectF regionAt(double, double) const",
		        "RectF regionAt(Vec2) const",
		        "RectF draw(const ColorF& in color = Palette::White) const",
		        "RectF draw(const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) const",
		        "RectF draw(double x, double y, const ColorF& in color = Palette::White) const",
		        "RectF draw(double x, double y, const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) const",
		        "RectF draw(const Vec2& in, const ColorF& in color = Palette::White) const",
		        "RectF draw(const Vec2& in, const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) const",
		        "RectF drawAt(double x, double y, const ColorF& in color = Palette::White) const",
		        "RectF drawAt(double x, double y, const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) const",
		        "RectF drawAt(const Vec2& in, const ColorF& in color = Palette::White) const",
		        "RectF drawAt(const Vec2& in, const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) const",
		        "RectF drawClipped(double x, double y, const RectF& in, const ColorF& in color = Palette::White) const",
		        "RectF drawClipped(const Vec2& in, const RectF& in, const ColorF& in color = Palette::White) const",
		        "RectF drawAtClipped(double x, double y, const RectF& in, const ColorF& in color = Palette::White) const",
		        "RectF drawAtClipped(const Vec2& in, const RectF& in, const ColorF& in color = Palette::White) const",
		        "TextureRegion opCall(double, double, double, double) const",
		        "TextureRegion opCall(const Vec2& in, double, double) const",
		        "TextureRegion opCall(double, double, double) const",
		        "TextureRegion opCall(double, double, const Vec2& in) const",
		        "TextureRegion opCall(const Vec2& in, const Vec2& in) const",
		        "TextureRegion opCall(const RectF& in) const",
		        "TextureRegion uv(double, double, double, double) const",
		        "TextureRegion uv(const RectF& in) const",
		        "TextureRegion mirrored() const",
		        "TextureRegion mirrored(bool) const",
		        "TextureRegion flipped() const",
		        "TextureRegion flipped(bool) const",
		        "TextureRegion scaled(double) const",
		        "TextureRegion scaled(double, double) const",
		        "TextureRegion scaled(Vec2) const",
		        "TextureRegion resized(double) const",
		        "TextureRegion resized(double, double) const",
		        "TextureRegion resized(Vec2) const",
		        "TextureRegion repeated(double, double) const",
		        "TextureRegion repeated(Vec2) const",
		        "TextureRegion mapped(double, double) const",
		        "TextureRegion mapped(Vec2) const",
		        "TextureRegion fitted(double, double, bool scaleUp = AllowScaleUp::Yes) const",
		        "TextureRegion fitted(const Vec2& in, bool scaleUp = AllowScaleUp::Yes) const",
		        "TexturedQuad rotated(double) const",
		        "TexturedQuad rotatedAt(double, double, double) const",
		        "TexturedQuad rotatedAt(const Vec2& in, double) const",
		        "TexturedRoundRect rounded(double) const",
		        "TexturedRoundRect rounded(double, double, double, double, double) const",
		        "void swap(VideoTexture& inout)",
		    },
		});
	}
}
