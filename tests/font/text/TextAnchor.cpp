// The anchor arithmetic of DrawableText's centred, baseline and named-anchor draws.
#include <gtest/gtest.h>
#include <type_traits>
#include <vector>
#include "zlv/TextAnchor.hpp"

namespace zlv::test
{
	TEST(TextAnchorTest, CentredAndBaselineForms)
	{
		// A region of 240 x 60 at the origin.
		const RectF r0{0, 0, 240, 60};
		EXPECT_EQ(detail::CenteredTopLeft(r0, Vec2{600, 120}), Vec2(480, 90));
		EXPECT_EQ(detail::CenteredRegion(r0, Vec2{600, 120}), RectF(480, 90, 240, 60));

		// The region's own offset is taken out by the centred forms.
		const RectF shifted{3, -48, 240, 60};
		EXPECT_EQ(detail::CenteredTopLeft(shifted, Vec2{600, 120}), Vec2(477, 138));
		const RectF covered = detail::CenteredRegion(shifted, Vec2{600, 120});
		EXPECT_EQ(covered.center(), Vec2(600, 120));

		// A baseline region 48 above the baseline.
		const RectF base{0, -48, 240, 60};
		EXPECT_EQ(detail::CenteredBaseline(base, Vec2{600, 120}), Vec2(480, 120));
		EXPECT_EQ(detail::CenteredBaseRegion(base, Vec2{600, 120}), RectF(480, 72, 240, 60));
	}

	TEST(TextAnchorTest, NamedAnchorsPutTheirPointOnThePosition)
	{
		using P = Arg::AnchorPoint;
		struct Case
		{
			P point;
			Vec2 expected;
		};
		// Size 240 x 60 at (800, 600).
		const std::vector<Case> cases{
		    {P::TopLeft, {800, 600}},     {P::TopCenter, {680, 600}},    {P::TopRight, {560, 600}},
		    {P::RightCenter, {560, 570}}, {P::BottomRight, {560, 540}},  {P::BottomCenter, {680, 540}},
		    {P::BottomLeft, {800, 540}},  {P::LeftCenter, {800, 570}},   {P::Center, {680, 570}},
		};
		for (const auto& c : cases)
		{
			EXPECT_EQ(detail::AnchoredTopLeft(c.point, Vec2{800, 600}, 240, 60), c.expected)
			    << static_cast<int>(c.point);
		}

		// The named forms carry their position.
		constexpr auto anchor = Arg::bottomRight = Vec2{800, 600};
		static_assert(std::is_same_v<decltype(anchor), const Arg::Anchor<P::BottomRight>>);
		EXPECT_EQ(*anchor, Vec2(800, 600));
		EXPECT_EQ(*Arg::leftCenter(3, 4), Vec2(3, 4));
	}
}
