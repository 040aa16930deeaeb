/*
 * Checks the conversions between UTF-8, UTF-16, UTF-32 and numbered code pages, above all what
 * malformed input turns into. Small tables fix the rule for UTF-8: a byte that starts no valid
 * sequence becomes one U+FFFD, and decoding resumes at the next byte. DecodeUTF8 and EncodeUTF8
 * handle one character at a time and are tested directly. ReferenceFromUTF8 and EncodeEach loop
 * over them to produce the expected results for the whole-text functions on random and
 * position-shifted input, so a change to the single-character functions also moves the reference.
 */
#include <gtest/gtest.h>
#include <zlv/TextCodec.hpp>

using namespace zlv;

namespace
{
	// U+FFFD, the Unicode replacement character.
	constexpr char32 R = 0xFFFD;

	// Builds text from raw code values, including those a literal cannot spell, such as lone
	// surrogates.
	String Codes(std::initializer_list<char32> codes)
	{
		return String(codes.begin(), codes.end());
	}
}

struct UTF8Case
{
	// Becomes part of the test's name, so it must be unique and hold only letters, digits and
	// underscores.
	const char* name;
	// A std::string so that a row can contain NUL bytes. Such rows pass the length explicitly,
	// because construction from a bare literal stops at the first NUL.
	std::string bytes;
	String decoded;
};

class TextCodecFromUTF8 : public ::testing::TestWithParam<UTF8Case>
{
};

TEST_P(TextCodecFromUTF8, EachBadByteBecomesOneReplacement)
{
	const auto& c = GetParam();
	EXPECT_EQ(TextCodec::FromUTF8(c.bytes), c.decoded);
	// The system encoding is expected to be UTF-8, with the same replacements for bad bytes.
	EXPECT_EQ(TextCodec::FromSystem(c.bytes), c.decoded);
	// The UTF-16 walk follows the same steps as the UTF-32 one.
	EXPECT_EQ(TextCodec::UTF8ToUTF16(c.bytes), TextCodec::ToWide(c.decoded));
}

// The replacements count bad bytes, not bad sequences: the truncated `E3 81` gives two and the
// over-long `F0 8F BF BF` four. In `E3 41 82` the lead fails alone, so `A` survives between two
// replacements. The literal with `\x80` is split before `b` because a hex escape would take the
// `b` as another digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextCodecFromUTF8,
    ::testing::Values(UTF8Case{"empty", "", U""}, UTF8Case{"ascii", "hello, world!", U"hello, world!"},
                      UTF8Case{"mixed", "a\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80z", U"aéあ😀z"},
                      UTF8Case{"long_ascii_then_multibyte", "abcdefghijklmnop\xE6\x97\xA5", U"abcdefghijklmnop日"},
                      UTF8Case{"lone_continuation",
                               "a\x80"
                               "b",
                               Codes({U'a', R, U'b'})},
                      UTF8Case{"continuations", "\xBF\x80", Codes({R, R})},
                      UTF8Case{"overlong_zero", std::string("\xC0\x80", 2), Codes({R, R})},
                      UTF8Case{"overlong_slash", "\xE0\x80\xAF", Codes({R, R, R})},
                      UTF8Case{"overlong_4", "\xF0\x8F\xBF\xBF", Codes({R, R, R, R})},
                      UTF8Case{"above_max", "\xF4\x90\x80\x80", Codes({R, R, R, R})},
                      UTF8Case{"max", "\xF4\x8F\xBF\xBF", Codes({0x10FFFF})},
                      UTF8Case{"truncated_3", "\xE3\x81", Codes({R, R})},
                      UTF8Case{"truncated_4", "x\xF0\x9F\x98", Codes({U'x', R, R, R})},
                      UTF8Case{"broken_middle", "\xE3\x41\x82", Codes({R, U'A', R})},
                      UTF8Case{"surrogate_rejected", "\xED\xA0\x80", Codes({R, R, R})},
                      UTF8Case{"last_surrogate_rejected", "\xED\xBF\xBF", Codes({R, R, R})},
                      UTF8Case{"below_surrogates", "\xED\x9F\xBF", Codes({0xD7FF})},
                      UTF8Case{"above_surrogates", "\xEE\x80\x80", Codes({0xE000})},
                      UTF8Case{"lead_f8_ff", "\xF8\xFF", Codes({R, R})},
                      UTF8Case{"nul_inside", std::string("a\0b", 3), Codes({U'a', 0, U'b'})}),
    [](const auto& info) { return std::string(info.param.name); });

// An encoded surrogate is no character: three replacements, in UTF-16 too, and in every block path (runs of
// three-byte sequences are decoded four at a time).
TEST(TextCodec, EncodedSurrogateFromUTF8IsThreeReplacements)
{
	EXPECT_EQ(TextCodec::UTF8ToUTF16("\xED\xA0\x80"), std::u16string(3, char16_t(0xFFFD)));
	// A length of 0 is how DecodeUTF8 reports that no valid sequence starts here.
	EXPECT_EQ(TextCodec::DecodeUTF8(u8"\xED\xA0\x80", 3).length, 0u);
	std::string run;
	for (int i = 0; i < 16; ++i)
	{
		// With four sequences to a block, index 9 lies inside the third block (8 to 11), so that
		// block cannot be decoded as a whole while its valid neighbours still must be.
		run += (i == 9) ? "\xED\xB0\x80" : "\xE6\x97\xA5";
	}
	String expected;
	for (int i = 0; i < 16; ++i)
	{
		if (i == 9)
		{
			expected += Codes({R, R, R});
		}
		else
		{
			expected.push_back(U'日');
		}
	}
	EXPECT_EQ(TextCodec::FromUTF8(run), expected);
	EXPECT_EQ(TextCodec::FromUTF8(std::string(run.begin(), run.begin() + 24) + run.substr(24)), expected);
	std::string surrogates;
	for (int i = 0; i < 8; ++i)
	{
		surrogates += "\xED\xA0\x80";
	}
	EXPECT_EQ(TextCodec::FromUTF8(surrogates), String(24, R));
	EXPECT_EQ(TextCodec::UTF8ToUTF16("\xF0\x9F\x98\x80"), std::u16string(u"\xD83D\xDE00"));
	EXPECT_EQ(TextCodec::UTF8ToUTF16("\xC0"), std::u16string(1, char16_t(0xFFFD)));
}

TEST(TextCodec, ToUTF8)
{
	// The rows sit on both sides of each change in length: 7F and 80, 7FF and 800, FFFF and 10000.
	// A surrogate is written in its three-byte form, which the decoder refuses. Values above
	// 10FFFF become U+FFFD, the bytes EF BF BD.
	const struct
	{
		char32 cp;
		std::string bytes;
	} cases[] = {
	    {0x00, std::string(1, '\0')},
	    {0x7F, "\x7F"},
	    {0x80, "\xC2\x80"},
	    {0x7FF, "\xDF\xBF"},
	    {0x800, "\xE0\xA0\x80"},
	    {0xD800, "\xED\xA0\x80"},
	    {0xFFFF, "\xEF\xBF\xBF"},
	    {0x10000, "\xF0\x90\x80\x80"},
	    {0x10FFFF, "\xF4\x8F\xBF\xBF"},
	    {0x110000, "\xEF\xBF\xBD"},
	    {0xFFFFFFFF, "\xEF\xBF\xBD"},
	};
	for (const auto& c : cases)
	{
		const String s(1, c.cp);
		EXPECT_EQ(TextCodec::ToUTF8(s), c.bytes) << std::hex << static_cast<uint32>(c.cp);
		// Surrogates are left out because ToSystem replaces a lone one, as the next test shows.
		if ((c.cp < 0xD800) || (0xDFFF < c.cp))
		{
			EXPECT_EQ(TextCodec::ToSystem(s), c.bytes);
		}

		// EncodeUTF8 moves `out` past the bytes it writes, so the length comes from the pointer
		// and no terminator is needed.
		char8_t buffer[8] = {};
		char8_t* out = buffer;
		TextCodec::EncodeUTF8(out, c.cp);
		EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer), static_cast<size_t>(out - buffer)), c.bytes);
	}
}

// The system encoder sees the UTF-16 form: stored surrogate halves pair up there, a lone half has no UTF-8 form.
TEST(TextCodec, ToSystemEncodesTheUTF16FormOfTheText)
{
	EXPECT_EQ(TextCodec::ToSystem(Codes({0xD800})), "\xEF\xBF\xBD");
	EXPECT_EQ(TextCodec::ToSystem(Codes({U'a', 0xDC00, U'b'})), "a\xEF\xBF\xBD"
	                                                            "b");
	// In this order the halves combine to 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. In the reverse
	// order neither finds a partner, and each is replaced.
	EXPECT_EQ(TextCodec::ToSystem(Codes({0xD83D, 0xDE00})), "\xF0\x9F\x98\x80");
	EXPECT_EQ(TextCodec::ToSystem(Codes({0xDE00, 0xD83D})), "\xEF\xBF\xBD\xEF\xBF\xBD");
	EXPECT_EQ(TextCodec::ToSystem(Codes({U'x', 0x110000})), "x\xEF\xBF\xBD");
	EXPECT_EQ(String(Codes({0xD83D, 0xDE00})).narrow(), "\xF0\x9F\x98\x80");
}

TEST(TextCodec, RoundTripOfEveryScalarValueRange)
{
	String all;
	// Takes every value below 0x1000 and then each 97th, which keeps the test short. The step is
	// odd, so the low six bits, which fill the last UTF-8 byte, run through all their values. Some
	// of the samples are surrogates.
	for (char32 cp = 0; cp <= 0x10FFFF; cp += (cp < 0x1000 ? 1 : 97))
	{
		all.push_back(cp);
	}
	String scalars;
	String readBack; // a surrogate code point is written as its three-byte form, which reads back as three U+FFFD
	for (const char32 cp : all)
	{
		if ((cp < 0xD800) || (0xDFFF < cp))
		{
			scalars.push_back(cp);
			readBack.push_back(cp);
		}
		else
		{
			readBack += Codes({R, R, R});
		}
	}
	EXPECT_EQ(TextCodec::FromUTF8(TextCodec::ToUTF8(all)), readBack);
	EXPECT_EQ(TextCodec::FromUTF8(TextCodec::ToUTF8(scalars)), scalars);
	// Only `scalars` is used for UTF-16, because a lone surrogate would not come back from
	// FromUTF16.
	EXPECT_EQ(TextCodec::FromUTF16(TextCodec::ToWide(scalars)), scalars);
	EXPECT_EQ(TextCodec::UTF8ToUTF16(TextCodec::ToUTF8(scalars)), TextCodec::ToWide(scalars));
}

TEST(TextCodec, ToWide)
{
	EXPECT_EQ(TextCodec::ToWide(U"\U0001F600"), std::u16string(u"\xD83D\xDE00"));
	EXPECT_EQ(TextCodec::ToWide(String(1, 0x110000)), std::u16string(1, char16_t(0xFFFD)));
	// ToWide passes a lone surrogate through unchanged; it is FromUTF16 that replaces it.
	EXPECT_EQ(TextCodec::ToWide(String(1, 0xDC00)), std::u16string(1, char16_t(0xDC00)));
	EXPECT_EQ(TextCodec::ToWide(U""), std::u16string());
}

TEST(TextCodec, FromUTF16)
{
	// A high half without a low half after it costs only itself: in `D83D D83D DE00` the first
	// unit is replaced and the second still pairs with the third.
	const struct
	{
		std::u16string units;
		String text;
	} cases[] = {
	    {std::u16string(1, char16_t(0xDC00)), Codes({R})},
	    {std::u16string(u"\xD83D\x0041"), Codes({R, U'A'})},
	    {std::u16string(1, char16_t(0xD83D)), Codes({R})},
	    {std::u16string(u"\xD83D\xDE00"), Codes({0x1F600})},
	    {std::u16string(u"\xDE00\xD83D"), Codes({R, R})},
	    {std::u16string(u"\xD83D\xD83D\xDE00"), Codes({R, 0x1F600})},
	    {std::u16string(u"abc"), U"abc"},
	};
	for (const auto& c : cases)
	{
		EXPECT_EQ(TextCodec::FromUTF16(c.units), c.text);
		EXPECT_EQ(TextCodec::FromWide(c.units), c.text);
	}
}

TEST(TextCodec, DecodeUTF8NeverReadsPastTheGivenLength)
{
	const char8_t bytes[] = {0xE3, 0x81, 0x82};
	EXPECT_EQ(TextCodec::DecodeUTF8(bytes, 3).codePoint, U'あ');
	EXPECT_EQ(TextCodec::DecodeUTF8(bytes, 3).length, 3u);
	// The third byte is present in the array but outside the given length, so it must not complete
	// the sequence. The next call starts on a continuation byte, where no sequence can begin.
	EXPECT_EQ(TextCodec::DecodeUTF8(bytes, 2).length, 0u);
	EXPECT_EQ(TextCodec::DecodeUTF8(bytes + 1, 2).length, 0u);

	const char8_t ascii[] = {u8'A'};
	EXPECT_EQ(TextCodec::DecodeUTF8(ascii, 1).codePoint, U'A');
	EXPECT_EQ(TextCodec::DecodeUTF8(ascii, 1).length, 1u);
}

TEST(TextCodec, CodePageToWide)
{
	// 65001 is the UTF-8 code page, and page 0, the default one, must decode the same way. An
	// unsupported page gives empty text, so the caller cannot tell it from empty input.
	EXPECT_EQ(TextCodec::CodePageToWide("", 65001), std::u16string());
	EXPECT_EQ(TextCodec::CodePageToWide("\xC3\xA9", 65001), std::u16string(u"é"));
	EXPECT_EQ(TextCodec::CodePageToWide("\xC3\xA9", 0), std::u16string(u"é"));
	EXPECT_EQ(TextCodec::CodePageToWide("\xE9\x80", 1252), std::u16string(u"é€"));
	EXPECT_EQ(TextCodec::CodePageToWide("\x82\xA0", 932), std::u16string(u"あ"));
	EXPECT_EQ(TextCodec::CodePageToWide("abc", 12345), std::u16string());
	// A byte that is no valid Shift_JIS lead becomes one replacement unit and decoding goes on.
	EXPECT_EQ(TextCodec::CodePageToWide("a\x82", 932), std::u16string(u"a\xFFFD"));
	EXPECT_EQ(TextCodec::CodePageToWide("\xFF"
	                                    "b",
	                                    20127),
	          std::u16string(u"\xFFFD"
	                         "b"));
}

TEST(TextCodec, FromAscii)
{
	EXPECT_EQ(TextCodec::FromAscii("int32"), U"int32");
	// A byte above 7F is no ASCII and is replaced, not widened to U+00FF.
	EXPECT_EQ(TextCodec::FromAscii("a\xFF"), Codes({U'a', R}));
}

TEST(HashFNV1a64, KnownValues)
{
	// With length 0 the start value comes back and the pointer is not read, so null is allowed.
	EXPECT_EQ(HashFNV1a64(nullptr, 0), 0xcbf29ce484222325ull);
	EXPECT_EQ(HashFNV1a64("a", 1), 0xaf63dc4c8601ec8cull);
	// The little-endian bytes of the UTF-32 unit `a`; the result is the same value that the String
	// tests expect from hash().
	const unsigned char a32[] = {0x61, 0, 0, 0};
	EXPECT_EQ(HashFNV1a64(a32, 4), 0xac804b820e4fe984ull);
	EXPECT_EQ(HashFNV1a64("foobar", 6), 0x85944171f73967e8ull);
}

namespace
{
	// The conversion as the decoding rules define it, one step at a time.
	String ReferenceFromUTF8(const std::string& bytes)
	{
		String result;
		const auto* p = reinterpret_cast<const char8_t*>(bytes.data());
		size_t left = bytes.size();
		while (left > 0)
		{
			const auto seq = TextCodec::DecodeUTF8(p, left);
			// An invalid sequence still uses up one byte, so the loop moves forward on any input,
			// and `left` keeps the decoder within the text.
			const size_t used = (seq.length == 0) ? 1 : seq.length;
			result.push_back((seq.length == 0) ? R : seq.codePoint);
			p += used;
			left -= used;
		}
		return result;
	}
}

TEST(TextCodec, WholeTextConversionsAgreeWithStepwiseDecodingOnRandomBytes)
{
	// Fragments that exercise the ASCII, three-byte and fallback paths and their boundaries.
	const std::string pieces[] = {"abcdefgh",
	                              "\xE6\x97\xA5",
	                              "\xE3\x81\x82\xE3\x81\x84",
	                              "\xF0\x9F\x98\x80",
	                              "\xC3\xA9",
	                              "\x80",
	                              "\xBF",
	                              "\xE3\x81",
	                              "\xF0\x9F",
	                              "\xED\xA0\x80",
	                              "\xC0\xAF",
	                              "\xE0\x80\x80",
	                              "\xFF",
	                              "z"};
	// A fixed seed makes a failing round repeatable. The generator returns its upper 16 bits
	// because the low bits of such a multiply-and-add sequence repeat after short cycles.
	uint32 seed = 12345;
	const auto next = [&seed]
	{
		seed = seed * 1103515245u + 12345u;
		return seed >> 16;
	};
	for (int round = 0; round < 2000; ++round)
	{
		std::string bytes;
		const uint32 count = next() % 40;
		for (uint32 i = 0; i < count; ++i)
		{
			// Neighbouring pieces can join: `E3 81` followed by `80` is a valid three-byte
			// sequence, although each piece alone is malformed.
			bytes += pieces[next() % std::size(pieces)];
		}
		const String expected = ReferenceFromUTF8(bytes);
		ASSERT_EQ(TextCodec::FromUTF8(bytes), expected) << "round " << round;
		ASSERT_EQ(TextCodec::UTF8ToUTF16(bytes), TextCodec::ToWide(expected)) << "round " << round;
	}
}

TEST(TextCodec, ToUTF8AgreesWithEncodeUTF8OnMixedText)
{
	const char32 samples[] = {U'a',  U'\x7F', U'\x80', U'é',     0x7FF,    0x800,
	                          U'日', 0xFFFF,  0x10000, 0x10FFFF, 0x110000, 0xD800};
	uint32 seed = 99;
	for (int round = 0; round < 500; ++round)
	{
		String text;
		std::string expected;
		// Steps through the lengths 0 to 69 about seven times, so the end of the text falls at
		// varying distances from a block boundary.
		const int length = round % 70;
		for (int i = 0; i < length; ++i)
		{
			seed = seed * 1103515245u + 12345u;
			const char32 cp = samples[(seed >> 16) % std::size(samples)];
			text.push_back(cp);
			// Four bytes are enough for any sample; 0x110000 is written as the three bytes of
			// U+FFFD.
			char8_t buffer[4];
			char8_t* out = buffer;
			TextCodec::EncodeUTF8(out, cp);
			expected.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(out - buffer));
		}
		ASSERT_EQ(TextCodec::ToUTF8(text), expected) << "round " << round;
	}
}

namespace
{
	// Needed because the repeating constructor of std::string takes a single char, not a sequence.
	std::string RepeatBytes(const std::string& unit, const int times)
	{
		std::string text;
		for (int i = 0; i < times; ++i)
		{
			text += unit;
		}
		return text;
	}

	// Gives the expected result of ToUTF8 without any block path, since each value is encoded on
	// its own.
	std::string EncodeEach(const String& text)
	{
		std::string bytes;
		for (const char32 cp : text)
		{
			char8_t buffer[4];
			char8_t* out = buffer;
			TextCodec::EncodeUTF8(out, cp);
			bytes.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(out - buffer));
		}
		return bytes;
	}
}

// Whole texts are converted in blocks of 8, 12 and 16 bytes; a bad or unusual sequence must give the same
// steps wherever it falls against those blocks, at the end of the text included.
TEST(TextCodec, FromUTF8OfOddSequencesAtEveryPositionOfLongRuns)
{
	// Pure ASCII, pure three-byte text and a mix of both, 40 to 42 bytes long, so each run spans
	// more than two blocks of the largest size.
	const std::string runs[] = {std::string(40, 'a'), RepeatBytes("\xE6\x97\xA5", 14),
	                            RepeatBytes("\xE3\x81\x82"
	                                        "b",
	                                        10)};
	const std::string odd[] = {
	    "\x80",                  // stray continuation
	    "\xE3\x81",              // truncated three-byte sequence
	    "\xF0\x9F\x98",          // truncated four-byte sequence
	    "\xE0\x80\xAF",          // over-long three-byte form with lead and continuation bits in place
	    "\xE0\x9F\xBF",          // the last over-long three-byte value
	    std::string("\xC0\x80", 2), // over-long two-byte zero
	    "\xED\xA0\x80",          // encoded surrogate: rejected
	    "\xED\x9F\xBF",          // the last code point below the surrogates
	    "\xF4\x90\x80\x80",      // above U+10FFFF
	    "\xF0\x9F\x98\x80",      // a valid four-byte sequence
	    "\xE3\x41\x82",          // continuation replaced by ASCII
	    "\xEF\xBF\xBD",          // U+FFFD itself
	    "\xFF",
	};
	for (const auto& run : runs)
	{
		for (const auto& piece : odd)
		{
			// `at` counts bytes, so in the multi-byte runs the piece also lands inside a
			// character. That leaves a cut-off lead before it and stray continuation bytes after
			// it, and the expected text comes from the reference for the same bytes.
			for (size_t at = 0; at <= run.size(); ++at)
			{
				// In the middle of the run, and as the last bytes of the text.
				for (const std::string& bytes : {run.substr(0, at) + piece + run.substr(at), run.substr(0, at) + piece})
				{
					const String expected = ReferenceFromUTF8(bytes);
					ASSERT_EQ(TextCodec::FromUTF8(bytes), expected) << "at " << at;
					ASSERT_EQ(TextCodec::UTF8ToUTF16(bytes), TextCodec::ToWide(expected)) << "at " << at;
				}
			}
		}
	}
}

TEST(TextCodec, ToUTF8OfOddCodePointsAtEveryPositionOfLongRuns)
{
	// Besides ASCII and an ordinary character, the runs use 0xFFFF and 0x800, the largest and
	// smallest values with a three-byte form.
	const String runs[] = {String(40, U'a'), String(30, U'日'), String(30, 0xFFFF), String(30, 0x800)};
	const char32 odd[] = {U'a', 0x7FF, 0x800, 0xD800, 0xDFFF, 0xFFFF, 0x10000, 0x10FFFF, 0x110000, 0xFFFFFFFF};
	for (const auto& run : runs)
	{
		for (const char32 cp : odd)
		{
			// The end position is included, so the odd value is also tried behind the complete
			// run.
			for (size_t at = 0; at <= run.size(); ++at)
			{
				// In the middle of the run, and as the last code point of the text.
				String text(run.begin(), run.begin() + static_cast<std::ptrdiff_t>(at));
				text.push_back(cp);
				// Compared before the rest of the run is appended, and EncodeEach is run again
				// afterwards because the text has changed.
				ASSERT_EQ(TextCodec::ToUTF8(text), EncodeEach(text)) << "at " << at;
				text.append(run.begin() + static_cast<std::ptrdiff_t>(at), run.end());
				ASSERT_EQ(TextCodec::ToUTF8(text), EncodeEach(text)) << "at " << at;
			}
		}
	}
}
