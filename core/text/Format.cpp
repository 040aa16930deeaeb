// Number-to-text conversions shared by Format(), the log and the text writers.
#include "zlv/Format.hpp"
#include <double-conversion/double-conversion.h>
#include <cerrno>
#include <cstring>
#include <type_traits>
#include "zlv/TextCodec.hpp"

namespace zlv
{
	namespace
	{
		// Entry n starts at index 2n, so 45 is read from positions 90 and 91. One division by 100
		// therefore yields two digits.
		constexpr char DigitPairs[] = "00010203040506070809"
		                              "10111213141516171819"
		                              "20212223242526272829"
		                              "30313233343536373839"
		                              "40414243444546474849"
		                              "50515253545556575859"
		                              "60616263646566676869"
		                              "70717273747576777879"
		                              "80818283848586878889"
		                              "90919293949596979899";

		// Enough room for the sign and the 20 digits of the largest 64-bit value.
		constexpr size_t IntegerBufferSize = 24;

		// Writes the digits of value ending just before `end`, two at a time; returns the first one.
		template <class Unsigned>
		char32* WriteDigitsBackwards(char32* end, Unsigned value) noexcept
		{
			// For 12345 the loop writes "45" and then "23", leaving 1 for the step below. That
			// leaves a value below 100, which needs one or two more digits.
			while (value >= 100)
			{
				const auto index = static_cast<size_t>(value % 100) * 2;
				value /= 100;
				*--end = static_cast<char32>(DigitPairs[index + 1]);
				*--end = static_cast<char32>(DigitPairs[index]);
			}

			// A two-digit rest still uses the table. A single digit is written alone, so no
			// leading zero appears, and the value 0 gives "0" because this step runs even when the
			// loop did not.
			if (value >= 10)
			{
				const auto index = static_cast<size_t>(value) * 2;
				*--end = static_cast<char32>(DigitPairs[index + 1]);
				*--end = static_cast<char32>(DigitPairs[index]);
			}
			else
			{
				*--end = static_cast<char32>(U'0' + static_cast<char32>(value));
			}
			return end;
		}

		// Negating in the unsigned type keeps the smallest value of the signed type printable.
		template <class Integer>
		char32* WriteIntegerBackwards(char32* end, const Integer value) noexcept
		{
			using Unsigned = std::make_unsigned_t<Integer>;
			// Decided at compile time, so unsigned types skip the sign test altogether.
			if constexpr (std::is_signed_v<Integer>)
			{
				if (value < 0)
				{
					// For the smallest int32, 0 - 0x80000000 in uint32 is 0x80000000, which prints
					// as 2147483648. Negating in the signed type would overflow.
					char32* p =
					    WriteDigitsBackwards(end, static_cast<Unsigned>(Unsigned(0) - static_cast<Unsigned>(value)));
					*--p = U'-';
					return p;
				}
			}
			return WriteDigitsBackwards(end, static_cast<Unsigned>(value));
		}

		// Digits are produced from the right, so they go into a local buffer first and are
		// appended in one piece. The text already in `out` is kept.
		template <class Integer>
		void AppendInteger(String& out, const Integer value)
		{
			char32 buffer[IntegerBufferSize];
			// One past the last element. The digits end exactly here with no terminator, which is
			// why the length is passed to append explicitly.
			char32* const end = buffer + IntegerBufferSize;
			const char32* begin = WriteIntegerBackwards(end, value);
			out.append(begin, static_cast<size_t>(end - begin));
		}

		template <class Integer>
		String IntegerToString(const Integer value)
		{
			String result;
			AppendInteger(result, value);
			return result;
		}

		// The fixed conversion refuses more places than this; the limit is ours, not the library's.
		constexpr int32 MaxFixedDecimalPlaces = 60;

		// The shortest form never switches to exponent notation, so it can be as long as a denormal.
		constexpr int ConversionBufferSize = 400;

		// The converter is built on the first call and shared by later ones. Its exponent limits
		// of -324 and 309 span the whole double range, so 5e-324 is spelled out as "0.", 323 zeros
		// and a 5, which fits the 400-character buffer.
		const double_conversion::DoubleToStringConverter& Converter()
		{
			static const double_conversion::DoubleToStringConverter converter{
			    double_conversion::DoubleToStringConverter::EMIT_POSITIVE_EXPONENT_SIGN |
			        double_conversion::DoubleToStringConverter::UNIQUE_ZERO,
			    "inf",
			    "nan",
			    'e',
			    -324,
			    309,
			    0,
			    0};
			return converter;
		}

		// Widens single-byte characters to char32 after one resize. The cast through unsigned char
		// keeps a byte above 0x7F from being sign-extended into a huge code point.
		void AppendAscii(String& out, const char* text, const size_t length)
		{
			const size_t oldSize = out.size();
			out.resize(oldSize + length);
			for (size_t i = 0; i < length; ++i)
			{
				out[oldSize + i] = static_cast<unsigned char>(text[i]);
			}
		}

		// Appends value rounded to at most decimalPlaces places, with trailing zeros removed: 1.5
		// at three places becomes "1.500" and then "1.5". Infinity and NaN come out as "inf" and
		// "nan".
		void AppendFixed(String& out, const double value, int32 decimalPlaces)
		{
			// A negative precision has no meaning; treat it as no places after the point.
			if (decimalPlaces < 0)
			{
				decimalPlaces = 0;
			}

			char buffer[ConversionBufferSize];
			double_conversion::StringBuilder builder{buffer, ConversionBufferSize};
			const auto& converter = Converter();

			// ToFixed also refuses magnitudes too large for fixed notation, so its result must be
			// tested. Both cases fall back to the shortest digits that read back as the same
			// double.
			if ((decimalPlaces > MaxFixedDecimalPlaces) || (not converter.ToFixed(value, decimalPlaces, &builder)))
			{
				// Drops whatever a refused conversion may have left in the builder before it is
				// used again.
				builder.Reset();
				converter.ToShortest(value, &builder);
				// The position has to be read before Finalize(), which ends the builder's use and
				// makes the position unavailable.
				const int length = builder.position();
				AppendAscii(out, builder.Finalize(), static_cast<size_t>(length));
				return;
			}

			int length = builder.position();
			const char* text = builder.Finalize();

			// With no places requested there is no decimal point, and stripping zeros would turn
			// "100" into "1".
			if (decimalPlaces > 0)
			{
				while ((length > 0) && (text[length - 1] == '0'))
				{
					--length;
				}
				// When all the decimals were zeros the point is left hanging, so "2.000" goes
				// through "2." to "2".
				if ((length > 0) && (text[length - 1] == '.'))
				{
					--length;
				}
			}

			// A small negative value can round to zero: -0.001 at two places gives "-0.00",
			// trimmed to "-0". The sign is dropped so that it prints as "0".
			if ((length == 2) && (text[0] == '-') && (text[1] == '0'))
			{
				++text;
				--length;
			}

			AppendAscii(out, text, static_cast<size_t>(length));
		}
	}

	void FormatTo(FormatState& state, const bool value)
	{
		state.string.append(value ? U"true" : U"false");
	}

	// Widening to 32 bits makes an 8-bit value print as a number and lets the narrow types share
	// the 32-bit digit writer.
	void FormatTo(FormatState& state, const int8 value)
	{
		AppendInteger(state.string, static_cast<int32>(value));
	}

	void FormatTo(FormatState& state, const int16 value)
	{
		AppendInteger(state.string, static_cast<int32>(value));
	}

	void FormatTo(FormatState& state, const int32 value)
	{
		AppendInteger(state.string, value);
	}

	void FormatTo(FormatState& state, const int64 value)
	{
		AppendInteger(state.string, value);
	}

	void FormatTo(FormatState& state, const uint8 value)
	{
		AppendInteger(state.string, static_cast<uint32>(value));
	}

	void FormatTo(FormatState& state, const uint16 value)
	{
		AppendInteger(state.string, static_cast<uint32>(value));
	}

	void FormatTo(FormatState& state, const uint32 value)
	{
		AppendInteger(state.string, value);
	}

	void FormatTo(FormatState& state, const uint64 value)
	{
		AppendInteger(state.string, value);
	}

	// This type is distinct from int64 here, since both have an overload. The cast brings it back
	// to the int64 path.
	void FormatTo(FormatState& state, const long long value)
	{
		AppendInteger(state.string, static_cast<int64>(value));
	}

	void FormatTo(FormatState& state, const unsigned long long value)
	{
		AppendInteger(state.string, static_cast<uint64>(value));
	}

	// Widening to double is exact, so enough places reveal the float's real value: 0.1f at ten
	// places prints 0.1000000015.
	void FormatTo(FormatState& state, const float value)
	{
		AppendFixed(state.string, static_cast<double>(value), state.decimalPlaces);
	}

	void FormatTo(FormatState& state, const double value)
	{
		AppendFixed(state.string, value, state.decimalPlaces);
	}

	// Appends the character itself, not its code point number.
	void FormatTo(FormatState& state, const char32 value)
	{
		state.string.push_back(value);
	}

	// The text must end with a null character, as no length is given.
	void FormatTo(FormatState& state, const char32* text)
	{
		state.string.append(text);
	}

	void FormatTo(FormatState& state, const String& text)
	{
		state.string.append(text);
	}

	// The length is passed along, so the view needs no terminator and null characters inside it
	// are kept.
	void FormatTo(FormatState& state, const StringView text)
	{
		state.string.append(text.data(), text.size());
	}

	String ToString(const int32 value)
	{
		return IntegerToString(value);
	}

	String ToString(const uint32 value)
	{
		return IntegerToString(value);
	}

	String ToString(const int64 value)
	{
		return IntegerToString(value);
	}

	String ToString(const uint64 value)
	{
		return IntegerToString(value);
	}

	String ToString(const long long value)
	{
		return IntegerToString(static_cast<int64>(value));
	}

	String ToString(const unsigned long long value)
	{
		return IntegerToString(static_cast<uint64>(value));
	}

	// Radix 10 keeps the sign, while the other radixes show the 32-bit pattern: -1 in radix 16 is
	// "ffffffff". A radix outside 2 to 36 gives an empty string.
	String ToString(const int32 value, const int32 radix, const DigitCase digitCase)
	{
		if ((radix < 2) || (36 < radix))
		{
			return {};
		}

		if (radix == 10)
		{
			return IntegerToString(value);
		}

		const char32 letterBase = (digitCase == DigitCase::Upper) ? U'A' : U'a';
		// Radix 2 is the longest case with 32 digits, so 33 elements are enough.
		char32 buffer[33];
		char32* const end = buffer + 33;
		char32* p = end;
		auto bits = static_cast<uint32>(value);
		const auto base = static_cast<uint32>(radix);
		// The body runs once even for 0, which gives "0" and not an empty string.
		do
		{
			const uint32 digit = bits % base;
			bits /= base;
			*--p = (digit < 10) ? static_cast<char32>(U'0' + digit) : static_cast<char32>(letterBase + (digit - 10));
		} while (bits != 0);

		return String(StringView(p, static_cast<size_t>(end - p)));
	}

	// The places are an upper limit, not a fixed width: ToFixed(2.0, 2) returns "2".
	String ToFixed(const double value, const int32 decimalPlaces)
	{
		String result;
		AppendFixed(result, value, decimalPlaces);
		return result;
	}

	// Advances `out` past the last character written and adds no terminator. The caller must
	// provide room for up to 11 characters, the length of "-2147483648".
	void WriteInt32Digits(char32*& out, const int32 value)
	{
		char32 buffer[IntegerBufferSize];
		char32* const end = buffer + IntegerBufferSize;
		const char32* begin = WriteIntegerBackwards(end, value);
		while (begin != end)
		{
			*out++ = *begin++;
		}
	}

	// Scales by 1024 and keeps about three significant digits, with no space before the unit: 1536
	// becomes 1.5 and gives "1.5KiB". Negative counts skip the loop and stay in bytes.
	String ByteSizeToText(const int64 bytes)
	{
		static constexpr const char32* Units[] = {U"B", U"KiB", U"MiB", U"GiB", U"TiB", U"PiB", U"EiB", U"ZiB", U"YiB"};
		constexpr size_t UnitCount = std::size(Units);

		double x = static_cast<double>(bytes);
		size_t unit = 0;
		while (x >= 1024.0)
		{
			x /= 1024.0;
			if (++unit >= UnitCount)
			{
				return {};
			}
		}

		// The places are chosen before rounding, so 1048575 bytes, about 1023.999 KiB, prints as
		// "1024KiB" and does not move up to MiB.
		const int32 places = (x < 10.0) ? 2 : ((x < 100.0) ? 1 : 0);
		return ToFixed(x, places).append(Units[unit]);
	}

	String WindowsErrorText()
	{
		// errno is copied first, because later library calls may overwrite it.
		const int error = errno;
		char buffer[256] = {};
		// This form of strerror_r returns the message pointer, which need not point into buffer,
		// so the result is what gets read.
		const char* message = ::strerror_r(error, buffer, sizeof(buffer));
		if ((message == nullptr) || (*message == '\0'))
		{
			return String(U"Unknown Windows error");
		}
		return TextCodec::FromSystem(message).trimRight();
	}

	// The pattern is interpreted at run time, so a malformed one makes fmt throw. The argument is
	// inserted as plain text, and braces inside it have no effect on the formatting.
	String FormatString(const StringView pattern, const String& arg)
	{
		return String(fmt::vformat(fmt::basic_string_view<char32>(pattern.data(), pattern.size()),
		                           fmt::make_format_args<fmt::buffer_context<char32>>(arg)));
	}
}
