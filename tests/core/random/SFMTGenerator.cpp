/*
 * Checks the generator in four ways: against reference outputs read from a file, against a second
 * generator with the same seed, against bounded draws recomputed in the test, and through the
 * per-thread default generator. The twin comparisons rely on both sides consuming the same number
 * of 64-bit outputs, since one extra draw on either side shifts everything after it. The tests of
 * the default generator reseed it or start fresh threads, so they do not depend on what ran before
 * on the main thread.
 */
#include <gtest/gtest.h>
#include <array>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>
#include <zlv/Random.hpp>

namespace
{
	using zlv::SFMTGenerator;
	using zlv::uint32;
	using zlv::uint64;

	// Section name -> (output index -> value) from the published reference outputs.
	std::map<std::string, std::map<size_t, uint64>> LoadReference()
	{
		// A file that cannot be opened ends the loop at once and gives an empty map, so the
		// failure shows up in the caller's check for its section.
		std::ifstream file{ZELVO_SFMT_REFERENCE_FILE};
		std::map<std::string, std::map<size_t, uint64>> sections;
		std::string line;
		std::string section;
		while (std::getline(file, line))
		{
			if (line.empty() || line[0] == '#')
			{
				continue;
			}
			if (line[0] == '[')
			{
				// For "[init_gen_rand]" the closing bracket is at 14, so 13 characters are taken
				// from position 1.
				section = line.substr(1, line.find(']') - 1);
				continue;
			}
			std::istringstream fields{line};
			size_t index = 0;
			uint64 value = 0;
			// Lines that do not start with two numbers are skipped without an error.
			if (fields >> index >> value)
			{
				sections[section][index] = value;
			}
		}
		return sections;
	}

	// Steps the caller's generator through every output up to the highest listed index and
	// compares only the listed ones, so the reference may be sparse. The generator must be freshly
	// initialised, because index 0 means its next output.
	void ExpectOutputs(SFMTGenerator& generator, const std::map<size_t, uint64>& expected)
	{
		// An empty map has no last element for rbegin() to refer to.
		ASSERT_FALSE(expected.empty());
		const size_t last = expected.rbegin()->first;
		for (size_t i = 0; i <= last; ++i)
		{
			const uint64 value = generator.next64();
			if (const auto it = expected.find(i); it != expected.end())
			{
				ASSERT_EQ(value, it->second) << "output " << i;
			}
		}
	}

	TEST(SFMTGenerator, MatchesReferenceAfterInitGenRand)
	{
		const auto reference = LoadReference();
		ASSERT_TRUE(reference.contains("init_gen_rand"));
		SFMTGenerator generator{0};
		// Replaces the state that the constructor set up from seed 0.
		generator.initGenRand(4321);
		ExpectOutputs(generator, reference.at("init_gen_rand"));
	}

	TEST(SFMTGenerator, MatchesReferenceAfterInitByArray)
	{
		const auto reference = LoadReference();
		ASSERT_TRUE(reference.contains("init_by_array"));
		SFMTGenerator generator{0};
		const uint32 key[] = {5, 4, 3, 2, 1};
		generator.initByArray(key, 5);
		ExpectOutputs(generator, reference.at("init_by_array"));
	}

	TEST(SFMTGenerator, SeedGivesTheSameSequenceAsSeedFromUint64)
	{
		SFMTGenerator a{12345};
		SFMTGenerator b;
		zlv::SeedFromUint64(b, 12345);
		for (int i = 0; i < 1000; ++i)
		{
			ASSERT_EQ(a.next64(), b.next64());
		}
		SFMTGenerator c{12346};
		SFMTGenerator d{12345};
		EXPECT_NE(c.next64(), d.next64());
	}

	TEST(SFMTGenerator, SystemSeededGeneratorsDiffer)
	{
		SFMTGenerator a;
		SFMTGenerator b;
		EXPECT_NE(a.next64(), b.next64());
	}

	TEST(SFMTGeneratorBounded, ZeroAlwaysGivesZero)
	{
		SFMTGenerator generator{1};
		for (int i = 0; i < 1000; ++i)
		{
			ASSERT_EQ(generator.bounded(0), 0u);
		}
	}

	TEST(SFMTGeneratorBounded, PowerOfTwoRangesMaskTheOutput)
	{
		// The bound is inclusive, and n + 1 is a power of two in each case, with ~0 wrapping to 0.
		// For n = 255 the mask keeps the low 8 bits.
		for (const uint64 n : {~uint64{0}, uint64{1}, uint64{255}, (uint64{1} << 40) - 1})
		{
			SFMTGenerator a{7};
			SFMTGenerator b{7};
			for (int i = 0; i < 100; ++i)
			{
				// Also shows that one call uses exactly one output: a redraw in a would put it out
				// of step with b.
				ASSERT_EQ(a.bounded(n), b.next64() & n) << n;
			}
		}
	}

	TEST(SFMTGeneratorBounded, OtherRangesStayInsideAndReachEveryValue)
	{
		for (const uint64 n : {uint64{2}, uint64{5}, uint64{6}, uint64{99}})
		{
			SFMTGenerator generator{99};
			// The range 0..n has n + 1 values. For n = 2 that makes 3 counters and 6000 draws, or
			// 2000 per value.
			std::vector<int> counts(n + 1, 0);
			const int draws = 2000 * static_cast<int>(n + 1);
			for (int i = 0; i < draws; ++i)
			{
				const uint64 value = generator.bounded(n);
				ASSERT_LE(value, n);
				++counts[value];
			}
			// Seeded, so not flaky: each value within 10 % of its share.
			for (uint64 v = 0; v <= n; ++v)
			{
				EXPECT_NEAR(counts[v], 2000, 200) << "n " << n << " value " << v;
			}
		}
	}

	TEST(SFMTGeneratorBounded, RejectsTheBiasedRemainder)
	{
		// With n + 1 = 2^63 + 1 nearly half of all outputs must be redrawn; the result must still lie in range
		// and be the high half of the accepted product.
		const uint64 n = uint64{1} << 63;
		SFMTGenerator a{5};
		SFMTGenerator b{5};
		const uint64 range = n + 1;
		// The unsigned subtraction wraps, so this is 2^64 mod range. Here 2^64 - (2^63 + 1) = 2^63
		// - 1, which is already below range and is therefore the threshold.
		const uint64 threshold = (uint64{0} - range) % range;
		for (int i = 0; i < 200; ++i)
		{
			const uint64 value = a.bounded(n);
			uint64 expected = 0;
			for (;;)
			{
				// The output is below 2^64, so the high half of the product is below range. The
				// low half alone decides whether the output is accepted.
				const unsigned __int128 product = static_cast<unsigned __int128>(b.next64()) * range;
				if (static_cast<uint64>(product) >= threshold)
				{
					expected = static_cast<uint64>(product >> 64);
					break;
				}
			}
			// Stays equal over 200 rounds only if bounded() rejects exactly the same outputs as
			// the loop above.
			ASSERT_EQ(value, expected);
			ASSERT_LE(value, n);
		}
	}

	// Uses the default generator of the calling thread, so the result depends on the last Reseed
	// on that same thread.
	std::vector<double> Draw(const int count)
	{
		std::vector<double> values;
		for (int i = 0; i < count; ++i)
		{
			values.push_back(zlv::Random());
		}
		return values;
	}

	TEST(DefaultRNG, RandomIsInTheUnitInterval)
	{
		zlv::Reseed(3);
		for (int i = 0; i < 100'000; ++i)
		{
			const double value = zlv::Random();
			ASSERT_GE(value, 0.0);
			ASSERT_LT(value, 1.0);
		}
	}

	TEST(DefaultRNG, RandomUsesTheTop53Bits)
	{
		zlv::Reseed(11);
		const double value = zlv::Random();
		SFMTGenerator twin{11};
		// The divisor is 2^53 and the shift leaves 53 bits, so the quotient is exact in a double
		// and can be compared with ==. The largest result is (2^53 - 1) / 2^53, still below 1.
		EXPECT_EQ(value, static_cast<double>(twin.next64() >> 11) / 9007199254740992.0);
	}

	TEST(DefaultRNG, ReseedMakesTheSequenceReproducibleAcrossThreads)
	{
		zlv::Reseed(42);
		const std::vector<double> first = Draw(500);
		zlv::Reseed(42);
		EXPECT_EQ(Draw(500), first);

		std::vector<double> other;
		std::thread worker{[&]
		                   {
			                   zlv::Reseed(42);
			                   other = Draw(500);
		                   }};
		// The join must come before other is read, as the worker writes it.
		worker.join();
		EXPECT_EQ(other, first);
	}

	TEST(DefaultRNG, EachThreadHasItsOwnGenerator)
	{
		SFMTGenerator* mainGenerator = &zlv::GetDefaultRNG();
		EXPECT_EQ(&zlv::GetDefaultRNG(), mainGenerator);

		std::array<std::vector<double>, 2> sequences;
		std::array<SFMTGenerator*, 2> generators{};
		std::vector<std::thread> threads;
		for (size_t t = 0; t < 2; ++t)
		{
			// The index is captured by value because the loop variable changes, and each thread
			// writes only its own array slots.
			threads.emplace_back(
			    [&, t]
			    {
				    generators[t] = &zlv::GetDefaultRNG();
				    sequences[t] = Draw(20);
			    });
		}
		for (std::thread& thread : threads)
		{
			thread.join();
		}
		EXPECT_NE(generators[0], mainGenerator);
		EXPECT_NE(generators[0], generators[1]);
		// Seeded from the system source independently: equal sequences would mean shared or fixed seeding.
		EXPECT_NE(sequences[0], sequences[1]);
	}

	TEST(DefaultRNG, ReseedOnOneThreadLeavesAnotherAlone)
	{
		zlv::Reseed(8);
		const uint64 expectedFirst = SFMTGenerator{8}.next64();
		std::thread worker{[] { zlv::Reseed(9); }};
		worker.join();
		EXPECT_EQ(zlv::GetDefaultRNG().next64(), expectedFirst);
	}
}
