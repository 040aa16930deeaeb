// Every loop of the frame conversion gives each pixel its own bytes in RGBA order with alpha 255, for every run
// length around the loops' block sizes and every start offset, and writes nothing outside the run.
#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "image/video/BGRToRGBA.hpp"

using namespace zlv;
using zlv::detail::BGRShuffle;

namespace
{
	constexpr uint8 Guard = 0xA5;

	class BGRToRGBA : public testing::TestWithParam<BGRShuffle>
	{
	};

	TEST_P(BGRToRGBA, EveryPixelOfEveryRunLengthAndOffsetArrivesAndNothingElseIsWritten)
	{
		const BGRShuffle shuffle = GetParam();
		if (not detail::CanRun(shuffle))
		{
			GTEST_SKIP() << "this processor does not run the loop";
		}
		std::mt19937 random{20261217};
		std::vector<size_t> lengths;
		for (size_t n = 0; n <= 70; ++n)
		{
			lengths.push_back(n);
		}
		// A 720p row and a few whole-frame-like runs with a ragged tail.
		lengths.insert(lengths.end(), {1280, 1280 * 3 + 5, 4099});
		for (const size_t pixels : lengths)
		{
			for (size_t offset = 0; offset < 4; ++offset)
			{
				// The input ends exactly where the run ends, so a read past it lands outside the allocation.
				std::vector<uint8> in(offset + 3 * pixels);
				for (uint8& byte : in)
				{
					byte = static_cast<uint8>(random());
				}
				std::vector<uint8> out(offset + 4 * pixels + 64, Guard);
				detail::BGRToOpaqueRGBA(in.data() + offset, out.data() + offset, pixels, shuffle);

				for (size_t i = 0; i < offset; ++i)
				{
					ASSERT_EQ(out[i], Guard) << "before the run, pixels " << pixels << " offset " << offset;
				}
				for (size_t p = 0; p < pixels; ++p)
				{
					const uint8* bgr = in.data() + offset + 3 * p;
					const uint8* rgba = out.data() + offset + 4 * p;
					ASSERT_EQ(rgba[0], bgr[2]) << "red of pixel " << p << " of " << pixels << ", offset " << offset;
					ASSERT_EQ(rgba[1], bgr[1]) << "green of pixel " << p << " of " << pixels << ", offset " << offset;
					ASSERT_EQ(rgba[2], bgr[0]) << "blue of pixel " << p << " of " << pixels << ", offset " << offset;
					ASSERT_EQ(rgba[3], 255) << "alpha of pixel " << p << " of " << pixels << ", offset " << offset;
				}
				for (size_t i = offset + 4 * pixels; i < out.size(); ++i)
				{
					ASSERT_EQ(out[i], Guard) << "after the run, pixels " << pixels << " offset " << offset;
				}
			}
		}
	}

	TEST(BGRToRGBAChoice, TheBestLoopRunsHereAndAnUnrunnableOneFallsBack)
	{
		EXPECT_TRUE(detail::CanRun(BGRShuffle::Scalar));
		EXPECT_TRUE(detail::CanRun(detail::BestBGRShuffle()));
		// Asking for every loop works whatever this processor has: the ones it lacks give way to narrower ones.
		const uint8 in[6] = {1, 2, 3, 4, 5, 6};
		for (const BGRShuffle shuffle : {BGRShuffle::Scalar, BGRShuffle::SSSE3})
		{
			uint8 out[8] = {};
			detail::BGRToOpaqueRGBA(in, out, 2, shuffle);
			const uint8 expected[8] = {3, 2, 1, 255, 6, 5, 4, 255};
			for (int i = 0; i < 8; ++i)
			{
				EXPECT_EQ(out[i], expected[i]) << "byte " << i << " with loop " << static_cast<int>(shuffle);
			}
		}
	}

	INSTANTIATE_TEST_SUITE_P(Loops, BGRToRGBA,
	                         testing::Values(BGRShuffle::Scalar, BGRShuffle::SSSE3),
	                         [](const testing::TestParamInfo<BGRShuffle>& info)
	                         {
		                         switch (info.param)
		                         {
		                         case BGRShuffle::Scalar:
			                         return std::string{"Scalar"};
		                         case BGRShuffle::SSSE3:
			                         return std::string{"SSSE3"};
		                         }
		                         return std::string{"Unknown"};
	                         });
}
