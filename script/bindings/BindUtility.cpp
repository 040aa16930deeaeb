#include <type_traits>
#include <utility>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/TypeRows.hpp"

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
		// Every function's rows in the registration's type order.
		using Numbers = TypeList<uint8, uint16, uint32, uint64, int8, int16, int32, int64, float, double>;
		using SignedNumbers = TypeList<int8, int16, int32, int64, float, double>;
		using Integers = TypeList<uint8, uint16, uint32, uint64, int8, int16, int32, int64>;

		TypeRows table;
		table.forEach(Numbers{}, [&]<class T>(const Named<T> type) {
			return Function<&Max<T>>(table.text("{0} Max({0}, {0})", type.name));
		});
		table.forEach(Numbers{}, [&]<class T>(const Named<T> type) {
			return Function<&Min<T>>(table.text("{0} Min({0}, {0})", type.name));
		});
		table.forEach(Numbers{}, [&]<class T>(const Named<T> type) {
			return Function<&Clamp<T>>(table.text("{0} Clamp({0}, {0}, {0})", type.name));
		});
		table.forEach(Numbers{}, [&]<class T>(const Named<T> type) {
			return Function<&InRange<T>>(table.text("bool InRange({0}, {0}, {0})", type.name));
		});
		table.forEach(Numbers{}, [&]<class T>(const Named<T> type) {
			return Function<&InOpenRange<T>>(table.text("bool InOpenRange({0}, {0}, {0})", type.name));
		});
		table.forEach(SignedNumbers{}, [&]<class T>(const Named<T> type) {
			return Function<&Abs<T>>(table.text("{0} Abs({0})", type.name));
		});
		table.forEach(Numbers{}, [&]<class T>(const Named<T> type) {
			return Function<&AbsDiff<T>>(table.text("{0} AbsDiff({0}, {0})", type.name));
		});
		table.forEach(Integers{}, [&]<class T>(const Named<T> type) {
			return Function<&IsOdd<T>>(table.text("bool IsOdd({0})", type.name));
		});
		table.forEach(Integers{}, [&]<class T>(const Named<T> type) {
			return Function<&IsEven<T>>(table.text("bool IsEven({0})", type.name));
		});
		table.add(Namespace("std"));
		table.forEach(Numbers{}, [&]<class T>(const Named<T> type) {
			return Function<&swap<T>>(table.text("void swap({0}&, {0}&)", type.name));
		});
		table.add(Namespace(""));
		table.apply(engine);
	}
}
