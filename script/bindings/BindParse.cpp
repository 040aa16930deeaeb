/*
 * Registers the script functions that turn text into values, generated from one table of types
 * instead of being written out singly. Parsed and ParsedOpt choose the engine parser for a type at
 * compile time; the first throws on bad text, the second gives an empty Optional. OrRaise and
 * OrFallback wrap them into the two functions a script sees, and BindParse makes a row of each for
 * every table entry before handing the rows to the engine.
 */
#include <tuple>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/TypeRows.hpp"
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
			// bool is tested first because std::is_integral_v<bool> is true, so the integer branch
			// would otherwise take it.
			if constexpr (std::is_same_v<T, bool>)
			{
				return ParseBool(text);
			}
			else if constexpr (std::is_same_v<T, float>)
			{
				// The text is rounded to double and then to float, so the last bit can differ from
				// ParseOrFloat, which rounds once.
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
				// Raising a script exception does not unwind C++, so control comes back here and a
				// value still has to be returned.
				return ZeroValue<T>();
			}
		}

		template <class T>
		T OrFallback(const String& text, const T& fallback)
		{
			// The test is whether a value is held, not what it is: "0" with a fallback of 5 gives
			// 0.
			if (const Optional<T> value = ParsedOpt<T>(text))
			{
				return *value;
			}
			return fallback;
		}
	}

	void BindParse(asIScriptEngine* engine)
	{
		using namespace ScriptParse;
		const std::tuple types{
		    Named<bool>{"bool"},         Named<int8>{"int8"},         Named<int16>{"int16"},
		    Named<int32>{"int32"},       Named<int64>{"int64"},       Named<uint8>{"uint8"},
		    Named<uint16>{"uint16"},     Named<uint32>{"uint32"},     Named<uint64>{"uint64"},
		    Named<float>{"float"},       Named<double>{"double"},     Named<Color>{"Color"},
		    Named<ColorF>{"ColorF"},     Named<HSV>{"HSV"},           Named<Point>{"Point"},
		    Named<Float2>{"Float2"},     Named<Float3>{"Float3"},     Named<Float4>{"Float4"},
		    Named<Vec2>{"Vec2"},         Named<Vec3>{"Vec3"},         Named<Vec4>{"Vec4"},
		    Named<Circular>{"Circular"}, Named<OffsetCircular>{"OffsetCircular"},
		    Named<Mat3x2>{"Mat3x2"},     Named<Bezier2>{"Bezier2"},   Named<Bezier3>{"Bezier3"},
		    Named<Line>{"Line"},         Named<Rect>{"Rect"},         Named<RectF>{"RectF"},
		    Named<Circle>{"Circle"},     Named<Ellipse>{"Ellipse"},   Named<Triangle>{"Triangle"},
		    Named<Quad>{"Quad"},         Named<RoundRect>{"RoundRect"},
		};
		static_assert(std::tuple_size_v<decltype(types)> == 34);

		TypeRows table;
		// T is deduced from the entry and picks the instantiation, while the entry's name fills
		// the declaration: "float" gives "float ParseFloat(const String&in)".
		table.forEach(types, [&]<class T>(const Named<T> type) {
			return Function<&OrRaise<T>>(table.text("{0} Parse{1}(const String&in)", type.name, Capitalized(type.name)));
		});
		table.forEach(types, [&]<class T>(const Named<T> type) {
			return Function<&OrFallback<T>>(
			    table.text("{0} ParseOr{1}(const String&in, const {0}& in)", type.name, Capitalized(type.name)));
		});
		table.apply(engine);
	}
}
