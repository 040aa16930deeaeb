/*
 * Exercises the UTF-32 String and its StringView: comparison, hashing, searching, slicing,
 * editing, splitting, joining and conversion. Larger sets of rows sit in a case struct fed to a
 * parameterised fixture or in a local array. lowerAscii, remove and the character form of replace
 * change the object they are called on, while replaced and padLeft leave a const string as it was,
 * and the tests hold both sides of that. The searches report a miss as npos.
 */
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <stdexcept>
#include <unordered_set>
#include <zlv/String.hpp>

using namespace zlv;

namespace
{
	// Serves both as the answer for no match and as the start of a backward search that begins at
	// the end.
	const auto npos = String::npos;
}

TEST(String, ComparisonOperatorsResolveWithoutAmbiguity)
{
	// String is paired with a literal, a view and a std::u32string in both operand orders. The
	// implicit conversions between them could make an operator ambiguous, which would show as a
	// build error and not as a failed check.
	const String a = U"abc";
	const String b = U"abc";
	const StringView va = a;
	const std::u32string plain = U"abc";

	EXPECT_TRUE(a == U"abc");
	EXPECT_TRUE(U"abc" == a);
	EXPECT_FALSE(a == U"ab");
	EXPECT_FALSE(a == U"abcd");
	EXPECT_TRUE(a != U"abd");
	EXPECT_TRUE(a == b);
	EXPECT_FALSE(a != b);
	EXPECT_TRUE(a == va);
	EXPECT_TRUE(va == a);
	EXPECT_TRUE(va == StringView(U"abc"));
	EXPECT_TRUE(StringView(U"x") != StringView(U"y"));
	EXPECT_TRUE(a == plain);
	EXPECT_TRUE(plain == a);
	EXPECT_FALSE(a < b);
}

TEST(String, OrderingIsUnsignedAndPrefixFirst)
{
	// A proper prefix sorts first, and otherwise the code values decide: `Z` is 0x5A and `a` is
	// 0x61.
	EXPECT_TRUE(String(U"ab") < String(U"abc"));
	EXPECT_FALSE(String(U"abc") < String(U"ab"));
	EXPECT_TRUE(String(U"Z") < String(U"a"));
	EXPECT_TRUE(String(U"") < String(U"a"));

	// As a signed 32-bit number this value is negative, so a signed comparison would sort it
	// before U+10FFFF.
	String high(1, static_cast<char32>(0x80000000u));
	EXPECT_TRUE(String(U"\U0010FFFF") < high);
	EXPECT_FALSE(high < String(U"\U0010FFFF"));

	std::map<String, int> map;
	map[String(U"b")] = 2;
	map[String(U"a")] = 1;
	map[String(U"ab")] = 3;
	ASSERT_EQ(map.size(), 3u);
	auto it = map.begin();
	EXPECT_EQ(it->first, U"a");
	EXPECT_EQ((++it)->first, U"ab");
	EXPECT_EQ((++it)->first, U"b");
}

TEST(String, HashIsFNV1aOverLittleEndianUnits)
{
	// Empty text gives the FNV-1a start value, since no byte is mixed in. `a` is hashed as the
	// four bytes 61 00 00 00, so the result differs from the hash of a one-byte `a`.
	EXPECT_EQ(String().hash(), 0xcbf29ce484222325ull);
	EXPECT_EQ(String(U"a").hash(), 0xac804b820e4fe984ull);
	EXPECT_EQ(std::hash<String>{}(String(U"a")), static_cast<size_t>(0xac804b820e4fe984ull));

	std::unordered_set<String> set{String(U"x"), String(U"y"), String(U"x")};
	EXPECT_EQ(set.size(), 2u);
}

TEST(String, CharacterQueries)
{
	const String s = U"hello";
	EXPECT_TRUE(s.includes(U'e'));
	EXPECT_FALSE(s.includes(U'z'));
	EXPECT_TRUE(s.ends_with(U'o'));
	EXPECT_FALSE(s.ends_with(U'l'));
	// An empty string has no last character; reading its terminator instead would make this true.
	EXPECT_FALSE(String().ends_with(U'\0'));
	EXPECT_TRUE(s.starts_with(StringView(U"he")));
	EXPECT_TRUE(s.starts_with(StringView(U"")));
	EXPECT_FALSE(s.starts_with(StringView(U"hello!")));
	EXPECT_FALSE(s.starts_with(StringView(U"hx")));
	EXPECT_TRUE(s.starts_with(U'h'));
	EXPECT_FALSE(String().starts_with(U'h'));
}

// `pos` is the start for both directions, but the test turns 0 into npos for the backward search,
// where a start of 0 would look at the first position only.
struct SearchCase
{
	const char32* text;
	const char32* needle;
	size_t pos;
	size_t indexOf;
	size_t lastIndexOf;
};

class StringSearch : public ::testing::TestWithParam<SearchCase>
{
};

TEST_P(StringSearch, CharacterAndSubstringSearchAgree)
{
	const auto& c = GetParam();
	const String text = c.text;
	const StringView needle = c.needle;
	// A needle of one character also goes through the single-character overloads, which must give
	// the same answers.
	if (needle.size() == 1)
	{
		EXPECT_EQ(text.indexOf(needle[0], c.pos), c.indexOf);
		EXPECT_EQ(text.lastIndexOf(needle[0], c.pos == 0 ? npos : c.pos), c.lastIndexOf);
	}
	EXPECT_EQ(text.indexOf(needle, c.pos), c.indexOf);
	EXPECT_EQ(text.lastIndexOf(needle, c.pos == 0 ? npos : c.pos), c.lastIndexOf);
}

// The start limits where a match may begin. In `abcabc` the needle `bc` occurs at 1 and 4, so from
// 3 the forward search finds 4 and the backward one finds 1.
INSTANTIATE_TEST_SUITE_P(Cases, StringSearch,
                         ::testing::Values(SearchCase{U"abcabc", U"b", 0, 1, 4}, SearchCase{U"abcabc", U"b", 2, 4, 1},
                                           SearchCase{U"abcabc", U"z", 0, npos, npos},
                                           SearchCase{U"abcabc", U"bc", 0, 1, 4}, SearchCase{U"abcabc", U"bc", 3, 4, 1},
                                           SearchCase{U"abc", U"c", 3, npos, 2}, SearchCase{U"", U"a", 0, npos, npos}));

TEST(String, CharacterSearchEdges)
{
	const String s = U"abc";
	// A start at or past the end finds nothing going forward, but going backward it falls back to
	// the last character. A backward search from 0 still looks at index 0, so `a` is found and `b`
	// is not.
	EXPECT_EQ(s.indexOf(U'a', 3), npos);
	EXPECT_EQ(s.indexOf(U'a', 100), npos);
	EXPECT_EQ(String().lastIndexOf(U'a'), npos);
	EXPECT_EQ(s.lastIndexOf(U'c', 100), 2u);
	EXPECT_EQ(s.lastIndexOf(U'a', 0), 0u);
	EXPECT_EQ(s.lastIndexOf(U'b', 0), npos);
}

TEST(String, SetSearches)
{
	// The comma is at 3 and the semicolon at 5, so from 4 the forward search gives 5 and the
	// backward one 3.
	const String s = U"  a,b;  ";
	EXPECT_EQ(s.indexOfAny(U",;"), 3u);
	EXPECT_EQ(s.indexOfAny(U",;", 4), 5u);
	EXPECT_EQ(s.indexOfAny(U"xyz"), npos);
	EXPECT_EQ(s.indexNotOfAny(U" "), 2u);
	EXPECT_EQ(s.lastIndexOfAny(U",;"), 5u);
	EXPECT_EQ(s.lastIndexOfAny(U",;", 4), 3u);
	EXPECT_EQ(s.lastIndexNotOfAny(U" "), 5u);
	EXPECT_EQ(String(U"   ").indexNotOfAny(U" "), npos);
}

TEST(String, SubstrClipsCountAndThrowsPastTheEnd)
{
	const String s = U"hello";
	EXPECT_EQ(s.substr(1, 3), U"ell");
	// A count that runs past the end is cut to what is left. A start equal to the size is still
	// valid and gives empty text; one further throws.
	EXPECT_EQ(s.substr(3, 100), U"lo");
	EXPECT_EQ(s.substr(5), U"");
	EXPECT_THROW((void)s.substr(6), std::out_of_range);

	const StringView v = s;
	EXPECT_EQ(v.substr(1, 2), StringView(U"el"));
	EXPECT_EQ(v.substr(5), StringView(U""));
	// Written out instead of using EXPECT_THROW because the message is compared as well.
	try
	{
		(void)v.substr(6);
		FAIL() << "no exception";
	}
	catch (const std::out_of_range& e)
	{
		EXPECT_STREQ(e.what(), "StringView::substr(): index out of range");
	}
}

TEST(String, InPlaceEdits)
{
	// `À` has a lower-case form but must stay, because only ASCII letters are changed.
	String s = U"Hello ÀWORLD";
	s.lowerAscii();
	EXPECT_EQ(s, U"hello Àworld");

	String r = U"a-b-c-";
	r.remove(U'-');
	EXPECT_EQ(r, U"abc");

	String p = U"a.b.c";
	p.replace(U'.', U'/');
	EXPECT_EQ(p, U"a/b/c");

	const String original = U"x.y";
	EXPECT_EQ(original.replaced(U'.', U'_'), U"x_y");
	EXPECT_EQ(original, U"x.y");
	EXPECT_EQ(String(U"x.y").replaced(U'.', U'_'), U"x_y");
}

TEST(String, PadLeft)
{
	// The width is the wanted total length, not the number of fill characters, and longer text is
	// not cut.
	EXPECT_EQ(String(U"7").padLeft(3, U'0'), U"007");
	EXPECT_EQ(String(U"1234").padLeft(3, U'0'), U"1234");
	const String seven = U"7";
	EXPECT_EQ(seven.padLeft(2, U' '), U" 7");
	EXPECT_EQ(seven, U"7");
}

struct ReplaceCase
{
	const char32* text;
	const char32* from;
	const char32* to;
	const char32* expected;
};

class StringReplaced : public ::testing::TestWithParam<ReplaceCase>
{
};

TEST_P(StringReplaced, ReplacesLeftToRightWithoutOverlap)
{
	const auto& c = GetParam();
	EXPECT_EQ(String(c.text).replaced(StringView(c.from), StringView(c.to)), c.expected);
}

// The search goes on behind the replaced part, so `aaa` with `aa` to `b` becomes `b` plus the `a`
// left over. An empty `from` matches nothing and leaves the text unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, StringReplaced,
                         ::testing::Values(ReplaceCase{U"aaaa", U"aa", U"b", U"bb"},
                                           ReplaceCase{U"aaa", U"aa", U"b", U"ba"},
                                           ReplaceCase{U"abcabc", U"bc", U"XYZ", U"aXYZaXYZ"},
                                           ReplaceCase{U"abc", U"x", U"y", U"abc"},
                                           ReplaceCase{U"abc", U"abc", U"", U""}, ReplaceCase{U"", U"a", U"b", U""},
                                           ReplaceCase{U"abc", U"", U"z", U"abc"}));

struct TrimCase
{
	const char32* text;
	const char32* trimmed;
	const char32* trimmedRight;
};

class StringTrim : public ::testing::TestWithParam<TrimCase>
{
};

TEST_P(StringTrim, RemovesControlSpaceAndC1Only)
{
	// Each call gets its own copy, so what one does to its string cannot affect the other.
	const auto& c = GetParam();
	String a = c.text;
	String b = c.text;
	EXPECT_EQ(a.trim(), c.trimmed);
	EXPECT_EQ(b.trimRight(), c.trimmedRight);
}

// Space, tab, U+007F and the C1 codes U+0085 and U+009F are removed, but U+3000 and U+00A0 stay.
// The set is thus narrower than the one the number parsers skip. trimRight leaves the front alone,
// as the first row shows.
INSTANTIATE_TEST_SUITE_P(Cases, StringTrim,
                         ::testing::Values(TrimCase{U"\t x \u007F", U"x", U"\t x"},
                                           TrimCase{U"\u3000x\u3000", U"\u3000x\u3000", U"\u3000x\u3000"},
                                           TrimCase{U"  ", U"", U""}, TrimCase{U"", U"", U""},
                                           TrimCase{U"\u0085a b\u009F", U"a b", U"\u0085a b"},
                                           TrimCase{U"\u00A0a\u00A0", U"\u00A0a\u00A0", U"\u00A0a\u00A0"}));

TEST(String, SplitKeepsEmptyParts)
{
	// n separators give n + 1 parts, so a lone comma gives two empty ones. Empty text is the
	// exception: it gives no parts at all.
	const struct
	{
		const char32* text;
		std::vector<String> parts;
	} cases[] = {
	    {U"", {}},
	    {U",", {U"", U""}},
	    {U"a,,b", {U"a", U"", U"b"}},
	    {U"a,", {U"a", U""}},
	    {U",a", {U"", U"a"}},
	    {U"abc", {U"abc"}},
	};
	for (const auto& c : cases)
	{
		const Array<String> parts = String(c.text).split(U',');
		EXPECT_EQ(std::vector<String>(parts.begin(), parts.end()), c.parts) << String(c.text).toUTF8();
	}
}

TEST(String, XmlEscaped)
{
	// The ampersand must be escaped only once: replacing it after the other characters would turn
	// `&lt;` into `&amp;lt;`.
	EXPECT_EQ(String(U"<a href='x'>&\"").xmlEscaped(), U"&lt;a href=&apos;x&apos;&gt;&amp;&quot;");
	EXPECT_EQ(String(U"plain ü").xmlEscaped(), U"plain ü");
}

TEST(String, ConcatenationOverloads)
{
	const String a = U"ab";
	const String b = U"cd";
	const StringView v = U"ef";
	EXPECT_EQ(a + b, U"abcd");
	EXPECT_EQ(a + U"x", U"abx");
	EXPECT_EQ(a + v, U"abef");
	EXPECT_EQ(a + U'!', U"ab!");
	EXPECT_EQ(U"x" + a, U"xab");
	EXPECT_EQ(U"x" + v, U"xef");
	EXPECT_EQ(v + U'!', U"ef!");
	EXPECT_EQ(U'!' + a, U"!ab");
	EXPECT_EQ(U'!' + v, U"!ef");
	// A temporary may give up its buffer to the result, so temporaries are mixed here with `a` and
	// `b`, whose values are checked again at the end.
	EXPECT_EQ(String(U"1") + String(U"2"), U"12");
	EXPECT_EQ(String(U"1") + b, U"1cd");
	EXPECT_EQ(a + String(U"2"), U"ab2");
	EXPECT_EQ(U"x" + String(U"2"), U"x2");
	EXPECT_EQ(U'x' + String(U"2"), U"x2");
	EXPECT_EQ(String(U"1") + U"x" + v + U'!', U"1xef!");
	// Both operands' values are unchanged when they are lvalues.
	EXPECT_EQ(a, U"ab");
	EXPECT_EQ(b, U"cd");
}

TEST(String, RvalueConcatenationKeepsTheRoomierBuffer)
{
	// The right operand has room for the left one while the left one has none: the right buffer is reused.
	String small = U"ab";
	small.shrink_to_fit();
	String roomy = U"cd";
	roomy.reserve(1000);
	// Taken before the join, because an unchanged address is what shows that the buffer was
	// reused. The large reserve also matters: a short text stored inside the string object would
	// change its address when moved.
	const char32* roomyData = roomy.data();
	const String joined = std::move(small) + std::move(roomy);
	EXPECT_EQ(joined, U"abcd");
	EXPECT_EQ(joined.data(), roomyData);

	String left = U"xy";
	left.reserve(1000);
	const char32* leftData = left.data();
	const String joined2 = std::move(left) + String(U"z");
	EXPECT_EQ(joined2, U"xyz");
	EXPECT_EQ(joined2.data(), leftData);
}

TEST(String, ConversionsToOtherEncodings)
{
	const String s = U"aé😀";
	// é takes two bytes in UTF-8 and the emoji four. In UTF-16 the emoji becomes a surrogate pair,
	// so three characters give four units.
	EXPECT_EQ(s.toUTF8(), "a\xC3\xA9\xF0\x9F\x98\x80");
	EXPECT_EQ(s.narrow(), s.toUTF8());
	EXPECT_EQ(s.toWide(), std::u16string(u"aé😀"));
}

TEST(String, StreamOperators)
{
	std::ostringstream out;
	out << String(U"日本 ok");
	EXPECT_EQ(out.str(), "\xE6\x97\xA5\xE6\x9C\xAC ok");

	// Reading skips leading blanks and stops at the next one, and the second read replaces the
	// word instead of adding to it.
	std::wistringstream in(L"  first second");
	String word;
	in >> word;
	EXPECT_EQ(word, U"first");
	in >> word;
	EXPECT_EQ(word, U"second");
}
