/*
 * Produces 64-bit pseudo-random numbers from a state of 624 32-bit words using the SFMT19937
 * recurrence. Seeding fills the state, corrects its period parity and sets m_index to 624, so the
 * following next64() regenerates the whole state before handing out words in pairs. bounded() and
 * Random() turn those draws into an integer range and a double. Random() and Reseed() work on one
 * generator per thread, which is seeded from the system source on first use.
 */
#include <cstring>
#include <random>
#include "zlv/Random.hpp"

namespace zlv
{
	namespace
	{
		// SFMT19937 parameters: 156 blocks of 128 bits.
		constexpr size_t N = 156;
		constexpr size_t N32 = N * 4;
		constexpr size_t POS1 = 122;
		constexpr int SL1 = 18;
		constexpr int SL2 = 1; // bytes
		constexpr int SR1 = 11;
		constexpr int SR2 = 1; // bytes
		constexpr uint32 MSK[4] = {0xdfffffefU, 0xddfecb7fU, 0xbffaffffU, 0xbffffff6U};
		constexpr uint32 PARITY[4] = {0x00000001U, 0x00000000U, 0x00000000U, 0x13c9e684U};

		// Ties the array size declared in the class to the block count here, since the loops below
		// index m_state up to N32 - 1.
		static_assert(SFMTGenerator::StateSize32 == N32);

		struct Block
		{
			uint32 u[4];
		};

		// The 128-bit block as two 64-bit halves, shifted left by whole bytes.
		[[nodiscard]] Block ShiftLeft128(const uint32* in, const int bytes) noexcept
		{
			const uint64 th = (static_cast<uint64>(in[3]) << 32) | in[2];
			const uint64 tl = (static_cast<uint64>(in[1]) << 32) | in[0];
			const uint64 oh = (th << (bytes * 8)) | (tl >> (64 - bytes * 8));
			const uint64 ol = tl << (bytes * 8);
			return Block{{static_cast<uint32>(ol), static_cast<uint32>(ol >> 32), static_cast<uint32>(oh),
			              static_cast<uint32>(oh >> 32)}};
		}

		[[nodiscard]] Block ShiftRight128(const uint32* in, const int bytes) noexcept
		{
			const uint64 th = (static_cast<uint64>(in[3]) << 32) | in[2];
			const uint64 tl = (static_cast<uint64>(in[1]) << 32) | in[0];
			const uint64 oh = th >> (bytes * 8);
			const uint64 ol = (tl >> (bytes * 8)) | (th << (64 - bytes * 8));
			return Block{{static_cast<uint32>(ol), static_cast<uint32>(ol >> 32), static_cast<uint32>(oh),
			              static_cast<uint32>(oh >> 32)}};
		}

		// r may be the same block as a, as it is in generateAll(): x and y are taken before the
		// loop, and a[k] is read before r[k] is written.
		void Recursion(uint32* r, const uint32* a, const uint32* b, const uint32* c, const uint32* d) noexcept
		{
			const Block x = ShiftLeft128(a, SL2);
			const Block y = ShiftRight128(c, SR2);
			for (int k = 0; k < 4; ++k)
			{
				r[k] = a[k] ^ x.u[k] ^ ((b[k] >> SR1) & MSK[k]) ^ y.u[k] ^ (d[k] << SL1);
			}
		}

		[[nodiscard]] constexpr uint32 Mix1(const uint32 x) noexcept
		{
			return (x ^ (x >> 27)) * 1664525U;
		}

		[[nodiscard]] constexpr uint32 Mix2(const uint32 x) noexcept
		{
			return (x ^ (x >> 27)) * 1566083941U;
		}
	}

	// Leaves the state all zero, which the recurrence maps to zero again, so a seeding call must
	// come before the first draw.
	SFMTGenerator::SFMTGenerator(NoSeed) noexcept : m_state{}, m_index(static_cast<int32>(N32)) {}

	SFMTGenerator::SFMTGenerator() : m_state{}, m_index(static_cast<int32>(N32))
	{
		seedFromSystemSource();
	}

	void SFMTGenerator::seedFromSystemSource()
	{
		// std::random_device reports a failing source with its own exception; it is left to the caller.
		std::random_device device;
		// The key is collected in full before the state is touched, so an exception from the
		// device leaves the generator as it was.
		uint32 key[32];
		for (uint32& word : key)
		{
			word = static_cast<uint32>(device());
		}
		initByArray(key, 32);
	}

	SFMTGenerator::SFMTGenerator(const uint64 seed) : m_state{}, m_index(static_cast<int32>(N32))
	{
		SeedFromUint64(*this, seed);
	}

	void SFMTGenerator::initGenRand(const uint32 seed) noexcept
	{
		m_state[0] = seed;
		for (size_t i = 1; i < N32; ++i)
		{
			m_state[i] = 1812433253U * (m_state[i - 1] ^ (m_state[i - 1] >> 30)) + static_cast<uint32>(i);
		}
		m_index = static_cast<int32>(N32);
		certifyPeriod();
	}

	void SFMTGenerator::initByArray(const uint32* key, const size_t keyLength) noexcept
	{
		// With 624 words, mid is (624 - 11) / 2 = 306 and mid + lag is 317.
		constexpr size_t lag = 11; // for a state of 624 words
		constexpr size_t mid = (N32 - lag) / 2;

		// A fixed starting pattern makes the result depend on the key alone, not on what the
		// generator held before.
		std::memset(m_state, 0x8b, sizeof(m_state));

		// At least one step per state word, and enough steps for a longer key to be read to its
		// end. For 32 key words count is 624, then 623 after the decrement: 32 steps mix in key
		// words and 591 go without.
		size_t count = (keyLength + 1 > N32) ? (keyLength + 1) : N32;

		uint32 r = Mix1(m_state[0] ^ m_state[mid] ^ m_state[N32 - 1]);
		m_state[mid] += r;
		r += static_cast<uint32>(keyLength);
		m_state[mid + lag] += r;
		m_state[0] = r;
		--count;

		size_t i = 1;
		size_t j = 0;
		for (; (j < count) && (j < keyLength); ++j)
		{
			// Adding N32 before subtracting 1 keeps the unsigned index from wrapping: i = 0 reads
			// word 623.
			r = Mix1(m_state[i] ^ m_state[(i + mid) % N32] ^ m_state[(i + N32 - 1) % N32]);
			m_state[(i + mid) % N32] += r;
			r += key[j] + static_cast<uint32>(i);
			m_state[(i + mid + lag) % N32] += r;
			m_state[i] = r;
			i = (i + 1) % N32;
		}
		for (; j < count; ++j)
		{
			r = Mix1(m_state[i] ^ m_state[(i + mid) % N32] ^ m_state[(i + N32 - 1) % N32]);
			m_state[(i + mid) % N32] += r;
			r += static_cast<uint32>(i);
			m_state[(i + mid + lag) % N32] += r;
			m_state[i] = r;
			i = (i + 1) % N32;
		}
		// A last pass over each word, with sum and xor swapped against the passes above. i carries
		// on from where they stopped, so it is not reset.
		for (j = 0; j < N32; ++j)
		{
			r = Mix2(m_state[i] + m_state[(i + mid) % N32] + m_state[(i + N32 - 1) % N32]);
			m_state[(i + mid) % N32] ^= r;
			r -= static_cast<uint32>(i);
			m_state[(i + mid + lag) % N32] ^= r;
			m_state[i] = r;
			i = (i + 1) % N32;
		}

		// Marks the state as used up, so next64() runs the recurrence before any seeded word is
		// handed out.
		m_index = static_cast<int32>(N32);
		certifyPeriod();
	}

	void SFMTGenerator::certifyPeriod() noexcept
	{
		uint32 inner = 0;
		for (size_t i = 0; i < 4; ++i)
		{
			inner ^= m_state[i] & PARITY[i];
		}
		// Folds the 32 bits onto bit 0 by shifts of 16, 8, 4, 2 and 1, leaving there the parity of
		// the masked bits. Odd parity passes.
		for (uint32 shift = 16; shift > 0; shift >>= 1)
		{
			inner ^= inner >> shift;
		}
		if ((inner & 1) == 1)
		{
			return;
		}

		// Flip the lowest parity bit so the state lies on the full period.
		for (size_t i = 0; i < 4; ++i)
		{
			uint32 work = 1;
			for (int bit = 0; bit < 32; ++bit)
			{
				// PARITY[0] is 1, so the first test already succeeds and bit 0 of m_state[0] is
				// flipped.
				if ((work & PARITY[i]) != 0)
				{
					m_state[i] ^= work;
					return;
				}
				work <<= 1;
			}
		}
	}

	void SFMTGenerator::generateAll() noexcept
	{
		uint32* const s = m_state;
		// r1 and r2 are the two most recently produced blocks; for block 0 these are the last two
		// of the old state, 154 and 155.
		const uint32* r1 = &s[(N - 2) * 4];
		const uint32* r2 = &s[(N - 1) * 4];
		size_t i = 0;
		// Blocks 0 to 33 take their second input 122 places ahead, from the old state. From block
		// 34 on that index wraps to i - 34, a block already renewed in this pass, so the blocks
		// must be processed in ascending order.
		for (; i < N - POS1; ++i)
		{
			Recursion(&s[i * 4], &s[i * 4], &s[(i + POS1) * 4], r1, r2);
			r1 = r2;
			r2 = &s[i * 4];
		}
		for (; i < N; ++i)
		{
			Recursion(&s[i * 4], &s[i * 4], &s[(i + POS1 - N) * 4], r1, r2);
			r1 = r2;
			r2 = &s[i * 4];
		}
	}

	uint64 SFMTGenerator::next64() noexcept
	{
		if (m_index >= static_cast<int32>(N32))
		{
			generateAll();
			m_index = 0;
		}
		// m_index stays even, as seeding sets it to 624 and each draw adds 2, so index + 1 stays
		// inside the state. One refill serves 312 draws.
		const uint64 low = m_state[m_index];
		const uint64 high = m_state[m_index + 1];
		m_index += 2;
		return low | (high << 32);
	}

	// Returns a value from 0 to n, both included.
	uint64 SFMTGenerator::bounded(const uint64 n) noexcept
	{
		const uint64 range = n + 1; // 0 when n is the largest value
		// True when n + 1 is a power of two or has wrapped to 0, so masking gives an even spread:
		// n = 7 keeps the low three bits.
		if ((range & n) == 0)
		{
			return next64() & n;
		}

		// Multiply and reject: keeps only products whose low half lies outside the biased remainder.
		const uint64 threshold = (static_cast<uint64>(0) - range) % range;
		for (;;)
		{
			const unsigned __int128 product = static_cast<unsigned __int128>(next64()) * range;
			if (static_cast<uint64>(product) >= threshold)
			{
				return static_cast<uint64>(product >> 64);
			}
		}
	}

	void SeedFromUint64(SFMTGenerator& generator, uint64 seed) noexcept
	{
		uint32 key[32];
		for (uint32& word : key)
		{
			// Stretches one seed into 32 key words with SplitMix64 steps, keeping the low half of
			// each output. seed is a by-value copy, so the caller's variable does not move.
			seed += 0x9e3779b97f4a7c15ULL;
			uint64 z = seed;
			z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
			z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
			z = z ^ (z >> 31);
			word = static_cast<uint32>(z);
		}
		generator.initByArray(key, 32);
	}

	SFMTGenerator& GetDefaultRNG()
	{
		// Constructed (unseeded, so without touching the system source) with the thread; seeded on first use.
		thread_local SFMTGenerator generator{SFMTGenerator::NoSeed{}};
		thread_local bool seeded = false;
		if (!seeded)
		{
			generator.seedFromSystemSource();
			// Set only after seeding succeeds, so if the system source throws, the next call tries
			// again.
			seeded = true;
		}
		return generator;
	}

	double Random()
	{
		// Keeps the top 53 bits, which a double holds exactly, and scales them into [0, 1); the
		// largest result is 1 - 2^-53.
		return static_cast<double>(GetDefaultRNG().next64() >> 11) * 0x1.0p-53;
	}

	// Affects the calling thread only. On a thread's first use GetDefaultRNG() still seeds from
	// the system source before this seed replaces the result, so that exception can surface here
	// too.
	void Reseed(const uint64 seed)
	{
		SeedFromUint64(GetDefaultRNG(), seed);
	}
}
