// Mouse queries of the shapes against a stand-in cursor (scene coordinates) and stand-in mouse buttons.
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include "InputStandIns.hpp"
#include "zlv/Circle.hpp"
#include "zlv/Ellipse.hpp"
#include "zlv/Quad.hpp"
#include "zlv/Rect.hpp"
#include "zlv/RoundRect.hpp"
#include "zlv/Triangle.hpp"

namespace
{
	using namespace zlv;

	// One containment check: a shape query, a cursor position and the expected answer.
	struct OverCase
	{
		// Also becomes the test name suffix, so it must be unique and made of letters and digits.
		const char* name;
		std::function<bool()> over;
		Vec2 cursor;
		bool expected;
	};

	// googletest finds this by argument lookup and prints the case name in reports instead of the
	// raw bytes of the struct.
	void PrintTo(const OverCase& c, std::ostream* os) { *os << c.name; }

	// Built anew for each case, so no cursor position carries over from one to the next.
	class MouseOver : public testing::TestWithParam<OverCase>
	{
	protected:
		test::InputStandIns input;
	};

	TEST_P(MouseOver, FollowsEachShapesContainmentRule)
	{
		// The cursor has to be placed first, since over() reads it at the moment of the call.
		input.at(GetParam().cursor);
		EXPECT_EQ(GetParam().over(), GetParam().expected);
	}

	// Comparisons with NaN are false, so a shape must come out as not hit whichever coordinate is
	// NaN.
	const double NaN = std::nan("");

	// Some numbers behind the cases: (3, 4) is exactly 5 from the centre, while 4.01 gives 25.08
	// against 25. The ellipse point 11 below the centre gives 1.21, more than 1. The triangle's
	// long side is x + y = 10, so (6, 6) is outside. The rounded corner has its centre at (10, 10)
	// and radius 10: (1, 1) is 12.7 away and outside, (3, 3) is 9.9 away and inside.
	INSTANTIATE_TEST_SUITE_P(
	    Shapes, MouseOver,
	    testing::Values(
	        // Half-open rectangles.
	        OverCase{"RectTopLeft", [] { return Rect{0, 0, 10, 10}.mouseOver(); }, {0, 0}, true},
	        OverCase{"RectInsideLastPixel", [] { return Rect{0, 0, 10, 10}.mouseOver(); }, {9.99, 9.99}, true},
	        OverCase{"RectRightEdge", [] { return Rect{0, 0, 10, 10}.mouseOver(); }, {10, 5}, false},
	        OverCase{"RectBottomEdge", [] { return Rect{0, 0, 10, 10}.mouseOver(); }, {5, 10}, false},
	        OverCase{"RectLeftOfIt", [] { return Rect{0, 0, 10, 10}.mouseOver(); }, {-0.01, 5}, false},
	        OverCase{"RectNaNCursor", [] { return Rect{0, 0, 10, 10}.mouseOver(); }, {NaN, 5}, false},
	        // x + w passes the int32 range: the right edge is still far right, not wrapped to the left.
	        OverCase{"RectHugeWidth", [] { return Rect{100, 0, 2147483647, 10}.mouseOver(); }, {200, 5}, true},
	        OverCase{"RectFEdges", [] { return RectF{0.5, 0.5, 2, 2}.mouseOver(); }, {0.5, 2.49}, true},
	        OverCase{"RectFRightEdge", [] { return RectF{0.5, 0.5, 2, 2}.mouseOver(); }, {2.5, 1}, false},
	        OverCase{"RectFNaNCursor", [] { return RectF{0, 0, 2, 2}.mouseOver(); }, {1, NaN}, false},
	        // Closed discs.
	        OverCase{"CircleOnRim", [] { return Circle{0, 0, 5}.mouseOver(); }, {3, 4}, true},
	        OverCase{"CircleJustOutside", [] { return Circle{0, 0, 5}.mouseOver(); }, {3, 4.01}, false},
	        OverCase{"CircleNaNCursor", [] { return Circle{0, 0, 5}.mouseOver(); }, {NaN, 0}, false},
	        // Closed ellipses; a zero half-axis contains nothing.
	        OverCase{"EllipseOnRim", [] { return Ellipse{100, 100, 20, 10}.mouseOver(); }, {120, 100}, true},
	        OverCase{"EllipseBelow", [] { return Ellipse{100, 100, 20, 10}.mouseOver(); }, {100, 111}, false},
	        OverCase{"EllipseFlat", [] { return Ellipse{0, 0, 10, 0}.mouseOver(); }, {0, 0}, false},
	        // The sign test: an edge point counts for a clockwise triangle, not for the opposite order.
	        OverCase{"TriangleInside", [] { return Triangle{0, 0, 10, 0, 0, 10}.mouseOver(); }, {2, 2}, true},
	        OverCase{"TriangleOutside", [] { return Triangle{0, 0, 10, 0, 0, 10}.mouseOver(); }, {6, 6}, false},
	        OverCase{"TriangleCounterClockwise", [] { return Triangle{0, 0, 0, 10, 10, 0}.mouseOver(); }, {2, 2}, true},
	        OverCase{"TriangleEdgeClockwise", [] { return Triangle{0, 0, 10, 0, 0, 10}.mouseOver(); }, {5, 0}, true},
	        OverCase{"TriangleEdgeCounterClockwise", [] { return Triangle{0, 0, 0, 10, 10, 0}.mouseOver(); }, {5, 0}, false},
	        OverCase{"QuadSecondHalf", [] { return Quad{0, 0, 10, 0, 10, 10, 0, 10}.mouseOver(); }, {9, 9}, true},
	        OverCase{"QuadFirstHalf", [] { return Quad{0, 0, 10, 0, 10, 10, 0, 10}.mouseOver(); }, {1, 1}, true},
	        OverCase{"QuadOutside", [] { return Quad{0, 0, 10, 0, 10, 10, 0, 10}.mouseOver(); }, {11, 5}, false},
	        // Rounded rectangles: the cut corner is outside, the corner disc and the middle inside.
	        OverCase{"RoundRectCorner", [] { return RoundRect{0, 0, 40, 20, 10}.mouseOver(); }, {1, 1}, false},
	        OverCase{"RoundRectCornerDisc", [] { return RoundRect{0, 0, 40, 20, 10}.mouseOver(); }, {3, 3}, true},
	        OverCase{"RoundRectMiddle", [] { return RoundRect{0, 0, 40, 20, 10}.mouseOver(); }, {20, 0}, true},
	        OverCase{"RoundRectRightEdge", [] { return RoundRect{0, 0, 40, 20, 10}.mouseOver(); }, {40, 10}, false}),
	    [](const testing::TestParamInfo<OverCase>& info) { return std::string(info.param.name); });

	class ButtonQueries : public testing::Test
	{
	protected:
		test::InputStandIns input;
		const Rect rect{0, 0, 10, 10};

		// left clicked, pressed, released, right clicked, pressed, released
		[[nodiscard]] std::array<bool, 6> all() const
		{
			// The order is the one in which the expected arrays below are written; changing it
			// here silently changes their meaning.
			return {rect.leftClicked(),  rect.leftPressed(),  rect.leftReleased(),
			        rect.rightClicked(), rect.rightPressed(), rect.rightReleased()};
		}
	};

	// Index 0 is the left button and 1 the right. Clicked follows isDown, pressed follows
	// isPressed and released follows isUp, each only while the cursor is over the shape.
	TEST_F(ButtonQueries, NeedTheButtonAndTheCursorOverTheShape)
	{
		input.at({5, 5});
		EXPECT_TRUE(rect.mouseOver());
		// Being over the shape is not enough: with no button flag set, all six answers are false.
		EXPECT_EQ(all(), (std::array<bool, 6>{}));

		input.mouse.isDown[0] = input.mouse.isPressed[0] = true;
		EXPECT_EQ(all(), (std::array<bool, 6>{true, true, false, false, false, false}));

		// The same buttons with the cursor outside: nothing.
		input.at({15, 5});
		EXPECT_EQ(all(), (std::array<bool, 6>{}));

		input.at({5, 5});
		// Assigning a fresh object clears all the flags at once. The mouse keeps its address, so
		// the engine's slot still points to it.
		input.mouse = {};
		// Only the release is set for the left button but all three flags for the right, so a
		// query that read the wrong button or flag would show up.
		input.mouse.isUp[0] = true;
		input.mouse.isDown[1] = input.mouse.isPressed[1] = input.mouse.isUp[1] = true;
		EXPECT_EQ(all(), (std::array<bool, 6>{false, false, true, true, true, true}));
	}

	// One cursor position and one left button serve every shape, so a shape that reads another
	// button or ignores the cursor fails.
	TEST_F(ButtonQueries, EveryShapeAnswersTheSameFamily)
	{
		input.at({5, 5});
		input.mouse.isDown[0] = true;
		EXPECT_TRUE(RectF(0, 0, 10, 10).leftClicked());
		EXPECT_TRUE(Circle(5, 5, 1).leftClicked());
		EXPECT_TRUE(Ellipse(5, 5, 2, 1).leftClicked());
		// (5, 5) lies exactly on the long side and counts because the vertices run clockwise.
		EXPECT_TRUE(Triangle(0, 0, 10, 0, 0, 10).leftClicked());
		// The point is on the diagonal between the quad's two halves, so neither may leave a gap
		// there.
		EXPECT_TRUE(Quad(0, 0, 10, 0, 10, 10, 0, 10).leftClicked());
		EXPECT_TRUE(RoundRect(0, 0, 10, 10, 2).leftClicked());
		// The button is down but the circle is 45 away from the cursor.
		EXPECT_FALSE(Circle(50, 5, 1).leftClicked());
		// The cursor is inside, but only the left button is down.
		EXPECT_FALSE(Circle(5, 5, 1).rightClicked());
	}
}
