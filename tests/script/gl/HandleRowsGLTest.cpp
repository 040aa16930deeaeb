// Every script row of the texture handles and the values holding one, called with distinct arguments on real
// textures and compared by its result with the same call in C++: arguments that arrive as anything else (a lost
// scalar, a lost Point) show as a different rectangle, region or position. A table of what the engine registers
// for these types makes sure no row is left out.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <new>
#include <set>
#include <string>
#include <vector>
#include <fmt/format.h>
#include "ScriptFrameGL.hpp"
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "ShapeDeclarations.hpp"
#include "VideoFixtures.hpp"
#include "zlv/Circle.hpp"
#include "zlv/DynamicTexture.hpp"
#include "zlv/Image.hpp"
#include "zlv/Quad.hpp"
#include "zlv/Rect.hpp"
#include "zlv/RoundRect.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/Texture.hpp"
#include "zlv/TextureRegion.hpp"
#include "zlv/TexturedCircle.hpp"
#include "zlv/TexturedQuad.hpp"
#include "zlv/TexturedRoundRect.hpp"
#include "zlv/VideoTexture.hpp"

namespace zlv::test::HandleRowsGLTests
{
	namespace
	{
		using ScriptTestText::Text;

		// Brings engine strings to std::string, the form in which rows keep their expected
		// answers.
		std::string Utf8(const String& text)
		{
			return TextCodec::ToUTF8(text);
		}

		// ---- Text forms of the results, the same for the script's value and the engine's ----

		std::string Of(const int32 v) { return Utf8(ScriptText(static_cast<int64>(v))); }
		// Numbers and bools have no entry in the formatter table, so the script's side of them is
		// the text RunBody returns. Going through ScriptText here gives the engine's value the
		// same spelling; fmt could print a double differently.
		std::string Of(const bool v) { return Utf8(ScriptText(v)); }
		std::string Of(const double v) { return Utf8(ScriptText(v)); }
		std::string Of(const Point& p) { return fmt::format("{} {}", p.x, p.y); }
		std::string Of(const Rect& r) { return fmt::format("{} {} {} {}", r.x, r.y, r.w, r.h); }
		std::string Of(const RectF& r) { return fmt::format("{} {} {} {}", r.x, r.y, r.w, r.h); }
		std::string Of(const Circle& c) { return fmt::format("{} {} {}", c.x, c.y, c.r); }
		std::string Of(const RoundRect& r) { return fmt::format("{} {} {} {} {}", r.x, r.y, r.w, r.h, r.r); }
		// The corners are printed in their stored order, so a quad covering the same area but
		// starting from another corner counts as different.
		std::string Of(const Quad& q)
		{
			return fmt::format("{} {} {} {} {} {} {} {}", q.p0.x, q.p0.y, q.p1.x, q.p1.y, q.p2.x, q.p2.y, q.p3.x, q.p3.y);
		}
		// Prints the four edges and not a position with a size, unlike the forms for Rect and
		// RectF.
		std::string Of(const FloatRect& r) { return fmt::format("{} {} {} {}", r.left, r.top, r.right, r.bottom); }
		// The script loads its own copy of the texture, so a texture shows as its size.
		std::string Of(const Texture& t) { return t.isEmpty() ? "null" : fmt::format("{}x{}", t.width(), t.height()); }
		// Joins the part of the texture shown, the size it is drawn at and the texture's own size.
		// A lost argument may change just one of these, so all three belong in the text.
		std::string Of(const TextureRegion& r)
		{
			return fmt::format("{} | {} {} | {}", Of(r.uvRect), r.size.x, r.size.y, Of(r.texture));
		}
		// The centre is printed besides the corners, because it is a separate field and a wrong
		// one would not show in the quad.
		std::string Of(const TexturedQuad& q)
		{
			return fmt::format("{} | {} | {} {} | {}", Of(q.quad), Of(q.uvRect), q.center.x, q.center.y, Of(q.texture));
		}
		std::string Of(const TexturedCircle& c) { return fmt::format("{} | {} | {}", Of(c.circle), Of(c.uvRect), Of(c.texture)); }
		std::string Of(const TexturedRoundRect& r) { return fmt::format("{} | {} | {}", Of(r.rect), Of(r.uvRect), Of(r.texture)); }

		// A value read out of the script's return slot from an aligned copy of its bytes; never destroyed here (the
		// script's value owns what it holds).
		template <class T>
		std::string FromSlot(const void* object)
		{
			// The bytes are copied because the slot's address need not be aligned for T. The
			// buffer is a plain character array, so no destructor of T runs when it goes out of
			// scope.
			alignas(T) unsigned char storage[sizeof(T)];
			std::memcpy(storage, object, sizeof(T));
			// std::launder is there because the pointer comes from a character array and not from
			// a T object. Of is then chosen by T, the same overload that Make uses for the
			// engine's value.
			return Of(*std::launder(reinterpret_cast<const T*>(storage)));
		}

		using Formatter = std::function<std::string(const void*)>;

		// The keys are script type names and have to match what ReturnType or a row's result field
		// yields. A type that is not listed is run through RunBody, so a new value type needs both
		// an Of overload and an entry here. The map is built once, on the first call.
		const std::map<std::string, Formatter>& Formatters()
		{
			static const std::map<std::string, Formatter> formatters = {
			    {"Point", FromSlot<Point>},
			    {"Rect", FromSlot<Rect>},
			    {"RectF", FromSlot<RectF>},
			    {"Circle", FromSlot<Circle>},
			    {"RoundRect", FromSlot<RoundRect>},
			    {"Quad", FromSlot<Quad>},
			    {"Texture", FromSlot<Texture>},
			    {"TextureRegion", FromSlot<TextureRegion>},
			    {"TexturedQuad", FromSlot<TexturedQuad>},
			    {"TexturedCircle", FromSlot<TexturedCircle>},
			    {"TexturedRoundRect", FromSlot<TexturedRoundRect>},
			};
			return formatters;
		}

		// One call of one row: the row as registered (on `type`; a bare type name for a value built by a constructor),
		// script statements before it, the expression, and the engine's answer as text.
		struct Row
		{
			// The script type that owns the method. The coverage check picks rows by this name, so
			// one list can hold rows of several types.
			std::string type;
			// Has two uses: its first word gives the type that main returns, and its whole text
			// marks the method as covered. Without a parenthesis it is a bare type name and takes
			// no part in the coverage.
			std::string declaration;
			// Runs after the shared setup and before the return; it needs its own semicolons, as
			// the played rows of the video test show.
			std::string statements;
			std::string expression;
			// Computed when the row is built, so the engine's call has already happened before the
			// script of that row runs.
			std::string expected;
			std::string result = {}; // the script type of the expression, when the row's own returns nothing
		};

		// The value type a declaration returns, without const and &.
		std::string ReturnType(const std::string& declaration)
		{
			// Takes "const Texture& getTexture() const" first to "Texture& getTexture() const",
			// then to "Texture&", and at last to "Texture".
			std::string text = declaration;
			if (text.starts_with("const "))
			{
				text = text.substr(6);
			}
			// For a bare name such as "Point" find returns npos, and substr then keeps the whole
			// string, so constructor rows pass through unchanged.
			text = text.substr(0, text.find(' '));
			if (text.ends_with("&"))
			{
				text.pop_back();
			}
			return text;
		}

		// The script's answer for a row, after `setup`, in the same text form.
		std::string RunRow(const std::string& setup, const Row& row)
		{
			// A void method has no value to compare. Such a row names the type of its expression
			// in result, as the setPosSec rows do with "double".
			const std::string type = row.result.empty() ? ReturnType(row.declaration) : row.result;
			const std::string body = setup + row.statements + " return " + row.expression + ";";
			const auto formatter = Formatters().find(type);
			if (formatter == Formatters().end())
			{
				// Types without a formatter, such as int32, bool and double, take this path;
				// RunBody is given only the body and supplies the text of the result itself.
				return Utf8(RunBody(Text(type), Text(body)));
			}
			// RunScript takes a whole program, so main is written out here with the row's type as
			// its return type. That type also decides conversions: returning a VideoTexture from a
			// main of type Texture calls the implicit conversion.
			const String code = Text(type + " main() { " + body + " }");
			return Utf8(RunScript(code, Text(type), [&](const void* object) { return Text(formatter->second(object)); }));
		}

		void ExpectRows(const std::string& setup, const std::vector<Row>& rows)
		{
			// The setup is part of each script, so every row starts from newly built objects and a
			// row that changes its object cannot disturb the next. A mismatch does not end the
			// loop, so one run reports all the rows that differ.
			for (const Row& row : rows)
			{
				EXPECT_EQ(RunRow(setup, row), row.expected) << row.type << ": " << row.declaration << " as "
				                                            << row.statements << row.expression;
			}
		}

		// The colours the rows pass, in script and in C++.
		const char* const A = "ColorF(1, 0.5, 0.25, 1)";
		const char* const B = "ColorF(0.125, 0.25, 0.5, 0.75)";
		// CA and CB have to stay equal to the script texts A and B. Their components are sums of
		// powers of two, so they are the same numbers in float and in double and no rounding can
		// separate the two sides.
		const ColorF CA{1, 0.5, 0.25, 1};
		const ColorF CB{0.125, 0.25, 0.5, 0.75};

		template <class R>
		Row Make(const std::string& type, const std::string& declaration, const std::string& expression, const R& value)
		{
			// Fills in no statements and leaves result empty. The expected text follows from the
			// C++ type of value while the script's text follows from the type named in the
			// declaration, so these two must agree. A row that needs statements first is built by
			// hand.
			return {type, declaration, "", expression, Of(value)};
		}

		// The rows every texture-like type shares, on the object `o` (a Texture, DynamicTexture or VideoTexture).
		template <class O>
		std::vector<Row> TextureLikeRows(const std::string& t, const O& o, const bool textureOnly)
		{
			const std::string a = A;
			const std::string b = B;
			// The order A, B, B, A has to match the CA, CB, CB, CA of the C++ calls.
			const std::string four = a + ", " + b + ", " + b + ", " + a;
			// Every expression works on a script variable named o, which the caller's setup must
			// declare with the same contents as the C++ object. Arguments in a call mostly differ
			// from each other, so that swapped or dropped ones change the result. Some methods
			// appear more than once: region takes whole numbers for the Rect overload and
			// fractions for the RectF one, its arguments -7 and 40000 cover a negative value and
			// one beyond 16 signed bits, and calls that leave out arguments check the registered
			// defaults.
			std::vector<Row> rows = {
			    Make(t, "int32 width() const", "o.width()", o.width()),
			    Make(t, "int32 height() const", "o.height()", o.height()),
			    Make(t, "Point size() const", "o.size()", o.size()),
			    Make(t, "bool isMipped() const", "o.isMipped()", o.isMipped()),
			    Make(t, "Rect region(int32, int32) const", "o.region(1, 2)", o.region(1, 2)),
			    Make(t, "Rect region(int32, int32) const", "o.region(-7, 40000)", o.region(-7, 40000)),
			    Make(t, "Rect region(Point = Point(0, 0)) const", "o.region(Point(3, 4))", o.region(Point{3, 4})),
			    Make(t, "Rect region(Point = Point(0, 0)) const", "o.region()", o.region()),
			    Make(t, "RectF region(double, double) const", "o.region(1.5, 2.5)", o.region(1.5, 2.5)),
			    Make(t, "RectF region(Vec2) const", "o.region(Vec2(-1.25, 7))", o.region(Vec2{-1.25, 7})),
			    Make(t, "RectF regionAt(double, double) const", "o.regionAt(10.5, -3)", o.regionAt(10.5, -3)),
			    Make(t, "RectF regionAt(Vec2) const", "o.regionAt(Vec2(4, 8.5))", o.regionAt(Vec2{4, 8.5})),
			    Make(t, "RectF draw(const ColorF& in color = Palette::White) const", "o.draw(" + a + ")", o.draw(CA)),
			    Make(t, "RectF draw(const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) const",
			         "o.draw(" + four + ")", o.draw(CA, CB, CB, CA)),
			    Make(t, "RectF draw(double x, double y, const ColorF& in color = Palette::White) const",
			         "o.draw(12.5, 30, " + a + ")", o.draw(12.5, 30, CA)),
			    Make(t, "RectF draw(double x, double y, const ColorF& in color = Palette::White) const", "o.draw(3, 4)",
			         o.draw(3, 4)),
			    Make(t, "RectF draw(double x, double y, const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) const",
			         "o.draw(12.5, 30, " + four + ")", o.draw(12.5, 30, CA, CB, CB, CA)),
			    Make(t, "RectF draw(const Vec2& in, const ColorF& in color = Palette::White) const",
			         "o.draw(Vec2(7, 9.5), " + a + ")", o.draw(Vec2{7, 9.5}, CA)),
			    Make(t, "RectF draw(const Vec2& in, const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) const",
			         "o.draw(Vec2(7, 9.5), " + four + ")", o.draw(Vec2{7, 9.5}, CA, CB, CB, CA)),
			    Make(t, "RectF drawAt(double x, double y, const ColorF& in color = Palette::White) const",
			         "o.drawAt(100, 50.5, " + a + ")", o.drawAt(100, 50.5, CA)),
			    Make(t, "RectF drawAt(double x, double y, const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) const",
			         "o.drawAt(100, 50.5, " + four + ")", o.drawAt(100, 50.5, CA, CB, CB, CA)),
			    Make(t, "RectF drawAt(const Vec2& in, const ColorF& in color = Palette::White) const",
			         "o.drawAt(Vec2(60, 70.25), " + a + ")", o.drawAt(Vec2{60, 70.25}, CA)),
			    Make(t, "RectF drawAt(const Vec2& in, const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) const",
			         "o.drawAt(Vec2(60, 70.25), " + four + ")", o.drawAt(Vec2{60, 70.25}, CA, CB, CB, CA)),
			    Make(t, "RectF drawClipped(double x, double y, const RectF& in, const ColorF& in color = Palette::White) const",
			         "o.drawClipped(10, 20, RectF(11, 21, 2, 1), " + a + ")", o.drawClipped(10, 20, RectF{11, 21, 2, 1}, CA)),
			    Make(t, "RectF drawClipped(const Vec2& in, const RectF& in, const ColorF& in color = Palette::White) const",
			         "o.drawClipped(Vec2(10, 20), RectF(9, 19, 3, 30))", o.drawClipped(Vec2{10, 20}, RectF{9, 19, 3, 30})),
			    Make(t, "RectF drawAtClipped(double x, double y, const RectF& in, const ColorF& in color = Palette::White) const",
			         "o.drawAtClipped(40, 30, RectF(39, 29, 1, 2), " + a + ")", o.drawAtClipped(40, 30, RectF{39, 29, 1, 2}, CA)),
			    Make(t, "RectF drawAtClipped(const Vec2& in, const RectF& in, const ColorF& in color = Palette::White) const",
			         "o.drawAtClipped(Vec2(40, 30), RectF(0, 0, 40, 31))", o.drawAtClipped(Vec2{40, 30}, RectF{0, 0, 40, 31})),
			    Make(t, "TextureRegion opCall(double, double, double, double) const", "o(1, 0.5, 2, 1.5)", o(1, 0.5, 2, 1.5)),
			    Make(t, "TextureRegion opCall(const Vec2& in, double, double) const", "o(Vec2(1, 0.5), 2, 1.5)",
			         o(Vec2{1, 0.5}, 2, 1.5)),
			    Make(t, "TextureRegion opCall(double, double, double) const", "o(1, 0.5, 2)", o(1, 0.5, 2)),
			    Make(t, "TextureRegion opCall(double, double, const Vec2& in) const", "o(1, 0.5, Vec2(2, 1.5))",
			         o(1, 0.5, Vec2{2, 1.5})),
			    Make(t, "TextureRegion opCall(const Vec2& in, const Vec2& in) const", "o(Vec2(1, 0.5), Vec2(2, 1.5))",
			         o(Vec2{1, 0.5}, Vec2{2, 1.5})),
			    Make(t, "TextureRegion opCall(const RectF& in) const", "o(RectF(1, 0.5, 2, 1.5))", o(RectF{1, 0.5, 2, 1.5})),
			    Make(t, "TextureRegion uv(double, double, double, double) const", "o.uv(0.25, 0.5, 0.5, 0.25)",
			         o.uv(0.25, 0.5, 0.5, 0.25)),
			    Make(t, "TextureRegion uv(const RectF& in) const", "o.uv(RectF(0.25, 0.5, 0.5, 0.25))",
			         o.uv(RectF{0.25, 0.5, 0.5, 0.25})),
			    Make(t, "TextureRegion mirrored() const", "o.mirrored()", o.mirrored()),
			    Make(t, "TextureRegion mirrored(bool) const", "o.mirrored(true)", o.mirrored(true)),
			    Make(t, "TextureRegion mirrored(bool) const", "o.mirrored(false)", o.mirrored(false)),
			    Make(t, "TextureRegion flipped() const", "o.flipped()", o.flipped()),
			    Make(t, "TextureRegion flipped(bool) const", "o.flipped(true)", o.flipped(true)),
			    Make(t, "TextureRegion flipped(bool) const", "o.flipped(false)", o.flipped(false)),
			    Make(t, "TextureRegion scaled(double) const", "o.scaled(3)", o.scaled(3)),
			    Make(t, "TextureRegion scaled(double, double) const", "o.scaled(2, 5)", o.scaled(2, 5)),
			    Make(t, "TextureRegion scaled(Vec2) const", "o.scaled(Vec2(0.5, 4))", o.scaled(Vec2{0.5, 4})),
			    Make(t, "TextureRegion resized(double) const", "o.resized(10)", o.resized(10)),
			    Make(t, "TextureRegion resized(double, double) const", "o.resized(10, 4)", o.resized(10, 4)),
			    Make(t, "TextureRegion resized(Vec2) const", "o.resized(Vec2(7, 3))", o.resized(Vec2{7, 3})),
			    Make(t, "TextureRegion repeated(double, double) const", "o.repeated(2, 3)", o.repeated(2, 3)),
			    Make(t, "TextureRegion repeated(Vec2) const", "o.repeated(Vec2(1.5, 0.5))", o.repeated(Vec2{1.5, 0.5})),
			    Make(t, "TextureRegion mapped(double, double) const", "o.mapped(5, 7)", o.mapped(5, 7)),
			    Make(t, "TextureRegion mapped(Vec2) const", "o.mapped(Vec2(9, 2))", o.mapped(Vec2{9, 2})),
			    Make(t, "TextureRegion fitted(double, double, bool scaleUp = AllowScaleUp::Yes) const", "o.fitted(10, 5)",
			         o.fitted(10, 5)),
			    Make(t, "TextureRegion fitted(double, double, bool scaleUp = AllowScaleUp::Yes) const",
			         "o.fitted(100, 50, AllowScaleUp::No)", o.fitted(100, 50, AllowScaleUp::No)),
			    Make(t, "TextureRegion fitted(const Vec2& in, bool scaleUp = AllowScaleUp::Yes) const",
			         "o.fitted(Vec2(1, 1), false)", o.fitted(Vec2{1, 1}, AllowScaleUp::No)),
			    Make(t, "TextureRegion fitted(const Vec2& in, bool scaleUp = AllowScaleUp::Yes) const",
			         "o.fitted(Vec2(30, 40))", o.fitted(Vec2{30, 40})),
			    Make(t, "TexturedQuad rotated(double) const", "o.rotated(1)", o.rotated(1)),
			    Make(t, "TexturedQuad rotatedAt(double, double, double) const", "o.rotatedAt(5, 6, 0.5)", o.rotatedAt(5, 6, 0.5)),
			    Make(t, "TexturedQuad rotatedAt(const Vec2& in, double) const", "o.rotatedAt(Vec2(-2, 3), -2)",
			         o.rotatedAt(Vec2{-2, 3}, -2)),
			    Make(t, "TexturedRoundRect rounded(double) const", "o.rounded(0.5)", o.rounded(0.5)),
			    Make(t, "TexturedRoundRect rounded(double, double, double, double, double) const", "o.rounded(1, 2, 3, 4, 1)",
			         o.rounded(1, 2, 3, 4, 1)),
			};
			// The requires test is settled at compile time: for a type without srgbSampling the
			// block is dropped, so the template still compiles for it.
			if constexpr (requires { o.srgbSampling(); })
			{
				// This is the caller's choice at run time, on top of the compile-time test. The
				// video test passes false, so these rows stay out of its list whatever its type
				// offers.
				if (textureOnly)
				{
					rows.push_back(Make(t, "bool srgbSampling() const", "o.srgbSampling()", o.srgbSampling()));
					rows.push_back(Make(t, "bool isSDF() const", "o.isSDF()", o.isSDF()));
					rows.push_back(Make(t, "bool hasDepth() const", "o.hasDepth()", o.hasDepth()));
				}
			}
			return rows;
		}

		// The 5 × 3 image the textures are made of (not square, so that a swapped width and height shows).
		const char* const ImageScript = "Image(5, 3, Color(10, 20, 30))";
		// Has to stay the same as ImageScript in size and colour, since the expected values are
		// taken from textures made of this image.
		Image FixtureImage() { return Image{5, 3, Color{10, 20, 30}}; }

		// Registered members of `type` that do not go through the handle adapter, or that other tests cover by result
		// (filling, assignment, identity): left out of the coverage below.
		const std::map<std::string, std::set<std::string>> Elsewhere = {
		    {"Texture",
		     {"Texture& opAssign(const Texture& in)", "void release()", "bool opImplConv() const", "bool isEmpty() const",
		      "bool opEquals(const Texture& in)", "void swap(Texture& inout)"}},
		    {"DynamicTexture",
		     {"bool fill(const ColorF& in)", "bool fillRegion(const ColorF& in, const Rect& in)", "bool fill(const Image& in)",
		      "bool fillRegion(const Image& in, const Rect& in)", "bool fillIfNotBusy(const Image& in)",
		      "bool fillRegionIfNotBusy(const Image& in, const Rect& in)", "void swap(DynamicTexture& inout)",
		      "DynamicTexture& opAssign(const DynamicTexture& in)", "void release()", "bool opImplConv() const",
		      "bool isEmpty() const", "bool opEquals(const Texture& in)"}},
		    {"VideoTexture",
		     {"VideoTexture& opAssign(const VideoTexture& in)", "bool opImplConv() const", "void release() const",
		      "void swap(VideoTexture& inout)"}},
		    {"TextureRegion", {"TextureRegion& opAssign(const TextureRegion& in)"}},
		    {"TexturedQuad", {"TexturedQuad& opAssign(const TexturedQuad& in)"}},
		    {"TexturedCircle", {"TexturedCircle& opAssign(const TexturedCircle& in)"}},
		    {"TexturedRoundRect", {"TexturedRoundRect& opAssign(const TexturedRoundRect& in)"}},
		};

		// Every method the engine registers for `type` has a row here or is listed as covered elsewhere.
		void ExpectEveryMethodHasARow(const std::string& type, const std::vector<Row>& rows)
		{
			// Holds declarations in the form AsMember gives them, so that rows, exceptions and the
			// engine's own list can be compared as plain strings.
			std::set<std::string> covered;
			for (const Row& row : rows)
			{
				// Skips rows of other types and constructor rows, whose declaration is a bare type
				// name and not a method.
				if ((row.type == type) && (row.declaration.find('(') != std::string::npos))
				{
					covered.insert(ShapeDeclarations::AsMember(type, row.declaration));
				}
			}
			// A type without exceptions simply has no entry, and then each of its methods needs a
			// row.
			if (const auto skipped = Elsewhere.find(type); skipped != Elsewhere.end())
			{
				for (const std::string& declaration : skipped->second)
				{
					// The exceptions go through the same conversion as the rows. A misspelt one
					// matches nothing, and the method it was meant for is reported below.
					covered.insert(ShapeDeclarations::AsMember(type, declaration));
				}
			}
			AngelScript::asIScriptEngine* engine = Script::GetEngine();
			ASSERT_NE(engine, nullptr);
			const AngelScript::asITypeInfo* info = engine->GetTypeInfoByName(type.c_str());
			// A failed assert in this helper returns from the helper only; the calling test goes
			// on with its next statement.
			ASSERT_NE(info, nullptr) << type;
			// Walks the engine's list and not the rows, so a newly registered method fails here
			// until someone adds a row or an exception. A row that matches no registered method is
			// not reported by itself.
			for (AngelScript::asUINT i = 0; i < info->GetMethodCount(); ++i)
			{
				// The three flags ask AngelScript for the object name, the namespace and the
				// parameter names. Normalised then brings the text to the form the covered set
				// uses.
				const std::string declaration =
				    ShapeDeclarations::Normalised(info->GetMethodByIndex(i)->GetDeclaration(true, true, true));
				EXPECT_TRUE(covered.contains(declaration)) << "no row calls " << declaration;
			}
		}

		// Adds nothing to the base fixture; it gives these tests a suite name of their own.
		class HandleRowsGL : public ScriptFrameGL
		{
		};
	}

	TEST_F(HandleRowsGL, TextureRowsGiveTheEnginesResults)
	{
		const Texture o{FixtureImage()};
		// The expected values all come from this object, so its size is checked before anything is
		// derived from it. Point uses parentheses because the preprocessor would split a braced
		// list at its comma into two macro arguments.
		ASSERT_EQ(o.size(), Point(5, 3));
		// Building the rows calls each method on the C++ texture, including the draws, so o has to
		// be a loaded texture by now.
		const std::vector<Row> rows = TextureLikeRows("Texture", o, true);
		// The script creates its own texture from the same image description; the C++ object is
		// not handed over to it.
		ExpectRows(fmt::format("Texture o({}); ", ImageScript), rows);
		// Runs on the same rows that were just compared, so a method counts as covered only when a
		// row for it was also run.
		ExpectEveryMethodHasARow("Texture", rows);
		// The constructor through the adapter: the image and the description arrive.
		ExpectRows("", {
		                   Make("Texture", "Point", fmt::format("Texture({}, TextureDesc::Mipped).size()", ImageScript), Point{5, 3}),
		                   Make("Texture", "bool", fmt::format("Texture({}, TextureDesc::Mipped).isMipped()", ImageScript), true),
		               });
	}

	TEST_F(HandleRowsGL, DynamicTextureRowsGiveTheEnginesResults)
	{
		const DynamicTexture o{FixtureImage()};
		ASSERT_EQ(o.size(), Point(5, 3));
		// The same list as for Texture, with o now a DynamicTexture. A method registered for one
		// type and forgotten for the other shows up here as a compile error in the script or as a
		// different result.
		const std::vector<Row> rows = TextureLikeRows("DynamicTexture", o, true);
		ExpectRows(fmt::format("DynamicTexture o({}); ", ImageScript), rows);
		ExpectEveryMethodHasARow("DynamicTexture", rows);
		// The constructors through the adapter: sizes, colours, formats and descriptions arrive.
		ExpectRows("", {
		                   Make("DynamicTexture", "Point", "DynamicTexture(5, 3).size()", Point{5, 3}),
		                   Make("DynamicTexture", "Point", "DynamicTexture(7, 2, ColorF(1, 0, 0, 1)).size()", Point{7, 2}),
		                   Make("DynamicTexture", "Point", "DynamicTexture(Point(6, 4)).size()", Point{6, 4}),
		                   Make("DynamicTexture", "Point", "DynamicTexture(Point(3, 9), ColorF(0, 1, 0, 1)).size()", Point{3, 9}),
		                   Make("DynamicTexture", "bool", "DynamicTexture(Image(4, 4), TextureDesc::Mipped).isMipped()", true),
		                   Make("DynamicTexture", "bool", "DynamicTexture(4, 4, TextureFormat::R8G8B8A8_Unorm, TextureDesc::Mipped).isMipped()",
		                        true),
		               });
	}

	TEST_F(HandleRowsGL, VideoTextureRowsGiveTheEnginesResults)
	{
		// Stops with the fixture's own message when the video could not be prepared, before a path
		// to it is used.
		ASSERT_TRUE(Videos().error.empty()) << Videos().error;
		const String& path = Videos().raw;
		const VideoTexture o{path};
		// An empty video in both languages could make many rows agree without testing anything, so
		// the test ends here if the file did not open.
		ASSERT_FALSE(o.isEmpty());
		// Not const, unlike the lists of the other two tests, because the rows that belong to
		// video alone are added below.
		std::vector<Row> rows = TextureLikeRows("VideoTexture", o, false);
		// The members that change the play position, each on a fresh video in both.
		const auto played = [&](const char* declaration, const std::string& statements,
		                        const std::function<void(const VideoTexture&)>& play) {
			// A new video for each row keeps the play position of one row out of the next. The
			// script matches this, since its setup opens the video again for every row.
			const VideoTexture fresh{path};
			play(fresh);
			// Built by hand because Make cannot set statements or result. The methods mostly
			// return nothing, so the position afterwards stands for their effect, and "double"
			// replaces the void that the declaration would give.
			rows.push_back({"VideoTexture", declaration, statements, "o.posSec()", Of(fresh.posSec()), "double"});
		};
		played("void setPosSec(double) const", "o.setPosSec(5);", [](const VideoTexture& v) { v.setPosSec(5); });
		played("void setPosSec(double) const", "o.setPosSec(0.35);", [](const VideoTexture& v) { v.setPosSec(0.35); });
		// The time step is passed and not left to its default, Scene::DeltaTime(), which would tie
		// the result to the frame time.
		played("void advance(double deltaTimeSec = Scene::DeltaTime()) const", "o.advance(0.35);",
		       [](const VideoTexture& v) { v.advance(0.35); });
		// Advances first so that reset has a changed position to act on; on a fresh video a reset
		// that did nothing could go unnoticed.
		played("void reset() const", "o.advance(0.3); o.reset();", [](const VideoTexture& v) {
			v.advance(0.3);
			v.reset();
		});
		// Combines a jump with a step, so the position read back depends on both calls and on
		// their order.
		played("double posSec() const", "o.setPosSec(0.2); o.advance(0.12);", [](const VideoTexture& v) {
			v.setPosSec(0.2);
			v.advance(0.12);
		});
		rows.push_back(Make("VideoTexture", "bool isEmpty() const", "o.isEmpty()", o.isEmpty()));
		rows.push_back(Make("VideoTexture", "bool isLoop() const", "o.isLoop()", o.isLoop()));
		rows.push_back(Make("VideoTexture", "double lengthSec() const", "o.lengthSec()", o.lengthSec()));
		// The declared "const Texture&" is reduced to "Texture", so main returns the texture by
		// value and the row compares its size.
		rows.push_back(Make("VideoTexture", "const Texture& getTexture() const", "o.getTexture()", o.getTexture()));
		// The expression is just the video. As main is declared to return a Texture, the script
		// has to use the implicit conversion to compile at all.
		rows.push_back(Make("VideoTexture", "const Texture& opImplConv() const", "o", o.getTexture()));
		ExpectRows(fmt::format("VideoTexture o(\"{}\"); ", Utf8(path)), rows);
		// Comes after the last push_back, so the shared rows and the video's own are judged
		// together.
		ExpectEveryMethodHasARow("VideoTexture", rows);
		// The position really moved: these are not all zero.
		const VideoTexture moved{path};
		moved.setPosSec(0.35);
		EXPECT_GT(moved.posSec(), 0.0);
	}

	TEST_F(HandleRowsGL, RegionAndTexturedShapeRowsGiveTheEnginesResults)
	{
		const Texture t{FixtureImage()};
		// The part is taken off the corner and resized to 40 by 20, away from the texture's 5 by
		// 3. A row that used the whole texture or its size in place of the region would therefore
		// give another text.
		const TextureRegion r = t(1, 0.5, 2, 1.5).resized(40, 20);
		const std::string a = A;
		const std::string b = B;
		const std::string four = a + ", " + b + ", " + b + ", " + a;
		const std::string R = "TextureRegion";
		// Most methods share their names with Texture but are registered separately, so they need
		// rows of their own. The declarations are not always the same either: fitted takes a Vec2
		// by value here and by const reference on the textures, and the strings have to follow
		// that. One fitted row passes false in the script where C++ passes AllowScaleUp::No, which
		// checks that the plain bool is accepted.
		std::vector<Row> rows = {
		    Make(R, "RectF region(double, double) const", "r.region(10, 5)", r.region(10, 5)),
		    Make(R, "RectF region(Vec2 pos = Vec2(0, 0)) const", "r.region(Vec2(3, 4.5))", r.region(Vec2{3, 4.5})),
		    Make(R, "RectF region(Vec2 pos = Vec2(0, 0)) const", "r.region()", r.region()),
		    Make(R, "RectF regionAt(double, double) const", "r.regionAt(10, 5)", r.regionAt(10, 5)),
		    Make(R, "RectF regionAt(Vec2) const", "r.regionAt(Vec2(-3, 4.5))", r.regionAt(Vec2{-3, 4.5})),
		    Make(R, "TextureRegion stretched(double, double) const", "r.stretched(2, 3)", r.stretched(2, 3)),
		    Make(R, "TextureRegion stretched(Vec2) const", "r.stretched(Vec2(-1, 6))", r.stretched(Vec2{-1, 6})),
		    Make(R, "RectF draw(const ColorF& in color = Palette::White) const", "r.draw(" + a + ")", r.draw(CA)),
		    Make(R, "RectF draw(const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) const",
		         "r.draw(" + four + ")", r.draw(CA, CB, CB, CA)),
		    Make(R, "RectF draw(double x, double y, const ColorF& in color = Palette::White) const",
		         "r.draw(12.5, 30, " + a + ")", r.draw(12.5, 30, CA)),
		    Make(R, "RectF draw(double x, double y, const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) const",
		         "r.draw(12.5, 30, " + four + ")", r.draw(12.5, 30, CA, CB, CB, CA)),
		    Make(R, "RectF draw(const Vec2& in, const ColorF& in color = Palette::White) const", "r.draw(Vec2(7, 9.5))",
		         r.draw(Vec2{7, 9.5})),
		    Make(R, "RectF draw(const Vec2& in, const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) const",
		         "r.draw(Vec2(7, 9.5), " + four + ")", r.draw(Vec2{7, 9.5}, CA, CB, CB, CA)),
		    Make(R, "RectF drawAt(double x, double y, const ColorF& in color = Palette::White) const",
		         "r.drawAt(100, 50.5, " + a + ")", r.drawAt(100, 50.5, CA)),
		    Make(R, "RectF drawAt(double x, double y, const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) const",
		         "r.drawAt(100, 50.5, " + four + ")", r.drawAt(100, 50.5, CA, CB, CB, CA)),
		    Make(R, "RectF drawAt(const Vec2& in, const ColorF& in color = Palette::White) const",
		         "r.drawAt(Vec2(60, 70.25), " + a + ")", r.drawAt(Vec2{60, 70.25}, CA)),
		    Make(R, "RectF drawAt(const Vec2& in, const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) const",
		         "r.drawAt(Vec2(60, 70.25), " + four + ")", r.drawAt(Vec2{60, 70.25}, CA, CB, CB, CA)),
		    Make(R, "RectF drawClipped(double x, double y, const RectF& in, const ColorF& in color = Palette::White) const",
		         "r.drawClipped(10, 20, RectF(11, 21, 2, 1), " + a + ")", r.drawClipped(10, 20, RectF{11, 21, 2, 1}, CA)),
		    Make(R, "RectF drawClipped(const Vec2& in, const RectF& in, const ColorF& in color = Palette::White) const",
		         "r.drawClipped(Vec2(10, 20), RectF(9, 19, 3, 30))", r.drawClipped(Vec2{10, 20}, RectF{9, 19, 3, 30})),
		    Make(R, "RectF drawAtClipped(double x, double y, const RectF& in, const ColorF& in color = Palette::White) const",
		         "r.drawAtClipped(40, 30, RectF(39, 29, 1, 2), " + a + ")", r.drawAtClipped(40, 30, RectF{39, 29, 1, 2}, CA)),
		    Make(R, "RectF drawAtClipped(const Vec2& in, const RectF& in, const ColorF& in color = Palette::White) const",
		         "r.drawAtClipped(Vec2(40, 30), RectF(0, 0, 40, 31))", r.drawAtClipped(Vec2{40, 30}, RectF{0, 0, 40, 31})),
		    Make(R, "TextureRegion mirrored() const", "r.mirrored()", r.mirrored()),
		    Make(R, "TextureRegion mirrored(bool) const", "r.mirrored(true)", r.mirrored(true)),
		    Make(R, "TextureRegion mirrored(bool) const", "r.mirrored(false)", r.mirrored(false)),
		    Make(R, "TextureRegion flipped() const", "r.flipped()", r.flipped()),
		    Make(R, "TextureRegion flipped(bool) const", "r.flipped(true)", r.flipped(true)),
		    Make(R, "TextureRegion flipped(bool) const", "r.flipped(false)", r.flipped(false)),
		    Make(R, "TextureRegion scaled(double) const", "r.scaled(3)", r.scaled(3)),
		    Make(R, "TextureRegion scaled(double, double) const", "r.scaled(2, 5)", r.scaled(2, 5)),
		    Make(R, "TextureRegion scaled(Vec2) const", "r.scaled(Vec2(0.5, 4))", r.scaled(Vec2{0.5, 4})),
		    Make(R, "TextureRegion resized(double) const", "r.resized(10)", r.resized(10)),
		    Make(R, "TextureRegion resized(double, double) const", "r.resized(10, 4)", r.resized(10, 4)),
		    Make(R, "TextureRegion resized(Vec2) const", "r.resized(Vec2(7, 3))", r.resized(Vec2{7, 3})),
		    Make(R, "TextureRegion fitted(double, double, bool scaleUp = AllowScaleUp::Yes) const", "r.fitted(10, 50)",
		         r.fitted(10, 50)),
		    Make(R, "TextureRegion fitted(double, double, bool scaleUp = AllowScaleUp::Yes) const",
		         "r.fitted(100, 500, AllowScaleUp::No)", r.fitted(100, 500, AllowScaleUp::No)),
		    Make(R, "TextureRegion fitted(Vec2, bool scaleUp = AllowScaleUp::Yes) const", "r.fitted(Vec2(30, 4), false)",
		         r.fitted(Vec2{30, 4}, AllowScaleUp::No)),
		    Make(R, "TexturedQuad rotated(double) const", "r.rotated(1)", r.rotated(1)),
		    Make(R, "TexturedQuad rotatedAt(double, double, double) const", "r.rotatedAt(5, 6, 0.5)", r.rotatedAt(5, 6, 0.5)),
		    Make(R, "TexturedQuad rotatedAt(const Vec2& in, double) const", "r.rotatedAt(Vec2(-2, 3), -2)",
		         r.rotatedAt(Vec2{-2, 3}, -2)),
		    Make(R, "TexturedRoundRect rounded(double) const", "r.rounded(0.5)", r.rounded(0.5)),
		};

		// Rotated so that the corners no longer lie on an upright rectangle, which makes a
		// mixed-up corner visible in the printed quad.
		const TexturedQuad q = r.rotated(0.5);
		const std::string Q = "TexturedQuad";
		// Without a position the method returns a const reference and with one it returns a value;
		// ReturnType reduces both to "Quad", so one formatter serves them.
		rows.push_back(Make(Q, "const Quad& draw(const ColorF& in color = Palette::White) const", "q.draw(" + a + ")", q.draw(CA)));
		rows.push_back(Make(Q, "Quad draw(double x, double y, const ColorF& in color = Palette::White) const",
		                    "q.draw(3, -4.5, " + a + ")", q.draw(3, -4.5, CA)));
		// Leaves the colour out, so the script has to fill in the registered default, while the
		// row before it passes one.
		rows.push_back(Make(Q, "Quad draw(const Vec2& in, const ColorF& in color = Palette::White) const", "q.draw(Vec2(3, -4.5))",
		                    q.draw(Vec2{3, -4.5})));
		rows.push_back(Make(Q, "Quad drawAt(double x, double y, const ColorF& in color = Palette::White) const",
		                    "q.drawAt(30, 40.5, " + a + ")", q.drawAt(30, 40.5, CA)));
		rows.push_back(Make(Q, "Quad drawAt(const Vec2& in, const ColorF& in color = Palette::White) const",
		                    "q.drawAt(Vec2(30, 40.5))", q.drawAt(Vec2{30, 40.5})));

		// The four texture coordinates are exact in float and all different, so an exchanged pair
		// shows in the printed uvRect. The centre and radius differ from each other for the same
		// reason.
		const TexturedCircle c{t, 0.25f, 0.5f, 0.75f, 1.0f, Circle{10, 20, 3}};
		const std::string C = "TexturedCircle";
		rows.push_back(Make(C, "const Circle& draw(const ColorF& in color = Palette::White) const", "c.draw(" + a + ")", c.draw(CA)));
		rows.push_back(Make(C, "Circle draw(double x, double y, const ColorF& in color = Palette::White) const",
		                    "c.draw(3, -4.5, " + a + ")", c.draw(3, -4.5, CA)));
		rows.push_back(Make(C, "Circle draw(const Vec2& in, const ColorF& in color = Palette::White) const", "c.draw(Vec2(3, -4.5))",
		                    c.draw(Vec2{3, -4.5})));

		// Position, size and corner radius are five different numbers, so a value that lands in
		// the wrong field changes the text.
		const TexturedRoundRect rr{t, 0.25f, 0.5f, 0.75f, 1.0f, RoundRect{1, 2, 30, 40, 5}};
		const std::string RR = "TexturedRoundRect";
		rows.push_back(Make(RR, "const RoundRect& draw(const ColorF& in color = Palette::White) const", "rr.draw(" + a + ")",
		                    rr.draw(CA)));
		rows.push_back(Make(RR, "RoundRect draw(double, double, const ColorF& in color = Palette::White) const",
		                    "rr.draw(3, -4.5, " + a + ")", rr.draw(3, -4.5, CA)));
		rows.push_back(Make(RR, "RoundRect draw(const Vec2& in,const ColorF& in color = Palette::White) const",
		                    "rr.draw(Vec2(3, -4.5))", rr.draw(Vec2{3, -4.5})));
		// A rounded rectangle has drawAt besides draw; with the same shape but other coordinates,
		// the two rows would also tell a centre from a corner position.
		rows.push_back(Make(RR, "RoundRect drawAt(double x, double y, const ColorF& in color = Palette::White) const",
		                    "rr.drawAt(30, 40.5, " + a + ")", rr.drawAt(30, 40.5, CA)));
		rows.push_back(Make(RR, "RoundRect drawAt(const Vec2& in, const ColorF& in color = Palette::White) const",
		                    "rr.drawAt(Vec2(30, 40.5))", rr.drawAt(Vec2{30, 40.5})));

		// The values themselves, built through the adapter's constructors (floats, a FloatRect, the shapes).
		rows.push_back(Make(R, "TextureRegion", "TextureRegion(t)", TextureRegion{t}));
		// Returns the variable that the setup built from four separate floats, so it checks that
		// constructor. The bare type name keeps the row out of the method coverage.
		rows.push_back(Make(C, "TexturedCircle", "c", c));
		// The same circle built from a FloatRect. Its expected text should agree with the row
		// before, as both constructors are given the same coordinates.
		rows.push_back(Make(C, "TexturedCircle", "TexturedCircle(t, FloatRect(0.25f, 0.5f, 0.75f, 1.0f), Circle(10, 20, 3))",
		                    TexturedCircle{t, FloatRect{0.25f, 0.5f, 0.75f, 1.0f}, Circle{10, 20, 3}}));
		rows.push_back(Make(RR, "TexturedRoundRect", "rr", rr));
		rows.push_back(Make(RR, "TexturedRoundRect", "TexturedRoundRect(t, FloatRect(0.25f, 0.5f, 0.75f, 1.0f), RoundRect(1, 2, 30, 40, 5))",
		                    TexturedRoundRect{t, FloatRect{0.25f, 0.5f, 0.75f, 1.0f}, RoundRect{1, 2, 30, 40, 5}}));
		// The shapes' textured forms.
		rows.push_back(Make("Circle", "TexturedCircle opCall(const Texture& in) const", "Circle(10, 20, 3)(t)", Circle{10, 20, 3}(t)));
		// Rows owned by the plain shapes are compared like the others but are not checked for
		// completeness, because the loop at the end names only the four textured types.
		rows.push_back(Make("Circle", "TexturedCircle opCall(const TextureRegion& in) const", "Circle(10, 20, 3)(r)",
		                    Circle{10, 20, 3}(r)));
		rows.push_back(Make("Rect", "TexturedQuad opCall(const Texture& in) const", "Rect(1, 2, 30, 40)(t)", Rect{1, 2, 30, 40}(t)));
		rows.push_back(Make("Rect", "TexturedQuad opCall(const TextureRegion& in) const", "Rect(1, 2, 30, 40)(r)",
		                    Rect{1, 2, 30, 40}(r)));
		// The 1.5 sets this apart from the Rect rows: cut to a whole number it would become 1 and
		// the quad would differ.
		rows.push_back(Make("RectF", "TexturedQuad opCall(const Texture& in) const", "RectF(1.5, 2, 30, 40)(t)",
		                    RectF{1.5, 2, 30, 40}(t)));
		rows.push_back(Make("RectF", "TexturedQuad opCall(const TextureRegion& in) const", "RectF(1.5, 2, 30, 40)(r)",
		                    RectF{1.5, 2, 30, 40}(r)));
		rows.push_back(Make("RoundRect", "TexturedRoundRect opCall(const Texture& in) const", "RoundRect(1, 2, 30, 40, 5)(t)",
		                    RoundRect{1, 2, 30, 40, 5}(t)));
		rows.push_back(Make("RoundRect", "TexturedRoundRect opCall(const TextureRegion& in) const",
		                    "RoundRect(1, 2, 30, 40, 5)(r)", RoundRect{1, 2, 30, 40, 5}(r)));

		// Repeats in script what the C++ side built as t, r, q, c and rr, under the same names and
		// in an order where each is declared before its use. A change to one of those objects has
		// to be made here too, or the rows that use it fail.
		const std::string setup = fmt::format(
		    "Texture t({}); TextureRegion r = t(1, 0.5, 2, 1.5).resized(40, 20); TexturedQuad q = r.rotated(0.5); "
		    "TexturedCircle c(t, 0.25f, 0.5f, 0.75f, 1.0f, Circle(10, 20, 3)); "
		    "TexturedRoundRect rr(t, 0.25f, 0.5f, 0.75f, 1.0f, RoundRect(1, 2, 30, 40, 5)); ",
		    ImageScript);
		// All the objects are created for every row, even when the expression uses one of them,
		// which keeps a single setup for the whole list.
		ExpectRows(setup, rows);
		// The full list can be passed for each type because the check picks out the rows whose
		// type matches.
		for (const char* type : {"TextureRegion", "TexturedQuad", "TexturedCircle", "TexturedRoundRect"})
		{
			ExpectEveryMethodHasARow(type, rows);
		}
	}
}
