#include "script/bindings/Bindings.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/Parse.hpp"
#include "zlv/ParseValue.hpp"
#include "zlv/TextCodec.hpp"

// The text parsers in scripts: for each of 34 types one function that parses or raises a catchable script exception
// carrying the parser's message (as UTF-8), and one that returns the script's fallback instead. Integers detect
// their base from the text; ParseFloat reads at double precision and rounds, ParseOrFloat reads at float precision.
namespace zlv::ScriptBinding
{
	namespace ScriptParse
	{
		// What a failed parse returns when no script is running to receive the exception.
		template <class T>
		[[nodiscard]] T ZeroValue() noexcept
		{
			if constexpr (std::is_same_v<T, HSV>)
			{
				return HSV{0, 0, 0, 1};
			}
			else
			{
				return T{};
			}
		}

		template <class T>
		[[nodiscard]] T Parsed(const StringView text)
		{
			if constexpr (std::is_same_v<T, bool>)
			{
				return ParseBool(text);
			}
			else if constexpr (std::is_same_v<T, float>)
			{
				return static_cast<float>(ParseFloat<double>(text));
			}
			else if constexpr (std::is_same_v<T, double>)
			{
				return ParseFloat<double>(text);
			}
			else if constexpr (std::is_integral_v<T>)
			{
				return ParseInt<T>(text, 0);
			}
			else
			{
				return Parse<T>(text);
			}
		}

		template <class T>
		[[nodiscard]] Optional<T> ParsedOpt(const StringView text)
		{
			if constexpr (std::is_same_v<T, bool>)
			{
				return TryParseBool(text);
			}
			else if constexpr (std::is_floating_point_v<T>)
			{
				return TryParseFloat<T>(text);
			}
			else if constexpr (std::is_integral_v<T>)
			{
				return TryParseInt<T>(text, 0);
			}
			else
			{
				return ParseOpt<T>(text);
			}
		}

		template <class T>
		T OrRaise(const String& text)
		{
			try
			{
				return Parsed<T>(text);
			}
			catch (const ParseError& error)
			{
				RaiseScriptException(TextCodec::ToUTF8(error.what()).c_str());
				return ZeroValue<T>();
			}
		}

		template <class T>
		T OrFallback(const String& text, const T& fallback)
		{
			if (const Optional<T> value = ParsedOpt<T>(text))
			{
				return *value;
			}
			return fallback;
		}
	}

#define ZLV_PARSE_ROW(T, NAME)                                                                                         \
	GlobalFunction(#T " Parse" NAME "(const String&in)", asFUNCTIONPR(ScriptParse::OrRaise<T>, (const String&), T))
#define ZLV_PARSE_OR_ROW(T, NAME, SCRIPT)                                                                              \
	GlobalFunction(SCRIPT " ParseOr" NAME "(const String&in, const " SCRIPT "& in)",                                   \
	               asFUNCTIONPR(ScriptParse::OrFallback<T>, (const String&, const T&), T))

	void BindParse(asIScriptEngine* engine)
	{
		const Row rows[] = {
		    GlobalFunction("bool ParseBool(const String&in)", asFUNCTIONPR(ScriptParse::OrRaise<bool>, (const String&), bool)),
		    GlobalFunction("int8 ParseInt8(const String&in)", asFUNCTIONPR(ScriptParse::OrRaise<int8>, (const String&), int8)),
		    GlobalFunction("int16 ParseInt16(const String&in)", asFUNCTIONPR(ScriptParse::OrRaise<int16>, (const String&), int16)),
		    GlobalFunction("int32 ParseInt32(const String&in)", asFUNCTIONPR(ScriptParse::OrRaise<int32>, (const String&), int32)),
		    GlobalFunction("int64 ParseInt64(const String&in)", asFUNCTIONPR(ScriptParse::OrRaise<int64>, (const String&), int64)),
		    GlobalFunction("uint8 ParseUint8(const String&in)", asFUNCTIONPR(ScriptParse::OrRaise<uint8>, (const String&), uint8)),
		    GlobalFunction("uint16 ParseUint16(const String&in)", asFUNCTIONPR(ScriptParse::OrRaise<uint16>, (const String&), uint16)),
		    GlobalFunction("uint32 ParseUint32(const String&in)", asFUNCTIONPR(ScriptParse::OrRaise<uint32>, (const String&), uint32)),
		    GlobalFunction("uint64 ParseUint64(const String&in)", asFUNCTIONPR(ScriptParse::OrRaise<uint64>, (const String&), uint64)),
		    GlobalFunction("float ParseFloat(const String&in)", asFUNCTIONPR(ScriptParse::OrRaise<float>, (const String&), float)),
		    GlobalFunction("double ParseDouble(const String&in)", asFUNCTIONPR(ScriptParse::OrRaise<double>, (const String&), double)),
		    ZLV_PARSE_ROW(Color, "Color"),
		    ZLV_PARSE_ROW(ColorF, "ColorF"),
		    ZLV_PARSE_ROW(HSV, "HSV"),
		    ZLV_PARSE_ROW(Point, "Point"),
		    ZLV_PARSE_ROW(Float2, "Float2"),
		    ZLV_PARSE_ROW(Float3, "Float3"),
		    ZLV_PARSE_ROW(Float4, "Float4"),
		    ZLV_PARSE_ROW(Vec2, "Vec2"),
		    ZLV_PARSE_ROW(Vec3, "Vec3"),
		    ZLV_PARSE_ROW(Vec4, "Vec4"),
		    ZLV_PARSE_ROW(Circular, "Circular"),
		    ZLV_PARSE_ROW(OffsetCircular, "OffsetCircular"),
		    ZLV_PARSE_ROW(Mat3x2, "Mat3x2"),
		    ZLV_PARSE_ROW(Bezier2, "Bezier2"),
		    ZLV_PARSE_ROW(Bezier3, "Bezier3"),
		    ZLV_PARSE_ROW(Line, "Line"),
		    ZLV_PARSE_ROW(Rect, "Rect"),
		    ZLV_PARSE_ROW(RectF, "RectF"),
		    ZLV_PARSE_ROW(Circle, "Circle"),
		    ZLV_PARSE_ROW(Ellipse, "Ellipse"),
		    ZLV_PARSE_ROW(Triangle, "Triangle"),
		    ZLV_PARSE_ROW(Quad, "Quad"),
		    ZLV_PARSE_ROW(RoundRect, "RoundRect"),

		    ZLV_PARSE_OR_ROW(bool, "Bool", "bool"),
		    ZLV_PARSE_OR_ROW(int8, "Int8", "int8"),
		    ZLV_PARSE_OR_ROW(int16, "Int16", "int16"),
		    ZLV_PARSE_OR_ROW(int32, "Int32", "int32"),
		    ZLV_PARSE_OR_ROW(int64, "Int64", "int64"),
		    ZLV_PARSE_OR_ROW(uint8, "Uint8", "uint8"),
		    ZLV_PARSE_OR_ROW(uint16, "Uint16", "uint16"),
		    ZLV_PARSE_OR_ROW(uint32, "Uint32", "uint32"),
		    ZLV_PARSE_OR_ROW(uint64, "Uint64", "uint64"),
		    ZLV_PARSE_OR_ROW(float, "Float", "float"),
		    ZLV_PARSE_OR_ROW(double, "Double", "double"),
		    ZLV_PARSE_OR_ROW(Color, "Color", "Color"),
		    ZLV_PARSE_OR_ROW(ColorF, "ColorF", "ColorF"),
		    ZLV_PARSE_OR_ROW(HSV, "HSV", "HSV"),
		    ZLV_PARSE_OR_ROW(Point, "Point", "Point"),
		    ZLV_PARSE_OR_ROW(Float2, "Float2", "Float2"),
		    ZLV_PARSE_OR_ROW(Float3, "Float3", "Float3"),
		    ZLV_PARSE_OR_ROW(Float4, "Float4", "Float4"),
		    ZLV_PARSE_OR_ROW(Vec2, "Vec2", "Vec2"),
		    ZLV_PARSE_OR_ROW(Vec3, "Vec3", "Vec3"),
		    ZLV_PARSE_OR_ROW(Vec4, "Vec4", "Vec4"),
		    ZLV_PARSE_OR_ROW(Circular, "Circular", "Circular"),
		    ZLV_PARSE_OR_ROW(OffsetCircular, "OffsetCircular", "OffsetCircular"),
		    ZLV_PARSE_OR_ROW(Mat3x2, "Mat3x2", "Mat3x2"),
		    ZLV_PARSE_OR_ROW(Bezier2, "Bezier2", "Bezier2"),
		    ZLV_PARSE_OR_ROW(Bezier3, "Bezier3", "Bezier3"),
		    ZLV_PARSE_OR_ROW(Line, "Line", "Line"),
		    ZLV_PARSE_OR_ROW(Rect, "Rect", "Rect"),
		    ZLV_PARSE_OR_ROW(RectF, "RectF", "RectF"),
		    ZLV_PARSE_OR_ROW(Circle, "Circle", "Circle"),
		    ZLV_PARSE_OR_ROW(Ellipse, "Ellipse", "Ellipse"),
		    ZLV_PARSE_OR_ROW(Triangle, "Triangle", "Triangle"),
		    ZLV_PARSE_OR_ROW(Quad, "Quad", "Quad"),
		    ZLV_PARSE_OR_ROW(RoundRect, "RoundRect", "RoundRect"),
		};
		static_assert(std::size(rows) == 68, "34 types, each parsed or raising and parsed or falling back");
		Apply(engine, rows);
	}

#undef ZLV_PARSE_ROW
#undef ZLV_PARSE_OR_ROW
}
