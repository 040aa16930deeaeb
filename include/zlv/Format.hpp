#pragma once
// Turning values into text: the FormatTo family behind Format(), fmt patterns over UTF-32 (Fmt),
// and the small number helpers.
#include <fmt/format.h>
#include <fmt/xchar.h>
#include <utility>
#include "Common.hpp"
#include "String.hpp"

namespace zlv
{
	// The text built so far by a chain of FormatTo calls and the precision for floating-point values.
	struct FormatState
	{
		String string;
		int32 decimalPlaces = 5;
	};

	// Letter case of the digits above 9 in ToString with a radix.
	enum class DigitCase : uint8
	{
		Lower = 0,
		Upper = 1,
	};

	// Each overload appends the value's text to state.string and never clears it.
	void FormatTo(FormatState& state, bool value);
	void FormatTo(FormatState& state, int8 value);
	void FormatTo(FormatState& state, int16 value);
	void FormatTo(FormatState& state, int32 value);
	void FormatTo(FormatState& state, int64 value);
	void FormatTo(FormatState& state, uint8 value);
	void FormatTo(FormatState& state, uint16 value);
	void FormatTo(FormatState& state, uint32 value);
	void FormatTo(FormatState& state, uint64 value);
	// int64/uint64 are long/unsigned long here; these keep long long arguments unambiguous.
	void FormatTo(FormatState& state, long long value);
	void FormatTo(FormatState& state, unsigned long long value);
	void FormatTo(FormatState& state, float value);
	void FormatTo(FormatState& state, double value);
	void FormatTo(FormatState& state, char32 value);
	void FormatTo(FormatState& state, const char32* text);
	// Other character pointers would silently convert to bool and write "true": convert the text to String first.
	void FormatTo(FormatState& state, const char* text) = delete;
	void FormatTo(FormatState& state, const char8_t* text) = delete;
	void FormatTo(FormatState& state, const char16_t* text) = delete;
	void FormatTo(FormatState& state, const wchar_t* text) = delete;
	void FormatTo(FormatState& state, const String& text);
	void FormatTo(FormatState& state, StringView text);

	[[nodiscard]] String ToString(int32 value);
	[[nodiscard]] String ToString(uint32 value);
	[[nodiscard]] String ToString(int64 value);
	[[nodiscard]] String ToString(uint64 value);
	// As for FormatTo: long long arguments would otherwise be ambiguous between the four overloads above.
	[[nodiscard]] String ToString(long long value);
	[[nodiscard]] String ToString(unsigned long long value);
	// A radix outside 2 ... 36 gives an empty text; other radixes than 10 write the two's-complement pattern.
	[[nodiscard]] String ToString(int32 value, int32 radix, DigitCase digitCase = DigitCase::Lower);

	// Fixed notation without trailing zeros; beyond 60 places or 1e60 the shortest exact text instead.
	[[nodiscard]] String ToFixed(double value, int32 decimalPlaces);

	// Writes '-' and the decimal digits at out and advances it (at most 11 characters).
	void WriteInt32Digits(char32*& out, int32 value);

	// «1.5KiB», «10MiB», «1023B»: units of 1024 without a blank.
	[[nodiscard]] String ByteSizeToText(int64 bytes);

	// The system's text for the calling thread's last error, trailing blanks removed.
	[[nodiscard]] String WindowsErrorText();

	// Formats a run-time pattern with one argument; a malformed pattern throws fmt::format_error.
	[[nodiscard]] String FormatString(StringView pattern, const String& arg);

	// Concatenates the FormatTo text of every argument (5 decimal places). Value types add their
	// own FormatTo overloads next to their definition; they are found by argument-dependent lookup.
	template <class... Args>
	[[nodiscard]] String Format(const Args&... args)
	{
		FormatState state;
		(FormatTo(state, args), ...);
		return std::move(state.string);
	}

	template <class... Args>
	using FmtPattern = fmt::basic_format_string<char32, fmt::type_identity_t<Args>...>;

	// fmt-style pattern over UTF-32 text, checked at compile time: Fmt(U"❌ Failed to open `{}`", path).
	// String and StringView arguments honour width, fill, alignment and precision like any fmt string.
	template <class... Args>
	[[nodiscard]] String Fmt(FmtPattern<Args...> pattern, Args&&... args)
	{
		return String(fmt::vformat(fmt::basic_string_view<char32>(pattern),
		                           fmt::make_format_args<fmt::buffer_context<char32>>(args...)));
	}
}
