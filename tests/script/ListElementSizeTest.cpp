// Values in initialisation lists, which the script compiler lays out in 4-byte words: every registered value type
// is whole words, the values shorter than a word (markers, None_t, TextureFormat) make lists, and TriangleIndex
// (three 16-bit indices, padded in scripts) is compared with the engine's own values: built from lists, handed to
// Shape2D and read out of a Polygon's triangulation.
#include <gtest/gtest.h>
#include <string>
#include "ScriptTestHost.hpp"
#include "zlv/Polygon.hpp"
#include "zlv/Shape2D.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/TextureFormat.hpp"

namespace zlv::test::ListElementSizeTests
{
	namespace
	{
		// A fold of the count and every index, the same in the script and here (uint64 wraps alike in both).
		uint64 Code(const Array<TriangleIndex>& indices)
		{
			uint64 h = indices.size();
			for (const TriangleIndex& t : indices)
			{
				h = h * 1000003 + t.i0;
				h = h * 1000003 + t.i1;
				h = h * 1000003 + t.i2;
			}
			return h;
		}

		const std::string Prelude =
		    "uint64 code(const Array<TriangleIndex>& a) { uint64 h = a.size(); "
		    "for (uint i = 0; i < a.size(); ++i) { h = h * 1000003 + a[i].i0; h = h * 1000003 + a[i].i1; "
		    "h = h * 1000003 + a[i].i2; } return h; } ";

		String RunList(const std::string& body)
		{
			return RunScript(TextCodec::FromUTF8(Prelude + "uint64 main() { " + body + " }"));
		}

		TEST(ListElementSize, TriangleIndexListsHoldTheEngineValues)
		{
			const TriangleIndex t{0, 1, 2};
			const TriangleIndex u{65535, 4, 7};
			const std::pair<std::string, uint64> cases[] = {
			    {"TriangleIndex t = {0, 1, 2}; Array<TriangleIndex> a = {t}; return code(a);", Code({t})},
			    {"TriangleIndex t = {0, 1, 2}; TriangleIndex u = {65535, 4, 7}; Array<TriangleIndex> a = {t, u, t}; "
			     "return code(a);",
			     Code({t, u, t})},
			    {"Array<TriangleIndex> a = {{0, 1, 2}, {65535, 4, 7}}; return code(a);", Code({t, u})},
			    {"Array<TriangleIndex> a = {{0, 1, 2}}; a.insertAt(0, TriangleIndex()); a.push_back(a[1]); return code(a);",
			     Code({TriangleIndex{0, 0, 0}, t, t})},
			    {"TriangleIndex t = {65535, 4, 7}; TriangleIndex c = t; c.i1 = 9; return c.i0 + c.i1 + c.i2;", 65535 + 9 + 7},
			};
			for (const auto& [body, expected] : cases)
			{
				EXPECT_EQ(RunList(body), ScriptText(expected)) << body;
			}
		}

		TEST(ListElementSize, TriangleIndicesCrossToTheEngine)
		{
			const Array<Vec2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
			const Polygon polygon{square};
			const Array<Float2> vertices{{0, 0}, {10, 0}, {0, 10}, {10, 10}};
			const Shape2D shape{vertices, Array<TriangleIndex>{{0, 1, 2}, {2, 1, 3}}};
			const std::pair<std::string, String> cases[] = {
			    {"Polygon p = {Vec2(0, 0), Vec2(10, 0), Vec2(10, 10), Vec2(0, 10)}; return code(p.indices());",
			     ScriptText(Code(polygon.indices()))},
			    {"Array<Float2> v = {Float2(0, 0), Float2(10, 0), Float2(0, 10), Float2(10, 10)}; "
			     "Array<TriangleIndex> i = {{0, 1, 2}, {2, 1, 3}}; Shape2D s(v, i); return code(s.asPolygon().indices());",
			     ScriptText(Code(shape.asPolygon().indices()))},
			    {"Array<Float2> v = {Float2(0, 0), Float2(10, 0)}; Array<TriangleIndex> i = {{0, 1, 2}}; Shape2D s(v, i); "
			     "return 0;",
			     U"exception: Shape2D::Shape2D() index out of range"},
			};
			for (const auto& [body, expected] : cases)
			{
				EXPECT_EQ(RunList(body), expected) << body;
			}
		}

		// Lists of the values shorter than a word: every element is written inside the list's buffer (under the
		// address checker an element past its end stops the test) and reads back as it was given.
		TEST(ListElementSize, ValuesShorterThanAWordMakeLists)
		{
			const std::pair<std::string, uint64> cases[] = {
			    {"None_t v; Array<None_t> a = {v, v, none}; return a.size();", 3},
			    {"Array<None_t> a = {none}; a.push_back(unspecified); a.insertAt(0, none); return a.size();", 3},
			    {"Array<Arg::topLeft_> a = {Arg::topLeft, Arg::topLeft}; return a.size();", 2},
			    {"Array<Arg::center_> a = {Arg::center}; return a.size();", 1},
			    {"Array<Arg::sampleRate_> a = {Arg::sampleRate, Arg::sampleRate, Arg::sampleRate}; return a.size();", 3},
			    {"Array<Print_impl> a = {Print, Print}; return a.size();", 2},
			    {"Array<Say_impl> a = {Say}; return a.size();", 1},
			    {"Array<XInput_helper> a = {XInput, XInput, XInput}; return a.size();", 3},
			    {"Array<AudioFileStreaming> a = {Audio::Stream, Audio::Stream}; return a.size();", 2},
			    // The formats keep their own value, element by element.
			    {"Array<TextureFormat> a = {TextureFormat(), TextureFormat(TextureFormat::R32G32B32A32_Float), "
			     "TextureFormat(TextureFormat::R16G16_Float)}; "
			     "return a[0].pixelSize() * 10000 + a[1].pixelSize() * 100 + a[2].pixelSize() * 10 + a.size();",
			     TextureFormat{}.pixelSize() * 10000 + TextureFormat{TexturePixelFormat::R32G32B32A32_Float}.pixelSize() * 100 +
			         TextureFormat{TexturePixelFormat::R16G16_Float}.pixelSize() * 10 + 3},
			    {"TextureFormat f(TextureFormat::R32_Float); Array<TextureFormat> a = {f, f, f, f, f}; "
			     "uint64 s = 0; for (uint i = 0; i < a.size(); ++i) { s += a[i].pixelSize(); } return s;",
			     uint64{TextureFormat{TexturePixelFormat::R32_Float}.pixelSize()} * 5},
			};
			for (const auto& [body, expected] : cases)
			{
				EXPECT_EQ(RunList(body), ScriptText(expected)) << body;
			}
		}

		// No value type the host registers has a size the compiler's lists refuse: whole 4-byte words.
		TEST(ListElementSize, RegisteredValueSizesAreListable)
		{
			(void)RunList("return 0;");
			AngelScript::asIScriptEngine* engine = Script::GetEngine();
			ASSERT_NE(engine, nullptr);
			for (AngelScript::asUINT i = 0; i < engine->GetObjectTypeCount(); ++i)
			{
				const AngelScript::asITypeInfo* type = engine->GetObjectTypeByIndex(i);
				if (type->GetFlags() & AngelScript::asOBJ_VALUE)
				{
					EXPECT_EQ(type->GetSize() % 4, 0) << type->GetName() << " " << type->GetSize();
				}
			}
		}
	}
}
