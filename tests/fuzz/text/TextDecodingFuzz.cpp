// Fuzz target for UTF-8 decoding. Built two ways:
// - with clang and -fsanitize=fuzzer,address, LLVMFuzzerTestOneInput is driven by libFuzzer;
// - in the normal (GCC, AddressSanitizer) build, the main() below replays seeds (malformed sequences met in real
//   files) and then feeds random mutations of them for a bounded time.
// Every path must agree with decoding one sequence at a time (a rejected one is one U+FFFD for one byte):
// TextCodec::FromUTF8 (with its block paths), TextCodec::UTF8ToUTF16 and the text reader.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "zlv/MemoryViewReader.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/TextReader.hpp"

using namespace zlv;

namespace
{
	String Stepwise(const std::string& bytes)
	{
		String result;
		const auto* p = reinterpret_cast<const char8_t*>(bytes.data());
		size_t left = bytes.size();
		while (left > 0)
		{
			const auto sequence = TextCodec::DecodeUTF8(p, left);
			const size_t used = (sequence.length == 0) ? 1 : sequence.length;
			const char32 cp = (sequence.length == 0) ? char32{0xFFFD} : sequence.codePoint;
			if ((0xD800 <= cp) && (cp <= 0xDFFF))
			{
				std::abort(); // no surrogate is a character
			}
			result.push_back(cp);
			p += used;
			left -= used;
		}
		return result;
	}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	const std::string bytes(reinterpret_cast<const char*>(data), size);
	const String expected = Stepwise(bytes);
	if ((TextCodec::FromUTF8(bytes) != expected) || (TextCodec::UTF8ToUTF16(bytes) != TextCodec::ToWide(expected)))
	{
		std::abort();
	}
	// The reader stops at U+0000 and drops CR; compare up to the first NUL without CRs.
	TextReader reader;
	if (!reader.open(std::make_unique<MemoryViewReader>(data, static_cast<int64>(size)), TextEncoding::UTF8_NO_BOM))
	{
		std::abort();
	}
	String visible;
	for (const char32 cp : expected)
	{
		if (cp == 0)
		{
			break;
		}
		if (cp != U'\r')
		{
			visible.push_back(cp);
		}
	}
	if (reader.readAll() != visible)
	{
		std::abort();
	}
	return 0;
}

#ifndef ZELVO_LIBFUZZER
// Usage: TextDecodingFuzz [seconds]
int main(int argc, char** argv)
{
	const double seconds = (argc > 1) ? std::atof(argv[1]) : 5.0;
	const std::vector<std::string> seeds{
	    "plain ASCII text, long enough for the sixteen-byte blocks",
	    "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE6\x96\x87\xE7\xAB\xA0\xE3\x81\xA7\xE3\x81\x99",
	    "\xED\xA0\x80",                 // an encoded surrogate
	    "\xE6\x97\xA5\xED\xB0\x80\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5",
	    "ok\xE3\x81",                   // cut short at the end
	    "\xFF\xFE",                     // a UTF-16 mark alone
	    "\xFE\xFF",
	    "\xF0\x9F\x98\x80\xF4\x90\x80\x80\xC0\xAF\xE0\x80\xAF",
	};
	std::mt19937_64 rng(20261217);
	size_t runs = 0;
	for (const std::string& seed : seeds)
	{
		for (size_t cut = 0; cut <= seed.size(); ++cut)
		{
			LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(seed.data()), cut);
			++runs;
		}
	}
	const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
	while (std::chrono::steady_clock::now() < deadline)
	{
		std::string input;
		const int pieces = static_cast<int>(1 + rng() % 12);
		for (int i = 0; i < pieces; ++i)
		{
			input += seeds[rng() % seeds.size()];
		}
		const int mutations = static_cast<int>(rng() % 6);
		for (int m = 0; (m < mutations) && (!input.empty()); ++m)
		{
			const size_t at = rng() % input.size();
			switch (rng() % 3)
			{
			case 0:
				input[at] = static_cast<char>(rng());
				break;
			case 1:
				input.erase(at, 1 + rng() % 4);
				break;
			default:
				input.insert(at, 1, static_cast<char>(0x80 | (rng() & 0x7F)));
				break;
			}
		}
		LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
		++runs;
	}
	std::printf("%zu inputs, no fault\n", runs);
	return 0;
}
#endif
