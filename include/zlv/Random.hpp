#pragma once
// The engine's random numbers: the SFMT19937 generator read 64 bits at a time, one default instance per thread.
#include "Common.hpp"

namespace zlv
{
	class SFMTGenerator
	{
	public:
		using result_type = uint64;

		static constexpr size_t StateSize32 = 624;

		// Seeded from the system random source.
		SFMTGenerator();

		// Seeded from a 64-bit value (see SeedFromUint64): the same seed gives the same sequence.
		explicit SFMTGenerator(uint64 seed);

		// The reference initialisations of the state: from one 32-bit word, or from an array of words.
		void initGenRand(uint32 seed) noexcept;
		void initByArray(const uint32* key, size_t keyLength) noexcept;

		[[nodiscard]] uint64 next64() noexcept;

		// A uniform integer in 0 ... n (both inclusive), without bias.
		[[nodiscard]] uint64 bounded(uint64 n) noexcept;

		uint64 operator()() noexcept { return next64(); }
		[[nodiscard]] static constexpr uint64 min() noexcept { return 0; }
		[[nodiscard]] static constexpr uint64 max() noexcept { return ~uint64{0}; }

	private:
		struct NoSeed
		{
		};
		explicit SFMTGenerator(NoSeed) noexcept;
		friend SFMTGenerator& GetDefaultRNG();

		void seedFromSystemSource();
		void generateAll() noexcept;
		void certifyPeriod() noexcept;

		alignas(16) uint32 m_state[StateSize32];
		int32 m_index;
	};

	// Seeds the generator from a 64-bit value: 32 SplitMix64 words fed to the array initialisation.
	void SeedFromUint64(SFMTGenerator& generator, uint64 seed) noexcept;

	// The calling thread's default generator, seeded from the system random source on its first use.
	[[nodiscard]] SFMTGenerator& GetDefaultRNG();

	// A double in [0, 1) from the calling thread's default generator.
	[[nodiscard]] double Random();

	// Makes the calling thread's default sequence reproducible.
	void Reseed(uint64 seed);
}
