// String and StringView members: searches, edits, concatenation and the stream operators.
#include "zlv/String.hpp"
#include <algorithm>
#include <bit>
#include <istream>
#include <ostream>
#include <stdexcept>
#include "zlv/TextCodec.hpp"

namespace zlv
{
	namespace
	{
		// Control characters, space and the C1 block count as blanks for trimming.
		constexpr bool IsTrimSpace(const char32 ch) noexcept
		{
			// Null characters are at or below 0x20 and get trimmed too. The no-break space U+00A0
			// lies just past the second range and is kept.
			return (ch <= 0x20) || ((0x7F <= ch) && (ch <= 0x9F));
		}

		// Reserves the total first so that the two appends do not reallocate. Both sizes are
		// explicit, so neither input needs a terminator.
		String Concat(const char32* a, const size_t aSize, const char32* b, const size_t bSize)
		{
			String result;
			result.reserve(aSize + bSize);
			result.append(a, aSize);
			result.append(b, bSize);
			return result;
		}

		size_t Length(const char32* s) noexcept
		{
			return std::char_traits<char32>::length(s);
		}
	}

	////////////////////////////////////////////////////////////////
	//
	//	StringView
	//
	StringView StringView::substr(const size_type pos, const size_type count) const
	{
		// A position equal to the size is allowed and gives an empty view.
		if (pos > size())
		{
			throw std::out_of_range("StringView::substr(): index out of range");
		}
		// Limiting count against size() - pos avoids computing pos + count, which would overflow
		// when count is npos.
		return StringView(data() + pos, std::min(count, size() - pos));
	}

	////////////////////////////////////////////////////////////////
	//
	//	String: queries
	//
	uint64 String::hash() const noexcept
	{
		// The hash is defined over little-endian code units; x86-64 stores them that way already.
		static_assert(std::endian::native == std::endian::little);
		// The length is in bytes, four per character. Null characters inside the string take part
		// in the hash.
		return HashFNV1a64(data(), size() * sizeof(char32));
	}

	bool String::includes(const char32 ch) const noexcept
	{
		return std::find(begin(), end(), ch) != end();
	}

	bool String::ends_with(const char32 ch) const noexcept
	{
		// back() requires a non-empty string, so the emptiness test must come first.
		return !empty() && (back() == ch);
	}

	bool String::starts_with(const StringView prefix) const noexcept
	{
		// Without this test the comparison could run past the end of this string. An empty prefix
		// matches every string.
		if (prefix.size() > size())
		{
			return false;
		}
		return std::char_traits<char32>::compare(data(), prefix.data(), prefix.size()) == 0;
	}

	size_t String::indexOf(const char32 ch, const size_t pos) const noexcept
	{
		// Forming an iterator beyond the end would be undefined, so a start past the last
		// character means not found.
		if (pos >= size())
		{
			return npos;
		}
		const auto it = std::find(begin() + static_cast<difference_type>(pos), end(), ch);
		return (it == end()) ? npos : static_cast<size_t>(it - begin());
	}

	// An empty search text matches at pos itself, provided pos is not beyond the end.
	size_t String::indexOf(const StringView s, const size_t pos) const noexcept
	{
		return find(s.data(), pos, s.size());
	}

	size_t String::lastIndexOf(const char32 ch, const size_t pos) const noexcept
	{
		if (empty())
		{
			return npos;
		}
		// Clamping pos before adding 1 keeps npos from wrapping to 0. The index is lowered as part
		// of the test, so for "abca" with npos the loop starts at 4 and checks index 3 first, and
		// it ends after index 0 without going below zero.
		for (size_t i = std::min(pos, size() - 1) + 1; i-- > 0;)
		{
			if ((*this)[i] == ch)
			{
				return i;
			}
		}
		return npos;
	}

	// pos limits where a match may start, so the match itself can extend beyond it.
	size_t String::lastIndexOf(const StringView s, const size_t pos) const noexcept
	{
		return rfind(s.data(), pos, s.size());
	}

	// The view is treated as a set of single characters, not as a sequence. An empty set finds
	// nothing.
	size_t String::indexOfAny(const StringView set, const size_t pos) const noexcept
	{
		return find_first_of(set.data(), pos, set.size());
	}

	// With an empty set every character qualifies, so the result is pos when it lies inside the
	// string.
	size_t String::indexNotOfAny(const StringView set, const size_t pos) const noexcept
	{
		return find_first_not_of(set.data(), pos, set.size());
	}

	size_t String::lastIndexOfAny(const StringView set, const size_t pos) const noexcept
	{
		return find_last_of(set.data(), pos, set.size());
	}

	size_t String::lastIndexNotOfAny(const StringView set, const size_t pos) const noexcept
	{
		return find_last_not_of(set.data(), pos, set.size());
	}

	String String::substr(const size_t pos, const size_t count) const
	{
		return String(base_type::substr(pos, count));
	}

	////////////////////////////////////////////////////////////////
	//
	//	String: edits
	//
	String& String::lowerAscii() noexcept
	{
		// Changes A to Z alone, so accented and other non-ASCII letters stay as they are and the
		// length is unchanged.
		for (auto& ch : *this)
		{
			if ((U'A' <= ch) && (ch <= U'Z'))
			{
				ch += (U'a' - U'A');
			}
		}
		return *this;
	}

	// Runs on a temporary and hands its buffer on. A string already long enough is returned whole,
	// never cut: "7" padded to 3 with zeros gives "007".
	String String::padLeft(const size_t length, const char32 fill) &&
	{
		if (size() < length)
		{
			insert(0, length - size(), fill);
		}
		return std::move(*this);
	}

	String String::padLeft(const size_t length, const char32 fill) const&
	{
		// The copy is a temporary, so this call selects the rvalue overload above and does not
		// recurse.
		return String(*this).padLeft(length, fill);
	}

	String& String::remove(const char32 ch) noexcept
	{
		// std::remove moves the kept characters forward in their order but leaves the size alone;
		// erase then cuts off the leftover tail.
		erase(std::remove(begin(), end(), ch), end());
		return *this;
	}

	String& String::replace(const char32 from, const char32 to) noexcept
	{
		std::replace(begin(), end(), from, to);
		return *this;
	}

	String String::replaced(const char32 from, const char32 to) const&
	{
		return String(*this).replace(from, to);
	}

	String String::replaced(const char32 from, const char32 to) &&
	{
		replace(from, to);
		return std::move(*this);
	}

	// Replaces matches from left to right without overlap, building a separate result so that
	// `from` and `to` may be views into this string. Replacing "aa" by "b" in "aaa" gives "ba".
	String String::replaced(const StringView from, const StringView to) const
	{
		if (from.empty())
		{
			// Nothing can be matched; an empty pattern would otherwise never advance.
			return *this;
		}

		String result;
		// When the replacement is not shorter than the pattern, the result has at least the
		// current length, so that much space is sure to be used.
		if (to.size() >= from.size())
		{
			result.reserve(size());
		}

		size_t current = 0;
		for (;;)
		{
			const size_t match = find(from.data(), current, from.size());
			if (match == npos)
			{
				result.append(data() + current, size() - current);
				break;
			}
			result.append(data() + current, match - current);
			result.append(to.data(), to.size());
			// The search resumes after the matched text in the source. Inserted text is not
			// searched, so replacing "a" by "aa" ends normally.
			current = match + from.size();
		}
		return result;
	}

	String& String::trim() noexcept
	{
		const auto first = std::find_if_not(begin(), end(), IsTrimSpace);
		// An empty string and one made of blanks alone both end here. The reverse search below can
		// then rely on finding a character to keep.
		if (first == end())
		{
			clear();
			return *this;
		}
		// base() of the reverse iterator points one past the last character to keep, which is
		// where the tail to erase begins.
		const auto last = std::find_if_not(rbegin(), rend(), IsTrimSpace).base();
		// The tail goes first: erasing the front would shift the characters and leave `last`
		// pointing at the wrong place.
		erase(last, end());
		erase(begin(), first);
		return *this;
	}

	String& String::trimRight() noexcept
	{
		// If every character is blank, the search ends at rend(), whose base is begin(), and the
		// whole string is erased.
		erase(std::find_if_not(rbegin(), rend(), IsTrimSpace).base(), end());
		return *this;
	}

	// n separators give n + 1 parts, empty ones included: "a,,b" splits into "a", "" and "b", and
	// "," into two empty parts. An empty string gives no parts at all.
	Array<String> String::split(const char32 separator) const
	{
		Array<String> result;
		if (empty())
		{
			return result;
		}
		// Opens the first part, so that back() below has an element to refer to.
		result.emplace_back();
		for (const char32 ch : *this)
		{
			if (ch == separator)
			{
				result.emplace_back();
			}
			else
			{
				result.back().push_back(ch);
			}
		}
		return result;
	}

	// Works in a single pass over the source, so the ampersands it adds are not escaped again. An
	// input that is already escaped is escaped once more: "&lt;" becomes "&amp;lt;".
	String String::xmlEscaped() const
	{
		String result;
		// A lower bound, as each character yields at least one in the output.
		result.reserve(size());
		for (const char32 ch : *this)
		{
			switch (ch)
			{
				case U'"':
					result.append(U"&quot;");
					break;
				case U'&':
					result.append(U"&amp;");
					break;
				case U'\'':
					result.append(U"&apos;");
					break;
				case U'<':
					result.append(U"&lt;");
					break;
				case U'>':
					result.append(U"&gt;");
					break;
				default:
					result.push_back(ch);
					break;
			}
		}
		return result;
	}

	std::string String::narrow() const
	{
		return TextCodec::ToSystem(*this);
	}

	std::string String::toUTF8() const
	{
		return TextCodec::ToUTF8(*this);
	}

	std::u16string String::toWide() const
	{
		return TextCodec::ToWide(*this);
	}

	////////////////////////////////////////////////////////////////
	//
	//	Concatenation
	//
	String operator+(String&& a, String&& b)
	{
		// Keep whichever buffer can hold the total without growing.
		if ((b.size() <= (a.capacity() - a.size())) || ((b.capacity() - b.size()) < a.size()))
		{
			// Also taken when neither buffer has room, in which case a grows. The explicit move is
			// needed because append returns an lvalue reference, which would be copied.
			return std::move(a.append(b));
		}
		// Reached when a lacks the room and b has it. The characters of b shift right to make
		// space at the front.
		return std::move(b.insert(0, a));
	}

	String operator+(String&& a, const String& b)
	{
		return std::move(a.append(b));
	}

	String operator+(String&& a, const char32* b)
	{
		return std::move(a.append(b));
	}

	String operator+(String&& a, const StringView b)
	{
		return std::move(a.append(b.data(), b.size()));
	}

	String operator+(String&& a, const char32 b)
	{
		a.push_back(b);
		return std::move(a);
	}

	// Reuses the storage of the expiring right operand by inserting at its front, instead of
	// building a third string.
	String operator+(const String& a, String&& b)
	{
		return std::move(b.insert(0, a));
	}

	String operator+(const String& a, const String& b)
	{
		return Concat(a.data(), a.size(), b.data(), b.size());
	}

	String operator+(const String& a, const char32* b)
	{
		return Concat(a.data(), a.size(), b, Length(b));
	}

	String operator+(const String& a, const StringView b)
	{
		return Concat(a.data(), a.size(), b.data(), b.size());
	}

	String operator+(const String& a, const char32 b)
	{
		// The character is passed as an array of length 1, so no terminator is needed.
		return Concat(a.data(), a.size(), &b, 1);
	}

	String operator+(const char32* a, String&& b)
	{
		return std::move(b.insert(0, a));
	}

	String operator+(const char32* a, const String& b)
	{
		return Concat(a, Length(a), b.data(), b.size());
	}

	String operator+(const char32* a, const StringView b)
	{
		return Concat(a, Length(a), b.data(), b.size());
	}

	String operator+(const StringView a, const char32 b)
	{
		return Concat(a.data(), a.size(), &b, 1);
	}

	String operator+(const char32 a, String&& b)
	{
		// Inserting a single character takes an iterator position; the index form would also need
		// a count.
		b.insert(b.begin(), a);
		return std::move(b);
	}

	String operator+(const char32 a, const String& b)
	{
		return Concat(&a, 1, b.data(), b.size());
	}

	String operator+(const char32 a, const StringView b)
	{
		return Concat(&a, 1, b.data(), b.size());
	}

	////////////////////////////////////////////////////////////////
	//
	//	Comparison
	//
	bool operator==(const String& a, const char32* b) noexcept
	{
		// A string holding a null character never equals such a text, because the length of b
		// stops at the first null. Checking sizes first keeps the comparison inside both texts.
		const size_t length = Length(b);
		return (a.size() == length) && (std::char_traits<char32>::compare(a.data(), b, length) == 0);
	}

	// Orders by code point value, without regard to language or letter case, so "Z" comes before
	// "a". When one string is a prefix of the other, the shorter comes first.
	bool operator<(const String& a, const String& b) noexcept
	{
		const size_t n = std::min(a.size(), b.size());
		for (size_t i = 0; i < n; ++i)
		{
			const uint32 x = static_cast<uint32>(a[i]);
			const uint32 y = static_cast<uint32>(b[i]);
			if (x != y)
			{
				return x < y;
			}
		}
		return a.size() < b.size();
	}

	////////////////////////////////////////////////////////////////
	//
	//	Streams
	//
	std::ostream& operator<<(std::ostream& os, const String& s)
	{
		// The encoded bytes go out as a std::string, so a field width set on the stream counts
		// bytes and not characters.
		return os << TextCodec::ToSystem(s);
	}

	// Reads one word delimited by whitespace. If nothing can be read, s becomes empty, and the
	// stream's state tells the caller about the failure.
	std::wistream& operator>>(std::wistream& is, String& s)
	{
		std::wstring word;
		is >> word;

		// Wide streams carry UTF-32 here; a surrogate or an out-of-range value cannot stand alone.
		String result(word.size(), U'\0');
		for (size_t i = 0; i < word.size(); ++i)
		{
			// The unsigned cast turns a negative wchar_t into a large number, which the range test
			// then replaces with U+FFFD. Each input element gives one character, so the length is
			// preserved.
			const auto value = static_cast<uint32>(word[i]);
			result[i] = (((0xD800 <= value) && (value <= 0xDFFF)) || (0x10FFFF < value)) ? U'\xFFFD'
			                                                                             : static_cast<char32>(value);
		}
		s = std::move(result);
		return is;
	}
}
