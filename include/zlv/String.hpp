/*
 * Builds an owning text class and a borrowed view on the standard UTF-32 types, so both can be
 * passed wherever the standard types are accepted. An owning string turns into a view implicitly
 * and without a copy; the way back copies the characters and has to be written out. The operators
 * return the engine's own type rather than the standard one, and the hash makes it usable as a key
 * in unordered containers. Neither base has a virtual destructor, so an owning string must not be
 * deleted through a pointer to its base.
 */
#pragma once
// String: the engine's one text type, UTF-32 code points. StringView: a borrowed view.
#include <iosfwd>
#include <string>
#include <string_view>
#include "Array.hpp"
#include "Common.hpp"

namespace zlv
{
	class String;

	// A non-owning (pointer, size) view of char32 text.
	class StringView : public std::u32string_view
	{
	public:
		using base_type = std::u32string_view;
		using base_type::base_type;

		constexpr StringView() noexcept = default;
		constexpr StringView(base_type view) noexcept : base_type(view) {}
		// The view points into s and dangles once s is destroyed or reallocates; one made from a
		// temporary lasts only until the end of the full expression.
		StringView(const std::u32string& s) noexcept : base_type(s.data(), s.size()) {}

		// Throws std::out_of_range with the engine's own text when pos > size.
		[[nodiscard]] StringView substr(size_type pos = 0, size_type count = npos) const;
	};

	class String : public std::u32string
	{
	public:
		using base_type = std::u32string;
		using base_type::base_type;
		using base_type::replace;
		using base_type::operator=;
		using base_type::operator+=;

		String() = default;
		String(const String&) = default;
		String(String&&) noexcept = default;
		String(const base_type& s) : base_type(s) {}
		String(base_type&& s) noexcept : base_type(std::move(s)) {}
		// Explicit because it copies, and so that the two types do not convert implicitly both
		// ways. Passing the size keeps any U+0000 inside the view.
		explicit String(StringView view) : base_type(view.data(), view.size()) {}
		String& operator=(const String&) = default;
		String& operator=(String&&) noexcept = default;

		operator StringView() const noexcept { return StringView(data(), size()); }

		[[nodiscard]] uint64 hash() const noexcept;
		[[nodiscard]] bool includes(char32 ch) const noexcept;
		// Hides the base overloads of the same name, so a suffix of several characters needs
		// base_type::ends_with.
		[[nodiscard]] bool ends_with(char32 ch) const noexcept;
		[[nodiscard]] bool starts_with(StringView prefix) const noexcept;
		// The empty test comes first because front() on an empty string is undefined.
		[[nodiscard]] bool starts_with(char32 ch) const noexcept { return !empty() && front() == ch; }

		[[nodiscard]] size_t indexOf(char32 ch, size_t pos = 0) const noexcept;
		[[nodiscard]] size_t indexOf(StringView s, size_t pos = 0) const noexcept;
		[[nodiscard]] size_t lastIndexOf(char32 ch, size_t pos = npos) const noexcept;
		[[nodiscard]] size_t lastIndexOf(StringView s, size_t pos = npos) const noexcept;
		[[nodiscard]] size_t indexOfAny(StringView set, size_t pos = 0) const noexcept;
		[[nodiscard]] size_t indexNotOfAny(StringView set, size_t pos = 0) const noexcept;
		[[nodiscard]] size_t lastIndexOfAny(StringView set, size_t pos = npos) const noexcept;
		[[nodiscard]] size_t lastIndexNotOfAny(StringView set, size_t pos = npos) const noexcept;

		[[nodiscard]] String substr(size_t pos = 0, size_t count = npos) const;

		String& lowerAscii() noexcept;
		[[nodiscard]] String padLeft(size_t length, char32 fill) &&;
		// Chosen for a named string, which stays unchanged; the && form may consume its own
		// storage.
		[[nodiscard]] String padLeft(size_t length, char32 fill) const&;
		String& remove(char32 ch) noexcept;
		String& replace(char32 from, char32 to) noexcept;
		[[nodiscard]] String replaced(char32 from, char32 to) const&;
		[[nodiscard]] String replaced(char32 from, char32 to) &&;
		[[nodiscard]] String replaced(StringView from, StringView to) const;
		String& trim() noexcept;
		String& trimRight() noexcept;
		[[nodiscard]] Array<String> split(char32 separator) const;
		[[nodiscard]] String xmlEscaped() const;

		[[nodiscard]] std::string narrow() const;
		[[nodiscard]] std::string toUTF8() const;
		// Lengths differ between encodings: U+1F600 is one element here, two UTF-16 units and four
		// UTF-8 bytes.
		[[nodiscard]] std::u16string toWide() const;
	};

	// Concatenation: rvalue operands give their storage to the result.
	String operator+(String&& a, String&& b);
	String operator+(String&& a, const String& b);
	String operator+(String&& a, const char32* b);
	String operator+(String&& a, StringView b);
	String operator+(String&& a, char32 b);
	String operator+(const String& a, String&& b);
	String operator+(const String& a, const String& b);
	String operator+(const String& a, const char32* b);
	String operator+(const String& a, StringView b);
	// An integer converts to char32, so s + 65 appends U+0041, not the digits "65".
	String operator+(const String& a, char32 b);
	String operator+(const char32* a, String&& b);
	String operator+(const char32* a, const String& b);
	String operator+(const char32* a, StringView b);
	String operator+(StringView a, char32 b);
	String operator+(char32 a, String&& b);
	String operator+(char32 a, const String& b);
	String operator+(char32 a, StringView b);

	bool operator==(const String& a, const char32* b) noexcept;
	inline bool operator==(const String& a, const String& b) noexcept
	{
		// The casts select the standard comparison; without them this operator would call itself
		// endlessly.
		return static_cast<const std::u32string&>(a) == static_cast<const std::u32string&>(b);
	}
	inline bool operator==(const String& a, StringView b) noexcept
	{
		return StringView(a) == b;
	}
	// Without this, comparing with a plain std::u32string is ambiguous against the standard operator.
	inline bool operator==(const String& a, const std::u32string& b) noexcept
	{
		return static_cast<const std::u32string&>(a) == b;
	}
	// Lexicographic by code point as unsigned 32-bit numbers; a proper prefix orders first.
	bool operator<(const String& a, const String& b) noexcept;

	std::ostream& operator<<(std::ostream& os, const String& s);
	std::wistream& operator>>(std::wistream& is, String& s);
}

template <>
struct std::hash<zlv::String>
{
	// Equal strings must hash equally, so a change to operator== has to be matched in hash().
	// Where size_t has 32 bits, the cast keeps the low half.
	size_t operator()(const zlv::String& s) const noexcept { return static_cast<size_t>(s.hash()); }
};
