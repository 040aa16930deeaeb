#pragma once
// Text to numbers and booleans. Each parser throws ParseError naming itself and quoting the text;
// each has a Try twin that returns an empty Optional instead.
#include <concepts>
#include "Common.hpp"
#include "Error.hpp"
#include "String.hpp"

namespace zlv
{
	template <class T>
	concept ParsableInteger =
	    std::same_as<T, int8> || std::same_as<T, uint8> || std::same_as<T, int16> || std::same_as<T, uint16> ||
	    std::same_as<T, int32> || std::same_as<T, uint32> || std::same_as<T, int64> || std::same_as<T, uint64>;

	template <class T>
	concept ParsableFloat = std::same_as<T, float> || std::same_as<T, double>;

	// Radix 0 picks it from the text ("0x" hexadecimal, a leading '0' octal, else decimal);
	// 2 ... 36 are explicit. Blanks around the number are allowed, inside it they are not.
	template <ParsableInteger Integer>
	[[nodiscard]] Integer ParseInt(StringView text, int32 radix = 0);

	template <ParsableInteger Integer>
	[[nodiscard]] Optional<Integer> TryParseInt(StringView text, int32 radix = 0) noexcept;

	// "inf" and "nan" in any case are accepted; an empty or blank text gives 0.
	template <ParsableFloat Float = double>
	[[nodiscard]] Float ParseFloat(StringView text);

	template <ParsableFloat Float = double>
	[[nodiscard]] Optional<Float> TryParseFloat(StringView text) noexcept;

	// "true" or "false" in any case, blanks around allowed.
	[[nodiscard]] bool ParseBool(StringView text);

	[[nodiscard]] Optional<bool> TryParseBool(StringView text) noexcept;

	// The common failure of parsers of value types: "Parse<typeName>("text") failed".
	[[noreturn]] void ThrowParseError(const char* typeName, StringView text);

	extern template int8 ParseInt<int8>(StringView, int32);
	extern template uint8 ParseInt<uint8>(StringView, int32);
	extern template int16 ParseInt<int16>(StringView, int32);
	extern template uint16 ParseInt<uint16>(StringView, int32);
	extern template int32 ParseInt<int32>(StringView, int32);
	extern template uint32 ParseInt<uint32>(StringView, int32);
	extern template int64 ParseInt<int64>(StringView, int32);
	extern template uint64 ParseInt<uint64>(StringView, int32);

	extern template Optional<int8> TryParseInt<int8>(StringView, int32) noexcept;
	extern template Optional<uint8> TryParseInt<uint8>(StringView, int32) noexcept;
	extern template Optional<int16> TryParseInt<int16>(StringView, int32) noexcept;
	extern template Optional<uint16> TryParseInt<uint16>(StringView, int32) noexcept;
	extern template Optional<int32> TryParseInt<int32>(StringView, int32) noexcept;
	extern template Optional<uint32> TryParseInt<uint32>(StringView, int32) noexcept;
	extern template Optional<int64> TryParseInt<int64>(StringView, int32) noexcept;
	extern template Optional<uint64> TryParseInt<uint64>(StringView, int32) noexcept;

	extern template float ParseFloat<float>(StringView);
	extern template double ParseFloat<double>(StringView);
	extern template Optional<float> TryParseFloat<float>(StringView) noexcept;
	extern template Optional<double> TryParseFloat<double>(StringView) noexcept;
}
