// Integer, floating-point and boolean parsers.
#include "zlv/Parse.hpp"
#include <double-conversion/double-conversion.h>
#include <bit>
#include <climits>
#include <limits>
#include <vector>
#include "zlv/Format.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv
{
	namespace
	{
		// Blanks skipped around integers and booleans; unlike String::trim, U+3000 counts and C1 does not.
		constexpr bool IsParseSpace(const char32 ch) noexcept
		{
			// The first range runs from tab to carriage return and so covers line feed, vertical
			// tab and form feed.
			return ((0x09 <= ch) && (ch <= 0x0D)) || (ch == 0x20) || (ch == 0x3000);
		}

		// Value of ch as a digit, or 36 (larger than any radix) when it is none.
		constexpr uint32 DigitValue(const char32 ch) noexcept
		{
			if ((U'0' <= ch) && (ch <= U'9'))
			{
				return ch - U'0';
			}
			if ((U'A' <= ch) && (ch <= U'Z'))
			{
				return ch - U'A' + 10;
			}
			if ((U'a' <= ch) && (ch <= U'z'))
			{
				return ch - U'a' + 10;
			}
			// Callers reject any digit not below the radix, so this one value also rejects blanks,
			// signs and punctuation inside a number.
			return 36;
		}

		// A half-open range into the caller's text, valid only as long as that text. It may be
		// empty, which the accumulators turn into 0.
		struct Digits
		{
			const char32* begin = nullptr;
			const char32* end = nullptr;
			uint32 radix = 10;
			bool negative = false;
		};

		// Trims the text, reads the sign and the radix prefix, and leaves the digits to accumulate.
		Optional<Digits> AnalyzePrefix(const StringView text, const int32 radix) noexcept
		{
			// A null view, an empty text and a text of blanks alone are all failures for integers.
			if (text.data() == nullptr)
			{
				return none;
			}

			const char32* b = text.data();
			const char32* e = b + text.size();

			while ((b != e) && IsParseSpace(*b))
			{
				++b;
			}
			if (b == e)
			{
				return none;
			}
			// No bounds test is needed: *b is known not to be blank, so the loop stops there at
			// the latest.
			while (IsParseSpace(e[-1]))
			{
				--e;
			}

			Digits digits;
			if (*b == U'-')
			{
				digits.negative = true;
			}
			// One sign at most is consumed. In "--5" or "- 5" the next character stays in the
			// digits and fails in the accumulator.
			if ((*b == U'-') || (*b == U'+'))
			{
				++b;
				if (b == e)
				{
					return none;
				}
			}

			// Captures b by reference, so it looks at the position after the sign, and "-0x1F" is
			// recognised.
			const auto isHexPrefix = [&]()
			{ return ((e - b) >= 2) && (b[0] == U'0') && ((b[1] == U'x') || (b[1] == U'X')); };

			// The prefix is optional for radix 16, so "0xFF" and "FF" both give 255. A bare "0x"
			// fails.
			if (radix == 16)
			{
				if (isHexPrefix())
				{
					b += 2;
					if (b == e)
					{
						return none;
					}
				}
				digits.radix = 16;
			}
			else if ((2 <= radix) && (radix <= 36))
			{
				// No prefix is recognised for these radixes. With radix 10, "0x10" fails at the x,
				// whose digit value is 33.
				digits.radix = static_cast<uint32>(radix);
			}
			else if (radix == 0)
			{
				// A single character is handled first so that "0" is not mistaken for an octal
				// prefix. Skipping it leaves an empty range, which evaluates to 0.
				if ((e - b) == 1)
				{
					if (*b == U'0')
					{
						++b;
					}
					digits.radix = 10;
				}
				else if (*b != U'0')
				{
					digits.radix = 10;
				}
				else if (isHexPrefix())
				{
					b += 2;
					if (b == e)
					{
						return none;
					}
					digits.radix = 16;
				}
				else
				{
					// After the leading zero only octal digits are accepted, so "08" fails instead
					// of being read as 8.
					++b;
					digits.radix = 8;
				}
			}
			else
			{
				// Reached for 1, for negative radixes and for those above 36.
				return none;
			}

			digits.begin = b;
			digits.end = e;
			return digits;
		}

		// Computes value * radix plus or minus the digit, and fails on the first overflow or
		// invalid digit. For "-128" the value goes -1, -12, -128.
		template <class Accumulator>
		Optional<Accumulator> AccumulateSigned(const Digits& digits) noexcept
		{
			const auto radix = static_cast<Accumulator>(digits.radix);
			Accumulator value = 0;
			for (const char32* p = digits.begin; p != digits.end; ++p)
			{
				const uint32 digit = DigitValue(*p);
				if (digit >= digits.radix)
				{
					return none;
				}
				const auto d = static_cast<Accumulator>(digit);
				// Negative values accumulate downwards so that the smallest value fits.
				if (__builtin_mul_overflow(value, radix, &value) ||
				    (digits.negative ? __builtin_sub_overflow(value, d, &value)
				                     : __builtin_add_overflow(value, d, &value)))
				{
					return none;
				}
			}
			return value;
		}

		template <class Accumulator>
		Optional<Accumulator> AccumulateUnsigned(const Digits& digits) noexcept
		{
			// Any minus sign is refused, so even "-0" fails for unsigned types.
			if (digits.negative)
			{
				return none;
			}
			const auto radix = static_cast<Accumulator>(digits.radix);
			Accumulator value = 0;
			for (const char32* p = digits.begin; p != digits.end; ++p)
			{
				const uint32 digit = DigitValue(*p);
				if (digit >= digits.radix)
				{
					return none;
				}
				if (__builtin_mul_overflow(value, radix, &value) ||
				    __builtin_add_overflow(value, static_cast<Accumulator>(digit), &value))
				{
					return none;
				}
			}
			return value;
		}

		// Shared by ParseInt and TryParseInt: the prefix step settles the radix and the digit
		// range, an accumulator computes the value, and narrow results are checked last. Every
		// failure comes back as none, with no reason attached.
		template <class Integer>
		Optional<Integer> ParseIntImpl(const StringView text, const int32 radix) noexcept
		{
			const auto digits = AnalyzePrefix(text, radix);
			if (not digits)
			{
				return none;
			}

			// Narrow types accumulate in 32 bits and are range-checked afterwards.
			using Accumulator =
			    std::conditional_t<(sizeof(Integer) < 4), std::conditional_t<std::is_signed_v<Integer>, int32, uint32>,
			                       Integer>;

			Optional<Accumulator> value;
			if constexpr (std::is_signed_v<Integer>)
			{
				value = AccumulateSigned<Accumulator>(*digits);
			}
			else
			{
				value = AccumulateUnsigned<Accumulator>(*digits);
			}

			if (not value)
			{
				return none;
			}

			// For int8, "300" accumulates to 300 without trouble in 32 bits and is rejected here
			// because it exceeds 127. Without this test the cast below would wrap it to 44.
			if constexpr (sizeof(Integer) < sizeof(Accumulator))
			{
				if ((*value < static_cast<Accumulator>(std::numeric_limits<Integer>::min())) ||
				    (static_cast<Accumulator>(std::numeric_limits<Integer>::max()) < *value))
				{
					return none;
				}
			}
			return static_cast<Integer>(*value);
		}

		// Supplies the pattern for ThrowWithText. The two 64-bit types are reported as "long long"
		// and "unsigned long long", and the last branch serves uint64 among the types instantiated
		// below.
		template <class Integer>
		constexpr const char32* IntegerParseMessage() noexcept
		{
			if constexpr (std::is_same_v<Integer, int8>)
			{
				return U"ParseInt<int8>(\"{}\") failed";
			}
			else if constexpr (std::is_same_v<Integer, uint8>)
			{
				return U"ParseInt<uint8>(\"{}\") failed";
			}
			else if constexpr (std::is_same_v<Integer, int16>)
			{
				return U"ParseInt<int16>(\"{}\") failed";
			}
			else if constexpr (std::is_same_v<Integer, uint16>)
			{
				return U"ParseInt<uint16>(\"{}\") failed";
			}
			else if constexpr (std::is_same_v<Integer, int32>)
			{
				return U"ParseInt<int32>(\"{}\") failed";
			}
			else if constexpr (std::is_same_v<Integer, uint32>)
			{
				return U"ParseInt<uint32>(\"{}\") failed";
			}
			else if constexpr (std::is_same_v<Integer, int64>)
			{
				return U"ParseInt<long long>(\"{}\") failed";
			}
			else
			{
				return U"ParseInt<unsigned long long>(\"{}\") failed";
			}
		}

		// The one message builder: the pattern's "{}" receives the text exactly as given.
		[[noreturn]] void ThrowWithText(const char32* pattern, const StringView text)
		{
			// The text travels as an argument and not as part of the pattern, so braces in the
			// user's input appear literally in the message.
			throw ParseError{FormatString(pattern, String(text))};
		}

		// The bit pattern the converter returns for unparsable text; no parsed text ever gives it.
		constexpr uint64 JunkBits = 0x7FF0000000000001ull;

		// Built once on first use. No hexadecimal flag is set, "inf" and "nan" match in any letter
		// case, and empty or blank text yields 0.0, unlike the integer parsers, which reject it.
		const double_conversion::StringToDoubleConverter& FloatConverter()
		{
			using Converter = double_conversion::StringToDoubleConverter;
			static const Converter converter{Converter::ALLOW_LEADING_SPACES | Converter::ALLOW_TRAILING_SPACES |
			                                     Converter::ALLOW_SPACES_AFTER_SIGN |
			                                     Converter::ALLOW_CASE_INSENSITIVITY,
			                                 0.0, std::bit_cast<double>(JunkBits), "inf", "nan"};
			return converter;
		}

		// The converter reads 16-bit units; a code point beyond them can only be junk, and 0xFFFF is junk too.
		template <class Float>
		Optional<Float> ParseFloatImpl(const StringView text) noexcept
		{
			// The converter takes its length as an int, so longer texts are refused before the
			// cast below. A null view fails, while an empty view that is not null goes on to give
			// 0.0.
			if ((text.data() == nullptr) || (text.size() > static_cast<size_t>(INT_MAX)))
			{
				return none;
			}

			// Texts of up to 64 characters are converted without a heap allocation.
			constexpr size_t InlineUnits = 64;
			uint16_t inlineUnits[InlineUnits];
			std::vector<uint16_t> heapUnits;
			uint16_t* units = inlineUnits;
			if (text.size() > InlineUnits)
			{
				// The function is noexcept, so a failed allocation must be caught here and
				// reported as none. Otherwise it would end the program.
				try
				{
					heapUnits.resize(text.size());
				}
				catch (...)
				{
					return none;
				}
				units = heapUnits.data();
			}

			for (size_t i = 0; i < text.size(); ++i)
			{
				const char32 ch = text[i];
				// Plain truncation would be wrong: U+10031 would become 0x0031, the digit 1, and
				// parse as a number.
				units[i] = (ch <= 0xFFFF) ? static_cast<uint16_t>(ch) : uint16_t{0xFFFF};
			}

			const auto& converter = FloatConverter();
			const int length = static_cast<int>(text.size());
			int processed = 0;
			const double value = converter.StringToDouble(units, length, &processed);
			// Junk is a NaN, which compares unequal even to itself, so the bits are compared. A
			// parsed "nan" has different bits and passes.
			if (std::bit_cast<uint64>(value) == JunkBits)
			{
				return none;
			}

			if constexpr (std::is_same_v<Float, float>)
			{
				// Converts again straight from the text, so the decimal is rounded once to float
				// and not first to double. The text is already known to parse.
				return converter.StringToFloat(units, length, &processed);
			}
			else
			{
				return value;
			}
		}

		// Accepts "true" and "false" in any ASCII letter case with blanks around them, and nothing
		// else: "1" and "yes" give none.
		Optional<bool> ParseBoolImpl(const StringView text) noexcept
		{
			if (text.data() == nullptr)
			{
				return none;
			}

			const char32* b = text.data();
			const char32* e = b + text.size();
			while ((b != e) && IsParseSpace(*b))
			{
				++b;
			}
			// The b != e test is needed here because a text of blanks alone has left b at the end.
			while ((b != e) && IsParseSpace(e[-1]))
			{
				--e;
			}

			const auto lower = [](const char32 ch)
			{ return ((U'A' <= ch) && (ch <= U'Z')) ? (ch + (U'a' - U'A')) : ch; };
			// The word must be given in lower case, since only the input is folded. Comparing
			// lengths first keeps b[i] inside the text and rejects longer words such as "trueish".
			const auto equals = [&](const char32* word, const size_t length)
			{
				if (static_cast<size_t>(e - b) != length)
				{
					return false;
				}
				for (size_t i = 0; i < length; ++i)
				{
					if (lower(b[i]) != word[i])
					{
						return false;
					}
				}
				return true;
			};

			if (equals(U"true", 4))
			{
				return true;
			}
			if (equals(U"false", 5))
			{
				return false;
			}
			return none;
		}
	}

	// Throws ParseError where TryParseInt returns none; both accept exactly the same texts.
	template <ParsableInteger Integer>
	Integer ParseInt(const StringView text, const int32 radix)
	{
		if (const auto value = ParseIntImpl<Integer>(text, radix))
		{
			return *value;
		}
		ThrowWithText(IntegerParseMessage<Integer>(), text);
	}

	template <ParsableInteger Integer>
	Optional<Integer> TryParseInt(const StringView text, const int32 radix) noexcept
	{
		return ParseIntImpl<Integer>(text, radix);
	}

	template <ParsableFloat Float>
	Float ParseFloat(const StringView text)
	{
		// The float form converts at double precision first and rounds once at the end.
		if (const auto value = ParseFloatImpl<double>(text))
		{
			return static_cast<Float>(*value);
		}
		ThrowWithText(U"ParseFloat(\"{}\") failed", text);
	}

	// For float this takes the direct conversion inside ParseFloatImpl, whereas ParseFloat<float>
	// narrows a double.
	template <ParsableFloat Float>
	Optional<Float> TryParseFloat(const StringView text) noexcept
	{
		return ParseFloatImpl<Float>(text);
	}

	bool ParseBool(const StringView text)
	{
		// The condition tests whether a value is present, not the value itself, so a parsed
		// "false" is returned and does not fall through to the throw.
		if (const auto value = ParseBoolImpl(text))
		{
			return *value;
		}
		ThrowWithText(U"ParseBool(\"{}\") failed", text);
	}

	Optional<bool> TryParseBool(const StringView text) noexcept
	{
		return ParseBoolImpl(text);
	}

	// Builds the same style of message for a type known by its UTF-8 name. A null name is shown as
	// empty, giving "Parse<>".
	void ThrowParseError(const char* typeName, const StringView text)
	{
		const String name =
		    TextCodec::FromUTF8((typeName != nullptr) ? std::string_view{typeName} : std::string_view{});
		throw ParseError{Fmt(U"Parse<{}>(\"{}\") failed", name, text)};
	}

	// The template bodies live in this source file, so other files can link only against the types
	// instantiated here. A new integer type needs a line in both lists.
	template int8 ParseInt<int8>(StringView, int32);
	template uint8 ParseInt<uint8>(StringView, int32);
	template int16 ParseInt<int16>(StringView, int32);
	template uint16 ParseInt<uint16>(StringView, int32);
	template int32 ParseInt<int32>(StringView, int32);
	template uint32 ParseInt<uint32>(StringView, int32);
	template int64 ParseInt<int64>(StringView, int32);
	template uint64 ParseInt<uint64>(StringView, int32);

	template Optional<int8> TryParseInt<int8>(StringView, int32) noexcept;
	template Optional<uint8> TryParseInt<uint8>(StringView, int32) noexcept;
	template Optional<int16> TryParseInt<int16>(StringView, int32) noexcept;
	template Optional<uint16> TryParseInt<uint16>(StringView, int32) noexcept;
	template Optional<int32> TryParseInt<int32>(StringView, int32) noexcept;
	template Optional<uint32> TryParseInt<uint32>(StringView, int32) noexcept;
	template Optional<int64> TryParseInt<int64>(StringView, int32) noexcept;
	template Optional<uint64> TryParseInt<uint64>(StringView, int32) noexcept;

	template float ParseFloat<float>(StringView);
	template double ParseFloat<double>(StringView);
	template Optional<float> TryParseFloat<float>(StringView) noexcept;
	template Optional<double> TryParseFloat<double>(StringView) noexcept;
}
