/*
 * Gives scripts arithmetic, comparison and conversion for char32, plus global functions that
 * classify and case-map a code point. The operator functions take the script's argument first and
 * the object last, and the compound assignments reuse the plain add and subtract. The classifiers
 * build on one another: IsAlnum asks IsAlpha and IsDigit, and the case functions ask IsUpper and
 * IsLower. The only lasting state is the locale handle inside IsPrint. BindChar32 gathers the
 * functions in one table and registers it in a single step.
 */
#include <locale.h>
#include <wctype.h>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"

// Registers the char32 operators and the character classification functions.
namespace zlv::ScriptBinding
{
	namespace
	{
		[[nodiscard]] uint32 char32_opImplConv(const char32& self) noexcept
		{
			return static_cast<uint32>(self);
		}

		char32& char32_opAssign(const uint32 codePoint, char32& self) noexcept
		{
			self = static_cast<char32>(codePoint);
			return self;
		}

		// The sum is taken in uint32, so it wraps modulo 2^32 and is not checked to be a valid
		// code point: 'z' (0x7A) plus 1 gives 0x7B.
		[[nodiscard]] char32 char32_opAdd(const uint32 n, const char32& self) noexcept
		{
			return static_cast<char32>(static_cast<uint32>(self) + n);
		}

		// Wraps below zero in the same way: 0 minus 1 gives 0xFFFFFFFF.
		[[nodiscard]] char32 char32_opSub(const uint32 n, const char32& self) noexcept
		{
			return static_cast<char32>(static_cast<uint32>(self) - n);
		}

		char32& char32_opAddAssign(const uint32 n, char32& self) noexcept
		{
			self = char32_opAdd(n, self);
			return self;
		}

		char32& char32_opSubAssign(const uint32 n, char32& self) noexcept
		{
			self = char32_opSub(n, self);
			return self;
		}

		[[nodiscard]] bool char32_opEquals(const char32 other, const char32& self) noexcept
		{
			return (self == other);
		}

		[[nodiscard]] int32 char32_opCmp(const char32 other, const char32& self) noexcept
		{
			// Compared rather than subtracted, since an unsigned difference could not carry the
			// sign the script reads: 'a' against 'b' gives -1.
			return (self == other) ? 0 : ((self < other) ? -1 : 1);
		}
	}

	// Classification and case mapping look at ASCII only; the blanks and spaces add the ideographic space.
	namespace Char32Functions
	{
		[[nodiscard]] bool IsASCII(const uint32 c) noexcept
		{
			return (c < 0x80);
		}

		[[nodiscard]] bool IsDigit(const uint32 c) noexcept
		{
			return (U'0' <= c) && (c <= U'9');
		}

		[[nodiscard]] bool IsLower(const uint32 c) noexcept
		{
			return (U'a' <= c) && (c <= U'z');
		}

		[[nodiscard]] bool IsUpper(const uint32 c) noexcept
		{
			return (U'A' <= c) && (c <= U'Z');
		}

		[[nodiscard]] char32 ToLower(const uint32 c) noexcept
		{
			// Upper and lower case letters lie 32 apart in ASCII, so 'A' (65) becomes 'a' (97); a
			// value outside A to Z passes through unchanged.
			return static_cast<char32>(IsUpper(c) ? (c + 32) : c);
		}

		[[nodiscard]] char32 ToUpper(const uint32 c) noexcept
		{
			return static_cast<char32>(IsLower(c) ? (c - 32) : c);
		}

		[[nodiscard]] bool IsAlpha(const uint32 c) noexcept
		{
			return IsLower(c) || IsUpper(c);
		}

		[[nodiscard]] bool IsAlnum(const uint32 c) noexcept
		{
			return IsAlpha(c) || IsDigit(c);
		}

		[[nodiscard]] bool IsXdigit(const uint32 c) noexcept
		{
			return IsDigit(c) || ((U'A' <= c) && (c <= U'F')) || ((U'a' <= c) && (c <= U'f'));
		}

		[[nodiscard]] bool IsControl(const uint32 c) noexcept
		{
			return (c < 0x20) || ((0x7F <= c) && (c <= 0x9F));
		}

		[[nodiscard]] bool IsBlank(const uint32 c) noexcept
		{
			return (c == U'\t') || (c == U' ') || (c == 0x3000);
		}

		[[nodiscard]] bool IsSpace(const uint32 c) noexcept
		{
			// The range 0x09 to 0x0D covers tab, line feed, vertical tab, form feed and carriage
			// return.
			return ((0x09 <= c) && (c <= 0x0D)) || (c == U' ') || (c == 0x3000);
		}

		// The C library's printable test under one fixed UTF-8 character classification, whatever locale the
		// program runs in: glibc's "C" locale calls every code point past ASCII unprintable.
		[[nodiscard]] bool IsPrint(const uint32 c) noexcept
		{
			// Values from 0xFFFF up are reported printable without asking the C library.
			if (c >= 0xFFFF)
			{
				return true;
			}
			// Created once and reused by later calls; a failed creation is remembered too, so the
			// ASCII fallback then holds for the rest of the run.
			static const locale_t classification = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
			if (classification == locale_t{})
			{
				return (0x20 <= c) && (c < 0x7F);
			}
			return iswprint_l(static_cast<wint_t>(c), classification) != 0;
		}

		[[nodiscard]] int32 CaseInsensitiveCompare(uint32 a, uint32 b) noexcept
		{
			// Both must be letters before either is folded; otherwise the raw values decide. 'B'
			// against 'a' becomes 98 against 97 and gives 1, where the raw 66 against 97 would
			// give -1.
			if (IsAlpha(a) && IsAlpha(b))
			{
				a = ToLower(a);
				b = ToLower(b);
			}
			return (a < b) ? -1 : ((a == b) ? 0 : 1);
		}

		[[nodiscard]] bool CaseInsensitiveEquals(const uint32 a, const uint32 b) noexcept
		{
			// ToLower leaves non-letters alone, so no letter test is needed first.
			return (ToLower(a) == ToLower(b));
		}
	}

	// char32 is a C++ number but a script object type: the rows that take or return one by value pass it as the
	// script's object, as every value object is passed.
	void BindChar32(asIScriptEngine* engine)
	{
		using namespace Char32Functions;
		const ClassRows<ScriptChar32> ch{"char32"};
		const Row rows[] = {
			ch.method<&char32_opImplConv>("uint32 opImplConv() const"),
			ch.method<&char32_opAssign>("char32& opAssign(uint32)"),
			ch.method<&char32_opAdd>("char32 opAdd(uint32) const"),
			ch.method<&char32_opSub>("char32 opSub(uint32) const"),
			ch.method<&char32_opAddAssign>("char32& opAddAssign(uint32)"),
			ch.method<&char32_opSubAssign>("char32& opSubAssign(uint32)"),
			ch.method<&char32_opEquals>("bool opEquals(char32) const"),
			ch.method<&char32_opCmp>("int32 opCmp(char32) const"),
			Function<&IsASCII>("bool IsASCII(uint32)"),
			Function<&IsDigit>("bool IsDigit(uint32)"),
			Function<&IsLower>("bool IsLower(uint32)"),
			Function<&IsUpper>("bool IsUpper(uint32)"),
			Function<&ToLower>("char32 ToLower(uint32)"),
			Function<&ToUpper>("char32 ToUpper(uint32)"),
			Function<&IsAlpha>("bool IsAlpha(uint32)"),
			Function<&IsAlnum>("bool IsAlnum(uint32)"),
			Function<&IsXdigit>("bool IsXdigit(uint32)"),
			Function<&IsControl>("bool IsControl(uint32)"),
			Function<&IsBlank>("bool IsBlank(uint32)"),
			Function<&IsSpace>("bool IsSpace(uint32)"),
			Function<&IsPrint>("bool IsPrint(uint32)"),
			Function<&CaseInsensitiveCompare>("int32 CaseInsensitiveCompare(uint32, uint32)"),
			Function<&CaseInsensitiveEquals>("bool CaseInsensitiveEquals(uint32, uint32)"),
		};
		Apply(engine, rows);
	}
}
