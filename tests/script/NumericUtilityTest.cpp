// The numeric utility, floating-point classification and bit-cast bindings, compared at every width with the
// same computation written in C++.
#include <gtest/gtest.h>
#include <algorithm>
#include <bit>
#include <cstring>
#include <cmath>
#include <limits>
#include <vector>
#include <fmt/format.h>
#include "ScriptTestHost.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::test::NumericUtilityTests
{
	namespace
	{
		using namespace AngelScript;
		// Special values that have no literal: infinity and NaN made at run time.
		constexpr StringView Prelude = U"double Inf() { double big = 1e308; return big * 10; }\n"
		                               U"double NaN() { return -(Inf() - Inf()); }\n";

		// Integers are widened to 64 bits with their sign kept, so an int8 of -128 is printed as a
		// number and one overload serves each signedness. Floats stay at their own width, since
		// the shortest text of a float differs from that of the same value as a double.
		template <class T>
		String TextOf(const T value)
		{
			if constexpr (std::is_same_v<T, bool>)
			{
				return ScriptText(value);
			}
			else if constexpr (std::is_floating_point_v<T>)
			{
				return ScriptText(value);
			}
			else if constexpr (std::is_signed_v<T>)
			{
				return ScriptText(static_cast<int64>(value));
			}
			else
			{
				return ScriptText(static_cast<uint64>(value));
			}
		}

		// The script expression of a value of the type named `type`.
		template <class T>
		std::string Literal(const char* type, const T value)
		{
			// Finite values are written as eighths: -2.5 becomes (-20.0 / 8) and 0.125 becomes
			// (1.0 / 8). This needs samples whose eightfold is a whole number that prints without
			// an exponent. The sign comes from signbit, because -0.0 is not below 0 and would lose
			// it in a comparison.
			if constexpr (std::is_floating_point_v<T>)
			{
				if (std::isnan(value))
				{
					return fmt::format("{}(NaN())", type);
				}
				if (std::isinf(value))
				{
					return fmt::format("{}({}Inf())", type, (value < 0) ? "-" : "");
				}
				// Exact quotients: the library misreads some decimal literals by one unit in the last place.
				return fmt::format("{}({}{}.0 / 8)", type, std::signbit(value) ? "-" : "", std::fabs(value) * 8);
			}
			else if constexpr (std::is_signed_v<T>)
			{
				if (value == std::numeric_limits<T>::min())
				{
					// The smallest value has no positive counterpart at its width, so its digits
					// can't be written first and negated after. For int8 the text is int8(-127 -
					// 1), which stays in range at each step; the same holds for int64.
					return fmt::format("{}({} - 1)", type, static_cast<int64>(value) + 1);
				}
				return fmt::format("{}({})", type, static_cast<int64>(value));
			}
			else
			{
				return fmt::format("{}({})", type, static_cast<uint64>(value));
			}
		}

		template <class T>
		std::vector<T> Samples()
		{
			using L = std::numeric_limits<T>;
			// Zero, small values of both parities and the top of the range, where wrapping and
			// sign errors show. Signed types add the bottom of the range below.
			std::vector<T> values{ T(0), T(1), T(3), L::max(), T(L::max() - 1) };
			if constexpr (std::is_signed_v<T>)
			{
				values.insert(values.end(), { T(-1), T(-3), L::lowest(), T(L::lowest() + 1) });
			}
			if constexpr (std::is_floating_point_v<T>)
			{
				// The NaN the scripts make (the negated difference of infinities), with the sign the processor gives it.
				volatile T infinity = L::infinity();
				// Reading the volatile variable forces the subtraction to happen at run time, as
				// in the script; a result folded by the compiler could carry the other sign and
				// print differently.
				const T nan = -(infinity - infinity);
				// Replaces the list built above, so the limits of the type are not used for
				// floats. The finite values here are multiples of an eighth, as Literal requires.
				values = { T(0), T(-0.0), T(1), T(-2.5), T(0.125), T(3), L::infinity(), -L::infinity(), nan };
			}
			return values;
		}

		// Compiles one script per expression, which suits a short table. The prelude goes first so
		// that the expression can call Inf() and NaN().
		String Evaluate(const char* type, const std::string& expression)
		{
			return RunScript(String{ Prelude } + TextCodec::FromUTF8(type) + U" main() { return " +
			                 TextCodec::FromUTF8(expression) + U"; }");
		}

		// Many expressions compiled as one script, one function each, and compared with their C++ results.
		class Batch
		{
		public:
			// The function's number is the count of results so far, so it must be read before the
			// push. The two vectors stay in step: f0 belongs to element 0 of both.
			void add(const char* type, const std::string& expression, String expected)
			{
				m_code += fmt::format("{} f{}() {{ return {}; }}\n", type, m_expected.size(), expression);
				m_expressions.push_back(expression);
				m_expected.push_back(std::move(expected));
			}

			void check()
			{
				const ScriptID id = Script::CreateFromCode(String{ Prelude } + TextCodec::FromUTF8(m_code));
				ASSERT_TRUE(Script::Compiled(id));
				// The context belongs to the script's module, so it is used up to the Release
				// below and not after it.
				asIScriptContext* context = Script::GetModule(id)->context;
				for (size_t i = 0; i < m_expected.size(); ++i)
				{
					asIScriptFunction* function = Script::GetFunction(id, TextCodec::FromUTF8(fmt::format("f{}", i)));
					ASSERT_NE(function, nullptr);
					// Each function has to be prepared before it runs, and the one context is used
					// again for all of them.
					context->Prepare(function);
					ASSERT_EQ(context->Execute(), asEXECUTION_FINISHED) << m_expressions[i];
					EXPECT_EQ(ResultText(context, function->GetReturnTypeId()), m_expected[i]) << m_expressions[i];
				}
				// Lets the context drop the last function before the script that owns it is
				// released.
				context->Unprepare();
				Script::Release(id);
			}

		private:
			// Copies just the bytes of T from where the context keeps the result. T must match the
			// function's return type: a wider one would take in bytes that are not part of the
			// value.
			template <class T>
			static T Read(asIScriptContext* context)
			{
				T value{};
				std::memcpy(&value, context->GetAddressOfReturnValue(), sizeof(T));
				return value;
			}

			// Picks the C++ type from the type id the compiled function reports. Anything not
			// listed is read as a double, so a batch may hold functions of these primitive types
			// and no others.
			static String ResultText(asIScriptContext* context, const int typeId)
			{
				switch (typeId)
				{
				case asTYPEID_BOOL:
					return TextOf(Read<bool>(context));
				case asTYPEID_INT8:
					return TextOf(Read<int8>(context));
				case asTYPEID_INT16:
					return TextOf(Read<int16>(context));
				case asTYPEID_INT32:
					return TextOf(Read<int32>(context));
				case asTYPEID_INT64:
					return TextOf(Read<int64>(context));
				case asTYPEID_UINT8:
					return TextOf(Read<uint8>(context));
				case asTYPEID_UINT16:
					return TextOf(Read<uint16>(context));
				case asTYPEID_UINT32:
					return TextOf(Read<uint32>(context));
				case asTYPEID_UINT64:
					return TextOf(Read<uint64>(context));
				case asTYPEID_FLOAT:
					return TextOf(Read<float>(context));
				default:
					return TextOf(Read<double>(context));
				}
			}

			std::string m_code;
			std::vector<std::string> m_expressions;
			std::vector<String> m_expected;
		};

		// Compares each sample with each other one and with itself. A signed integer type has 9
		// samples, so 81 pairs with 15 functions each, plus 3 per sample: 1242 functions. That is
		// why they are compiled as one batch. The type name must be the script's name for T.
		template <class T>
		void CheckType(const char* type)
		{
			Batch batch;
			const std::vector<T> values = Samples<T>();
			for (const T a : values)
			{
				const std::string la = Literal(type, a);
				if constexpr (std::is_signed_v<T>)
				{
					// Two's complement negation at the width; floats negate only what compares below 0.
					T expected = a;
					if constexpr (std::is_integral_v<T>)
					{
						using U = std::make_unsigned_t<T>;
						// Going through the unsigned type avoids signed overflow. For int8, -128
						// becomes 128 as unsigned, 0 - 128 wraps to 128, and back as int8 that is
						// -128 again.
						expected = (a < 0) ? static_cast<T>(static_cast<U>(U{ 0 } - static_cast<U>(a))) : a;
					}
					else
					{
						expected = (a < 0) ? std::fabs(a) : a;
					}
					batch.add(type, fmt::format("Abs({})", la), TextOf(expected));
				}
				if constexpr (std::is_integral_v<T>)
				{
					// The remainder takes the sign of the dividend, so -3 % 2 is -1; comparing
					// with 0 rather than 1 keeps negative odd numbers odd.
					batch.add("bool", fmt::format("IsOdd({})", la), TextOf(a % 2 != 0));
					batch.add("bool", fmt::format("IsEven({})", la), TextOf(a % 2 == 0));
				}

				for (const T b : values)
				{
					const std::string lb = Literal(type, b);
					const std::string pair = la + ", " + lb;
					// With NaN each comparison is false and std::max gives its first argument, so
					// the argument order is part of what is compared.
					batch.add(type, fmt::format("Max({})", pair), TextOf(std::max(a, b)));
					batch.add(type, fmt::format("Min({})", pair), TextOf(std::min(a, b)));

					T difference{};
					if constexpr (std::is_integral_v<T>)
					{
						// The wide difference, wrapped to the width (64-bit values subtract as unsigned: their signed
						// difference may not fit).
						if constexpr (sizeof(T) == 8)
						{
							// For the largest and smallest int64 the unsigned difference is 2^64 -
							// 1, which reads as -1 when cast back.
							difference = static_cast<T>((a > b) ? (uint64(a) - uint64(b)) : (uint64(b) - uint64(a)));
						}
						else
						{
							// For int8, 127 - (-128) is 255 in 64 bits and wraps to -1.
							difference = static_cast<T>(static_cast<uint64>(
								(a > b) ? (static_cast<int64>(a) - static_cast<int64>(b))
								        : (static_cast<int64>(b) - static_cast<int64>(a))));
						}
					}
					else
					{
						// A negative difference is negated; -0 and NaN are not below 0 and stay as they are.
						const T d = a - b;
						difference = (d < 0) ? -d : d;
					}
					batch.add(type, fmt::format("AbsDiff({})", pair), TextOf(difference));

					// v in [lo, hi] with lo = a and hi = b.
					for (const T v : { T(0), T(1), a, b })
					{
						const std::string triple = Literal(type, v) + ", " + pair;
						// The lower bound is tested first, which settles the result when a is
						// above b: with 10 and 0 as bounds, 5 gives 10 and 20 gives 0. A NaN value
						// fails both comparisons and passes through; a NaN bound limits nothing.
						const T clamped = (v < a) ? a : ((b < v) ? b : v);
						batch.add(type, fmt::format("Clamp({})", triple), TextOf(clamped));
						batch.add("bool", fmt::format("InRange({})", triple), TextOf((a <= v) && (v <= b)));
						batch.add("bool", fmt::format("InOpenRange({})", triple), TextOf((a < v) && (v < b)));
					}
				}
			}
			batch.check();
		}
	}

	TEST(NumericUtility, EveryWidthAgreesWithCpp)
	{
		CheckType<uint8>("uint8");
		CheckType<uint16>("uint16");
		CheckType<uint32>("uint32");
		CheckType<uint64>("uint64");
		CheckType<int8>("int8");
		CheckType<int16>("int16");
		CheckType<int32>("int32");
		CheckType<int64>("int64");
		CheckType<float>("float");
		CheckType<double>("double");
	}

	TEST(NumericUtility, EdgeCases)
	{
		struct Case
		{
			const char* type;
			const char* expression;
			const char32* expected;
		};
		// Expected texts written out by hand, so a mistake shared by the script function and its
		// C++ copy in CheckType would still show here. The float 1.0e-40 is subnormal, below the
		// smallest normal float, yet finite. The last rows give bit patterns in decimal: 1.0f is
		// 0x3F800000, and -0.0 has just the top bit set.
		const Case cases[] = {
			{ "int32", "Clamp(5, 10, 0)", U"10" },
			{ "int32", "Clamp(-1, 10, 0)", U"10" },
			{ "int32", "Clamp(20, 10, 0)", U"0" },
			{ "bool", "InRange(10, 10, 20)", U"true" },
			{ "bool", "InOpenRange(10, 10, 20)", U"false" },
			{ "double", "Max(NaN(), 1.0)", U"nan" },
			{ "double", "Max(1.0, NaN())", U"1" },
			{ "double", "Clamp(NaN(), 0.0, 1.0)", U"nan" },
			{ "double", "Clamp(0.5, NaN(), 1.0)", U"0.5" },
			{ "int8", "Abs(int8(-128))", U"-128" },
			{ "double", "Abs(-0.0)", U"-0" },
			{ "uint8", "AbsDiff(uint8(3), uint8(250))", U"247" },
			{ "int8", "AbsDiff(int8(-128), int8(127))", U"-1" },
			{ "bool", "IsOdd(int32(-3))", U"true" },
			{ "bool", "IsEven(0)", U"true" },
			{ "bool", "IsFinite(float(1.0e-40))", U"true" },
			{ "bool", "IsFinite(Inf())", U"false" },
			{ "bool", "IsFinite(NaN())", U"false" },
			{ "bool", "IsFinite(float(NaN()))", U"false" },
			{ "bool", "IsInfinity(-Inf())", U"true" },
			{ "bool", "IsInfinity(float(-Inf()))", U"true" },
			{ "bool", "IsInfinity(1.0)", U"false" },
			{ "bool", "IsNaN(Inf())", U"false" },
			{ "bool", "IsNaN(NaN())", U"true" },
			{ "bool", "IsNaN(float(NaN()))", U"true" },
			{ "bool", "IsNaN(float(1))", U"false" },
			{ "uint32", "AsUint32(1.0f)", U"1065353216" },
			{ "uint64", "AsUint64(-0.0)", U"9223372036854775808" },
			{ "uint64", "AsUint64(1.0)", U"4607182418800017408" },
			{ "uint32", "AsUint32(float(-Inf()))", U"4286578688" },
		};
		for (const Case& c : cases)
		{
			EXPECT_EQ(Evaluate(c.type, c.expression), c.expected) << c.expression;
		}
		// Ties the hand-written number for 1.0f to what C++ itself gives for the same bits.
		EXPECT_EQ(ScriptText(uint64{ std::bit_cast<uint32>(1.0f) }), U"1065353216");
	}

	TEST(NumericUtility, SwapLivesInNamespaceStd)
	{
		// After the swap a is -2 and b is 1, so -20 + 1 gives -19; without it the result would be
		// 8.
		EXPECT_EQ(RunScript(U"int main() { int16 a = 1; int16 b = -2; std::swap(a, b); return a * 10 + b; }"), U"-19");
		EXPECT_EQ(RunScript(U"double main() { double a = 1; double b = 4; std::swap(a, b); return a - b; }"), U"3");
		// The largest uint64 must come through whole, which a detour over a signed or floating
		// type would spoil.
		EXPECT_EQ(RunScript(U"uint64 main() { uint64 a = 1; uint64 b = 18446744073709551615; std::swap(a, b); return a; }"),
		          U"18446744073709551615");
		const String global = RunScript(U"int main() { int a = 1; int b = 2; swap(a, b); return a; }");
		// rfind with position 0 can match at the start alone, so this is a prefix test: the
		// unqualified swap must fail to compile, whatever the rest of the message says.
		EXPECT_EQ(global.rfind(U"compile error", 0), 0u) << TextCodec::ToUTF8(global);
	}
}
