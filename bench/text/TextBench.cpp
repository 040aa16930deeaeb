// Text conversion and number conversion against the system's iconv, strtod and fmt on the same input.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <cstdlib>
#include <cstring>
#include <iconv.h>
#include <string>
#include <vector>
#include <zlv/Format.hpp>
#include <zlv/Parse.hpp>
#include <zlv/TextCodec.hpp>

namespace
{
	// Appends whole units until at least `bytes` is reached, so a multi-byte character is never
	// cut in half. The ASCII line of 70 bytes asked for 16384 gives 235 copies, 16450 bytes.
	// `unit` must not be empty, or the loop would not end.
	std::string Repeat(const std::string& unit, const size_t bytes)
	{
		std::string text;
		while (text.size() < bytes)
		{
			text += unit;
		}
		return text;
	}

	// Built on the first call and kept for the process; the benchmarks fetch it before their timed
	// loops, so the building is not measured.
	const std::string& AsciiText()
	{
		static const std::string text =
		    Repeat("The quick brown fox jumps over the lazy dog; 0123456789 (ASCII only).\n", 16384);
		return text;
	}

	const std::string& JapaneseText()
	{
		static const std::string text = Repeat(
		    "本末転倒：○の中に入る言葉は？？吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。\n",
		    16384);
		return text;
	}

	// Takes the benchmark's argument: 0 picks ASCII, any other value Japanese.
	const std::string& TextFor(const int64_t which)
	{
		return (which == 0) ? AsciiText() : JapaneseText();
	}

	// One converter per benchmark; iconv's own set-up is not what is measured.
	class Iconv
	{
	public:
		Iconv(const char* to, const char* from) : m_cd(::iconv_open(to, from)) {}
		~Iconv() { ::iconv_close(m_cd); }
		Iconv(const Iconv&) = delete;
		Iconv& operator=(const Iconv&) = delete;

		// Returns the number of bytes written to `out`. The first iconv call, with null pointers,
		// puts the descriptor back in its initial state, so one converter can serve every
		// iteration.
		size_t convert(const void* in, size_t inBytes, void* out, size_t outBytes) const
		{
			char* src = static_cast<char*>(const_cast<void*>(in));
			char* dst = static_cast<char*>(out);
			// Saved first because iconv counts `outBytes` down to the space left.
			const size_t capacity = outBytes;
			::iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
			::iconv(m_cd, &src, &inBytes, &dst, &outBytes);
			return capacity - outBytes;
		}

	private:
		iconv_t m_cd;
	};

	void UTF8ToUTF32_Zelvo(benchmark::State& state)
	{
		const std::string& text = TextFor(state.range(0));
		for (auto _ : state)
		{
			zlv::String s = zlv::TextCodec::FromUTF8(text);
			benchmark::DoNotOptimize(s.data());
		}
		// Throughput counts the UTF-8 input bytes, in the iconv twin too, so the two rates compare
		// directly.
		state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
	}

	void UTF8ToUTF32_Iconv(benchmark::State& state)
	{
		const std::string& text = TextFor(state.range(0));
		const Iconv cd{"UTF-32LE", "UTF-8"};
		for (auto _ : state)
		{
			// The same single allocation that the engine's conversion makes.
			std::u32string s(text.size(), U'\0');
			// One UTF-32 unit per UTF-8 byte is always enough room: a code point takes at least
			// one byte, and a three-byte kana fills one unit of the three reserved.
			const size_t bytes = cd.convert(text.data(), text.size(), s.data(), s.size() * 4);
			s.resize(bytes / 4);
			benchmark::DoNotOptimize(s.data());
		}
		state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
	}

	void UTF32ToUTF8_Zelvo(benchmark::State& state)
	{
		const zlv::String text = zlv::TextCodec::FromUTF8(TextFor(state.range(0)));
		for (auto _ : state)
		{
			std::string s = zlv::TextCodec::ToUTF8(text);
			benchmark::DoNotOptimize(s.data());
		}
		// Here the input is UTF-32, four bytes per unit, so these rates are not on the same base
		// as those of the UTF-8 to UTF-32 direction.
		state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size() * 4));
	}

	void UTF32ToUTF8_Iconv(benchmark::State& state)
	{
		const zlv::String text = zlv::TextCodec::FromUTF8(TextFor(state.range(0)));
		const Iconv cd{"UTF-8", "UTF-32LE"};
		for (auto _ : state)
		{
			// Four bytes per code point is the longest UTF-8 form, so the output fits before it is
			// cut to the bytes written.
			std::string s(text.size() * 4, '\0');
			const size_t bytes = cd.convert(text.data(), text.size() * 4, s.data(), s.size());
			s.resize(bytes);
			benchmark::DoNotOptimize(s.data());
		}
		state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size() * 4));
	}

	const std::vector<std::string>& NumberTexts()
	{
		static const std::vector<std::string> texts = []
		{
			std::vector<std::string> v;
			for (int i = 0; i < 1000; ++i)
			{
				// The multiplication and remainder scatter the values between -500 and about 870:
				// i = 0 gives "-500.000000", and i = 13 gives 102947 % 100003 = 2944, hence
				// "-459.667200". The largest product, 999 * 7919, fits an int.
				v.push_back(fmt::format("{:.6f}", (i * 7919 % 100003) * 0.0137 - 500.0));
			}
			v.push_back("1e300");
			// strtod skips the leading blanks and stops at the trailing ones.
			v.push_back("  42  ");
			v.push_back("0.1");
			return v;
		}();
		return texts;
	}

	void ParseFloat_Zelvo(benchmark::State& state)
	{
		// Converted to the engine's string type ahead of the loop, so only the parsing is timed.
		std::vector<zlv::String> texts;
		for (const auto& t : NumberTexts())
		{
			texts.push_back(zlv::TextCodec::FromUTF8(t));
		}
		for (auto _ : state)
		{
			// Summing uses every result, and handing the sum to DoNotOptimize keeps the compiler
			// from dropping the parsing.
			double sum = 0;
			for (const auto& t : texts)
			{
				sum += zlv::ParseFloat<double>(t);
			}
			benchmark::DoNotOptimize(sum);
		}
		state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * texts.size()));
	}

	void ParseFloat_Strtod(benchmark::State& state)
	{
		const auto& texts = NumberTexts();
		for (auto _ : state)
		{
			double sum = 0;
			for (const auto& t : texts)
			{
				sum += std::strtod(t.c_str(), nullptr);
			}
			benchmark::DoNotOptimize(sum);
		}
		state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * texts.size()));
	}

	// Parses the shared texts back to doubles, so 1e300 is among the values; with five decimals it
	// alone prints as 307 characters.
	std::vector<double> NumberValues()
	{
		std::vector<double> values;
		for (const auto& t : NumberTexts())
		{
			values.push_back(std::strtod(t.c_str(), nullptr));
		}
		return values;
	}

	void ToFixed_Zelvo(benchmark::State& state)
	{
		const auto values = NumberValues();
		for (auto _ : state)
		{
			for (const double v : values)
			{
				zlv::String s = zlv::ToFixed(v, 5);
				benchmark::DoNotOptimize(s.data());
			}
		}
		state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * values.size()));
	}

	void ToFixed_Fmt(benchmark::State& state)
	{
		const auto values = NumberValues();
		for (auto _ : state)
		{
			for (const double v : values)
			{
				// The U prefix makes fmt build a 32-bit string, so neither side has a narrower
				// output to fill.
				std::u32string s = fmt::format(U"{:.5f}", v);
				benchmark::DoNotOptimize(s.data());
			}
		}
		state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * values.size()));
	}
}

// Argument 0: ASCII text, 1: Japanese text (UTF-8, about 16 KiB each).
BENCHMARK(UTF8ToUTF32_Zelvo)->Arg(0)->Arg(1);
BENCHMARK(UTF8ToUTF32_Iconv)->Arg(0)->Arg(1);
BENCHMARK(UTF32ToUTF8_Zelvo)->Arg(0)->Arg(1);
BENCHMARK(UTF32ToUTF8_Iconv)->Arg(0)->Arg(1);
BENCHMARK(ParseFloat_Zelvo);
BENCHMARK(ParseFloat_Strtod);
BENCHMARK(ToFixed_Zelvo);
BENCHMARK(ToFixed_Fmt);

BENCHMARK_MAIN();
