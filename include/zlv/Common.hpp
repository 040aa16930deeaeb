#pragma once
// The engine's basic vocabulary types.
#include <cstddef>
#include <cstdint>
#include <optional>

namespace zlv
{
	using int8 = std::int8_t;
	using int16 = std::int16_t;
	using int32 = std::int32_t;
	using int64 = std::int64_t;
	using uint8 = std::uint8_t;
	using uint16 = std::uint16_t;
	using uint32 = std::uint32_t;
	using uint64 = std::uint64_t;
	using char32 = char32_t;

	// A value with a has-value flag.
	template <class T>
	using Optional = std::optional<T>;

	using None_t = std::nullopt_t;
	inline constexpr None_t none = std::nullopt;
}
