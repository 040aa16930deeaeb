// The parsers as scripts see them: each snippet's value against the text form's reading written out here, the exact
// failure texts, and the fallbacks.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include <fmt/format.h>
#include "HostFunctions.hpp"
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "zlv/ParseValue.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::test::ParseBindingTests
{
	namespace
	{
		using namespace AngelScript;
		using ScriptTestText::Text;

		// Every field of a value, in order, as the runner prints numbers: "1, 2".
		template <class Scalar, class T>
		String Fields(const T& value)
		{
			// The bytes are reinterpreted as a plain run of Scalar, so the size must divide
			// evenly. A Point read as int32 is 8 bytes and gives two fields. The assertion cannot
			// detect a wrong Scalar of a fitting size, so the caller has to name the real field
			// type.
			static_assert(sizeof(T) % sizeof(Scalar) == 0);
			Scalar fields[sizeof(T) / sizeof(Scalar)];
			// Copying the bytes avoids reading the object through a pointer of another type, and
			// it yields the fields in memory order, which the expected texts rely on.
			std::memcpy(fields, &value, sizeof(T));
			String text;
			for (const Scalar field : fields)
			{
				if (not text.empty())
				{
					text += U", ";
				}
				// The branch is chosen at compile time. Integers are widened to 64 bits with their
				// sign kept, so a uint8 channel of 255 prints as the number 255 and not as a
				// character.
				if constexpr (std::is_floating_point_v<Scalar>)
				{
					text += ScriptText(field);
				}
				else if constexpr (std::is_signed_v<Scalar>)
				{
					text += ScriptText(int64{field});
				}
				else
				{
					text += ScriptText(uint64{field});
				}
			}
			return text;
		}

		template <class Scalar, class T>
		ObjectFormatter FieldsOf()
		{
			// The script's object arrives as an untyped address, so its type is fixed here by the
			// template argument. It is copied into a local value first, and the object itself is
			// only read.
			return [](const void* object) {
				T value;
				// The cast to void* states that a bytewise overwrite of a class object is
				// intended, which compilers may otherwise warn about.
				std::memcpy(static_cast<void*>(&value), object, sizeof(T));
				return Fields<Scalar>(value);
			};
		}

		// The formatter of a script type by its name.
		ObjectFormatter FormatterOf(const std::string& type)
		{
			// Only the types made of int32, uint8 or float are listed. An empty formatter is the
			// answer for everything else, scalars included, and RunCase tests for it to choose
			// another path.
			if (type == "Point")
			{
				return FieldsOf<int32, Point>();
			}
			if (type == "Rect")
			{
				return FieldsOf<int32, Rect>();
			}
			if (type == "Color")
			{
				return FieldsOf<uint8, Color>();
			}
			if (type == "Float2")
			{
				return FieldsOf<float, Float2>();
			}
			if (type == "Float3")
			{
				return FieldsOf<float, Float3>();
			}
			if (type == "Float4")
			{
				return FieldsOf<float, Float4>();
			}
			if (type == "Mat3x2")
			{
				return FieldsOf<float, Mat3x2>();
			}
			// Every other composite type is a run of doubles; the size is taken from the script engine.
			return {};
		}

		// One row of a table. The type and expression are borrowed pointers, so text built on the
		// spot has to outlive the row, whereas the expected text is owned.
		struct Case
		{
			const char* type;       // the script type of the result
			const char* expression; // a script expression of that type
			String expected;        // fields or scalar text, or "exception: ..."
		};

		// Wraps the expression in a script main of the given type, for example "int32 main() {
		// return ParseInt32("42"); }", and returns the printed result or the exception text. There
		// are three ways to print: a formatter from FormatterOf, the runner's own scalar output,
		// or a run of doubles sized by type name.
		String RunCase(const Case& c)
		{
			const std::string type = c.type;
			const String code = Text(type + " main() { return " + c.expression + "; }");
			// Has to be asked first: a type made of floats or integers that fell through to the
			// last path would have its bytes read as doubles.
			if (ObjectFormatter formatter = FormatterOf(type))
			{
				return RunScript(code, Text(type), formatter);
			}
			static const std::vector<std::string> scalars = {"bool",   "int8",   "int16",  "int32", "int64", "uint8",
			                                                 "uint16", "uint32", "uint64", "float", "double"};
			// Scalars need no formatter, so the runner is called without a type name.
			if (std::find(scalars.begin(), scalars.end(), type) != scalars.end())
			{
				return RunScript(code);
			}
			// Doubles: the sizes of the double-only types.
			return RunScript(code, Text(type), [type](const void* object) {
				// Prints the first count doubles with the same ", " separator as Fields. The count
				// must not exceed the size of the object, because nothing here checks it.
				const auto doublesOf = [&](size_t count) {
					std::vector<double> fields(count);
					std::memcpy(fields.data(), object, count * sizeof(double));
					String text;
					for (const double field : fields)
					{
						text += (text.empty() ? U"" : U", ") + ScriptText(field);
					}
					return text;
				};
				if (type == "Circle")
				{
					return doublesOf(3);
				}
				if (type == "Vec2" || type == "Circular")
				{
					return doublesOf(2);
				}
				if (type == "Vec3")
				{
					return doublesOf(3);
				}
				if (type == "RoundRect")
				{
					return doublesOf(5);
				}
				if (type == "Triangle" || type == "Bezier2")
				{
					return doublesOf(6);
				}
				if (type == "Quad" || type == "Bezier3")
				{
					return doublesOf(8);
				}
				// The default for each type not named above. A new type of doubles with another
				// size needs its own branch: a smaller one would be read past its end, and a
				// larger one would lose its last fields from the comparison.
				return doublesOf(4); // Vec4, OffsetCircular, Line, RectF, Ellipse, ColorF, HSV
			});
		}

		// A mismatch is reported with its type and expression and the remaining rows still run, so
		// one failing parser does not hide others.
		void RunCases(std::initializer_list<Case> cases)
		{
			for (const Case& c : cases)
			{
				EXPECT_EQ(RunCase(c), c.expected) << c.type << " " << c.expression;
			}
		}

		// Builds what a script prints when a parser throws, for example: exception:
		// ParseInt<int32>("08") failed. The message repeats the input text unchanged, blanks
		// included.
		String Failed(const std::string& message)
		{
			return Text("exception: " + message);
		}
	}

	TEST(ParseBinding, IntegersDetectTheirBaseAndFit)
	{
		// The prefix picks the base: "0x1F" is 31, "010" is octal and gives 8, and "08" fails
		// because 8 is no octal digit. Blanks around the number are accepted but not inside it.
		// The limits are tried from both sides, as with "-2147483648", which fits an int32, and
		// "2147483648", which does not. For the fallback parsers a value out of range counts as a
		// failure too, so "128" as an int8 gives the fallback -1. The 64-bit messages name the C++
		// types long long and unsigned long long.
		RunCases({
		    {"int32", "ParseInt32(\"42\")", U"42"},
		    {"int32", "ParseInt32(\" 42 \")", U"42"},
		    {"int32", "ParseInt32(\"+42\")", U"42"},
		    {"int32", "ParseInt32(\"-42\")", U"-42"},
		    {"int32", "ParseInt32(\"0x1F\")", U"31"},
		    {"int32", "ParseInt32(\"0X1f\")", U"31"},
		    {"int32", "ParseInt32(\"010\")", U"8"},
		    {"int32", "ParseInt32(\"08\")", Failed("ParseInt<int32>(\"08\") failed")},
		    {"int32", "ParseInt32(\"\")", Failed("ParseInt<int32>(\"\") failed")},
		    {"int32", "ParseInt32(\"   \")", Failed("ParseInt<int32>(\"   \") failed")},
		    {"int32", "ParseInt32(\"4 2\")", Failed("ParseInt<int32>(\"4 2\") failed")},
		    {"int32", "ParseInt32(\"2147483648\")", Failed("ParseInt<int32>(\"2147483648\") failed")},
		    {"int32", "ParseInt32(\"-2147483648\")", U"-2147483648"},
		    {"int32", "ParseInt32(\"111111111111111111111111111111\")",
		     Failed("ParseInt<int32>(\"111111111111111111111111111111\") failed")},
		    {"int8", "ParseInt8(\"128\")", Failed("ParseInt<int8>(\"128\") failed")},
		    {"int8", "ParseInt8(\"-128\")", U"-128"},
		    {"int16", "ParseInt16(\"-32769\")", Failed("ParseInt<int16>(\"-32769\") failed")},
		    {"int16", "ParseInt16(\"0x7fff\")", U"32767"},
		    {"int64", "ParseInt64(\"-9223372036854775808\")", U"-9223372036854775808"},
		    {"int64", "ParseInt64(\"9223372036854775808\")", Failed("ParseInt<long long>(\"9223372036854775808\") failed")},
		    {"int64", "ParseInt64(\"abc\")", Failed("ParseInt<long long>(\"abc\") failed")},
		    {"uint8", "ParseUint8(\"255\")", U"255"},
		    {"uint8", "ParseUint8(\"-1\")", Failed("ParseInt<uint8>(\"-1\") failed")},
		    {"uint8", "ParseUint8(\"256\")", Failed("ParseInt<uint8>(\"256\") failed")},
		    {"uint16", "ParseUint16(\"65536\")", Failed("ParseInt<uint16>(\"65536\") failed")},
		    {"uint32", "ParseUint32(\"0xFFFFFFFF\")", U"4294967295"},
		    {"uint32", "ParseUint32(\"x\")", Failed("ParseInt<uint32>(\"x\") failed")},
		    {"uint64", "ParseUint64(\"18446744073709551615\")", U"18446744073709551615"},
		    {"uint64", "ParseUint64(\"18446744073709551616\")",
		     Failed("ParseInt<unsigned long long>(\"18446744073709551616\") failed")},
		    {"int32", "ParseOrInt32(\"08\", 7)", U"7"},
		    {"int32", "ParseOrInt32(\" 0x10 \", 7)", U"16"},
		    {"int8", "ParseOrInt8(\"128\", -1)", U"-1"},
		    {"uint8", "ParseOrUint8(\"-1\", 9)", U"9"},
		    {"int16", "ParseOrInt16(\"\", 3)", U"3"},
		    {"int64", "ParseOrInt64(\"-0x10\", 3)", U"-16"},
		    {"uint16", "ParseOrUint16(\"017\", 3)", U"15"},
		    {"uint32", "ParseOrUint32(\"4294967296\", 3)", U"3"},
		    {"uint64", "ParseOrUint64(\"12\", 3)", U"12"},
		});
	}

	TEST(ParseBinding, RealsAndBooleans)
	{
		// Just below the midpoint of two floats: read as a double it rounds onto the midpoint and then to the even
		// float above, read as a float it stays below.
		const char* nearMidpoint = "1.000000178813934326171874";
		// The neighbouring floats are about 1.00000012 and 1.00000024. Going through double gives
		// the upper one, and strtof gives the lower one.
		const float viaDouble = static_cast<float>(std::strtod(nearMidpoint, nullptr));
		const float direct = std::strtof(nearMidpoint, nullptr);
		// Without a difference between the two readings, the two float cases below could not tell
		// which route a parser takes, so the test stops here.
		ASSERT_NE(viaDouble, direct);
		// ParseFloat is expected to round twice, by way of double, while ParseOrFloat reads a
		// float directly, so the two give different results for the same text. ParseDouble names
		// itself ParseFloat in its failures. NaN is checked through IsNaN. "yes" is tried with
		// both fallbacks, so that a parser returning a fixed value would be noticed. Rows that use
		// c_str() on a formatted string work because the temporary lives until the whole RunCases
		// call ends. Moving the list into a variable would leave those pointers dangling.
		RunCases({
		    {"double", "ParseDouble(\"\")", U"0"},
		    {"double", "ParseDouble(\"  \")", U"0"},
		    {"double", "ParseDouble(\"1e3\")", U"1000"},
		    {"double", "ParseDouble(\" -0.25 \")", U"-0.25"},
		    {"double", "ParseDouble(\"0.1\")", ScriptText(0.1)},
		    {"double", "ParseDouble(\"INF\")", ScriptText(HUGE_VAL)},
		    {"bool", "IsNaN(ParseDouble(\"nan\"))", U"true"},
		    {"double", "ParseDouble(\"abc\")", Failed("ParseFloat(\"abc\") failed")},
		    {"double", "ParseDouble(\"1.5x\")", Failed("ParseFloat(\"1.5x\") failed")},
		    {"float", "ParseFloat(\"abc\")", Failed("ParseFloat(\"abc\") failed")},
		    {"double", "ParseOrDouble(\"abc\", 2.5)", U"2.5"},
		    {"double", "ParseOrDouble(\"0.1\", 2.5)", ScriptText(0.1)},
		    {"bool", "ParseOrDouble(\"0.1\", 2.5) == ParseDouble(\"0.1\")", U"true"},
		    {"float", fmt::format("ParseFloat(\"{}\")", nearMidpoint).c_str(), ScriptText(viaDouble)},
		    {"float", fmt::format("ParseOrFloat(\"{}\", 0)", nearMidpoint).c_str(), ScriptText(direct)},
		    {"float", "ParseOrFloat(\"x\", 0.5f)", U"0.5"},
		    {"bool", "ParseBool(\"TRUE\")", U"true"},
		    {"bool", "ParseBool(\" fAlSe \")", U"false"},
		    {"bool", "ParseBool(\"yes\")", Failed("ParseBool(\"yes\") failed")},
		    {"bool", "ParseBool(\"\")", Failed("ParseBool(\"\") failed")},
		    {"bool", "ParseOrBool(\"yes\", false)", U"false"},
		    {"bool", "ParseOrBool(\"yes\", true)", U"true"},
		    {"bool", "ParseOrBool(\"true\", false)", U"true"},
		});
	}

	// A vector needs brackets and a separator between its numbers: "[1;2]" is read, while "(1 2)"
	// and "1, 2" fail. Text after the closing bracket is ignored. A number beyond the range of the
	// field type fails the whole text, so 1e39 fails for Float2 but 1e999 is needed to fail Vec2.
	// A Point reads integers only, so "(1.5, 2)" gives 1 and 5, and the 2 is not used.
	TEST(ParseBinding, VectorsColoursAndMatrices)
	{
		// Colours have forms of their own. In "#f008" each digit is doubled, so the alpha is 0x88
		// or 136. An unsupported number of digits, as in "#12345" or "#12", is no failure but
		// gives opaque black, so ParseOrColor does not use its fallback there, whereas "#" alone
		// does fail. Bracketed channels wrap to 8 bits, 300 becoming 300 - 256 = 44, but
		// 4294967296 no longer fits the number being read and fails. Alpha may be left out for
		// Color and ColorF, but HSV requires all four numbers.
		RunCases({
		    {"Vec2", "ParseVec2(\"(1, 2)\")", U"1, 2"},
		    {"Vec2", "ParseVec2(\" ( 1 ,2 ) \")", U"1, 2"},
		    {"Vec2", "ParseVec2(\"[1;2]\")", U"1, 2"},
		    {"Vec2", "ParseVec2(\"(1, 2) trailing words\")", U"1, 2"},
		    {"Vec2", "ParseVec2(\"(1 2)\")", Failed("Parse<struct zlv::Vector2D<double>>(\"(1 2)\") failed")},
		    {"Vec2", "ParseVec2(\"(1, 2\")", Failed("Parse<struct zlv::Vector2D<double>>(\"(1, 2\") failed")},
		    {"Vec2", "ParseVec2(\"1, 2\")", Failed("Parse<struct zlv::Vector2D<double>>(\"1, 2\") failed")},
		    {"Vec2", "ParseVec2(\"\")", Failed("Parse<struct zlv::Vector2D<double>>(\"\") failed")},
		    {"Vec2", "ParseVec2(\"(1e999, 2)\")", Failed("Parse<struct zlv::Vector2D<double>>(\"(1e999, 2)\") failed")},
		    // The message carries the text as UTF-8.
		    {"Vec2", "ParseVec2(\"(\u00e9)\")", Failed("Parse<struct zlv::Vector2D<double>>(\"(\u00e9)\") failed")},
		    {"Vec2", "ParseOrVec2(\"1, 2\", Vec2(9, 9))", U"9, 9"},
		    {"Vec2", "ParseOrVec2(\"(3, 4)\", Vec2(9, 9))", U"3, 4"},
		    {"Float2", "ParseFloat2(\"(0.1, 2)\")", ScriptText(0.1f) + U", 2"},
		    {"Float2", "ParseFloat2(\"(1e39, 1)\")", Failed("Parse<struct zlv::Vector2D<float>>(\"(1e39, 1)\") failed")},
		    {"Vec3", "ParseVec3(\"(1, 2, 3)\")", U"1, 2, 3"},
		    {"Vec3", "ParseVec3(\"(1, 2)\")", Failed("Parse<struct zlv::Vector3D<double>>(\"(1, 2)\") failed")},
		    {"Float3", "ParseFloat3(\"(1, 2, 3)\")", U"1, 2, 3"},
		    {"Float3", "ParseFloat3(\"x\")", Failed("Parse<struct zlv::Vector3D<float>>(\"x\") failed")},
		    {"Vec4", "ParseOrVec4(\"(1, 2, 3, 4)\", Vec4(0, 0, 0, 0))", U"1, 2, 3, 4"},
		    {"Vec4", "ParseOrVec4(\"(1, 2, 3)\", Vec4(9, 9, 9, 9))", U"9, 9, 9, 9"},
		    {"Vec4", "ParseVec4(\"(1, 2, 3)\")", Failed("Parse<struct zlv::Vector4D<double>>(\"(1, 2, 3)\") failed")},
		    {"Float4", "ParseFloat4(\"(1, 2, 3, 4)\")", U"1, 2, 3, 4"},
		    {"Float4", "ParseFloat4(\"(1)\")", Failed("Parse<struct zlv::Vector4D<float>>(\"(1)\") failed")},
		    {"Point", "ParsePoint(\"(1.5, 2)\")", U"1, 5"},
		    {"Point", "ParsePoint(\"(3000000000, 1)\")", Failed("Parse<struct zlv::Point>(\"(3000000000, 1)\") failed")},
		    {"Point", "ParseOrPoint(\"(1)\", Point(7, 8))", U"7, 8"},
		    {"Circular", "ParseCircular(\"(2, 0.5)\")", U"2, 0.5"},
		    {"Circular", "ParseCircular(\"(2)\")", Failed("Parse<struct zlv::CircularBase<double,0>>(\"(2)\") failed")},
		    {"OffsetCircular", "ParseOffsetCircular(\"(1, 2, 3, 4)\")", U"1, 2, 3, 4"},
		    {"OffsetCircular", "ParseOffsetCircular(\"(1, 2, 3)\")",
		     Failed("Parse<struct zlv::OffsetCircularBase<double,0>>(\"(1, 2, 3)\") failed")},
		    {"OffsetCircular", "ParseOrOffsetCircular(\"(1, 2, 3)\", OffsetCircular(Vec2(9, 8), 7, 6))", U"9, 8, 7, 6"},
		    {"Mat3x2", "ParseMat3x2(\"((1, 0),(0, 1),(5, 6))\")", U"1, 0, 0, 1, 5, 6"},
		    {"Mat3x2", "ParseMat3x2(\"((1, 0),(0, 1))\")", Failed("Parse<struct zlv::Mat3x2>(\"((1, 0),(0, 1))\") failed")},
		    {"Bezier2", "ParseBezier2(\"((0, 0), (1, 2), (2, 0))\")", U"0, 0, 1, 2, 2, 0"},
		    {"Bezier2", "ParseBezier2(\"(0, 0)\")", Failed("Parse<struct zlv::Bezier2>(\"(0, 0)\") failed")},
		    {"Bezier3", "ParseBezier3(\"((0, 0), (1, 2), (2, 0), (3, 3))\")", U"0, 0, 1, 2, 2, 0, 3, 3"},
		    {"Bezier3", "ParseBezier3(\"((0, 0), (1, 2), (2, 0))\")",
		     Failed("Parse<struct zlv::Bezier3>(\"((0, 0), (1, 2), (2, 0))\") failed")},
		    {"Color", "ParseColor(\"#ff8000\")", U"255, 128, 0, 255"},
		    {"Color", "ParseColor(\"# FF0000 x\")", U"255, 0, 0, 255"},
		    {"Color", "ParseColor(\"#f00\")", U"255, 0, 0, 255"},
		    {"Color", "ParseColor(\"#f008\")", U"255, 0, 0, 136"},
		    {"Color", "ParseColor(\"#12345\")", U"0, 0, 0, 255"},
		    {"Color", "ParseColor(\"(255, 0, 0)\")", U"255, 0, 0, 255"},
		    {"Color", "ParseColor(\"(255, 0, 0, 128)\")", U"255, 0, 0, 128"},
		    {"Color", "ParseColor(\"(300, 0, 0)\")", U"44, 0, 0, 255"},
		    {"Color", "ParseColor(\"#\")", Failed("Parse<struct zlv::Color>(\"#\") failed")},
		    {"Color", "ParseColor(\"(4294967296, 0, 0)\")", Failed("Parse<struct zlv::Color>(\"(4294967296, 0, 0)\") failed")},
		    {"Color", "ParseOrColor(\"#12\", Color(1, 2, 3, 4))", U"0, 0, 0, 255"},
		    {"Color", "ParseOrColor(\"#\", Color(1, 2, 3, 4))", U"1, 2, 3, 4"},
		    {"ColorF", "ParseColorF(\"#ff000080\")", U"1, 0, 0, " + ScriptText(128 / 255.0)},
		    {"ColorF", "ParseColorF(\"(1, 0.5, 0)\")", U"1, 0.5, 0, 1"},
		    {"ColorF", "ParseColorF(\"(1, 0.5)\")", Failed("Parse<struct zlv::ColorF>(\"(1, 0.5)\") failed")},
		    {"ColorF", "ParseOrColorF(\"\", ColorF(0.25))", U"0.25, 0.25, 0.25, 1"},
		    {"HSV", "ParseHSV(\"(120, 1, 1, 0.5)\")", U"120, 1, 1, 0.5"},
		    {"HSV", "ParseHSV(\"(120, 1, 1)\")", Failed("Parse<struct zlv::HSV>(\"(120, 1, 1)\") failed")},
		    {"HSV", "ParseOrHSV(\"(1, 2, 3)\", HSV(5, 0.5, 0.25, 0.125))", U"5, 0.5, 0.25, 0.125"},
		});
	}

	// Shapes made of points take nested brackets, one pair per point and one around them all. The
	// flat "(0, 0, 10, 20)" is therefore not a Line and gives the fallback, and a missing outer
	// bracket fails as well.
	TEST(ParseBinding, Shapes)
	{
		// Some fallbacks are themselves built by a throwing parser, such as ParseRoundRect inside
		// ParseOrRoundRect. If that inner text were not readable, the row would show an exception
		// instead of the fallback.
		RunCases({
		    {"Rect", "ParseRect(\"(1, 2, 3, 4)\")", U"1, 2, 3, 4"},
		    // The "." serves as a separator, and "5" is the next number.
		    {"Rect", "ParseRect(\"(1, 2, 3.5, 4)\")", U"1, 2, 3, 5"},
		    {"Rect", "ParseRect(\"(1, 2, 3)\")", Failed("Parse<struct zlv::Rect>(\"(1, 2, 3)\") failed")},
		    {"Rect", "ParseRect(\"(-1, 2, 2147483648, 4)\")",
		     Failed("Parse<struct zlv::Rect>(\"(-1, 2, 2147483648, 4)\") failed")},
		    {"Rect", "ParseOrRect(\"(1, 2, 3)\", Rect(5, 6, 7, 8))", U"5, 6, 7, 8"},
		    {"RectF", "ParseRectF(\"[0.5;1;2;-3]\")", U"0.5, 1, 2, -3"},
		    {"RectF", "ParseRectF(\"(1, 2, 3)\")", Failed("Parse<struct zlv::RectF>(\"(1, 2, 3)\") failed")},
		    {"RectF", "ParseOrRectF(\"(1, 2, 3)\", RectF(5, 6, 7, 8))", U"5, 6, 7, 8"},
		    {"RectF", "ParseOrRectF(\"(1, 2, 3, 4)\", RectF(5, 6, 7, 8))", U"1, 2, 3, 4"},
		    {"Circle", "ParseCircle(\" ( 1 , 2 , 3 ) \")", U"1, 2, 3"},
		    {"Circle", "ParseCircle(\"(1, 2)\")", Failed("Parse<struct zlv::Circle>(\"(1, 2)\") failed")},
		    {"Circle", "ParseOrCircle(\"\", Circle(4, 5, 6))", U"4, 5, 6"},
		    {"Ellipse", "ParseEllipse(\"(1, 2, 3, 4)\")", U"1, 2, 3, 4"},
		    {"Ellipse", "ParseEllipse(\"(1, 2, 3)\")", Failed("Parse<struct zlv::Ellipse>(\"(1, 2, 3)\") failed")},
		    {"Ellipse", "ParseOrEllipse(\"(1, 2, 3)\", Ellipse(5, 6, 7, 8))", U"5, 6, 7, 8"},
		    {"RoundRect", "ParseRoundRect(\"(1, 2, 3, 4, 5)\")", U"1, 2, 3, 4, 5"},
		    {"RoundRect", "ParseRoundRect(\"(1, 2, 3, 4)\")", Failed("Parse<struct zlv::RoundRect>(\"(1, 2, 3, 4)\") failed")},
		    {"RoundRect", "ParseOrRoundRect(\"x\", ParseRoundRect(\"(1, 1, 1, 1, 1)\"))", U"1, 1, 1, 1, 1"},
		    {"Line", "ParseLine(\"((0, 0), (10, 20))\")", U"0, 0, 10, 20"},
		    {"Line", "ParseLine(\"((0, 0), (10, 20)\")", Failed("Parse<struct zlv::Line>(\"((0, 0), (10, 20)\") failed")},
		    {"Line", "ParseOrLine(\"(0, 0, 10, 20)\", ParseLine(\"((1, 2), (3, 4))\"))", U"1, 2, 3, 4"},
		    {"Triangle", "ParseTriangle(\"((0, 0), (1, 2), (2, 0)) rest\")", U"0, 0, 1, 2, 2, 0"},
		    {"Triangle", "ParseTriangle(\"((0, 0), (1, 2))\")",
		     Failed("Parse<struct zlv::Triangle>(\"((0, 0), (1, 2))\") failed")},
		    {"Triangle", "ParseOrTriangle(\"\", ParseTriangle(\"((1, 2), (3, 4), (5, 6))\"))", U"1, 2, 3, 4, 5, 6"},
		    {"Quad", "ParseQuad(\"((0, 0), (1, 0), (1, 1), (0, 1))\")", U"0, 0, 1, 0, 1, 1, 0, 1"},
		    {"Quad", "ParseQuad(\"((0, 0), (1, 0), (1, 1))\")",
		     Failed("Parse<struct zlv::Quad>(\"((0, 0), (1, 0), (1, 1))\") failed")},
		    {"Quad", "ParseOrQuad(\"((0, 0), (1, 0), (1, 1), (0, 1))\", ParseQuad(\"((9, 9), (9, 9), (9, 9), (9, 9))\"))",
		     U"0, 0, 1, 0, 1, 1, 0, 1"},
		});
	}

	TEST(ParseBinding, EmptyBlankAndOverlongTextsFailEveryParser)
	{
		// The script type, the suffix after "Parse" and the name used in messages are kept apart
		// because they differ: int64 is called as ParseInt64 but reports itself as ParseInt<long
		// long>.
		struct Parser
		{
			const char* type;
			const char* name;
			const char* message; // the parser's name in its failure text
		};
		// Float and double are left out because they accept empty and blank texts. They have their
		// own rows at the end of the test.
		const Parser parsers[] = {
		    {"bool", "Bool", "ParseBool"},
		    {"int8", "Int8", "ParseInt<int8>"},
		    {"int16", "Int16", "ParseInt<int16>"},
		    {"int32", "Int32", "ParseInt<int32>"},
		    {"int64", "Int64", "ParseInt<long long>"},
		    {"uint8", "Uint8", "ParseInt<uint8>"},
		    {"uint16", "Uint16", "ParseInt<uint16>"},
		    {"uint32", "Uint32", "ParseInt<uint32>"},
		    {"uint64", "Uint64", "ParseInt<unsigned long long>"},
		    {"Color", "Color", "Parse<struct zlv::Color>"},
		    {"ColorF", "ColorF", "Parse<struct zlv::ColorF>"},
		    {"HSV", "HSV", "Parse<struct zlv::HSV>"},
		    {"Point", "Point", "Parse<struct zlv::Point>"},
		    {"Float2", "Float2", "Parse<struct zlv::Vector2D<float>>"},
		    {"Float3", "Float3", "Parse<struct zlv::Vector3D<float>>"},
		    {"Float4", "Float4", "Parse<struct zlv::Vector4D<float>>"},
		    {"Vec2", "Vec2", "Parse<struct zlv::Vector2D<double>>"},
		    {"Vec3", "Vec3", "Parse<struct zlv::Vector3D<double>>"},
		    {"Vec4", "Vec4", "Parse<struct zlv::Vector4D<double>>"},
		    {"Circular", "Circular", "Parse<struct zlv::CircularBase<double,0>>"},
		    {"OffsetCircular", "OffsetCircular", "Parse<struct zlv::OffsetCircularBase<double,0>>"},
		    {"Mat3x2", "Mat3x2", "Parse<struct zlv::Mat3x2>"},
		    {"Bezier2", "Bezier2", "Parse<struct zlv::Bezier2>"},
		    {"Bezier3", "Bezier3", "Parse<struct zlv::Bezier3>"},
		    {"Line", "Line", "Parse<struct zlv::Line>"},
		    {"Rect", "Rect", "Parse<struct zlv::Rect>"},
		    {"RectF", "RectF", "Parse<struct zlv::RectF>"},
		    {"Circle", "Circle", "Parse<struct zlv::Circle>"},
		    {"Ellipse", "Ellipse", "Parse<struct zlv::Ellipse>"},
		    {"Triangle", "Triangle", "Parse<struct zlv::Triangle>"},
		    {"Quad", "Quad", "Parse<struct zlv::Quad>"},
		    {"RoundRect", "RoundRect", "Parse<struct zlv::RoundRect>"},
		};
		// Reals read an empty or blank text as 0; any other text that is not one number fails.
		const std::string overlong(300, '9');
		// Each text must be wrong for every parser in the table. The bracketed number offers one
		// value where at least two are needed, the open brackets never reach a number, and "#"
		// starts a colour without any digits.
		const std::string texts[] = {"", " \t ", overlong, "(" + overlong + ")", "((((((((((", "#"};
		for (const Parser& p : parsers)
		{
			for (const std::string& text : texts)
			{
				// Script source needs the tab written as an escape, while the failure message
				// contains the real tab. The escaped form therefore goes into the code and the
				// plain text into the expected message. None of the other texts holds a character
				// that needs escaping.
				const std::string escaped = (text == " \t ") ? std::string{" \\t "} : text;
				// Doubled braces are fmt's way to write a single one. The snippet gives true only
				// if the parser throws, and a parser that accepts the text gives false.
				const String result = RunBody(U"bool", Text(fmt::format("try {{ Parse{}(\"{}\"); return false; }} catch {{ return true; }}",
				                                                        p.name, escaped)));
				// The label is cut to 20 characters so that a failure does not print all three
				// hundred digits.
				EXPECT_EQ(result, U"true") << p.name << " \"" << text.substr(0, 20) << "\"";
				// The same call without a catch, to check the exact message. The expected field
				// stays empty because RunCase does not read it, and the formatted expression lives
				// until this statement is done.
				EXPECT_EQ(RunCase({p.type, fmt::format("Parse{}(\"{}\")", p.name, escaped).c_str(), U""}),
				          Text(fmt::format("exception: {}(\"{}\") failed", p.message, text)))
				    << p.name;
			}
		}
		// The reals are the exception for empty and blank texts, which they read as 0, but they do
		// not allow trailing text: "1e3 x" fails although it begins with a number. The last two
		// rows show that the composite fallbacks do take over for empty and blank input.
		RunCases({
		    {"double", "ParseDouble(\" \\t \")", U"0"},
		    {"float", "ParseFloat(\"\")", U"0"},
		    {"double", "ParseDouble(\"1e3 x\")", Failed("ParseFloat(\"1e3 x\") failed")},
		    {"double", "ParseOrDouble(\"((\", 4.0)", U"4"},
		    {"Vec2", "ParseOrVec2(\"\", Vec2(1, 1))", U"1, 1"},
		    {"Circle", "ParseOrCircle(\" \\t \", Circle(1, 1, 1))", U"1, 1, 1"},
		});
	}

	TEST(ParseBinding, FailuresAreCatchableAndTheScriptGoesOn)
	{
		// The catch block calls the same parser again, so a result of 7 shows both that the
		// failure was caught and that parsing still works afterwards.
		EXPECT_EQ(RunBody(U"int", U"try { ParseInt32(\"08\"); return 0; } catch { return ParseInt32(\"7\"); }"), U"7");
		// Three failures in one run have to be caught one by one. A count below 3 would mean that
		// a failure was missed or had ended the loop.
		EXPECT_EQ(RunBody(U"int", U"int n = 0; for (int i = 0; i < 3; ++i) { try { ParseVec2(\"x\"); } catch { ++n; } }"
		                          U" return n;"),
		          U"3");
		// A fallback parser does not throw for the text that has just failed, so it can be used
		// inside the catch block.
		EXPECT_EQ(RunBody(U"double", U"try { return ParseDouble(\"abc\"); } catch { return ParseOrDouble(\"abc\", 2.5); }"),
		          U"2.5");
	}

	TEST(ParseBinding, RegistersSixtyEightFunctionsInOrder)
	{
		// Selects functions outside any namespace by their prefix. "Parse" also matches the
		// "ParseOr" names, so both families arrive in one list.
		const std::vector<std::string> declarations = HostFunctionDeclarations(
		    [](const std::string& nameSpace, const std::string& name) {
			    return nameSpace.empty() && name.starts_with("Parse");
		    },
		    true, false);
		// Pairs of script type and name suffix in registration order. A new parser has to be
		// placed here where it is registered, and the count below raised with it.
		const std::vector<std::pair<std::string, std::string>> types = {
		    {"bool", "Bool"},         {"int8", "Int8"},       {"int16", "Int16"},       {"int32", "Int32"},
		    {"int64", "Int64"},       {"uint8", "Uint8"},     {"uint16", "Uint16"},     {"uint32", "Uint32"},
		    {"uint64", "Uint64"},     {"float", "Float"},     {"double", "Double"},     {"Color", "Color"},
		    {"ColorF", "ColorF"},     {"HSV", "HSV"},         {"Point", "Point"},       {"Float2", "Float2"},
		    {"Float3", "Float3"},     {"Float4", "Float4"},   {"Vec2", "Vec2"},         {"Vec3", "Vec3"},
		    {"Vec4", "Vec4"},         {"Circular", "Circular"}, {"OffsetCircular", "OffsetCircular"},
		    {"Mat3x2", "Mat3x2"},     {"Bezier2", "Bezier2"}, {"Bezier3", "Bezier3"},   {"Line", "Line"},
		    {"Rect", "Rect"},         {"RectF", "RectF"},     {"Circle", "Circle"},     {"Ellipse", "Ellipse"},
		    {"Triangle", "Triangle"}, {"Quad", "Quad"},       {"RoundRect", "RoundRect"},
		};
		// Each type has a throwing parser and one with a fallback, so 34 types make the 68
		// functions in the test's name.
		ASSERT_EQ(types.size(), 34u);
		// The script engine writes int32 and uint32 as int and uint.
		const auto written = [](const std::string& type) {
			return (type == "int32") ? std::string{"int"} : (type == "uint32") ? std::string{"uint"} : type;
		};
		std::vector<std::string> expected;
		// Two separate loops, because all throwing parsers are registered before the first one
		// with a fallback. For int32 this one gives "int ParseInt32(const String&in)".
		for (const auto& [type, name] : types)
		{
			expected.push_back(fmt::format("{} Parse{}(const String&in)", written(type), name));
		}
		for (const auto& [type, name] : types)
		{
			// The fallback has the type of the result, so the type is written twice: "int
			// ParseOrInt32(const String&in, const int&in)".
			expected.push_back(fmt::format("{} ParseOr{}(const String&in, const {}&in)", written(type), name, written(type)));
		}
		// Comparing the whole lists catches a missing, additional, reordered or differently
		// declared function at once.
		EXPECT_EQ(declarations, expected);
	}
}
