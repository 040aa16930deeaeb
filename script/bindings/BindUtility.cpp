#include <type_traits>
#include <utility>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"

// Registers the numeric utility functions and std::swap, one function per declaration and type, their arguments
// read off the script's argument block (ClassRows.hpp).
namespace zlv::ScriptBinding
{
	namespace ScriptUtility
	{
		// Comparisons at the type's own width and signedness; IEEE comparisons for float and double, so a NaN
		// operand makes each one false.
		template <class T>
		[[nodiscard]] T Max(const T a, const T b) noexcept
		{
			return (b > a) ? b : a;
		}

		template <class T>
		[[nodiscard]] T Min(const T a, const T b) noexcept
		{
			return (b < a) ? b : a;
		}

		template <class T>
		[[nodiscard]] T Clamp(const T v, const T lo, const T hi) noexcept
		{
			if (v < lo)
			{
				return lo;
			}
			if (hi < v)
			{
				return hi;
			}
			return v;
		}

		template <class T>
		[[nodiscard]] bool InRange(const T v, const T lo, const T hi) noexcept
		{
			return (lo <= v) && (v <= hi);
		}

		template <class T>
		[[nodiscard]] bool InOpenRange(const T v, const T lo, const T hi) noexcept
		{
			return (lo < v) && (v < hi);
		}

		// Integers negate in two's complement at their width, so the most negative value stays as it is.
		template <class T>
		[[nodiscard]] T Abs(const T x) noexcept
		{
			if constexpr (std::is_integral_v<T>)
			{
				using U = std::make_unsigned_t<T>;
				return (x < 0) ? static_cast<T>(static_cast<U>(U{ 0 } - static_cast<U>(x))) : x;
			}
			else
			{
				return (x < 0) ? -x : x;
			}
		}

		// Integers subtract the smaller from the larger at their width (a signed difference past the maximum
		// wraps); float and double negate a negative difference.
		template <class T>
		[[nodiscard]] T AbsDiff(const T a, const T b) noexcept
		{
			if constexpr (std::is_integral_v<T>)
			{
				using U = std::make_unsigned_t<T>;
				return (a > b) ? static_cast<T>(static_cast<U>(static_cast<U>(a) - static_cast<U>(b)))
				               : static_cast<T>(static_cast<U>(static_cast<U>(b) - static_cast<U>(a)));
			}
			else
			{
				const T d = a - b;
				return (d < 0) ? -d : d;
			}
		}

		template <class T>
		[[nodiscard]] bool IsOdd(const T x) noexcept
		{
			return (x & 1) != 0;
		}

		template <class T>
		[[nodiscard]] bool IsEven(const T x) noexcept
		{
			return (x & 1) == 0;
		}

		template <class T>
		void swap(T& a, T& b) noexcept
		{
			std::swap(a, b);
		}
	}

	void BindUtility(asIScriptEngine* engine)
	{
		using namespace ScriptUtility;

// Every function's rows in the registration's type order; the macros only spell each declaration out.
#define ZLV_TEN_TYPES(ROW)                                                                                             \
	ROW(uint8, "uint8")                                                                                                \
	ROW(uint16, "uint16")                                                                                              \
	ROW(uint32, "uint32")                                                                                              \
	ROW(uint64, "uint64")                                                                                              \
	ROW(int8, "int8")                                                                                                  \
	ROW(int16, "int16")                                                                                                \
	ROW(int32, "int32")                                                                                                \
	ROW(int64, "int64")                                                                                                \
	ROW(float, "float")                                                                                                \
	ROW(double, "double")
#define ZLV_SIGNED_TYPES(ROW)                                                                                          \
	ROW(int8, "int8")                                                                                                  \
	ROW(int16, "int16")                                                                                                \
	ROW(int32, "int32")                                                                                                \
	ROW(int64, "int64")                                                                                                \
	ROW(float, "float")                                                                                                \
	ROW(double, "double")
#define ZLV_INTEGER_TYPES(ROW)                                                                                         \
	ROW(uint8, "uint8")                                                                                                \
	ROW(uint16, "uint16")                                                                                              \
	ROW(uint32, "uint32")                                                                                              \
	ROW(uint64, "uint64")                                                                                              \
	ROW(int8, "int8")                                                                                                  \
	ROW(int16, "int16")                                                                                                \
	ROW(int32, "int32")                                                                                                \
	ROW(int64, "int64")
#define ZLV_MAX(T, N) Function<&Max<T>>(N " Max(" N ", " N ")"),
#define ZLV_MIN(T, N) Function<&Min<T>>(N " Min(" N ", " N ")"),
#define ZLV_CLAMP(T, N) Function<&Clamp<T>>(N " Clamp(" N ", " N ", " N ")"),
#define ZLV_IN_RANGE(T, N)                                                                                             \
	Function<&InRange<T>>("bool InRange(" N ", " N ", " N ")"),
#define ZLV_IN_OPEN_RANGE(T, N)                                                                                        \
	Function<&InOpenRange<T>>("bool InOpenRange(" N ", " N ", " N ")"),
#define ZLV_ABS(T, N) Function<&Abs<T>>(N " Abs(" N ")"),
#define ZLV_ABS_DIFF(T, N) Function<&AbsDiff<T>>(N " AbsDiff(" N ", " N ")"),
#define ZLV_IS_ODD(T, N) Function<&IsOdd<T>>("bool IsOdd(" N ")"),
#define ZLV_IS_EVEN(T, N) Function<&IsEven<T>>("bool IsEven(" N ")"),
#define ZLV_SWAP(T, N) Function<&swap<T>>("void swap(" N "&, " N "&)"),

		const Row rows[] = {
			ZLV_TEN_TYPES(ZLV_MAX)
			ZLV_TEN_TYPES(ZLV_MIN)
			ZLV_TEN_TYPES(ZLV_CLAMP)
			ZLV_TEN_TYPES(ZLV_IN_RANGE)
			ZLV_TEN_TYPES(ZLV_IN_OPEN_RANGE)
			ZLV_SIGNED_TYPES(ZLV_ABS)
			ZLV_TEN_TYPES(ZLV_ABS_DIFF)
			ZLV_INTEGER_TYPES(ZLV_IS_ODD)
			ZLV_INTEGER_TYPES(ZLV_IS_EVEN)
			Namespace("std"),
			ZLV_TEN_TYPES(ZLV_SWAP)
			Namespace(""),
		};

#undef ZLV_SWAP
#undef ZLV_IS_EVEN
#undef ZLV_IS_ODD
#undef ZLV_ABS_DIFF
#undef ZLV_ABS
#undef ZLV_IN_OPEN_RANGE
#undef ZLV_IN_RANGE
#undef ZLV_CLAMP
#undef ZLV_MIN
#undef ZLV_MAX
#undef ZLV_INTEGER_TYPES
#undef ZLV_SIGNED_TYPES
#undef ZLV_TEN_TYPES

		static_assert(sizeof(rows) / sizeof(rows[0]) == 92 + 2, "92 declarations and the two namespace switches");
		Apply(engine, rows);
	}
}
